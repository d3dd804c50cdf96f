// tl494-calc: the TL494 calculator from a shell or a script. It reads its
// arguments and prints; the work is the design library's (design/design.h)
// on the calculation (calc/calc.h).
//
// Exit status: 0 on success, 1 for a calculation error (the windows'
// messages: a zero, an overflow), nothing to offer or a failed write, 2 for a
// usage error.
#include <langinfo.h>
#include <CLI/CLI.hpp>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/help.h"
#include "cli/messages.h"
#include "cli/report.h"
#include "design/design.h"
#include "tl494/version.h"

namespace {

using cli::UsageError;
using design::Kind;

constexpr int kCalculationError = 1;
constexpr int kUsageError = 2;

// --count: how many products, at most.
constexpr std::size_t kMaxCount = 100;
// Kept as text so that the default passes through the same checks in Count as a typed value.
constexpr const char* kDefaultCount = "5";

// A calculation error or nothing to offer (exit status 1), with its message.
struct CalculationError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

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

// An option that takes a value, given at most once; CLI11 keeps every
// occurrence so that the checks and their wording are the tool's own.
CLI::Option* AddValue(CLI::App* command, const std::string& name, const std::string& value,
                      const std::string& description) {
    // The minimum of zero values keeps CLI11 from throwing when the value is missing; main would
    // answer such an exception with its general "cannot read the arguments", which does not name
    // the option.
    return command->add_option(name, description)
        ->option_text(value)
        ->expected(0, 1)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
}

CLI::Option* AddPositional(CLI::App* command, const std::string& name,
                           const std::string& description) {
    return command->add_option(name, description)
        ->type_name("")
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
}

CLI::Option* AddFlag(CLI::App* command, const std::string& name, const std::string& description) {
    return command->add_flag(name, description)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
}

bool Given(const CLI::Option* option) { return option->count() > 0; }

// The text of an option given once, or none.
std::optional<std::string> Value(const CLI::Option* option) {
    if (!Given(option)) {
        return std::nullopt;
    }
    const std::string& name = option->get_name();
    // Repeats are refused and not resolved: "--ct 1n --ct 2n" reports that --ct is given 2 times,
    // where taking the first or the last would hide a slip in a script.
    if (option->count() > 1) {
        throw UsageError(name + " is given " + std::to_string(option->count()) +
                         " times: give it once");
    }
    if (option->results().empty()) {
        throw UsageError(name + " needs a value");
    }
    return option->results().front();
}

// CLI11 records "true" for a bare flag, so any other text came from the form --json=text and is
// refused. Repeating a flag is harmless: each occurrence adds another "true", and the answer is
// still yes or no.
bool Flag(const CLI::Option* option) {
    for (const std::string& result : option->results()) {
        if (result != "true") {
            throw UsageError(option->get_name() + " takes no value");
        }
    }
    return Given(option);
}

// Arguments nobody took: an unknown option, an unknown command (before any)
// or one argument too many.
void RefuseExtras(const std::vector<std::string>& extras, bool command) {
    for (const std::string& extra : extras) {
        // The marker that ends the options is no argument itself, so it is passed over if the
        // parser leaves it in the list.
        if (extra == "--") {
            continue;
        }
        // Tested before the command case, so that a mistyped option placed ahead of the command is
        // called an unknown option and not an unknown command. The first extra that is not "--"
        // decides the message, since each branch throws.
        if (extra.starts_with("-")) {
            throw UsageError("unknown option " + cli::Quote(extra, design::Script::Ascii));
        }
        throw UsageError(command
                             ? "unknown command " + cli::Quote(extra, design::Script::Ascii) +
                                   ": give freq or solve"
                             : "unexpected argument " + cli::Quote(extra, design::Script::Ascii));
    }
}

// Turns the texts of options into design values. A text it cannot accept becomes a UsageError that
// names the option and quotes what was typed, which main answers with exit status 2. The methods
// that take an option fetch its text through Value, so the rule of giving it once holds for them
// too.
class Reader {
public:
    explicit Reader(design::Script script) : script_(script) {}

