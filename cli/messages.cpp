/*
 * Passes the program's text to its streams. Warn renders a warning and hands it to Say, which adds
 * the program's name and goes through PutLine to the console's write function, so that one pointer
 * decides how messages reach a stream.
 */
#include "cli/messages.h"

#include "design/words/terminal_words.h"

namespace cli {

// Binary mode keeps line breaks untranslated on Windows.
std::FILE* CreateFile(const char* path) { return std::fopen(path, "wb"); }

void WriteBytes(std::FILE* stream, std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stream);
}

void Put(const Console& console, std::FILE* stream, std::string_view text) {
    console.write(stream, text);
}

void PutLine(const Console& console, std::FILE* stream, std::string_view text) {
    // Joined first, so that text and line break go out in one write call.
    std::string line(text);
    line += '\n';
    console.write(stream, line);
}

design::Renderer TerminalRenderer(const Console& console) {
    design::Style style;
    style.script = console.script;
    return design::Renderer(style);
}

void Say(const Console& console, const std::string& message) {
    PutLine(console, console.err, "tl494-calc: " + message);
}

void Warn(const Console& console, const design::Warning& warning, const design::FieldNames& names) {
    const design::Renderer renderer = TerminalRenderer(console);
    Say(console, std::string(design::TerminalWordsOf(renderer.style().language).termWarning) +
                     renderer.WarningText(warning, &names));
}

}  // namespace cli
