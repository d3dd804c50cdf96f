// tl494-calc's arguments: the options of each command as CLI11 declares
// them, and their values read and checked in the tool's own words.
#pragma once

#include <CLI/CLI.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "cli/messages.h"
#include "design/questions/answer.h"
#include "design/timing/deadtime.h"
#include "design/design.h"

namespace cli {

// What both commands are asked to do besides their question.
struct Options {
    design::Conditions conditions;
    bool json = false;
    // Where the answer's picture goes: a file, "-" for the standard output
    // instead of the answer, or none.
    std::optional<std::string> svg;
};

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

// Reads option values, saying what is wrong in a UsageError.
class Reader {
public:
    explicit Reader(const Console& console) : renderer_(TerminalRenderer(console)) {}

    design::Notation Notation(const std::string& text, design::Kind kind,
                              const std::string& name) const;
    // The series of one part: its own option, else `both`, else `fallback`.
    design::Series SeriesOf(const CLI::Option* own, const CLI::Option* both,
                            design::Series fallback) const;
    design::Decimal Percent(const CLI::Option* option) const;
    std::optional<design::Decimal> Sigmas(const CLI::Option* option) const;
    std::size_t Count(const CLI::Option* option) const;
    design::Constant Constant(const CLI::Option* option) const;

private:
    design::Renderer renderer_;
};

// The options of every command.
struct CommonOptions {
    CLI::Option* pushPull;
    CLI::Option* constant;
    CLI::Option* rtTolerance;
    CLI::Option* ctTolerance;
    CLI::Option* icSpread;
    CLI::Option* json;
    CLI::Option* svg;

    explicit CommonOptions(CLI::App* command);
    Options Read(const Reader& reader) const;
};

struct FreqOptions {
    CLI::Option* rt;
    CLI::Option* ct;

    explicit FreqOptions(CLI::App* command);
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
    // Options that make sense only for pairs, or only for the other part.
    void RefuseMisplaced() const;
};

}  // namespace cli