    design::Notation Notation(const std::string& text, Kind kind, const std::string& name) const {
        if (auto notation = design::ParseNotation(text, kind)) {
            return *notation;
        }
        throw UsageError(name + ": " + cli::Quote(text, script_) + " is not " +
                         cli::NotationHelp(kind, script_));
    }

    // The series of one part: its own option, else --series, else `fallback`.
    design::Series SeriesOf(const CLI::Option* own, const CLI::Option* both,
                            design::Series fallback) const {
        // The part's own option wins outright, and the shared one is then not read. Keeping the
        // chosen option in a variable lets the error below name the one the user really typed.
        const CLI::Option* option = Given(own) ? own : both;
        const auto text = Value(option);
        if (!text) {
            return fallback;
        }
        if (auto series = design::ParseSeries(*text)) {
            return *series;
        }
        throw UsageError(option->get_name() + ": " + cli::Quote(*text, script_) +
                         " is not one of E6, E12, E24, E48, E96 and E192");
    }

    // An option not given yields a default Decimal and no error. The upper limit is itself
    // refused: a tolerance of 100% would let the part's value fall to zero, and the frequency
    // formula divides by it.
    design::Decimal Percent(const CLI::Option* option) const {
        const auto text = Value(option);
        if (!text) {
            return {};
        }
        const auto percent = design::ParsePercent(*text);
        if (!percent || *percent >= design::Decimal::FromUnsigned(design::kToleranceLimitPercent)) {
            throw UsageError(option->get_name() + ": " + cli::Quote(*text, script_) +
                             " is not a tolerance in percent below 100, such as 1%, 5% or 0.5");
        }
        return *percent;
    }

    // Unlike Percent, this keeps "not given" apart from a number, so the design library can tell a
    // missing --ic-spread from one of 0. The limit here is inclusive: kMaxIcSigmas itself is
    // accepted.
    std::optional<design::Decimal> Sigmas(const CLI::Option* option) const {
        const auto text = Value(option);
        if (!text) {
            return std::nullopt;
        }
        const auto sigmas = design::ParseNumber(*text);
        if (!sigmas || *sigmas > design::Decimal::FromUnsigned(design::kMaxIcSigmas)) {
            throw UsageError(option->get_name() + ": " + cli::Quote(*text, script_) +
                             " is not a number of standard deviations from 0 to " +
                             std::to_string(design::kMaxIcSigmas) + ", such as 3");
        }
        return sigmas;
    }

    std::size_t Count(const CLI::Option* option) const {
        const std::string text = Value(option).value_or(kDefaultCount);
        // Decimal digits only: no sign, exponent, point or base prefix.
        std::size_t count = 0;
        // Three characters are enough for the limit of 100, and leading zeros pass: "007" gives 7.
        // The loop runs over the whole text even once valid is false; count may then wrap, which
        // is defined for an unsigned type, and the value is never used.
        bool valid = !text.empty() && text.size() <= 3;
        for (const char digit : text) {
            valid = valid && digit >= '0' && digit <= '9';
            count = count * 10 + static_cast<std::size_t>(digit - '0');
        }
        if (!valid || count < 1 || count > kMaxCount) {
            throw UsageError(option->get_name() + ": " + cli::Quote(text, script_) +
                             " is not a whole number from 1 to " + std::to_string(kMaxCount));
        }
        return count;
    }

