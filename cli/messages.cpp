#include "cli/messages.h"

namespace cli {

std::FILE* CreateFile(const char* path) { return std::fopen(path, "wb"); }

design::Renderer TerminalRenderer(const Console& console) {
    design::Style style;
    style.script = console.script;
    return design::Renderer(style);
}

void Say(const Console& console, const std::string& message) {
    std::fprintf(console.err, "tl494-calc: %s\n", message.c_str());
}

void Warn(const Console& console, const design::Warning& warning) {
    const design::Renderer renderer = TerminalRenderer(console);
    Say(console, std::string(renderer.words().termWarning) + renderer.WarningText(warning));
}

void WarnIf(const Console& console, const std::optional<design::Warning>& warning) {
    if (warning) {
        Warn(console, *warning);
    }
}

}  // namespace cli
