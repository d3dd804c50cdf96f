// Parsing, formatting and the whole calculation, each beside the standard
// library's nearest equivalents on the same inputs, like for like: a parsed
// value is rounded to double on both sides. Run with repetitions, it prints
// for each comparison the ratio (ours / the standard's; below 1 is faster)
// of every repetition's times: the median, and the lowest and highest.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calc.h"

namespace {

// Typical texts a user types (resistance in kΩ, capacitance in the unit).
constexpr std::array<std::string_view, 6> kTexts = {"4.7", "10", "2.2", "1000", "0.5", "1e-3"};

// Typical frequencies shown, and the inputs themselves.
constexpr std::array<double, 8> kValues = {23404.255319148935,
                                           11000.0,
                                           366.66666666666669,
                                           4400000000.0,
                                           106382.97872340426,
                                           1100.0,
                                           4.7,
                                           0.001};

// Pairs of texts for the whole calculation.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kPairs = {
    {{"4.7", "10"}, {"2.2", "4.7"}, {"1000", "0.5"}}};

// from_chars works on a pointer range and needs no terminating null, so the view is passed without
// a copy. Text that does not start with a number leaves the value at 0.
double FromChars(std::string_view text) {
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// General format with precision 15 gives the form of "%.15g". to_chars writes no terminating null,
// so the length is returned and callers must build their string from it. The longest result, a
// sign, 15 digits, a point and an exponent such as e-308, takes 22 characters and fits the
// callers' 32.
std::size_t ToChars(double value, char* buffer, std::size_t size) {
    const auto result = std::to_chars(buffer, buffer + size, value, std::chars_format::general, 15);
    return static_cast<std::size_t>(result.ptr - buffer);
}

// One iteration parses the whole set of texts, so the reported time is for six parses, not one.
// The rivals loop over the same set, which keeps the ratios comparable.
void BM_Parse_ParseDecimalText(benchmark::State& state) {
    for (auto _ : state) {
        for (auto text : kTexts) {
            // DoNotOptimize makes the compiler treat the result as used; otherwise it could drop
            // the work being timed.
            benchmark::DoNotOptimize(calc::RoundToDouble(calc::ParseDecimalText(text, '.')));
        }
    }
}

void BM_Parse_FromChars(benchmark::State& state) {
    for (auto _ : state) {
        for (auto text : kTexts) {
            benchmark::DoNotOptimize(FromChars(text));
        }
    }
}

void BM_Parse_Strtod(benchmark::State& state) {
    // strtod needs a terminating null, which a string_view does not promise. The copies are made
    // before the timed loop, so their cost is not counted.
    std::vector<std::string> texts(kTexts.begin(), kTexts.end());
    for (auto _ : state) {
        for (const auto& text : texts) {
            benchmark::DoNotOptimize(std::strtod(text.c_str(), nullptr));
        }
    }
}

void BM_Format_FormatGeneral15(benchmark::State& state) {
    for (auto _ : state) {
        for (double value : kValues) {
            benchmark::DoNotOptimize(calc::FormatGeneral15(value, '.'));
        }
    }
}

void BM_Format_ToChars(benchmark::State& state) {
    for (auto _ : state) {
        for (double value : kValues) {
            char buffer[32];
            const auto length = ToChars(value, buffer, sizeof buffer);
            // The string is built inside the timed loop, so its construction is part of the
            // measured time.
            benchmark::DoNotOptimize(std::string(buffer, length));
        }
    }
}

void BM_Format_Snprintf(benchmark::State& state) {
    for (auto _ : state) {
        for (double value : kValues) {
            char buffer[40];
            const int length = std::snprintf(buffer, sizeof buffer, "%.15g", value);
            // snprintf returns the length without the terminating null, which is just what the
            // string constructor needs.
            benchmark::DoNotOptimize(std::string(buffer, static_cast<std::size_t>(length)));
        }
    }
}

void BM_Both_ParseAndFormat(benchmark::State& state) {
    for (auto _ : state) {
        for (auto text : kTexts) {
            benchmark::DoNotOptimize(
                calc::FormatGeneral15(calc::RoundToDouble(calc::ParseDecimalText(text, '.')), '.'));
        }
    }
}

void BM_Both_FromCharsAndToChars(benchmark::State& state) {
    for (auto _ : state) {
        for (auto text : kTexts) {
            char buffer[32];
            const auto length = ToChars(FromChars(text), buffer, sizeof buffer);
            benchmark::DoNotOptimize(std::string(buffer, length));
        }
    }
}

void BM_Both_StrtodAndSnprintf(benchmark::State& state) {
    std::vector<std::string> texts(kTexts.begin(), kTexts.end());
    for (auto _ : state) {
        for (const auto& text : texts) {
            char buffer[40];
            const int length =
                std::snprintf(buffer, sizeof buffer, "%.15g", std::strtod(text.c_str(), nullptr));
            benchmark::DoNotOptimize(std::string(buffer, static_cast<std::size_t>(length)));
        }
    }
}

void BM_Calculate_CalculateFromText(benchmark::State& state) {
    for (auto _ : state) {
        for (const auto& [r, c] : kPairs) {
            // The unit is fixed to nanofarads to match the factor 1e-9 in
            // BM_Calculate_FromCharsAndToChars; change the two together.
            benchmark::DoNotOptimize(
                calc::CalculateFromText(r, c, calc::CapacitanceUnit::Nanofarads, '.'));
        }
    }
}

// The same calculation with the standard conversions and plain double arithmetic.
void BM_Calculate_FromCharsAndToChars(benchmark::State& state) {
    for (auto _ : state) {
        for (const auto& [r, c] : kPairs) {
            // Kilohms and nanofarads are brought to ohms and farads first. For "4.7" and "10" this
            // is 4700 * 1e-8 = 4.7e-5, and 1.1 / 4.7e-5 gives about 23404.26, the first entry of
            // kValues.
            const double f = 1.1 / (FromChars(r) * 1000 * (1e-9 * FromChars(c)));
            char buffer[32];
            const auto length = ToChars(f, buffer, sizeof buffer);
            benchmark::DoNotOptimize(std::string(buffer, length));
        }
    }
}

// The registered function names are also the keys PrintRatios() looks up, so a renamed benchmark
// must be renamed in its table of pairs as well.
BENCHMARK(BM_Parse_ParseDecimalText);
BENCHMARK(BM_Parse_FromChars);
BENCHMARK(BM_Parse_Strtod);
BENCHMARK(BM_Format_FormatGeneral15);
BENCHMARK(BM_Format_ToChars);
BENCHMARK(BM_Format_Snprintf);
BENCHMARK(BM_Both_ParseAndFormat);
BENCHMARK(BM_Both_FromCharsAndToChars);
BENCHMARK(BM_Both_StrtodAndSnprintf);
BENCHMARK(BM_Calculate_CalculateFromText);
BENCHMARK(BM_Calculate_FromCharsAndToChars);

// Prints the usual table and keeps each repetition's CPU time per iteration.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs) {
            // With repetitions the library also reports aggregates such as the mean and median.
            // Only single, error-free repetitions are kept, or the aggregates would be counted as
            // further runs.
            if (run.run_type == Run::RT_Iteration && run.error_message.empty()) {
                // The function name carries no suffix for repetitions or other settings, so all
                // repetitions of a benchmark gather under one key, in the order reported.
                times_[run.run_name.function_name].push_back(run.GetAdjustedCPUTime());
            }
        }
    }

    // Works on what ReportRuns() has collected, so it must be called after the benchmarks have
    // run.
    void PrintRatios() const {
        std::printf(
            "\nRatios, ours / standard, over the repetitions (median [lowest, highest]):\n");
        const std::pair<const char*, const char*> pairs[] = {
            {"BM_Parse_ParseDecimalText", "BM_Parse_FromChars"},
            {"BM_Parse_ParseDecimalText", "BM_Parse_Strtod"},
            {"BM_Format_FormatGeneral15", "BM_Format_ToChars"},
            {"BM_Format_FormatGeneral15", "BM_Format_Snprintf"},
            {"BM_Both_ParseAndFormat", "BM_Both_FromCharsAndToChars"},
            {"BM_Both_ParseAndFormat", "BM_Both_StrtodAndSnprintf"},
            {"BM_Calculate_CalculateFromText", "BM_Calculate_FromCharsAndToChars"},
        };
        for (const auto& [ours, theirs] : pairs) {
            const auto a = times_.find(ours);
            const auto b = times_.find(theirs);
            // A filter on the command line can leave out either side of a pair; such a pair is
            // passed over without a line.
            if (a == times_.end() || b == times_.end()) {
                continue;
            }
            // Repetition i of one against repetition i of the other: with
            // interleaved repetitions they ran at about the same time.
            std::vector<double> ratios;
            // Stops at the shorter list, so each ratio has a partner from both sides.
            for (std::size_t i = 0; i < std::min(a->second.size(), b->second.size()); ++i) {
                if (b->second[i] > 0) {
                    ratios.push_back(a->second[i] / b->second[i]);
                }
            }
            if (ratios.empty()) {
                continue;
            }
            std::sort(ratios.begin(), ratios.end());
            // With an odd count, the element at size / 2 is the median; with an even count it is
            // the upper of the two middle ones, the third smallest of four.
            std::printf("  %-32s / %-34s %5.2f [%4.2f, %4.2f]  (%zu runs)\n", ours, theirs,
                        ratios[ratios.size() / 2], ratios.front(), ratios.back(), ratios.size());
        }
    }

private:
    // CPU times by benchmark function name; the position in each list is the repetition number
    // that PrintRatios() pairs by.
    std::map<std::string, std::vector<double>> times_;
};

}  // namespace

int main(int argc, char** argv) {
    // Initialize() removes the options it knows from argv, so whatever is left over is
    // unrecognised and ends the program with code 1.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    RatioReporter reporter;
    // The reporter is passed in to take the place of the default console output; without it no
    // times would be collected for the ratios.
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