    design::Constant Constant(const CLI::Option* option) const {
        // The choice is made on the text, not on a number, so only the listed spellings are taken:
        // "1" and "1.0" mean the same, but "1.10" is refused.
        const std::string text = Value(option).value_or("1.1");
        if (text == "1.1") {
            return design::Constant::OnePointOne;
        }
        if (text == "1.0" || text == "1") {
            return design::Constant::One;
        }
        throw UsageError(option->get_name() + ": " + cli::Quote(text, script_) +
                         " is not 1.1 or 1.0");
    }

private:
    design::Script script_;
};

// The options of both commands.
struct CommonOptions {
    // The constructor registers the options on a command, and Read interprets them once the
    // command line is parsed. The pointers refer to options owned by the command, so it must
    // outlive this object. Members are initialized in the order they are declared here, which is
    // therefore also the order of registration and of the help text.
    CLI::Option* pushPull;
    CLI::Option* constant;
    CLI::Option* rtTolerance;
    CLI::Option* ctTolerance;
    CLI::Option* icSpread;
    CLI::Option* json;

    explicit CommonOptions(CLI::App* command)
        : pushPull(AddFlag(command, "--push-pull",
                           "Push-pull mode: each output runs at half the oscillator's frequency")),
          constant(AddValue(command, "--constant", "1.1|1.0",
                            "The formula's numerator: 1.1 (the default) or 1.0")),
          rtTolerance(AddValue(command, "--rt-tol", "PERCENT",
                               "RT's tolerance, such as 1% or 1: adds f min and f max")),
          ctTolerance(AddValue(command, "--ct-tol", "PERCENT",
                               "CT's tolerance, such as 5% or 5: adds f min and f max")),
          icSpread(AddValue(command, "--ic-spread", "K",
                            "Adds K standard deviations of the TL494's own spread (100 Hz/kHz) "
                            "and its drift over temperature (10 Hz/kHz) to f min and f max")),
          json(AddFlag(command, "--json", "One JSON object per result, a line each")) {}

    cli::Options Read(const Reader& reader, design::Script script) const {
        cli::Options options;
        options.pushPull = Flag(pushPull);
        options.json = Flag(json);
        options.constant = reader.Constant(constant);
        // The braces evaluate from left to right, so when several of these are wrong the message
        // is about RT's tolerance first, then CT's, then the spread.
        options.tolerances = {reader.Percent(rtTolerance), reader.Percent(ctTolerance),
                              reader.Sigmas(icSpread)};
        options.script = script;
        return options;
    }
};

// One set of options serves three modes: --ct solves for RT, --rt solves for CT, and neither
// searches for pairs. RefuseMisplaced must run before the modes are told apart, because CLI11
// itself accepts any mixture.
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

    explicit SolveOptions(CLI::App* command)
        : frequency(AddPositional(command, "FREQ",
                                  "The wanted frequency: 20k, 20kHz; each output's with "
                                  "--push-pull")),
          ct(AddValue(command, "--ct", "CT", "Solve for RT with this timing capacitor")),
          rt(AddValue(command, "--rt", "RT", "Solve for CT with this timing resistor")),
          series(AddValue(command, "--series", "NAME",
                          "E6, E12, E24, E48, E96 or E192, for both parts (by default E24 for "
                          "RT and E12 for CT)")),
          rtSeries(AddValue(command, "--rt-series", "NAME", "The series of RT alone")),
          ctSeries(AddValue(command, "--ct-series", "NAME", "The series of CT alone")),
          count(AddValue(command, "--count", "N",
                         "Pairs: how many RC products to show, 1 to 100 (default 5)")),
          rtMin(AddValue(command, "--rt-min", "RT",
                         "Pairs: the least RT (by default the recommended range's)")),
          rtMax(AddValue(command, "--rt-max", "RT", "Pairs: the largest RT")),
          ctMin(AddValue(command, "--ct-min", "CT",
                         "Pairs: the least CT, such as 1n to swamp stray capacitance")),
          ctMax(AddValue(command, "--ct-max", "CT", "Pairs: the largest CT")) {}

