// The design library: the notation, the preferred values, the formula in
// both modes and with both constants, and solving, checked against a search
// of every preferred value.
#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "design/design.h"

namespace {

using design::Decimal;
using design::Kind;
using design::Series;

struct NotationRow {
    const char* name;
    const char* text;
    Kind kind;
    const char* value;  // the value as the calculation reads it, in Ω, F or Hz
    std::optional<int> prefix;
};
void PrintTo(const NotationRow& row, std::ostream* out) { *out << row.name; }

std::vector<NotationRow> AcceptedNotation() {
    constexpr auto R = Kind::Resistance;
    constexpr auto C = Kind::Capacitance;
    constexpr auto F = Kind::Frequency;
    return {
        {"PlainResistance", "4700", R, "4700", std::nullopt},
        {"KiloPoint", "4.7k", R, "4700", 3},
        {"KiloMarker", "4k7", R, "4700", 3},
        {"CapitalKiloMarker", "4K7", R, "4700", 3},
        {"KiloWithOhmSign", "4.7k\xCE\xA9", R, "4700", 3},
        {"KiloWithOhmWord", "4k7ohm", R, "4700", 3},
        {"UnityMarker", "2R2", R, "2.2", std::nullopt},
        {"LeadingR", "R47", R, "0.47", std::nullopt},
        {"RAsUnit", "100R", R, "100", std::nullopt},
        {"MegaMarker", "1M5", R, "1500000", 6},
        {"Exponent", "1e3", R, "1000", std::nullopt},
        {"NanoFarads", "10n", C, "1e-8", -9},
        {"NanoFaradsWithUnit", "10nF", C, "1e-8", -9},
        {"NanoMarker", "4n7", C, "4.7e-9", -9},
        {"MicroMarker", "2u2", C, "2.2e-6", -6},
        {"MicroSign", "2.2\xC2\xB5", C, "2.2e-6", -6},
        {"GreekMu",
         "2.2\xCE\xBC"
         "F",
         C, "2.2e-6", -6},
        {"PicoFarads", "470p", C, "4.7e-10", -12},
        {"Farads", "0.000001", C, "1e-6", std::nullopt},
        {"NegativeExponent", "1e-9", C, "1e-9", std::nullopt},
        {"KiloHertz", "20k", F, "20000", 3},
        {"KiloHertzWithUnit", "20kHz", F, "20000", 3},
        {"MegaHertz", "1.5MHz", F, "1500000", 6},
        {"Hertz", "300Hz", F, "300", std::nullopt},
        {"LeadingPoint", ".5k", F, "500", 3},
    };
}

class AcceptedNotationTest : public ::testing::TestWithParam<NotationRow> {};

TEST_P(AcceptedNotationTest, GivesItsValue) {
    const NotationRow& row = GetParam();
    const auto notation = design::ParseNotation(row.text, row.kind);
    ASSERT_TRUE(notation.has_value()) << row.text;
    EXPECT_EQ(notation->value.ToDouble(), std::stod(row.value)) << row.text;
    EXPECT_EQ(notation->prefix, row.prefix);
}

INSTANTIATE_TEST_SUITE_P(Rows, AcceptedNotationTest, ::testing::ValuesIn(AcceptedNotation()),
                         [](const ::testing::TestParamInfo<NotationRow>& row) {
                             return std::string(row.param.name);
                         });

struct RejectedRow {
    const char* name;
    const char* text;
    Kind kind;
};
void PrintTo(const RejectedRow& row, std::ostream* out) { *out << row.name; }

class RejectedNotationTest : public ::testing::TestWithParam<RejectedRow> {};

TEST_P(RejectedNotationTest, IsAUsageError) {
    EXPECT_FALSE(design::ParseNotation(GetParam().text, GetParam().kind).has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, RejectedNotationTest,
    ::testing::Values(RejectedRow{"Empty", "", Kind::Resistance},
                      RejectedRow{"Comma", "4,7", Kind::Resistance},
                      RejectedRow{"Space", "4.7 k", Kind::Resistance},
                      RejectedRow{"Negative", "-4k7", Kind::Resistance},
                      RejectedRow{"TwoPoints", "4.7.1", Kind::Resistance},
                      RejectedRow{"TwoMarkers", "4k7k", Kind::Resistance},
                      RejectedRow{"MarkerOnly", "k", Kind::Resistance},
                      RejectedRow{"MarkerWithoutFraction", "4k7.5", Kind::Resistance},
                      RejectedRow{"UnityMarkerForACapacitor", "2R2", Kind::Capacitance},
                      RejectedRow{"FaradsForAResistor", "10nF", Kind::Resistance},
                      RejectedRow{"HenriesForACapacitor", "10nH", Kind::Capacitance},
                      RejectedRow{"OhmsForAFrequency", "20kOhm", Kind::Frequency},
                      RejectedRow{"UnknownPrefix", "4.7G", Kind::Resistance},
                      RejectedRow{"EmptyExponent", "1e", Kind::Frequency},
                      RejectedRow{"LongExponent", "1e1000", Kind::Frequency},
                      RejectedRow{"Words", "ten", Kind::Frequency},
                      RejectedRow{"LowerCaseHertz", "20khz", Kind::Frequency}),
    [](const ::testing::TestParamInfo<RejectedRow>& row) { return std::string(row.param.name); });

struct EngineeringRow {
    const char* name;
    double value;
    Kind kind;
    const char* text;
};
void PrintTo(const EngineeringRow& row, std::ostream* out) { *out << row.name; }

class EngineeringTest : public ::testing::TestWithParam<EngineeringRow> {};

TEST_P(EngineeringTest, WritesSixDigitsWithAPrefix) {
    EXPECT_EQ(design::Engineering(GetParam().value, GetParam().kind), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, EngineeringTest,
    ::testing::Values(
        EngineeringRow{"KiloHertz", 23404.255319148935, Kind::Frequency, "23.4043 kHz"},
        EngineeringRow{"Round", 11000, Kind::Frequency, "11 kHz"},
        EngineeringRow{"RoundsUpIntoTheNextPrefix", 999999.7, Kind::Frequency, "1 MHz"},
        EngineeringRow{"Units", 366.66666666666669, Kind::Frequency, "366.667 Hz"},
        EngineeringRow{"Nano", 1e-9, Kind::Capacitance, "1 nF"},
        EngineeringRow{"Pico", 4.7e-10, Kind::Capacitance, "470 pF"},
        EngineeringRow{"Micro", 2.2e-6, Kind::Capacitance,
                       "2.2 \xC2\xB5"
                       "F"},
        EngineeringRow{"KiloOhms", 4700, Kind::Resistance, "4.7 k\xCE\xA9"},
        EngineeringRow{"BelowPico", 1e-15, Kind::Capacitance, "0.001 pF"},
        EngineeringRow{"Zero", 0, Kind::Resistance, "0 \xCE\xA9"}),
    [](const ::testing::TestParamInfo<EngineeringRow>& row) {
        return std::string(row.param.name);
    });

// The series are the standard's data: their counts, the values that are not
// roundings of 10^(n/N), and each series every other value of the next.
TEST(Series, HaveTheStandardsValues) {
    const std::pair<Series, std::size_t> counts[] = {{Series::E6, 6},   {Series::E12, 12},
                                                     {Series::E24, 24}, {Series::E48, 48},
                                                     {Series::E96, 96}, {Series::E192, 192}};
    for (const auto& [series, count] : counts) {
        EXPECT_EQ(design::SeriesValues(series).size(), count) << design::SeriesName(series);
        const auto values = design::SeriesValues(series);
        EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    }
    const auto e24 = design::SeriesValues(Series::E24);
    for (const int irregular : {27, 30, 33, 36, 39, 43, 47, 82}) {
        EXPECT_NE(std::find(e24.begin(), e24.end(), irregular), e24.end()) << irregular;
        // The rounding of 10^(n/24) nearest it is another value.
        const double n = std::round(24 * std::log10(irregular / 10.0));
        EXPECT_NE(std::lround(10 * std::pow(10.0, n / 24)), irregular) << irregular;
    }
    const auto e192 = design::SeriesValues(Series::E192);
    EXPECT_NE(std::find(e192.begin(), e192.end(), 920), e192.end());
    EXPECT_EQ(std::find(e192.begin(), e192.end(), 919), e192.end());

    const std::pair<Series, Series> halves[] = {{Series::E6, Series::E12},
                                                {Series::E12, Series::E24},
                                                {Series::E48, Series::E96},
                                                {Series::E96, Series::E192}};
    for (const auto& [coarse, fine] : halves) {
        const auto a = design::SeriesValues(coarse);
        const auto b = design::SeriesValues(fine);
        for (std::size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i], b[2 * i]) << design::SeriesName(coarse);
        }
    }
}

struct FrequencyRow {
    const char* name;
    const char* rt;
    const char* ct;
    design::Constant constant;
    const char* shown;  // the 15-digit text
};
void PrintTo(const FrequencyRow& row, std::ostream* out) { *out << row.name; }

class FrequencyTest : public ::testing::TestWithParam<FrequencyRow> {};

// The oscillator's frequency as the windows compute it, and half of it at
// each output in push-pull mode.
TEST_P(FrequencyTest, IsTheCalculatorsAndHalfOfItPerOutput) {
    const FrequencyRow& row = GetParam();
    const auto rt = design::ParseNotation(row.rt, Kind::Resistance);
    const auto ct = design::ParseNotation(row.ct, Kind::Capacitance);
    ASSERT_TRUE(rt && ct);
    const double f = design::OscillatorFrequency(rt->value, *ct, row.constant);
    EXPECT_EQ(calc::FormatGeneral15(f, '.'), row.shown);
    EXPECT_EQ(f / 2 * 2, f);  // halving is exact
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FrequencyTest,
    ::testing::Values(
        FrequencyRow{"WorkedValue", "4k7", "10n", design::Constant::OnePointOne,
                     "23404.2553191489"},
        // 1 / 47 µs is 21276.59574468085…, but R is the double nearest 4.7 kΩ,
        // a hair above it, and the calculator's F a hair below.
        FrequencyRow{"WorkedValueConstantOne", "4k7", "10n", design::Constant::One,
                     "21276.5957446808"},
        FrequencyRow{"Microfarads", "1k", "3u", design::Constant::OnePointOne, "366.666666666667"},
        FrequencyRow{"Picofarads", "100k", "1000p", design::Constant::OnePointOne, "11000"},
        FrequencyRow{"FaradsWithoutPrefix", "10k", "0.00000001", design::Constant::OnePointOne,
                     "11000"}),
    [](const ::testing::TestParamInfo<FrequencyRow>& row) { return std::string(row.param.name); });

TEST(Frequency, AZeroPartIsTheCalculatorsDivisionByZero) {
    const auto ct = design::ParseNotation("10n", Kind::Capacitance);
    EXPECT_THROW(design::OscillatorFrequency(Decimal{"0", 0}, *ct, design::Constant::OnePointOne),
                 calc::CalcError);
}

// Every preferred value of the decades around `value`, as doubles.
std::vector<double> AllPreferredNear(double value, Series series) {
    std::vector<double> all;
    const int digits = design::SeriesDigits(series);
    const int decade = static_cast<int>(std::floor(std::log10(value)));
    for (int d = decade - 2; d <= decade + 2; ++d) {
        for (const int v : design::SeriesValues(series)) {
            all.push_back(v * std::pow(10.0, d - (digits - 1)));
        }
    }
    return all;
}

// RT for a frequency with CT given: the exact value, and the preferred
// values on either side of it, found here by trying every value.
TEST(Solve, ResistorsAreTheNearestPreferredValuesOnEitherSide) {
    for (const Series series :
         {Series::E6, Series::E12, Series::E24, Series::E48, Series::E96, Series::E192}) {
        for (const char* frequency : {"1", "50", "20k", "123.4k", "300k"}) {
            for (const char* capacitance : {"470p", "1n", "4n7", "100n", "10u"}) {
                const double f =
                    design::ParseNotation(frequency, Kind::Frequency)->value.ToDouble();
                const auto ct = *design::ParseNotation(capacitance, Kind::Capacitance);
                const auto solution = design::SolveRt(f, ct, series, design::Constant::OnePointOne);
                const double exact = 1.1 / (f * ct.value.ToDouble());
                EXPECT_NEAR(solution.exact / exact, 1.0, 1e-15);

                double below = 0;
                double above = INFINITY;
                for (const double v : AllPreferredNear(exact, series)) {
                    if (v <= solution.exact * (1 + 1e-12)) {
                        below = std::max(below, v);
                    }
                    if (v >= solution.exact * (1 - 1e-12)) {
                        above = std::min(above, v);
                    }
                }
                SCOPED_TRACE(std::string(design::SeriesName(series)) + " " + frequency + " " +
                             capacitance);
                EXPECT_NEAR(solution.below.rt.ToDouble() / below, 1.0, 1e-12);
                EXPECT_NEAR(solution.above.rt.ToDouble() / above, 1.0, 1e-12);
                // A smaller RT gives a higher frequency (equal, to rounding,
                // when the exact value is a preferred one).
                EXPECT_GE(solution.below.frequency, f * (1 - 1e-12));
                EXPECT_LE(solution.above.frequency, f * (1 + 1e-12));
                EXPECT_NEAR(solution.below.errorPercent, (solution.below.frequency / f - 1) * 100,
                            1e-9);
            }
        }
    }
}

TEST(Solve, CapacitorsAreTheNearestPreferredValuesOnEitherSide) {
    const auto rt = *design::ParseNotation("10k", Kind::Resistance);
    const auto solution =
        design::SolveCt(20e3, rt.value, Series::E12, design::Constant::OnePointOne);
    EXPECT_NEAR(solution.exact, 5.5e-9, 1e-24);
    EXPECT_EQ(solution.below.ct.ToDouble(), 4.7e-9);
    EXPECT_EQ(solution.above.ct.ToDouble(), 5.6e-9);
}

// The best pairs, against every pair of preferred values inside the
// recommended ranges.
TEST(Solve, PairsAreTheBestOfEveryPairInTheRanges) {
    for (const double f : {1.0, 1e3, 20e3, 200e3, 300e3}) {
        for (const auto constant : {design::Constant::OnePointOne, design::Constant::One}) {
            struct Pair {
                double rt, ct, error;
            };
            std::vector<Pair> every;
            for (const Decimal& ct : design::PreferredBetween(0.47e-9, 10e-6, Series::E12)) {
                for (const Decimal& rt : design::PreferredBetween(1.8e3, 500e3, Series::E24)) {
                    const double got = design::OscillatorFrequency(rt, ct, constant);
                    every.push_back({rt.ToDouble(), ct.ToDouble(), std::fabs(got / f - 1)});
                }
            }
            std::sort(every.begin(), every.end(),
                      [](const Pair& a, const Pair& b) { return a.error < b.error; });
            const auto best = design::SolvePairs(f, Series::E24, Series::E12, constant, 5);
            ASSERT_FALSE(best.empty()) << f;
            for (std::size_t i = 0; i < best.size(); ++i) {
                SCOPED_TRACE(std::to_string(f) + " #" + std::to_string(i));
                EXPECT_NEAR(std::fabs(best[i].errorPercent) / 100, every[i].error, 1e-12);
                EXPECT_TRUE(design::kRecommendedRt.Contains(best[i].rt.ToDouble()));
                EXPECT_TRUE(design::kRecommendedCt.Contains(best[i].ct.ToDouble()));
            }
        }
    }
}

}  // namespace
