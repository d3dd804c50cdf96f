// tl494-calc's arguments: the options of each command as CLI11 declares
// them, the engine's field each one gives its text to, and the checks that
// are a command line's own (an option given twice, a flag with a value, the
// file of --svg). The engine reads and checks every value.
#pragma once

#include <CLI/CLI.hpp>

#include <optional>
#include <string>
#include <vector>

#include "cli/messages.h"
#include "design/questions/ask.h"
#include "design/questions/field.h"
#include "design/words/render.h"

namespace cli {

bool Given(const CLI::Option* option);
bool Flag(const CLI::Option* option);
// The text of an option given once, or none; UsageError when it is given
// more than once or without its value.
std::optional<std::string> Value(const CLI::Option* option);

// The file of --svg; UsageError for an empty name, or "-" with --json.
std::optional<std::string> SvgTarget(const CLI::Option* svg, bool json);

// Arguments nobody took: an unknown option, an unknown command (`command`:
// before any) or one argument too many.
void RefuseExtras(const std::vector<std::string>& extras, bool command);

// An option and the engine's field it gives its text to.
struct FieldOption {
    design::Field field;
    CLI::Option* option;
};

// A command's question as the engine takes it: each option's text under its
// field, and the fields named as the command names them ("--ct", "FREQ").
struct Question {
    design::Asked asked;
    design::FieldNames names;
    // What is asked besides the question: JSON, and where the picture goes
    // (a file, "-" for the standard output instead of the answer, or none).
    bool json = false;
    std::optional<std::string> svg;
};

// The options of freq and solve besides their own.
struct CommonOptions {
    CLI::Option* pushPull;
    CLI::Option* constant;
    CLI::Option* rtTolerance;
    CLI::Option* ctTolerance;
    CLI::Option* icSpread;
    CLI::Option* json;
    CLI::Option* svg;

    explicit CommonOptions(CLI::App* command);
    std::vector<FieldOption> Fields() const;
};

struct FreqOptions {
    CLI::Option* rt;
    CLI::Option* ct;

    explicit FreqOptions(CLI::App* command);
    std::vector<FieldOption> Fields() const;
};

struct SolveOptions {
    CLI::Option* frequency;
    CLI::Option* ct;
    CLI::Option* rt;
    CLI::Option* series;
    CLI::Option* rtSeries;
    CLI::Option* ctSeries;
    CLI::Option* count;
    CLI::Option* rtMin;
    CLI::Option* rtMax;
    CLI::Option* ctMin;
    CLI::Option* ctMax;

    explicit SolveOptions(CLI::App* command);
    std::vector<FieldOption> Fields() const;
};

struct DeadTimeOptions {
    CLI::Option* dtc;
    CLI::Option* r1;
    CLI::Option* r2;
    CLI::Option* duty;
    CLI::Option* deadTime;
    CLI::Option* rt;
    CLI::Option* ct;
    CLI::Option* frequency;
    CLI::Option* series;
    CLI::Option* count;
    CLI::Option* dividerTolerance;
    CLI::Option* softStart;
    CLI::Option* css;
    CLI::Option* cssSeries;
    CLI::Option* pushPull;
    CLI::Option* constant;
    CLI::Option* json;
    CLI::Option* svg;

    explicit DeadTimeOptions(CLI::App* command);
    std::vector<FieldOption> Fields() const;
};

// The question of a command's options: the flags read, then each field's
// text in the order of `fields`.
Question QuestionOf(const std::vector<FieldOption>& fields, const CLI::Option* pushPull,
                    const CLI::Option* json, const CLI::Option* svg);

}  // namespace cli
