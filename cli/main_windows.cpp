// tl494-calc on Windows. Its arguments are read as the system holds them, in
// UTF-16 (wmain), and handed on as UTF-8, so that "10µ" and a Cyrillic file
// name arrive as typed; a file it writes is named back in UTF-16. Its text
// goes to a console in UTF-16 (WriteConsoleW), which shows every character
// whatever the console's code page; to a pipe or a file as the UTF-8 bytes,
// with line feeds, as on every other system.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "cli/run.h"
#include "design/text/unicode.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>

namespace {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows texts are UTF-16");

std::wstring Wide(std::string_view utf8) {
    const std::u16string text = design::ToUtf16(utf8);
    return {text.begin(), text.end()};
}

std::FILE* CreateNamedInUtf8(const char* path) { return _wfopen(Wide(path).c_str(), L"wb"); }

// The console a stream writes to, if it writes to one.
HANDLE ConsoleOf(std::FILE* stream) {
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    DWORD mode = 0;
    return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) ? handle : nullptr;
}

void WriteToTerminal(std::FILE* stream, std::string_view text) {
    const HANDLE console = ConsoleOf(stream);
    if (console == nullptr) {
        cli::WriteBytes(stream, text);
        return;
    }
    std::fflush(stream);  // what went out as bytes before goes first
    const std::u16string wide = design::ToUtf16(text);
    std::size_t at = 0;
    while (at < wide.size()) {
        // Some thousands of units at a time, a surrogate pair never split.
        std::size_t count = std::min<std::size_t>(wide.size() - at, 8192);
        if (at + count < wide.size() && wide[at + count - 1] >= 0xD800 &&
            wide[at + count - 1] <= 0xDBFF) {
            --count;
        }
        DWORD written = 0;
        if (!WriteConsoleW(console, wide.data() + at, static_cast<DWORD>(count), &written,
                           nullptr) ||
            written == 0) {
            // The console refused: the rest as bytes, which sets the
            // stream's error indicator if that fails too.
            cli::WriteBytes(stream, design::ToUtf8(std::u16string_view(wide).substr(at)));
            return;
        }
        at += written;
    }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    // Line feeds stay line feeds.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) {
        const std::wstring_view argument(argv[i]);
        arguments.push_back(design::ToUtf8(std::u16string_view(
            reinterpret_cast<const char16_t*>(argument.data()), argument.size())));
    }
    cli::Console console;
    console.script = design::Script::Unicode;
    console.create = CreateNamedInUtf8;
    console.write = WriteToTerminal;
    return cli::Run(arguments, console);
}
