#include "cli/commands.h"

#include <optional>
#include <string>
#include <tuple>
#include <utility>

namespace cli {
namespace {

using design::Kind;

// A value given on the command line: its text and the name it goes by.
struct Argument {
    std::string text;
    std::string name;
};

std::string Subject(const Argument& given, design::Script script) {
    return given.name + " " + Quote(given.text, script);
}

// The message of a calculation error about `error`, naming what it is about.
[[noreturn]] void Fail(const design::Error& error, const std::string& subject) {
    throw CalculationError(subject + " " + Predicate(error));
}

// RT for a CT given, or CT for an RT given.
void RunPart(const Argument& wanted, const design::Decimal& target, Kind part,
             const Argument& given, design::Series series, const Options& options,
             const Reader& reader, const Console& console) {
    const bool rt = part == Kind::Resistance;
    const Kind givenKind = rt ? Kind::Capacitance : Kind::Resistance;
    const design::Notation other = reader.Notation(given.text, givenKind, given.name);
    std::optional<design::PartSolution> solution;
    try {
        solution =
            rt ? design::SolveRt(target, other, series, options.constant, options.tolerances)
               : design::SolveCt(target, other.value, series, options.constant, options.tolerances);
    } catch (const design::Error& error) {
        const std::string parts =
            Subject(wanted, options.script) + " with " + Subject(given, options.script);
        if (!error.computed()) {
            Fail(error, Subject(error.kind() == Kind::Frequency ? wanted : given, options.script));
        }
        Fail(error, error.kind() == Kind::Frequency
                        ? "the frequency of the parts for " + parts
                        : std::string(rt ? "RT" : "CT") + " for " + parts);
    }
    WarnIfOutside(console, givenKind, other.value, rt ? "CT" : "RT");
    WarnIfOutside(console, part, solution->exact, rt ? "RT" : "CT");
    ReportPart(console.out, part, other.value, *solution, series, target, options);
}

// A bound of pairs: the option's value, else the recommended range's.
design::Decimal Bound(const CLI::Option* option, Kind kind, const design::Decimal& fallback,
                      const Reader& reader, design::Script script) {
    const auto text = Value(option);
    if (!text) {
        return fallback;
    }
    const design::Decimal bound = reader.Notation(*text, kind, option->get_name()).value;
    try {
        design::CheckValue(bound, kind);
    } catch (const design::Error& error) {
        Fail(error, option->get_name() + " " + Quote(*text, script));
    }
    return bound;
}

design::Range Bounds(const CLI::Option* low, const CLI::Option* high, Kind kind,
                     const Reader& reader, const Console& console) {
    const design::Script script = console.script;
    const design::Range recommended = *design::RecommendedRange(kind);
    design::Range range{Bound(low, kind, recommended.low, reader, script),
                        Bound(high, kind, recommended.high, reader, script)};
    if (range.low > range.high) {
        throw UsageError(low->get_name() + " = " + design::Engineering(range.low, kind, 6, script) +
                         " is above " +
                         (Given(high) ? high->get_name() : "the recommended maximum") + " " +
                         design::Engineering(range.high, kind, 6, script));
    }
    for (const auto& [option, bound] : {std::pair{low, range.low}, std::pair{high, range.high}}) {
        if (Given(option)) {
            WarnIfOutside(console, kind, bound, option->get_name());
        }
    }
    return range;
}

void RunPairs(const Argument& wanted, const design::Decimal& target, const SolveOptions& solve,
              const Options& options, const Reader& reader, const Console& console) {
    design::PairSearch search;
    search.rtSeries = reader.SeriesOf(solve.rtSeries, solve.series, search.rtSeries);
    search.ctSeries = reader.SeriesOf(solve.ctSeries, solve.series, search.ctSeries);
    search.count = reader.Count(solve.count);
    search.rt = Bounds(solve.rtMin, solve.rtMax, Kind::Resistance, reader, console);
    search.ct = Bounds(solve.ctMin, solve.ctMax, Kind::Capacitance, reader, console);
    const bool defaultBounds =
        !Given(solve.rtMin) && !Given(solve.rtMax) && !Given(solve.ctMin) && !Given(solve.ctMax);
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
        Fail(error, "the frequency of the parts for " + Subject(wanted, options.script));
    }
    ReportPairs(console.out, pairs, search, defaultBounds, target, options);
}

}  // namespace

void RunFreq(const FreqOptions& freq, const Options& options, const Reader& reader,
             const Console& console) {
    const auto rtText = Value(freq.rt);
    const auto ctText = Value(freq.ct);
    if (!rtText || !ctText) {
        throw UsageError("freq needs RT and CT, the timing resistor and capacitor");
    }
    const Argument rtGiven{*rtText, "RT"};
    const Argument ctGiven{*ctText, "CT"};
    const design::Notation rt = reader.Notation(rtGiven.text, Kind::Resistance, "RT");
    const design::Notation ct = reader.Notation(ctGiven.text, Kind::Capacitance, "CT");
    design::Spread frequency{};
    try {
        frequency = design::FrequencySpread(rt.value, ct, options.constant, options.tolerances);
    } catch (const design::Error& error) {
        if (error.computed()) {
            Fail(error, "f of " + Subject(rtGiven, options.script) + " and " +
                            Subject(ctGiven, options.script));
        }
        Fail(error, Subject(error.kind() == Kind::Resistance ? rtGiven : ctGiven, options.script));
    }
    WarnIfOutside(console, Kind::Resistance, rt.value, "RT");
    WarnIfOutside(console, Kind::Capacitance, ct.value, "CT");
    WarnIfFrequencyOutside(console, frequency.nominal, options.pushPull);
    ReportFrequency(console.out, rt, ct, frequency, options);
}

void RunSolve(const SolveOptions& solve, const Options& options, const Reader& reader,
              const Console& console) {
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
    try {
        design::CheckValue(target, Kind::Frequency);
    } catch (const design::Error& error) {
        Fail(error, Subject(wanted, options.script));
    }
    WarnIfFrequencyOutside(console, target, options.pushPull);
    const design::PairSearch defaults;
    if (const auto ct = Value(solve.ct)) {
        RunPart(wanted, target, Kind::Resistance, {*ct, "--ct"},
                reader.SeriesOf(solve.rtSeries, solve.series, defaults.rtSeries), options, reader,
                console);
    } else if (const auto rt = Value(solve.rt)) {
        RunPart(wanted, target, Kind::Capacitance, {*rt, "--rt"},
                reader.SeriesOf(solve.ctSeries, solve.series, defaults.ctSeries), options, reader,
                console);
    } else {
        RunPairs(wanted, target, solve, options, reader, console);
    }
}

}  // namespace cli
