/*
 * Declares the options of each command with CLI11 and turns what the parser collected into a
 * Question. The constructors register names and help texts and keep the returned pointers, Fields
 * pairs the value options with the engine's fields, and QuestionOf reads them all. CLI11 is set to
 * accept repeated options, so the refusals come from Flag, Value, SvgTarget and RefuseExtras, each
 * by throwing UsageError. The order is construct, parse, then read: before the parse no option
 * holds a result. The CLI::App owns the options, so it must outlive the structs that point to
 * them.
 */
#include "cli/options.h"

#include <cstddef>
#include <utility>

#include "cli/facts.h"
#include "design/parts/series.h"
#include "design/timing/datasheet.h"
#include "design/timing/deadtime.h"

namespace cli {
namespace {

// An option that takes a value, given at most once; CLI11 keeps every
// occurrence so that the checks and their wording are the tool's own.
CLI::Option* AddValue(CLI::App* command, const std::string& name, const std::string& value,
                      const std::string& description) {
    // The least count of zero keeps CLI11 from refusing an option that stands without its value.
    // The text given to option_text is only the placeholder shown in the help; it checks nothing.
    return command->add_option(name, description)
        ->option_text(value)
        ->expected(0, 1)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
}

CLI::Option* AddPositional(CLI::App* command, const std::string& name,
                           const std::string& description) {
    // The empty type name keeps a type word out of the help beside the argument's own name.
    return command->add_option(name, description)
        ->type_name("")
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
}

CLI::Option* AddFlag(CLI::App* command, const std::string& name, const std::string& description) {
    // Every occurrence leaves its own result, so Flag can inspect them all: --json --json leaves
    // two.
    return command->add_flag(name, description)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
}

// "The formula's numerator: 1.1 (the default) or 1.0"
std::string ConstantHelp() {
    std::string help = "The formula's numerator: ";
    for (const design::Constant constant : design::kConstants) {
        // The default must come first in kConstants for the sentence to read well, since each
        // other constant is put behind an " or ".
        help += constant == design::kDefaultConstant ? Name(constant) + " (the default)"
                                                     : " or " + Name(constant);
    }
    return help;
}

std::string Count(std::size_t count) { return std::to_string(count); }

}  // namespace

// CLI11 counts the results stored, so this is false for every option until the command line has
// been parsed.
bool Given(const CLI::Option* option) { return option->count() > 0; }

// A flag may be repeated without harm: it is on when at least one result exists and none of them
// is a foreign value.
bool Flag(const CLI::Option* option) {
    for (const std::string& result : option->results()) {
        // CLI11 stores "true" for a bare flag and the attached text for --json=TEXT. So
        // --json=false is refused here instead of being counted as given and switching JSON on.
        if (result != "true") {
            throw UsageError(option->get_name() + " takes no value");
        }
    }
    return Given(option);
}

// An absent option gives nullopt, while an empty text that was given is returned as an empty
// string, so callers can tell the two apart.
std::optional<std::string> Value(const CLI::Option* option) {
    if (!Given(option)) {
        return std::nullopt;
    }
    const std::string& name = option->get_name();
    // Checked before a result is read, as taking the first one would silently drop the rest: --ct
    // 1n --ct 2n has a count of 2 and ends in the message that --ct is given 2 times.
    if (option->count() > 1) {
        throw UsageError(name + " is given " + std::to_string(option->count()) +
                         " times: give it once");
    }
    if (option->results().empty()) {
        throw UsageError(name + " needs a value");
    }
    return option->results().front();
}

// Throws for the first argument it cannot pass over and so reports one at a time; it returns
// normally when the list is empty or holds nothing but "--".
void RefuseExtras(const std::vector<std::string>& extras, bool command) {
    // Quoted in ASCII: an unknown argument may be anything.
    design::Style ascii;
    ascii.script = design::Script::Ascii;
    const design::Renderer renderer(ascii);
    const auto Quote = [&renderer](const std::string& text) { return renderer.Quote(text); };
    for (const std::string& extra : extras) {
        // The mark that ends the options is no argument of its own.
        if (extra == "--") {
            continue;
        }
        // Tested before the choice between command and argument, so a misspelt option ahead of the
        // command is called an option. Any leading dash counts: -5 is reported as an unknown
        // option too.
        if (extra.starts_with("-")) {
            throw UsageError("unknown option " + Quote(extra));
        }
        throw UsageError(command
                             ? "unknown command " + Quote(extra) + ": give freq, solve or deadtime"
                             : "unexpected argument " + Quote(extra));
    }
}

// Without --svg the result is nullopt, which means no picture. The JSON flag has to be known by
// now, because it decides whether "-" is allowed.
std::optional<std::string> SvgTarget(const CLI::Option* svg, bool json) {
    std::optional<std::string> target = Value(svg);
    if (!target) {
        return std::nullopt;
    }
    if (target->empty()) {
        throw UsageError("--svg needs a file name, or - for the standard output");
    }
    // With a named file both can go together, since the picture then does not share a stream with
    // the objects.
    if (*target == "-" && json) {
        throw UsageError("--svg - cannot go with --json: both are written to the standard output");
    }
    return target;
}

// Members are initialised in the order the struct declares them, whatever the order of this list,
// and each initialiser registers an option on the command. Moving a member in the header therefore
// changes the order in which the options are added. The help takes the spread and drift figures
// from the datasheet functions, so it follows them when they change.
CommonOptions::CommonOptions(CLI::App* command)
    : pushPull(AddFlag(command, "--push-pull",
                       "Push-pull mode: each output runs at half the oscillator's frequency")),
      constant(AddValue(command, "--constant", ConstantChoices(), ConstantHelp())),
      rtTolerance(AddValue(command, "--rt-tol", "PERCENT",
                           "RT's tolerance, such as 1% or 1: adds f min and f max")),
      ctTolerance(AddValue(command, "--ct-tol", "PERCENT",
                           "CT's tolerance, such as 5% or 5: adds f min and f max")),
      icSpread(AddValue(command, "--ic-spread", "K",
                        "Adds K standard deviations of the TL494's own spread (" +
                            PerKilohertz(design::datasheet::FrequencySigma()) +
                            ") and its drift over temperature (" +
                            PerKilohertz(design::datasheet::FrequencyDrift()) +
                            ") to f min and f max")),
      json(AddFlag(command, "--json", "One JSON object per result, a line each")),
      svg(AddValue(command, "--svg", "FILE",
                   "Writes the timing diagram (freq) or the frequency chart (solve) as SVG to "
                   "FILE; with -, to the standard output "
                   "instead of the answer")) {}

// The order of the members is part of the command line here: CLI11 fills positional arguments in
// the order they were added, so "4.7k 10n" gives 4.7k to RT and 10n to CT. Swapping rt and ct in
// the struct would swap their meaning.
FreqOptions::FreqOptions(CLI::App* command)
    : rt(AddPositional(command, "RT", "The timing resistor: 4.7k, 4k7, 4700")),
      ct(AddPositional(command, "CT", "The timing capacitor: 10n, 10nF, 0.01u")) {}

// Declares its own --push-pull, --constant, --json and --svg, so it must not share a command with
// CommonOptions: CLI11 throws when a name is added twice. No combination of options is checked
// here, such as --dtc beside --duty; each one is declared on its own.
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
                      "The dividers' series for --duty and --dead-time (default " +
                          Name(design::kDefaultDividerSeries) + ")")),
      count(AddValue(command, "--count", "N",
                     "How many dividers to show, 1 to " + Count(design::kMaxCount) + " (default " +
                         Count(design::kDefaultCount) + ")")),
      dividerTolerance(AddValue(command, "--divider-tol", "PERCENT",
                                "The divider's tolerance (default " +
                                    std::to_string(design::kDefaultDividerTolerancePercent) +
                                    "%): adds the spread")),
      softStart(AddValue(command, "--soft-start", "TIME",
                         "The soft start's end wanted: finds CSS, from VREF to DTC")),
      css(AddValue(command, "--css", "C", "The soft start's capacitor, from VREF to DTC")),
      cssSeries(AddValue(command, "--css-series", "NAME",
                         "The series of CSS (default " + Name(design::kDefaultCssSeries) + ")")),
      pushPull(AddFlag(command, "--push-pull",
                       "Push-pull mode: each output conducts on every other period")),
      constant(AddValue(command, "--constant", ConstantChoices(), ConstantHelp())),
      json(AddFlag(command, "--json", "One JSON object per result, a line each")),
      svg(AddValue(command, "--svg", "FILE",
                   "Writes the timing diagram as SVG to FILE; with -, to the standard output "
                   "instead of the answer")) {}

