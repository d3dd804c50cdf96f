// What tl494-calc says on the error output: usage errors, calculation errors
// and warnings, in the engine's words for a terminal (design/render.h).
#pragma once

#include <cstdio>
#include <stdexcept>
#include <string>

#include "design/answer.h"
#include "design/render.h"

namespace cli {

// A file tl494-calc writes (a picture), opened as fopen(path, "wb") does.
std::FILE* CreateFile(const char* path);

// Where tl494-calc writes, and in which script.
struct Console {
    std::FILE* out = stdout;  // the answers
    std::FILE* err = stderr;  // messages and warnings
    design::Script script = design::Script::Unicode;
    std::FILE* (*create)(const char* path) = CreateFile;  // a file named on the command line
};

// The engine's words for a terminal in the console's script: English, ".",
// quotes shortened with their controls written out.
design::Renderer TerminalRenderer(const Console& console);

// A usage error (exit status 2) with its message.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A calculation error, or nothing to offer (exit status 1), with its message.
struct CalculationError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A line on the error output, after "tl494-calc: ".
void Say(const Console& console, const std::string& message);
// A warning: "tl494-calc: warning: ...".
void Warn(const Console& console, const design::Warning& warning);
void WarnIf(const Console& console, const std::optional<design::Warning>& warning);

}  // namespace cli
