#include "cli/options.h"

namespace cli {
namespace {

// An option that takes a value, given at most once; CLI11 keeps every
// occurrence so that the checks and their wording are the tool's own.
CLI::Option* AddValue(CLI::App* command, const std::string& name, const std::string& value,
                      const std::string& description) {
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

}  // namespace

bool Given(const CLI::Option* option) { return option->count() > 0; }

bool Flag(const CLI::Option* option) {
    for (const std::string& result : option->results()) {
        if (result != "true") {
            throw UsageError(option->get_name() + " takes no value");
        }
    }
    return Given(option);
}

std::optional<std::string> Value(const CLI::Option* option) {
    if (!Given(option)) {
        return std::nullopt;
    }
    const std::string& name = option->get_name();
    if (option->count() > 1) {
        throw UsageError(name + " is given " + std::to_string(option->count()) +
                         " times: give it once");
    }
    if (option->results().empty()) {
        throw UsageError(name + " needs a value");
    }
    return option->results().front();
}

void RefuseExtras(const std::vector<std::string>& extras, bool command) {
    // Quoted in ASCII: an unknown argument may be anything.
    design::Style ascii;
    ascii.script = design::Script::Ascii;
    const design::Renderer renderer(ascii);
    const auto Quote = [&renderer](const std::string& text) { return renderer.Quote(text); };
    for (const std::string& extra : extras) {
        if (extra == "--") {
            continue;
        }
        if (extra.starts_with("-")) {
            throw UsageError("unknown option " + Quote(extra));
        }
        throw UsageError(command
                             ? "unknown command " + Quote(extra) + ": give freq, solve or deadtime"
                             : "unexpected argument " + Quote(extra));
    }
}

design::Notation Reader::Notation(const std::string& text, design::Kind kind,
                                  const std::string& name) const {
    if (auto notation = design::ParseNotation(text, kind)) {
        return *notation;
    }
    throw UsageError(renderer_.NotValue(kind, name, text));
}

design::Series Reader::SeriesOf(const CLI::Option* own, const CLI::Option* both,
                                design::Series fallback) const {
    const CLI::Option* option = Given(own) ? own : both;
    const auto text = Value(option);
    if (!text) {
        return fallback;
    }
    if (auto series = design::ParseSeries(*text)) {
        return *series;
    }
    throw UsageError(option->get_name() + ": " + renderer_.Quote(*text) +
                     " is not one of E6, E12, E24, E48, E96 and E192");
}

design::Decimal Reader::Percent(const CLI::Option* option) const {
    const auto text = Value(option);
    if (!text) {
        return {};
    }
    const auto percent = design::ParsePercent(*text);
    if (!percent || *percent >= design::Decimal::FromUnsigned(design::kToleranceLimitPercent)) {
        throw UsageError(option->get_name() + ": " + renderer_.Quote(*text) +
                         " is not a tolerance in percent below 100, such as 1%, 5% or 0.5");
    }
    return *percent;
}

std::optional<design::Decimal> Reader::Sigmas(const CLI::Option* option) const {
    const auto text = Value(option);
    if (!text) {
        return std::nullopt;
    }
    const auto sigmas = design::ParseNumber(*text);
    if (!sigmas || *sigmas > design::Decimal::FromUnsigned(design::kMaxIcSigmas)) {
        throw UsageError(option->get_name() + ": " + renderer_.Quote(*text) +
                         " is not a number of standard deviations from 0 to " +
                         std::to_string(design::kMaxIcSigmas) + ", such as 3");
    }
    return sigmas;
}

std::size_t Reader::Count(const CLI::Option* option) const {
    const auto text = Value(option);
    if (!text) {
        return design::kDefaultCount;
    }
    // Decimal digits only: no sign, exponent, point or base prefix.
    std::size_t count = 0;
    bool valid = !text->empty() && text->size() <= 3;
    for (const char digit : *text) {
        valid = valid && digit >= '0' && digit <= '9';
        count = count * 10 + static_cast<std::size_t>(digit - '0');
    }
    if (!valid || count < 1 || count > design::kMaxCount) {
        throw UsageError(option->get_name() + ": " + renderer_.Quote(*text) +
                         " is not a whole number from 1 to " + std::to_string(design::kMaxCount));
    }
    return count;
}

design::Constant Reader::Constant(const CLI::Option* option) const {
    const std::string text =
        Value(option).value_or(std::string(design::ConstantText(design::kDefaultConstant)));
    if (text == "1.1") {
        return design::Constant::OnePointOne;
    }
    if (text == "1.0" || text == "1") {
        return design::Constant::One;
    }
    throw UsageError(option->get_name() + ": " + renderer_.Quote(text) + " is not 1.1 or 1.0");
}

std::optional<std::string> SvgTarget(const CLI::Option* svg, bool json) {
    std::optional<std::string> target = Value(svg);
    if (!target) {
        return std::nullopt;
    }
    if (target->empty()) {
        throw UsageError("--svg needs a file name, or - for the standard output");
    }
    if (*target == "-" && json) {
        throw UsageError("--svg - cannot go with --json: both are written to the standard output");
    }
    return target;
}

CommonOptions::CommonOptions(CLI::App* command)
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
      json(AddFlag(command, "--json", "One JSON object per result, a line each")),
      svg(AddValue(command, "--svg", "FILE",
                   "Writes the timing diagram (freq) or the frequency chart (solve) as SVG to FILE; with -, to the standard output "
                   "instead of the answer")) {}

Options CommonOptions::Read(const Reader& reader) const {
    Options options;
    options.conditions.pushPull = Flag(pushPull);
    options.json = Flag(json);
    options.svg = SvgTarget(svg, options.json);
    options.conditions.constant = reader.Constant(constant);
    options.conditions.tolerances = {reader.Percent(rtTolerance), reader.Percent(ctTolerance),
                                     reader.Sigmas(icSpread)};
    return options;
}

FreqOptions::FreqOptions(CLI::App* command)
    : rt(AddPositional(command, "RT", "The timing resistor: 4.7k, 4k7, 4700")),
      ct(AddPositional(command, "CT", "The timing capacitor: 10n, 10nF, 0.01u")) {}

DeadTimeOptions::DeadTimeOptions(CLI::App* command)
    : dtc(AddValue(command, "--dtc", "VOLTS", "The voltage on DTC: 0.5, 0.5V, 500mV")),
      r1(AddValue(command, "--r1", "R", "The divider's resistor from VREF to DTC")),
      r2(AddValue(command, "--r2", "R",
                  "The divider's resistor from DTC to ground; alone, DTC is pulled to ground")),
      duty(AddValue(command, "--duty", "PERCENT",
                    "Find DTC and the divider for this max duty (each output's with --push-pull)")),
      deadTime(
          AddValue(command, "--dead-time", "TIME",
                   "Find DTC and the divider for this dead time: 2u, 2us (needs the frequency)")),
      rt(AddValue(command, "--rt", "RT",
                  "The timing resistor, with --ct: the dead time in seconds")),
      ct(AddValue(command, "--ct", "CT", "The timing capacitor, with --rt")),
      frequency(AddValue(command, "--freq", "FREQ",
                         "The frequency instead of RT and CT; each output's with --push-pull")),
      series(AddValue(command, "--series", "NAME",
                      "The dividers' series for --duty and --dead-time (default E24)")),
      count(AddValue(command, "--count", "N",
                     "How many dividers to show, 1 to " + std::to_string(design::kMaxCount) +
                         " (default " + std::to_string(design::kDefaultCount) + ")")),
      dividerTolerance(AddValue(command, "--divider-tol", "PERCENT",
                                "The divider's tolerance (default " +
                                    std::to_string(design::kDefaultDividerTolerancePercent) +
                                    "%): adds the spread")),
      softStart(AddValue(command, "--soft-start", "TIME",
                         "The soft start's end wanted: finds CSS, from VREF to DTC")),
      css(AddValue(command, "--css", "C", "The soft start's capacitor, from VREF to DTC")),
      cssSeries(AddValue(command, "--css-series", "NAME", "The series of CSS (default E12)")),
      pushPull(AddFlag(command, "--push-pull",
                       "Push-pull mode: each output conducts on every other period")),
      constant(AddValue(command, "--constant", "1.1|1.0",
                        "The formula's numerator: 1.1 (the default) or 1.0")),
      json(AddFlag(command, "--json", "One JSON object per result, a line each")),
      svg(AddValue(command, "--svg", "FILE",
                   "Writes the timing diagram as SVG to FILE; with -, to the standard output "
                   "instead of the answer")) {}

SolveOptions::SolveOptions(CLI::App* command)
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
                     "Pairs: how many RC products to show, 1 to " +
                         std::to_string(design::kMaxCount) + " (default " +
                         std::to_string(design::kDefaultCount) + ")")),
      rtMin(AddValue(command, "--rt-min", "RT",
                     "Pairs: the least RT (by default the recommended range's)")),
      rtMax(AddValue(command, "--rt-max", "RT", "Pairs: the largest RT")),
      ctMin(AddValue(command, "--ct-min", "CT",
                     "Pairs: the least CT, such as 1n to swamp stray capacitance")),
      ctMax(AddValue(command, "--ct-max", "CT", "Pairs: the largest CT")) {}

void SolveOptions::RefuseMisplaced() const {
    const bool ctGiven = Given(ct);
    const bool rtGiven = Given(rt);
    if (ctGiven && rtGiven) {
        throw UsageError("--ct and --rt cannot go together: give the part you have");
    }
    if (!ctGiven && !rtGiven) {
        return;
    }
    const std::string part = ctGiven ? "--ct" : "--rt";
    for (const CLI::Option* pairsOnly : {count, rtMin, rtMax, ctMin, ctMax}) {
        if (Given(pairsOnly)) {
            throw UsageError(pairsOnly->get_name() + " is for pairs: it cannot go with " + part);
        }
    }
    const CLI::Option* same = ctGiven ? ctSeries : rtSeries;
    if (Given(same)) {
        throw UsageError(same->get_name() + " cannot go with " + part + ": that part is given");
    }
}

}  // namespace cli
