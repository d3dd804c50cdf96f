#include "cli/commands.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "design/pictures/picture.h"
#include "design/words/report.h"

namespace cli {
namespace {

using design::Failure;
using design::Input;
using design::Kind;

// The picture written where --svg says. True when it went to the standard
// output, in the answer's place.
bool Drew(const std::optional<std::string>& target, const design::Picture& picture,
          const Console& console) {
    if (*target == "-") {
        Put(console, console.out, picture.svg);
        return true;
    }
    const auto fail = [&](int reason) {
        throw CalculationError("cannot write " + TerminalRenderer(console).Quote(*target) + ": " +
                               std::strerror(reason));
    };
    errno = 0;
    std::FILE* file = console.create(target->c_str());
    if (file == nullptr) {
        fail(errno != 0 ? errno : EIO);
    }
    const bool written =
        std::fwrite(picture.svg.data(), 1, picture.svg.size(), file) == picture.svg.size();
    const int reason = errno;
    if (std::fclose(file) != 0 || !written) {
        fail(reason != 0 ? reason : errno != 0 ? errno : EIO);
    }
    return false;
}

// The answer printed: its picture where --svg says, and its lines of text
// or one JSON object a line (none when the picture takes the output).
template <typename Answer, typename Draw>
void Print(const Answer& answer, const Options& options, const Console& console, Draw draw) {
    if (options.svg && Drew(options.svg, draw(TerminalRenderer(console), answer), console)) {
        return;
    }
    if (options.json) {
        for (const design::Json& object : design::JsonLines(answer)) {
            PutLine(console, console.out, object.Dump());
        }
        return;
    }
    for (const std::string& line : design::TerminalLines(TerminalRenderer(console), answer)) {
        PutLine(console, console.out, line);
    }
}

// The message of what cannot be answered, naming the arguments.
[[noreturn]] void Fail(const Failure& failure, const std::vector<design::Named>& named,
                       const Console& console) {
    throw CalculationError(TerminalRenderer(console).FailureMessage(failure, named));
}

// RT for a CT given, or CT for an RT given.
void RunPart(const design::Named& wanted, const design::Decimal& oscillator, Kind part,
             const design::Named& given, design::Series series, const Options& options,
             const Reader& reader, const Console& console) {
    const bool rt = part == Kind::Resistance;
    const Kind givenKind = rt ? Kind::Capacitance : Kind::Resistance;
    const design::Notation other = reader.Notation(given.typed, givenKind, given.name);
    const design::Conditions& conditions = options.conditions;
    std::optional<design::PartSolution> solution;
    try {
        solution = rt ? design::SolveRt(oscillator, other, series, conditions.constant,
                                        conditions.tolerances)
                      : design::SolveCt(oscillator, other.value, series, conditions.constant,
                                        conditions.tolerances);
    } catch (const design::Error& error) {
        if (!error.computed()) {
            Fail(Failure::From(error, Failure::Of::Value,
                               error.kind() == Kind::Frequency ? Input::Frequency : Input::Given),
                 {wanted, given}, console);
        }
        Fail(Failure::From(error, error.kind() == Kind::Frequency ? Failure::Of::FrequencyForParts
                                                                  : Failure::Of::SolvedPart),
             {wanted, given}, console);
    }
    const design::PartAnswer answer{part, other.value, series, oscillator, conditions, *solution};
    for (const design::Warning& warning : design::PartWarnings(answer)) {
        Warn(console, warning);
    }
    Print(answer, options, console, [](const design::Renderer& r, const design::PartAnswer& a) {
        return design::FrequencyChart(r, a);
    });
}

// A bound of pairs: the option's value, else the recommended range's.
design::Decimal Bound(const CLI::Option* option, Input input, Kind kind,
                      const design::Decimal& fallback, const Reader& reader,
                      const Console& console) {
    const auto text = Value(option);
    if (!text) {
        return fallback;
    }
    const design::Decimal bound = reader.Notation(*text, kind, option->get_name()).value;
    try {
        design::CheckValue(bound, kind);
    } catch (const design::Error& error) {
        Fail(Failure::From(error, Failure::Of::Value, input), {{input, option->get_name(), *text}},
             console);
    }
    return bound;
}

design::Range Bounds(const CLI::Option* low, const CLI::Option* high, Kind kind,
                     const Reader& reader, const Console& console) {
    const design::Range recommended = *design::RecommendedRange(kind);
    const bool rt = kind == Kind::Resistance;
    design::Range range{
        Bound(low, rt ? Input::RtMin : Input::CtMin, kind, recommended.low, reader, console),
        Bound(high, rt ? Input::RtMax : Input::CtMax, kind, recommended.high, reader, console)};
    const design::Renderer renderer = TerminalRenderer(console);
    if (range.low > range.high) {
        throw UsageError(low->get_name() + " = " + renderer.Value(range.low, kind) + " is above " +
                         (Given(high) ? high->get_name() : "the recommended maximum") + " " +
                         renderer.Value(range.high, kind));
    }
    for (const auto& [option, bound] : {std::pair{low, range.low}, std::pair{high, range.high}}) {
        if (Given(option)) {
            WarnIf(console,
                   design::WarningIfOutside(design::Warning::Of::Bound, kind,
                                            design::Figure::Of(bound), option->get_name()));
        }
    }
    return range;
}

void RunPairs(const design::Named& wanted, const design::Decimal& oscillator,
              const SolveOptions& solve, const Options& options, const Reader& reader,
              const Console& console) {
    design::PairSearch search;
    search.rtSeries = reader.SeriesOf(solve.rtSeries, solve.series, search.rtSeries);
    search.ctSeries = reader.SeriesOf(solve.ctSeries, solve.series, search.ctSeries);
    search.count = reader.Count(solve.count);
    search.rt = Bounds(solve.rtMin, solve.rtMax, Kind::Resistance, reader, console);
    search.ct = Bounds(solve.ctMin, solve.ctMax, Kind::Capacitance, reader, console);
    const bool defaultBounds =
        !Given(solve.rtMin) && !Given(solve.rtMax) && !Given(solve.ctMin) && !Given(solve.ctMax);
    for (const auto& [series, range, kind] :
         {std::tuple{search.rtSeries, search.rt, Kind::Resistance},
          std::tuple{search.ctSeries, search.ct, Kind::Capacitance}}) {
        if (design::PreferredBetween(range.low, range.high, series).empty()) {
            Fail(Failure::NoPreferred(kind, series, range), {}, console);
        }
    }
    const design::Conditions& conditions = options.conditions;
    std::vector<design::Candidate> pairs;
    try {
        pairs = design::SolvePairs(oscillator, search, conditions.constant, conditions.tolerances);
    } catch (const design::Error& error) {
        Fail(Failure::From(error, Failure::Of::FrequencyForParts), {wanted}, console);
    }
    Print(design::PairsAnswer{oscillator, search, defaultBounds, conditions, pairs}, options,
          console, [](const design::Renderer& r, const design::PairsAnswer& a) {
              return design::FrequencyChart(r, a);
          });
}

}  // namespace

void RunFreq(const FreqOptions& freq, const Options& options, const Reader& reader,
             const Console& console) {
    const auto rtText = Value(freq.rt);
    const auto ctText = Value(freq.ct);
    if (!rtText || !ctText) {
        throw UsageError("freq needs RT and CT, the timing resistor and capacitor");
    }
    const std::vector<design::Named> named{{Input::Rt, "RT", *rtText}, {Input::Ct, "CT", *ctText}};
    const design::Notation rt = reader.Notation(*rtText, Kind::Resistance, "RT");
    const design::Notation ct = reader.Notation(*ctText, Kind::Capacitance, "CT");
    const design::Conditions& conditions = options.conditions;
    design::Spread frequency{};
    try {
        frequency =
            design::FrequencySpread(rt.value, ct, conditions.constant, conditions.tolerances);
    } catch (const design::Error& error) {
        if (error.computed()) {
            Fail(Failure::From(error, Failure::Of::FrequencyOfParts), named, console);
        }
        Fail(Failure::From(error, Failure::Of::Value,
                           error.kind() == Kind::Resistance ? Input::Rt : Input::Ct),
             named, console);
    }
    using Of = design::Warning::Of;
    WarnIf(console,
           design::WarningIfOutside(Of::Part, Kind::Resistance, design::Figure::Of(rt.value)));
    WarnIf(console,
           design::WarningIfOutside(Of::Part, Kind::Capacitance, design::Figure::Of(ct.value)));
    WarnIf(console,
           design::FrequencyWarning(design::Figure::Of(frequency.nominal), conditions.pushPull));
    Print(design::FrequencyAnswer{rt.value, ct.value, conditions, frequency}, options, console,
          [](const design::Renderer& r, const design::FrequencyAnswer& a) {
              return design::TimingDiagram(r, a);
          });
}

void RunDeadTime(const DeadTimeOptions& o, const Reader& reader, const Console& console) {
    if (Given(o.r1) && !Given(o.r2)) {
        throw UsageError("--r1 needs --r2, the divider's resistor to ground");
    }
    const int ways = (Given(o.dtc) ? 1 : 0) + (Given(o.r2) ? 1 : 0) + (Given(o.duty) ? 1 : 0) +
                     (Given(o.deadTime) ? 1 : 0);
    if (ways != 1) {
        throw UsageError(
            "give one of --dtc, --r2 (with --r1 or without it), --duty and --dead-time");
    }
    if (Given(o.rt) != Given(o.ct)) {
        throw UsageError("--rt and --ct go together: give both, or --freq");
    }
    if (Given(o.frequency) && Given(o.rt)) {
        throw UsageError("--freq cannot go with --rt and --ct: give one or the other");
    }
    if (Given(o.softStart) && Given(o.css)) {
        throw UsageError(
            "--soft-start and --css cannot go together: give the end or the capacitor");
    }
    const bool finds = Given(o.duty) || Given(o.deadTime);
    for (const CLI::Option* option : {o.series, o.count}) {
        if (Given(option) && !finds) {
            throw UsageError(option->get_name() +
                             " is for --duty and --dead-time, which find the divider");
        }
    }
    if (Given(o.dividerTolerance) && !Given(o.r2)) {
        throw UsageError("--divider-tol is for --r2, the divider given");
    }
    if (Given(o.cssSeries) && !Given(o.softStart)) {
        throw UsageError("--css-series is for --soft-start, which finds the capacitor");
    }
    design::DeadTimeQuestion question;
    question.pushPull = Flag(o.pushPull);
    const bool json = Flag(o.json);
    const std::optional<std::string> svg = SvgTarget(o.svg, json);
    const design::Constant constant = reader.Constant(o.constant);
    std::vector<design::Named> named;
    // A value given: read, and taken by the calculation.
    const auto value = [&](const CLI::Option* option, Kind kind, Input input) {
        const std::string text = *Value(option);
        const design::Decimal read = reader.Notation(text, kind, option->get_name()).value;
        named.push_back({input, option->get_name(), text});
        try {
            design::CheckValue(read, kind);
        } catch (const design::Error& error) {
            Fail(Failure::From(error, Failure::Of::Value, input), named, console);
        }
        return read;
    };
    if (Given(o.dtc)) {
        question.by = design::DeadTimeQuestion::By::Voltage;
        const std::string text = *Value(o.dtc);
        question.voltage = reader.Notation(text, Kind::Voltage, o.dtc->get_name()).value;
    } else if (Given(o.r2)) {
        question.by = design::DeadTimeQuestion::By::Divider;
        if (Given(o.r1)) {
            question.divider.r1 = value(o.r1, Kind::Resistance, Input::Rt);
        }
        question.divider.r2 = value(o.r2, Kind::Resistance, Input::Ct);
        if (Given(o.dividerTolerance)) {
            question.dividerTolerance = reader.Percent(o.dividerTolerance);
        }
    } else if (Given(o.duty)) {
        question.by = design::DeadTimeQuestion::By::Duty;
        const std::string text = *Value(o.duty);
        const auto duty = design::ParsePercent(text);
        if (!duty || *duty > design::Decimal::FromUnsigned(100)) {
            throw UsageError(o.duty->get_name() + ": " + TerminalRenderer(console).Quote(text) +
                             " is not a duty in percent from 0 to 100, such as 45% or 45");
        }
        question.duty = *duty;
    } else {
        question.by = design::DeadTimeQuestion::By::DeadTime;
        question.deadTime = value(o.deadTime, Kind::Time, Input::Given);
    }
    if (Given(o.rt)) {
        const std::string rtText = *Value(o.rt);
        const std::string ctText = *Value(o.ct);
        const design::Notation rt = reader.Notation(rtText, Kind::Resistance, "--rt");
        const design::Notation ct = reader.Notation(ctText, Kind::Capacitance, "--ct");
        const std::vector<design::Named> parts{{Input::Rt, "--rt", rtText},
                                               {Input::Ct, "--ct", ctText}};
        try {
            question.oscillator = design::OscillatorFrequency(rt.value, ct, constant);
        } catch (const design::Error& error) {
            Fail(error.computed()
                     ? Failure::From(error, Failure::Of::FrequencyOfParts)
                     : Failure::From(error, Failure::Of::Value,
                                     error.kind() == Kind::Resistance ? Input::Rt : Input::Ct),
                 parts, console);
        }
        using Of = design::Warning::Of;
        WarnIf(console,
               design::WarningIfOutside(Of::Part, Kind::Resistance, design::Figure::Of(rt.value)));
        WarnIf(console,
               design::WarningIfOutside(Of::Part, Kind::Capacitance, design::Figure::Of(ct.value)));
    } else if (Given(o.frequency)) {
        const std::string text = *Value(o.frequency);
        const design::Named wanted{Input::Frequency, o.frequency->get_name(), text};
        const design::Decimal oscillator = design::OscillatorFrequencyFor(
            reader.Notation(text, Kind::Frequency, wanted.name).value, question.pushPull);
        try {
            design::CheckValue(oscillator, Kind::Frequency);
        } catch (const design::Error& error) {
            Fail(Failure::From(error, Failure::Of::Value), {wanted}, console);
        }
        question.oscillator = oscillator.ToDouble();
    }
    if (question.oscillator) {
        WarnIf(console, design::FrequencyWarning(design::Figure::Of(*question.oscillator),
                                                 question.pushPull));
    }
    if (finds) {
        question.series = reader.SeriesOf(o.series, o.series, question.series);
        question.count = reader.Count(o.count);
    }
    if (Given(o.softStart)) {
        question.softStartEnd = value(o.softStart, Kind::Time, Input::Given);
        question.cssSeries = reader.SeriesOf(o.cssSeries, o.cssSeries, question.cssSeries);
    } else if (Given(o.css)) {
        question.css = value(o.css, Kind::Capacitance, Input::Given);
    }
    if (question.by == design::DeadTimeQuestion::By::DeadTime && !question.oscillator) {
        throw UsageError("--dead-time needs the frequency: give --rt and --ct, or --freq");
    }
    if ((question.css || question.softStartEnd) &&
        question.by == design::DeadTimeQuestion::By::Voltage) {
        throw UsageError(
            "a soft start needs the divider: give --r2 (and --r1), or --duty or --dead-time");
    }
    design::DeadTimeAnswer answer;
    try {
        answer = design::Answer(question);
    } catch (const design::DeadTimeRefusal& refusal) {
        throw CalculationError(
            design::DeadTimeRefusalMessage(TerminalRenderer(console), refusal, question));
    }
    if (svg && Drew(svg, design::TimingDiagram(TerminalRenderer(console), answer), console)) {
        return;
    }
    if (json) {
        for (const design::Json& object : design::JsonLines(answer, question, constant)) {
            PutLine(console, console.out, object.Dump());
        }
        return;
    }
    for (const std::string& line :
         design::TerminalLines(TerminalRenderer(console), answer, question)) {
        PutLine(console, console.out, line);
    }
}

void RunSolve(const SolveOptions& solve, const Options& options, const Reader& reader,
              const Console& console) {
    solve.RefuseMisplaced();
    const auto frequencyText = Value(solve.frequency);
    if (!frequencyText) {
        throw UsageError("solve needs FREQ, the wanted frequency");
    }
    const design::Named wanted{Input::Frequency, "FREQ", *frequencyText};
    const design::Decimal asked = reader.Notation(wanted.typed, Kind::Frequency, wanted.name).value;
    // In push-pull mode FREQ is each output's.
    const design::Decimal oscillator =
        design::OscillatorFrequencyFor(asked, options.conditions.pushPull);
    try {
        design::CheckValue(oscillator, Kind::Frequency);
    } catch (const design::Error& error) {
        Fail(Failure::From(error, Failure::Of::Value), {wanted}, console);
    }
    WarnIf(console,
           design::FrequencyWarning(design::Figure::Of(oscillator), options.conditions.pushPull));
    if (const auto ct = Value(solve.ct)) {
        RunPart(wanted, oscillator, Kind::Resistance, {Input::Given, "--ct", *ct},
                reader.SeriesOf(solve.rtSeries, solve.series, design::kDefaultRtSeries), options,
                reader, console);
    } else if (const auto rt = Value(solve.rt)) {
        RunPart(wanted, oscillator, Kind::Capacitance, {Input::Given, "--rt", *rt},
                reader.SeriesOf(solve.ctSeries, solve.series, design::kDefaultCtSeries), options,
                reader, console);
    } else {
        RunPairs(wanted, oscillator, solve, options, reader, console);
    }
}

}  // namespace cli
