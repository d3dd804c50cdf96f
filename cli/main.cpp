// tl494-calc: the TL494 calculator from a shell or a script. It reads its
// arguments and prints; the work is the design library's (design/design.h)
// on the calculation (calc/calc.h).
//
// Exit status: 0 on success, 1 for a calculation error (the windows'
// messages: a zero, an overflow) or nothing to offer, 2 for a usage error.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>

#include "cli/report.h"
#include "design/design.h"
#include "tl494/version.h"

namespace {

using design::Kind;

constexpr int kCalculationError = 1;
constexpr int kUsageError = 2;

// A usage error with its own message.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

design::Notation Read(const std::string& text, Kind kind, const char* name) {
    if (auto notation = design::ParseNotation(text, kind)) {
        return *notation;
    }
    throw UsageError(std::string(name) + ": '" + text + "' is not " + design::NotationHelp(kind));
}

design::Series SeriesOr(const std::string& name, design::Series fallback) {
    return name.empty() ? fallback : *design::ParseSeries(name);
}

// The message of a calculation error as the windows show it: a period added
// after a last character above ".".
std::string Sentence(std::string message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') {
        message += '.';
    }
    return message;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{
        "Oscillator frequency of a TL494 PWM controller, f = 1.1 / (RT * CT), and the parts for a "
        "frequency.\n"
        "Values as schematics write them: 4.7k, 4k7, 10n, 10nF, 2u2, 2R2, 20kHz, 1.5MHz.",
        "tl494-calc"};
    app.set_version_flag("--version", std::string("tl494-calc ") + tl494::kVersion);
    app.require_subcommand(1);
    app.footer(
        "Recommended ranges: RT 1.8 kOhm to 500 kOhm, CT 0.47 nF to 10 uF, f 1 Hz to 300 kHz\n"
        "(a warning on stderr outside them). Exit status: 0 success, 1 calculation error,\n"
        "2 usage error.");

    cli::Options options;
    std::string constant = "1.1";
    const auto addCommon = [&](CLI::App* command) {
        command->add_flag("--push-pull", options.pushPull,
                          "Push-pull mode: each output runs at half the oscillator's frequency");
        command->add_option("--constant", constant, "The formula's numerator, 1.1 or 1.0")
            ->check(CLI::IsMember({"1.1", "1.0", "1"}))
            ->capture_default_str();
        command->add_flag("--json", options.json, "One JSON object per result, a line each");
    };

    std::string rtText, ctText, frequencyText, series;
    std::size_t count = 5;
    CLI::App* freq = app.add_subcommand("freq", "The oscillator frequency of RT and CT");
    freq->add_option("RT", rtText, "The timing resistor (4.7k, 4k7, 4700)")->required();
    freq->add_option("CT", ctText, "The timing capacitor (10n, 10nF, 0.01u)")->required();
    addCommon(freq);

    CLI::App* solve = app.add_subcommand(
        "solve",
        "The parts for a frequency: with --ct the resistor, with --rt the capacitor (exact, and "
        "the nearest preferred values); with neither, the best pairs of preferred values");
    solve
        ->add_option("FREQ", frequencyText,
                     "The wanted frequency (20k, 20kHz); each output's with --push-pull")
        ->required();
    CLI::Option* ctOption = solve->add_option("--ct", ctText, "The timing capacitor given");
    CLI::Option* rtOption = solve->add_option("--rt", rtText, "The timing resistor given");
    ctOption->excludes(rtOption);
    solve
        ->add_option("--series", series,
                     "Preferred values of the part solved for (default E24 for RT, E12 for CT; "
                     "for pairs, of both)")
        ->check(CLI::IsMember({"E6", "E12", "E24", "E48", "E96", "E192"}));
    solve->add_option("--count", count, "How many pairs to show")
        ->check(CLI::Range(1, 100))
        ->capture_default_str();
    addCommon(solve);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        if (error.get_exit_code() == 0) {
            return app.exit(error);  // --help, --version
        }
        std::fprintf(stderr, "tl494-calc: %s\nRun 'tl494-calc --help' for more.\n", error.what());
        return kUsageError;
    }
    options.constant = constant == "1.1" ? design::Constant::OnePointOne : design::Constant::One;

    try {
        if (freq->parsed()) {
            const design::Notation rt = Read(rtText, Kind::Resistance, "RT");
            const design::Notation ct = Read(ctText, Kind::Capacitance, "CT");
            cli::WarnIfOutside(Kind::Resistance, rt.value.ToDouble(), "RT");
            cli::WarnIfOutside(Kind::Capacitance, ct.value.ToDouble(), "CT");
            const double frequency = design::OscillatorFrequency(rt.value, ct, options.constant);
            cli::WarnIfOutside(Kind::Frequency, frequency, "f");
            cli::ReportFrequency(stdout, rt, ct, frequency, options);
            return 0;
        }

        const design::Notation wanted = Read(frequencyText, Kind::Frequency, "FREQ");
        const double perOutput = wanted.value.ToDouble();
        const double target = options.pushPull ? 2 * perOutput : perOutput;
        cli::WarnIfOutside(Kind::Frequency, target, "f");
        if (!ctText.empty()) {
            const design::Notation ct = Read(ctText, Kind::Capacitance, "--ct");
            cli::WarnIfOutside(Kind::Capacitance, ct.value.ToDouble(), "CT");
            const design::Series rtSeries = SeriesOr(series, design::Series::E24);
            const auto solution = design::SolveRt(target, ct, rtSeries, options.constant);
            cli::WarnIfOutside(Kind::Resistance, solution.exact, "RT");
            cli::ReportPart(stdout, Kind::Resistance, solution, rtSeries, target, options);
        } else if (!rtText.empty()) {
            const design::Notation rt = Read(rtText, Kind::Resistance, "--rt");
            cli::WarnIfOutside(Kind::Resistance, rt.value.ToDouble(), "RT");
            const design::Series ctSeries = SeriesOr(series, design::Series::E12);
            const auto solution = design::SolveCt(target, rt.value, ctSeries, options.constant);
            cli::WarnIfOutside(Kind::Capacitance, solution.exact, "CT");
            cli::ReportPart(stdout, Kind::Capacitance, solution, ctSeries, target, options);
        } else {
            const design::Series rtSeries = SeriesOr(series, design::Series::E24);
            const design::Series ctSeries = SeriesOr(series, design::Series::E12);
            const auto pairs =
                design::SolvePairs(target, rtSeries, ctSeries, options.constant, count);
            if (pairs.empty()) {
                std::fprintf(
                    stderr,
                    "tl494-calc: no pair of preferred values inside the recommended ranges "
                    "gives %s\n",
                    cli::BothForms(target).c_str());
                return kCalculationError;
            }
            cli::ReportPairs(stdout, pairs, rtSeries, ctSeries, target, options);
        }
        return 0;
    } catch (const UsageError& error) {
        std::fprintf(stderr, "tl494-calc: %s\nRun 'tl494-calc --help' for more.\n", error.what());
        return kUsageError;
    } catch (const calc::CalcError& error) {
        std::fprintf(stderr, "tl494-calc: %s\n", Sentence(error.message()).c_str());
        return kCalculationError;
    }
}
