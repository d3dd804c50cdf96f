// Writes the page's engine_facts.js: what its scripts must know of the
// engine, from the engine itself, so that nothing is written twice: the
// binding's statuses (web/binding/answer.h), the series, the longest text a
// field takes and the line breaks a paste is cut at.
//   tl494_engine_facts OUTPUT
#include <cstdio>
#include <fstream>
#include <string>

#include "design/parts/series.h"
#include "design/questions/ask.h"
#include "design/text/unicode.h"
#include "web/binding/answer.h"

namespace {

// A UTF-16 code unit as a JavaScript escape.
std::string Escaped(char16_t unit) {
    char escape[8];
    std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(unit));
    return escape;
}

std::string Facts() {
    std::string js =
        "// What the page's scripts know of the engine, written by the build from it\n"
        "// (web/engine_facts.cpp): do not edit.\n\n"
        "// The statuses of the binding's answers (web/binding/answer.h).\n"
        "export const Status = Object.freeze({\n";
#define TL494_WEB_STATUS_FACT(name, script, value) \
    js += std::string("    ") + #script + ": " + std::to_string(value) + ",\n";
    TL494_WEB_STATUSES(TL494_WEB_STATUS_FACT)
#undef TL494_WEB_STATUS_FACT
    js +=
        "});\n\n// The series of IEC 60063, in order.\nexport const seriesNames = Object.freeze([";
    for (const design::Series series : design::kAllSeries) {
        js += (series == design::kAllSeries.front() ? "'" : ", '") +
              std::string(design::SeriesName(series)) + "'";
    }
    js += "]);\n\n// The most characters (code points) of a value.\nexport const maxTextLength = " +
          std::to_string(design::kMaxTextLength) +
          ";\n\n// The line breaks, one character each.\nexport const lineBreaks = '";
    for (const char16_t unit : design::kLineBreaks) {
        js += Escaped(unit);
    }
    js += "';\n";
    return js;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: tl494_engine_facts OUTPUT\n", stderr);
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary);
    out << Facts();
    out.close();
    if (!out) {
        std::fprintf(stderr, "tl494_engine_facts: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
