// What tl494-calc says on the error output: usage errors, calculation errors
// and warnings, in one wording, quoting what the user typed safely.
#pragma once

#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>

#include "design/design.h"

namespace cli {

// Where tl494-calc writes, and in which script.
struct Console {
    std::FILE* out = stdout;  // the answers
    std::FILE* err = stderr;  // messages and warnings
    design::Script script = design::Script::Unicode;
};

// A usage error (exit status 2) with its message.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A calculation error, or nothing to offer (exit status 1), with its message.
struct CalculationError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// `text` as typed, in single quotes, fit for one line of a terminal: longer
// than 40 characters it keeps 18 at each end around "…" (with the count of
// characters after it), and control and direction characters are written
// "<U+001B>", bytes that are not UTF-8 "<0xFF>".
std::string Quote(std::string_view text, design::Script script);

// What the notation of a kind accepts, for a usage error: one line.
std::string NotationHelp(design::Kind kind, design::Script script);

// The end of a calculation error's message for a problem: "is zero: Floating
// point division by zero." and the like.
std::string Predicate(const design::Error& error);

// A line on the error output, after "tl494-calc: ".
void Say(const Console& console, const std::string& message);
// A warning: "tl494-calc: warning: ...".
void Warn(const Console& console, const std::string& message);

// A warning when `value` (named `name`, "RT") is outside the recommended
// range of its kind.
void WarnIfOutside(const Console& console, design::Kind kind, const design::Decimal& value,
                   const std::string& name);
void WarnIfOutside(const Console& console, design::Kind kind, const design::Ratio& value,
                   const std::string& name);
// A warning when the oscillator's frequency is outside its recommended range;
// in push-pull mode it says that each output runs at half of it.
void WarnIfFrequencyOutside(const Console& console, double hertz, bool pushPull);
void WarnIfFrequencyOutside(const Console& console, const design::Decimal& hertz, bool pushPull);

}  // namespace cli
