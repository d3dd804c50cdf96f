// What tl494-calc says on the error output: usage errors, calculation errors
// and warnings, in the engine's words for a terminal (design/words/render.h).
#pragma once

#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>

#include "design/questions/answer.h"
#include "design/words/render.h"

namespace cli {

// A file tl494-calc writes (a picture), opened as fopen(path, "wb") does;
// the path is UTF-8.
std::FILE* CreateFile(const char* path);

// Writes UTF-8 `text` to `stream` as its bytes (fwrite); a write that fails
// sets the stream's error indicator.
void WriteBytes(std::FILE* stream, std::string_view text);

// Where tl494-calc writes, in which script, and how.
struct Console {
    std::FILE* out = stdout;  // the answers
    std::FILE* err = stderr;  // messages and warnings
    design::Script script = design::Script::Unicode;
    std::FILE* (*create)(const char* path) = CreateFile;  // a file named on the command line
    // How text reaches `out` and `err`: as bytes, or on a Windows console in
    // UTF-16 (cli/main_windows.cpp). A failure sets the stream's error
    // indicator, as a failed fwrite does.
    void (*write)(std::FILE* stream, std::string_view text) = WriteBytes;
};

// `text`, and a line: `text` and a line break, written by the console's way.
void Put(const Console& console, std::FILE* stream, std::string_view text);
void PutLine(const Console& console, std::FILE* stream, std::string_view text);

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
// A warning: "tl494-calc: warning: ...", a field named as `names` says.
void Warn(const Console& console, const design::Warning& warning, const design::FieldNames& names);

}  // namespace cli