    // Options that make sense only for pairs, or only for the other part.
    void RefuseMisplaced() const {
        const bool ctGiven = Given(ct);
        const bool rtGiven = Given(rt);
        if (ctGiven && rtGiven) {
            throw UsageError("--ct and --rt cannot go together: give the part you have");
        }
        // With neither part given the search for pairs is on, and every option of this struct has
        // a meaning there.
        if (!ctGiven && !rtGiven) {
            return;
        }
        const std::string part = ctGiven ? "--ct" : "--rt";
        for (const CLI::Option* pairsOnly : {count, rtMin, rtMax, ctMin, ctMax}) {
            if (Given(pairsOnly)) {
                throw UsageError(pairsOnly->get_name() + " is for pairs: it cannot go with " +
                                 part);
            }
        }
        // The series of the part that is already given has nothing to choose. With --ct 10n,
        // --ct-series is refused, while --rt-series stays valid and so does --series, which then
        // applies to RT alone.
        const CLI::Option* same = ctGiven ? ctSeries : rtSeries;
        if (Given(same)) {
            throw UsageError(same->get_name() + " cannot go with " + part + ": that part is given");
        }
    }
};

// A value given on the command line: its text and the name it goes by.
struct Argument {
    // The text is kept beside the parsed value so that errors can quote what the user typed, not a
    // converted number.
    std::string text;
    std::string name;
};

std::string Subject(const Argument& given, design::Script script) {
    return given.name + " " + cli::Quote(given.text, script);
}

// The message of a calculation error about `error`, naming what it is about.
[[noreturn]] void Fail(const design::Error& error, const std::string& subject) {
    // Turns the design library's error into one that main answers with exit status 1. Because this
    // never returns, a catch block that ends in it cannot fall through to code that needs the
    // result.
    throw CalculationError(subject + " " + cli::Predicate(error));
}

void RunFreq(const Argument& rtGiven, const Argument& ctGiven, const cli::Options& options,
             const Reader& reader) {
    // Both texts are read before anything is calculated, so an unreadable CT is reported as a
    // usage error even when RT's value would fail the calculation.
    const design::Notation rt = reader.Notation(rtGiven.text, Kind::Resistance, "RT");
    const design::Notation ct = reader.Notation(ctGiven.text, Kind::Capacitance, "CT");
    design::Spread frequency{};
    try {
        frequency = design::FrequencySpread(rt.value, ct, options.constant, options.tolerances);
    } catch (const design::Error& error) {
        // A computed error concerns the result, so the message names both parts. Otherwise one of
        // the inputs is at fault, and the error's kind tells which.
        if (error.computed()) {
            Fail(error, "f of " + Subject(rtGiven, options.script) + " and " +
                            Subject(ctGiven, options.script));
        }
        Fail(error, Subject(error.kind() == Kind::Resistance ? rtGiven : ctGiven, options.script));
    }
    // The warnings wait until the calculation has succeeded, so a run that fails shows its error
    // alone and not advice about a result that does not exist.
    cli::WarnIfOutside(Kind::Resistance, rt.value, "RT", options.script);
    cli::WarnIfOutside(Kind::Capacitance, ct.value, "CT", options.script);
    cli::WarnIfFrequencyOutside(frequency.nominal, options.pushPull, options.script);
    cli::ReportFrequency(stdout, rt, ct, frequency, options);
}