// The frequency is a positional argument here but the option --freq in DeadTimeOptions; both feed
// the same engine field. The names do not clash with those of CommonOptions, so both structs can
// be built on one command. Defaults and limits in the help are read from the engine's constants.
SolveOptions::SolveOptions(CLI::App* command)
    : frequency(AddPositional(command, "FREQ",
                              "The wanted frequency: 20k, 20kHz; each output's with "
                              "--push-pull")),
      ct(AddValue(command, "--ct", "CT", "Solve for RT with this timing capacitor")),
      rt(AddValue(command, "--rt", "RT", "Solve for CT with this timing resistor")),
      series(AddValue(command, "--series", "NAME",
                      SeriesChoices() + ", for both parts (by default " +
                          Name(design::kDefaultRtSeries) + " for RT and " +
                          Name(design::kDefaultCtSeries) + " for CT)")),
      rtSeries(AddValue(command, "--rt-series", "NAME", "The series of RT alone")),
      ctSeries(AddValue(command, "--ct-series", "NAME", "The series of CT alone")),
      count(AddValue(command, "--count", "N",
                     "Pairs: how many RC products to show, 1 to " + Count(design::kMaxCount) +
                         " (default " + Count(design::kDefaultCount) + ")")),
      rtMin(AddValue(command, "--rt-min", "RT",
                     "Pairs: the least RT (by default the recommended range's)")),
      rtMax(AddValue(command, "--rt-max", "RT", "Pairs: the largest RT")),
      ctMin(AddValue(command, "--ct-min", "CT",
                     "Pairs: the least CT, such as 1n to swamp stray capacitance")),
      ctMax(AddValue(command, "--ct-max", "CT", "Pairs: the largest CT")) {}

