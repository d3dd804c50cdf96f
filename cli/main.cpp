// tl494-calc: the TL494 calculator from a shell or a script. It reads its
// arguments and prints (cli/run.h); the work is the design library's
// (design/design.h) on the calculation (calc/calc.h).
#include <langinfo.h>

#include <clocale>
#include <string>
#include <string_view>
#include <vector>

#include "cli/run.h"

namespace {

// Unicode when the locale's character set is UTF-8; else Ω and µ are
// written "Ohm" and "u".
design::Script TerminalScript() {
    // A C program starts in the "C" locale, so without this call nl_langinfo would describe that
    // one and not the user's. Only LC_CTYPE is taken over, which leaves the decimal point of the C
    // library's number functions as it was.
    std::setlocale(LC_CTYPE, "");
    const char* codeset = nl_langinfo(CODESET);
    const std::string_view name = codeset != nullptr ? codeset : "";
    // The names are compared exactly, in four spellings. Any other name, or none, gives the ASCII
    // script, which every terminal can show.
    return name == "UTF-8" || name == "utf-8" || name == "UTF8" || name == "utf8"
               ? design::Script::Unicode
               : design::Script::Ascii;
}

}  // namespace

int main(int argc, char** argv) {
    const cli::Console console{stdout, stderr, TerminalScript()};
    return cli::Run(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc), console);
}