// RT for a CT given, or CT for an RT given.
void RunPart(const Argument& wanted, const design::Decimal& target, Kind part,
             const Argument& given, design::Series series, const cli::Options& options,
             const Reader& reader) {
    const bool rt = part == Kind::Resistance;
    const Kind givenKind = rt ? Kind::Capacitance : Kind::Resistance;
    const design::Notation other = reader.Notation(given.text, givenKind, given.name);
    // Optional only so that it can be declared outside the try block. Each path through the catch
    // below ends in Fail, which throws, so after it the value is present.
    std::optional<design::PartSolution> solution;
    try {
        solution =
            rt ? design::SolveRt(target, other, series, options.constant, options.tolerances)
               : design::SolveCt(target, other.value, series, options.constant, options.tolerances);
    } catch (const design::Error& error) {
        const std::string parts =
            Subject(wanted, options.script) + " with " + Subject(given, options.script);
        // Four subjects are possible. An error in an input names FREQ or the given part, by its
        // kind. A computed error names either the frequency that the found parts produce or the
        // part being solved for, as in "RT for" the wanted frequency with the given --ct.
        if (!error.computed()) {
            Fail(error, Subject(error.kind() == Kind::Frequency ? wanted : given, options.script));
        }
        Fail(error, error.kind() == Kind::Frequency
                        ? "the frequency of the parts for " + parts
                        : std::string(rt ? "RT" : "CT") + " for " + parts);
    }
    cli::WarnIfOutside(givenKind, other.value, rt ? "CT" : "RT", options.script);
    // The part is a resistance or a capacitance here, and the dereference relies on both kinds
    // having a recommended range.
    const design::Range range = *design::RecommendedRange(part);
    // The exact solution is tested, not the preferred values near it. Being outside is only a
    // warning: the report still follows and the exit status stays 0.
    if (!range.Contains(solution->exact)) {
        cli::Warn(std::string(rt ? "RT" : "CT") + " = " +
                  design::Engineering(solution->exact, part, 6, options.script) +
                  " is outside the recommended " +
                  design::Engineering(range.low, part, 6, options.script) + " to " +
                  design::Engineering(range.high, part, 6, options.script));
    }
    cli::ReportPart(stdout, part, other.value, *solution, series, target, options);
}

// A bound of pairs: the option's value, else the recommended range's.
design::Decimal Bound(const CLI::Option* option, Kind kind, const design::Decimal& fallback,
                      const Reader& reader, design::Script script) {
    const auto text = Value(option);
    if (!text) {
        return fallback;
    }
    // Two kinds of failure are kept apart: text that is no notation is a usage error with status
    // 2, while a readable value that CheckValue rejects is a calculation error with status 1. The
    // fallback returns earlier and skips both checks.
    const design::Decimal bound = reader.Notation(*text, kind, option->get_name()).value;
    try {
        design::CheckValue(bound, kind);
    } catch (const design::Error& error) {
        Fail(error, option->get_name() + " " + cli::Quote(*text, script));
    }
    return bound;
}

design::Range Bounds(const CLI::Option* low, const CLI::Option* high, Kind kind,
                     const Reader& reader, design::Script script) {
    const design::Range recommended = *design::RecommendedRange(kind);
    design::Range range{Bound(low, kind, recommended.low, reader, script),
                        Bound(high, kind, recommended.high, reader, script)};
    // Equal bounds pass and leave a range of a single value. A lower bound can also clash with a
    // limit nobody typed: --rt-min 600k alone lies above the recommended 500 kOhm, and the message
    // then speaks of the recommended maximum in place of --rt-max.
    if (range.low > range.high) {
        throw UsageError(low->get_name() + " = " + design::Engineering(range.low, kind, 6, script) +
                         " is above " +
                         (Given(high) ? high->get_name() : "the recommended maximum") + " " +
                         design::Engineering(range.high, kind, 6, script));
    }
    // Only typed bounds are checked, since one left out is the recommended limit itself.
    for (const auto& [option, bound] : {std::pair{low, range.low}, std::pair{high, range.high}}) {
        if (Given(option)) {
            cli::WarnIfOutside(kind, bound, option->get_name(), script);
        }
    }
    return range;
}