// pushPull, json and svg are left out because QuestionOf takes them as separate parameters. The
// order of the list is the order of reading: when two options are both repeated, the one listed
// first is the one reported.
std::vector<FieldOption> CommonOptions::Fields() const {
    using design::Field;
    return {{Field::Constant, constant},
            {Field::RtTolerance, rtTolerance},
            {Field::CtTolerance, ctTolerance},
            {Field::IcSpread, icSpread}};
}

// Both fields are listed whether or not they were given; QuestionOf sorts out which have a text.
std::vector<FieldOption> FreqOptions::Fields() const {
    using design::Field;
    return {{Field::Rt, rt}, {Field::Ct, ct}};
}

// Each option of the struct has its entry. One added to the struct but not here would be parsed
// and shown in the help, yet its text would never reach the engine.
std::vector<FieldOption> SolveOptions::Fields() const {
    using design::Field;
    return {{Field::Frequency, frequency},
            {Field::Ct, ct},
            {Field::Rt, rt},
            {Field::Series, series},
            {Field::RtSeries, rtSeries},
            {Field::CtSeries, ctSeries},
            {Field::Count, count},
            {Field::RtMin, rtMin},
            {Field::RtMax, rtMax},
            {Field::CtMin, ctMin},
            {Field::CtMax, ctMax}};
}

// Holds the struct's options except pushPull, json and svg. Rt, Ct, Frequency, Series and Count
// are the same fields that solve fills, so the engine sees one vocabulary for both commands.
std::vector<FieldOption> DeadTimeOptions::Fields() const {
    using design::Field;
    return {{Field::Constant, constant},
            {Field::Dtc, dtc},
            {Field::R1, r1},
            {Field::R2, r2},
            {Field::DividerTolerance, dividerTolerance},
            {Field::Duty, duty},
            {Field::DeadTime, deadTime},
            {Field::Rt, rt},
            {Field::Ct, ct},
            {Field::Frequency, frequency},
            {Field::Series, series},
            {Field::Count, count},
            {Field::SoftStart, softStart},
            {Field::CssSeries, cssSeries},
            {Field::Css, css}};
}

// Call it after the parse. It reads the flags, then the picture's target, then the fields, and the
// first UsageError thrown on the way ends it without a question.
Question QuestionOf(const std::vector<FieldOption>& fields, const CLI::Option* pushPull,
                    const CLI::Option* json, const CLI::Option* svg) {
    Question question;
    question.asked.pushPull = Flag(pushPull);
    question.json = Flag(json);
    // Needs question.json, so the JSON flag is read on the line before.
    question.svg = SvgTarget(svg, question.json);
    // A field without an option of the command is named by the engine's
    // words (the frequency of freq's parts: "f").
    for (const auto& [field, option] : fields) {
        // The name is recorded even when the option is absent, so that a message about a field
        // nobody gave can still name it.
        question.names.emplace_back(field, option->get_name());
        // Only options that were given are set; the others keep the state a new Asked has. An
        // empty text counts as given and is passed on.
        if (const auto text = Value(option)) {
            question.asked.Set(field, *text);
        }
    }
    return question;
}

}  // namespace cli