void RunPairs(const Argument& wanted, const design::Decimal& target, const SolveOptions& solve,
              const cli::Options& options, const Reader& reader) {
    // All options are read into the search before any solving, so usage errors come ahead of
    // calculation errors.
    design::PairSearch search;
    search.rtSeries = reader.SeriesOf(solve.rtSeries, solve.series, design::Series::E24);
    search.ctSeries = reader.SeriesOf(solve.ctSeries, solve.series, design::Series::E12);
    search.count = reader.Count(solve.count);
    search.rt = Bounds(solve.rtMin, solve.rtMax, Kind::Resistance, reader, options.script);
    search.ct = Bounds(solve.ctMin, solve.ctMax, Kind::Capacitance, reader, options.script);
    const bool defaultBounds =
        !Given(solve.rtMin) && !Given(solve.rtMax) && !Given(solve.ctMin) && !Given(solve.ctMax);
    // An empty list for either part would leave no pairs at all. Testing each part first lets the
    // message name the series and the range responsible: E12 has 1.2 and 1.5 but nothing between
    // them, so --ct-min 1.3n with --ct-max 1.4n stops here.
    for (const auto& [series, range, name, kind] :
         {std::tuple{search.rtSeries, search.rt, "RT", Kind::Resistance},
          std::tuple{search.ctSeries, search.ct, "CT", Kind::Capacitance}}) {
        if (design::PreferredBetween(range.low, range.high, series).empty()) {
            throw CalculationError(
                "no value of " + std::string(design::SeriesName(series)) + " lies in " + name +
                " from " + design::Engineering(range.low, kind, 6, options.script) + " to " +
                design::Engineering(range.high, kind, 6, options.script));
        }
    }
    std::vector<design::Candidate> pairs;
    try {
        pairs = design::SolvePairs(target, search, options.constant, options.tolerances);
    } catch (const design::Error& error) {
        // No part was typed in this mode, so the wanted frequency is the only thing the message
        // can refer to.
        Fail(error, "the frequency of the parts for " + Subject(wanted, options.script));
    }
    cli::ReportPairs(stdout, pairs, search, defaultBounds, target, options);
}

void RunSolve(const SolveOptions& solve, const cli::Options& options, const Reader& reader) {
    // Comes first, so that conflicting options are reported even when FREQ is missing too.
    solve.RefuseMisplaced();
    const auto frequencyText = Value(solve.frequency);
    if (!frequencyText) {
        throw UsageError("solve needs FREQ, the wanted frequency");
    }
    const Argument wanted{*frequencyText, "FREQ"};
    const design::Decimal perOutput =
        reader.Notation(wanted.text, Kind::Frequency, wanted.name).value;
    // In push-pull mode FREQ is each output's, half the oscillator's.
    const design::Decimal target =
        options.pushPull ? perOutput * design::Decimal("2", 0) : perOutput;
    // The check is made on the oscillator's frequency, after any doubling: "20k" with --push-pull
    // is tested as 40 kHz. The message still quotes the text as typed.
    try {
        design::CheckValue(target, Kind::Frequency);
    } catch (const design::Error& error) {
        Fail(error, Subject(wanted, options.script));
    }
    cli::WarnIfFrequencyOutside(target.ToDouble(), options.pushPull, options.script);
    // At most one of --ct and --rt is present after RefuseMisplaced, so the order of these
    // branches decides nothing. The argument is named after its option, which is how later
    // messages refer to it.
    if (const auto ct = Value(solve.ct)) {
        RunPart(wanted, target, Kind::Resistance, {*ct, "--ct"},
                reader.SeriesOf(solve.rtSeries, solve.series, design::Series::E24), options,
                reader);
    } else if (const auto rt = Value(solve.rt)) {
        RunPart(wanted, target, Kind::Capacitance, {*rt, "--rt"},
                reader.SeriesOf(solve.ctSeries, solve.series, design::Series::E12), options,
                reader);
    } else {
        RunPairs(wanted, target, solve, options, reader);
    }
}

// What is still to be written goes out; a failed write is an error.
int Finish(int status) {
    // Cleared so that an old value is not taken for the cause: ferror can report a write that
    // failed earlier while this fflush succeeds, and the message then gives no reason. Without the
    // flush here, a full disk would show only at exit, after the status had been chosen.
    errno = 0;
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        // Saved before anything else is called, since building and printing the message may change
        // errno.
        const int reason = errno;
        cli::Say(reason != 0 ? std::string("write error: ") + std::strerror(reason)
                             : std::string("write error"));
        return kCalculationError;
    }
    return status;
}

// The status is returned without going through Finish: the Run functions read their arguments
// before they report, so a usage error there comes ahead of any result on stdout.
int Usage(const std::string& message) {
    cli::Say(message);
    std::fputs("Run 'tl494-calc --help' for more.\n", stderr);
    return kUsageError;
}

}  // namespace

int main(int argc, char** argv) {
    const design::Script script = TerminalScript();
    const Reader reader(script);

    CLI::App app{
        "Oscillator frequency of a TL494 PWM controller, f = 1.1 / (RT * CT), and the parts "
        "for a frequency. Values as schematics write them: 4.7k, 4k7, 10n, 10nF, 2u2, 2R2, "
        "20kHz, 1.5MHz.",
        "tl494-calc"};
    // Set before the commands are added, because CLI11 hands the parent's formatter to a
    // subcommand when it is created; a later call would leave their help in the default layout.
    app.formatter(std::make_shared<cli::HelpFormatter>());
    app.set_version_flag("--version", std::string("tl494-calc ") + tl494::kVersion);
    // Zero commands are allowed here so that a missing one reaches the tool's own message at the
    // end of main instead of a parse error.
    app.require_subcommand(0, 1);
    // Unknown arguments are collected instead of thrown, so that RefuseExtras can quote them.
    app.allow_extras();
    app.footer(
        "Recommended ranges: RT 1.8 kOhm to 500 kOhm, CT 0.47 nF to 10 uF, the oscillator's "
        "frequency 1 kHz to 300 kHz (a warning on stderr outside them).\n"
        "Exit status: 0 success, 1 calculation error, no pair or a failed write, 2 usage "
        "error.");

    CLI::App* freq =
        app.add_subcommand("freq",
                           "The oscillator frequency of RT and CT, its period, and its spread with "
                           "tolerances");
    freq->allow_extras();
    // CLI11 fills positional arguments in the order they are added, so RT has to be registered
    // before CT.
    CLI::Option* rtArgument = AddPositional(freq, "RT", "The timing resistor: 4.7k, 4k7, 4700");
    CLI::Option* ctArgument = AddPositional(freq, "CT", "The timing capacitor: 10n, 10nF, 0.01u");
    const CommonOptions freqCommon(freq);

    CLI::App* solveCommand = app.add_subcommand(
        "solve",
        "The parts for a frequency: with --ct the resistor, with --rt the capacitor (exact, and "
        "the nearest preferred values); with neither, the best pairs of preferred values, each "
        "RC product once");
    solveCommand->allow_extras();
    const SolveOptions solve(solveCommand);
    const CommonOptions solveCommon(solveCommand);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 delivers --help and --version as exceptions with exit code 0, and app.exit prints
        // their text. Passing the result through Finish makes a failed write of the help an error
        // as well.
        if (error.get_exit_code() == 0) {
            return Finish(app.exit(error));  // --help, --version
        }
        return Usage("cannot read the arguments");
    }

    try {
        // Arguments left at the top level are refused before the choice of command, so "tl494-calc
        // frq 4k7 10n" complains about frq and not about a missing command.
        RefuseExtras(app.remaining(), true);
        if (freq->parsed()) {
            RefuseExtras(freq->remaining(), false);
            // The options are read ahead of the two values, so a bad option is reported before a
            // missing RT or CT.
            const cli::Options options = freqCommon.Read(reader, script);
            const auto rt = Value(rtArgument);
            const auto ct = Value(ctArgument);
            if (!rt || !ct) {
                throw UsageError("freq needs RT and CT, the timing resistor and capacitor");
            }
            RunFreq({*rt, "RT"}, {*ct, "CT"}, options, reader);
        } else if (solveCommand->parsed()) {
            RefuseExtras(solveCommand->remaining(), false);
            RunSolve(solve, solveCommon.Read(reader, script), reader);
        } else {
            throw UsageError("give a command: freq or solve");
        }
    } catch (const UsageError& error) {
        return Usage(error.what());
    } catch (const CalculationError& error) {
        cli::Say(error.what());
        return Finish(kCalculationError);
    }
    return Finish(0);
}
