// The design library: the notation and the engineering form, the preferred
// values against the roundings of 10^(n/N), the formula in both modes and
// with both constants, the spread, the errors, and solving for a part with
// the neighbours found by trying every preferred value.
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "design/design.h"
#include "design/words/render.h"

namespace {

using design::Decimal;
using design::Kind;
using design::Series;

// Checks the design library mostly by tables: a row struct feeds a parameterised fixture, and the
// row's name becomes the test's suffix and its text in a failure. ParseNotation comes first in the
// path, since the frequency, spread and solving tests get most of their inputs through it, and a
// fault there shows up in them too. Results that must be exact are compared as Decimal values or
// by cross-multiplied ratios. Oracles worked out in floating point are compared within a small
// relative tolerance. The tests share no changing state and can run in any order.
struct NotationRow {
    const char* name;
    const char* text;
    Kind kind;
    // Written without trailing zeros, because the test also compares Digits() as text: 4700 is
    // "47" with exponent 2, and "4.700k" must come out the same.
    const char* digits;  // the exact value: digits × 10^exponent, in Ω, F or Hz
    int exponent;
    // The power of ten of the prefix as typed, apart from the value: "4700" and "4.7k" are the
    // same 47 × 10^2, but only the second has a 3 here. An R as marker or unit counts as no
    // prefix.
    std::optional<int> prefix;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the row's namespace;
// without it a failing row would be printed as raw bytes.
void PrintTo(const NotationRow& row, std::ostream* out) { *out << row.name; }

// Non-ASCII signs are spelled as UTF-8 bytes. Where a letter that is also a hex digit follows, as
// the F after the Greek mu, the literal is split in two, or the F would be read as part of the
// escape.
std::vector<NotationRow> AcceptedNotation() {
    constexpr auto R = Kind::Resistance;
    constexpr auto C = Kind::Capacitance;
    // Here F marks a frequency row, not farads; the capacitor rows carry C.
    constexpr auto F = Kind::Frequency;
    return {
        {"PlainResistance", "4700", R, "47", 2, std::nullopt},
        {"KiloPoint", "4.7k", R, "47", 2, 3},
        {"KiloMarker", "4k7", R, "47", 2, 3},
        {"CapitalKiloMarker", "4K7", R, "47", 2, 3},
        {"KiloWithOhmSign", "4.7k\xCE\xA9", R, "47", 2, 3},
        {"KiloWithTheOhmSymbol", "4.7k\xE2\x84\xA6", R, "47", 2, 3},
        {"KiloWithOhmWord", "4k7ohm", R, "47", 2, 3},
        {"UnityMarker", "2R2", R, "22", -1, std::nullopt},
        {"LeadingR", "R47", R, "47", -2, std::nullopt},
        {"RAsUnit", "100R", R, "1", 2, std::nullopt},
        {"MegaMarker", "1M5", R, "15", 5, 6},
        {"Giga", "1G", R, "1", 9, 9},
        {"GigaMarker", "2G2", R, "22", 8, 9},
        {"Exponent", "1e3", R, "1", 3, std::nullopt},
        {"ScientificAsWritten", "1.1E-14Hz", F, "11", -15, std::nullopt},
        {"TrailingZerosAreTheSameValue", "4.700k", R, "47", 2, 3},
        {"NanoFarads", "10n", C, "1", -8, -9},
        {"NanoFaradsWithUnit", "10nF", C, "1", -8, -9},
        {"NanoMarker", "4n7", C, "47", -10, -9},
        {"MicroMarker", "2u2", C, "22", -7, -6},
        {"MicroSign", "2.2\xC2\xB5", C, "22", -7, -6},
        {"GreekMu",
         "2.2\xCE\xBC"
         "F",
         C, "22", -7, -6},
        {"PicoFarads", "470p", C, "47", -11, -12},
        {"Farads", "0.000001", C, "1", -6, std::nullopt},
        {"NegativeExponent", "1e-9", C, "1", -9, std::nullopt},
        {"KiloHertz", "20k", F, "2", 4, 3},
        {"KiloHertzWithUnit", "20kHz", F, "2", 4, 3},
        {"MegaHertz", "1.5MHz", F, "15", 5, 6},
        {"Hertz", "300Hz", F, "3", 2, std::nullopt},
        {"LeadingPoint", ".5k", F, "5", 2, 3},
        {"ManyDigitsKeptExactly", "1.000000000000000000000000000001", F,
         "1000000000000000000000000000001", -30, std::nullopt},
    };
}

class AcceptedNotationTest : public ::testing::TestWithParam<NotationRow> {};

TEST_P(AcceptedNotationTest, GivesItsExactValue) {
    const NotationRow& row = GetParam();
    const auto notation = design::ParseNotation(row.text, row.kind);
    // An assertion rather than an expectation, since the lines below dereference the optional.
    ASSERT_TRUE(notation.has_value()) << row.text;
    EXPECT_EQ(notation->value, Decimal(row.digits, row.exponent)) << row.text;
    // Equality of values alone would not show how the digits are stored; this pins the form
    // without trailing zeros.
    EXPECT_EQ(notation->value.Digits(), row.digits);
    EXPECT_EQ(notation->prefix, row.prefix);
}

INSTANTIATE_TEST_SUITE_P(Rows, AcceptedNotationTest, ::testing::ValuesIn(AcceptedNotation()),
                         [](const ::testing::TestParamInfo<NotationRow>& row) {
                             // GoogleTest accepts only letters, digits and underscores here and no
                             // name twice in a suite, so a new row needs a unique name of that
                             // form.
                             return std::string(row.param.name);
                         });

struct RejectedRow {
    const char* name;
    const char* text;
    Kind kind;
};
void PrintTo(const RejectedRow& row, std::ostream* out) { *out << row.name; }

class RejectedNotationTest : public ::testing::TestWithParam<RejectedRow> {};

// A refusal is an empty optional, not an exception, and the kind takes part in it: "2R2" is
// accepted as a resistance above and refused as a capacitance here.
TEST_P(RejectedNotationTest, IsAUsageError) {
    EXPECT_FALSE(design::ParseNotation(GetParam().text, GetParam().kind).has_value());
}

// The exponent is limited by the parser, not by what a double holds: "1e1000" is refused here,
// while "1e400" parses in the frequency errors below and fails only in the calculation.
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
                      RejectedRow{"UnknownPrefix", "4.7T", Kind::Resistance},
                      RejectedRow{"EmptyExponent", "1e", Kind::Frequency},
                      RejectedRow{"LongExponent", "1e1000", Kind::Frequency},
                      RejectedRow{"Words", "ten", Kind::Frequency},
                      RejectedRow{"LowerCaseHertz", "20khz", Kind::Frequency}),
    [](const ::testing::TestParamInfo<RejectedRow>& row) { return std::string(row.param.name); });

TEST(Notation, TolerancesAndCountsOfStandardDeviations) {
    // The number stays in percent, so "1%" is 1 and not 0.01, and the sign may be left out.
    EXPECT_EQ(design::ParsePercent("1%"), Decimal("1", 0));
    EXPECT_EQ(design::ParsePercent("0.5"), Decimal("5", -1));
    EXPECT_EQ(design::ParsePercent(".5%"), Decimal("5", -1));
    // Stricter than the part notation: an exponent, which "1e3" may have as a resistance, is
    // refused here, as are a sign, a space and a second percent sign.
    for (const char* rejected : {"", "%", "-1%", "1e1", "1 %", "1%%", "0x10", "five"}) {
        EXPECT_FALSE(design::ParsePercent(rejected).has_value()) << rejected;
    }
    EXPECT_EQ(design::ParseNumber("3"), Decimal("3", 0));
    EXPECT_EQ(design::ParseNumber("2.5"), Decimal("25", -1));
    // A plain count takes no percent sign, prefix or exponent, and a lone point has no digit to
    // read.
    for (const char* rejected : {"", ".", "3%", "+3", "3e0", "3k"}) {
        EXPECT_FALSE(design::ParseNumber(rejected).has_value()) << rejected;
    }
}

// The renderer in English, in a script, as a terminal writes values.
design::Renderer In(design::Script script = design::Script::Unicode) {
    design::Style style;
    style.script = script;
    return design::Renderer(style);
}

struct EngineeringRow {
    const char* name;
    double value;
    Kind kind;
    // Significant digits, not decimals: 23404.2553… at 6 is "23.4043 kHz", with three digits kept
    // before the prefix's point and trailing zeros dropped, so 11000 is "11 kHz".
    int digits;
    design::Script script;
    const char* text;
};
void PrintTo(const EngineeringRow& row, std::ostream* out) { *out << row.name; }

class EngineeringTest : public ::testing::TestWithParam<EngineeringRow> {};

// Every text reads back to its value rounded (without its space).
TEST_P(EngineeringTest, WritesRoundedDigitsWithAPrefixAndReadsBack) {
    const EngineeringRow& row = GetParam();
    const std::string text = In(row.script).Value(row.value, row.kind, row.digits);
    EXPECT_EQ(text, row.text);
    // The negative row cannot be read back, because the parser refuses a sign; this condition
    // leaves the zero row out as well.
    if (row.value > 0) {
        std::string typed = text;
        // The parser refuses a space, so the one between number and unit is taken out. A text
        // without a space would make erase throw, which fails the test too.
        typed.erase(typed.find(' '), 1);
        const auto back = design::ParseNotation(typed, row.kind);
        ASSERT_TRUE(back.has_value()) << typed;
        // Compared as decimals, with the double's exact value rounded once to the row's digits, so
        // "4.94066E-324" is checked on its digits even though it is at the very bottom of the
        // double range.
        EXPECT_EQ(back->value, Decimal::FromDouble(row.value).Rounded(row.digits)) << typed;
    }
}

constexpr auto kUnicode = design::Script::Unicode;
constexpr auto kAscii = design::Script::Ascii;

INSTANTIATE_TEST_SUITE_P(
    Rows, EngineeringTest,
    ::testing::Values(
        EngineeringRow{"KiloHertz", 23404.255319148935, Kind::Frequency, 6, kUnicode,
                       "23.4043 kHz"},
        EngineeringRow{"FifteenDigits", 23404.255319148935, Kind::Frequency, 15, kUnicode,
                       "23.4042553191489 kHz"},
        EngineeringRow{"Round", 11000, Kind::Frequency, 6, kUnicode, "11 kHz"},
        EngineeringRow{"RoundsUpIntoTheNextPrefix", 999999.7, Kind::Frequency, 6, kUnicode,
                       "1 MHz"},
        // 0.125 is exactly halfway at two digits: to the even 0.12.
        EngineeringRow{"TieToEven", 0.125, Kind::Time, 2, kUnicode, "120 ms"},
        EngineeringRow{"TieToEvenUp", 0.375, Kind::Time, 2, kUnicode, "380 ms"},
        // The double nearest 2.675 is below it: rounded from its exact value.
        EngineeringRow{"ExactValueOfTheDouble", 2.675, Kind::Time, 3, kUnicode, "2.67 s"},
        EngineeringRow{"Units", 366.66666666666669, Kind::Frequency, 6, kUnicode, "366.667 Hz"},
        EngineeringRow{"Nano", 1e-9, Kind::Capacitance, 6, kUnicode, "1 nF"},
        EngineeringRow{"Pico", 4.7e-10, Kind::Capacitance, 6, kUnicode, "470 pF"},
        EngineeringRow{"Micro", 2.2e-6, Kind::Capacitance, 6, kUnicode,
                       "2.2 \xC2\xB5"
                       "F"},
        EngineeringRow{"MicroInAscii", 2.2e-6, Kind::Capacitance, 6, kAscii, "2.2 uF"},
        EngineeringRow{"KiloOhms", 4700, Kind::Resistance, 6, kUnicode, "4.7 k\xCE\xA9"},
        EngineeringRow{"KiloOhmsInAscii", 4700, Kind::Resistance, 6, kAscii, "4.7 kOhm"},
        EngineeringRow{"Giga", 1.5e9, Kind::Resistance, 6, kUnicode, "1.5 G\xCE\xA9"},
        EngineeringRow{"TopOfGiga", 999.9994e9, Kind::Resistance, 6, kUnicode, "999.999 G\xCE\xA9"},
        EngineeringRow{"AboveGigaIsScientific", 1e300, Kind::Resistance, 6, kUnicode,
                       "1E300 \xCE\xA9"},
        EngineeringRow{"RoundsUpOutOfGiga", 999.9996e9, Kind::Resistance, 6, kUnicode,
                       "1E12 \xCE\xA9"},
        EngineeringRow{"BelowPicoIsScientific", 1.1e-14, Kind::Frequency, 6, kUnicode,
                       "1.1E-14 Hz"},
        EngineeringRow{"Subnormal", 4.9406564584124654e-324, Kind::Frequency, 6, kUnicode,
                       "4.94066E-324 Hz"},
        EngineeringRow{"Negative", -1.5e-3, Kind::Time, 6, kUnicode, "-1.5 ms"},
        EngineeringRow{"Zero", 0, Kind::Resistance, 6, kUnicode, "0 \xCE\xA9"}),
    [](const ::testing::TestParamInfo<EngineeringRow>& row) {
        return std::string(row.param.name);
    });

TEST(Renderer, ExactValuesAndRatiosAreRoundedOnce) {
    // 1.2345650000000001 as a decimal is above the tie, and its six digits
    // round up; the tie itself goes to even.
    EXPECT_EQ(In().Value(Decimal("12345650000000001", -16), Kind::Time), "1.23457 s");
    // Seven digits cut to six, both exact ties: 1.234565 keeps its even 6, while 1.234575 on the
    // next line goes up from 7 to 8. A detour through a double could move either off the tie.
    EXPECT_EQ(In().Value(Decimal("1234565", -6), Kind::Time), "1.23456 s");
    EXPECT_EQ(In().Value(Decimal("1234575", -6), Kind::Time), "1.23458 s");
    // 1.1 / (20 kHz × 3 nF) = 18333.33… Ω.
    const design::Ratio part{Decimal("11", -1), Decimal("2", 4) * Decimal("3", -9)};
    // The ratio has no finite decimal, so it must be divided out to the digits asked for. Rounding
    // first to six digits and then widening would lose the threes that the 15-digit line expects.
    EXPECT_EQ(In().Value(part, Kind::Resistance), "18.3333 k\xCE\xA9");
    EXPECT_EQ(In().Value(part, Kind::Resistance, 15), "18.3333333333333 k\xCE\xA9");
    // The compact form has neither space nor unit, so the kind is not passed: 82 × 10^2 is "8.2k",
    // and 68 × 10^-11 below is "680p" rather than "0.68n".
    EXPECT_EQ(In().Compact(Decimal("82", 2)), "8.2k");
    EXPECT_EQ(In().Compact(Decimal("68", -11)), "680p");
    EXPECT_EQ(In(kAscii).Compact(Decimal("22", -7)), "2.2u");
    // Plain positional digits with no prefix or exponent, zeros filled in after the point: 47 ×
    // 10^-3 is "0.047".
    EXPECT_EQ(design::Positional(Decimal("47", -3)), "0.047");
}

TEST(Fixed, WritesTheExactValueRoundedToItsDecimals) {
    EXPECT_EQ(design::Fixed(7.843137, 2), "7.84");
    EXPECT_EQ(design::Fixed(-1.785714, 2), "-1.79");
    EXPECT_EQ(design::Fixed(100, 2), "100.00");
    EXPECT_EQ(design::Fixed(0.125, 2), "0.12");  // a tie, to even
    EXPECT_EQ(design::Fixed(0.0049, 2), "0.00");
    // The sign stays even when every digit kept is zero; a caller that wants "0.00" here has to
    // handle it.
    EXPECT_EQ(design::Fixed(-0.004, 2), "-0.00");
    // Another tie to even, and with no decimals there is no point either.
    EXPECT_EQ(design::Fixed(2.5, 0), "2");
    // 10^20 is exact in a double, so every digit before the point is written out, with no switch
    // to scientific form.
    EXPECT_EQ(design::Fixed(1e20, 1), "100000000000000000000.0");
}

// The series against the roundings of 10^(n/N) at their precision (two
// digits to E24, three from E48), which the standard follows but for the
// values it lists otherwise; and each series every other value of the next.
TEST(Series, AreTheRoundingsOfThePowersOfTenButForTheStandardsExceptions) {
    struct Exceptions {
        Series series;
        std::size_t count;
        // In the order of the series and in its whole-number form, since the list of differences
        // is compared as a whole: an exception missing, added or out of place fails.
        std::vector<int> values;  // the standard's, where the rounding differs
    };
    const Exceptions all[] = {
        {Series::E6, 6, {33, 47}},
        {Series::E12, 12, {27, 33, 39, 47, 82}},
        {Series::E24, 24, {27, 30, 33, 36, 39, 43, 47, 82}},
        {Series::E48, 48, {}},
        {Series::E96, 96, {}},
        {Series::E192, 192, {920}},
    };
    for (const auto& [series, n, exceptions] : all) {
        const auto values = design::SeriesValues(series);
        // Stops this test before the loop below indexes up to n in a list of another length.
        ASSERT_EQ(values.size(), n) << design::SeriesName(series);
        EXPECT_EQ(design::SeriesDigits(series), n <= 24 ? 2 : 3);
        // Brings 10^(i/n) to the series' whole numbers: 10 for two digits, 100 for three. For E6
        // at i = 3, 10 × 10^0.5 = 31.6 rounds to 32, while the series has 33, so 33 is recorded as
        // differing.
        const double scale = std::pow(10.0, design::SeriesDigits(series) - 1);
        std::vector<int> differing;
        for (std::size_t i = 0; i < n; ++i) {
            // The roundings lie at least 0.001 from a half: no doubt in a double.
            const long rounded = std::lround(scale * std::pow(10.0, double(i) / double(n)));
            if (rounded != values[i]) {
                differing.push_back(values[i]);
                // An exception may be off by one unit in the last digit and no more, so a mistyped
                // value fails even if it is also in the table.
                EXPECT_EQ(std::abs(rounded - values[i]), 1) << design::SeriesName(series);
            }
        }
        EXPECT_EQ(differing, exceptions) << design::SeriesName(series);
    }
    // E24 to E48 is left out: the digits go from two to three there, and the numbers are not
    // comparable one to one.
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

TEST(Series, PreferredValuesBetweenBoundsIncludeTheBounds) {
    // The range runs from 470 pF to 1 nF and so crosses into the next decade: 47 and 68 come from
    // one and the 1 from the next. Both ends are values of the series and must be kept.
    const auto values = design::PreferredBetween(Decimal("47", -11), Decimal("1", -9), Series::E6);
    ASSERT_EQ(values.size(), 3u);
    EXPECT_EQ(values.front(), Decimal("47", -11));
    EXPECT_EQ(values[1], Decimal("68", -11));
    EXPECT_EQ(values.back(), Decimal("1", -9));
    // Between 480 pF and 670 pF E6 has nothing, as 47 and 68 lie just outside; the answer is an
    // empty list, not an error.
    EXPECT_TRUE(
        design::PreferredBetween(Decimal("48", -11), Decimal("67", -11), Series::E6).empty());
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
    // RT goes in as its bare value but CT as the whole notation, with the prefix it was typed
    // with; a row's CT text therefore matters beyond its value.
    const double f = design::OscillatorFrequency(rt->value, *ct, row.constant);
    EXPECT_EQ(calc::FormatGeneral15(f, '.'), row.shown);
    // Each output's frequency is exactly half of it.
    const design::Figure half = design::Halved(f);
    // The ratio n/d equals f/2 exactly when 2n = f × d. Multiplying across keeps both sides exact
    // decimals, where a division could round and hide an error.
    EXPECT_EQ(half.magnitude.numerator * Decimal("2", 0),
              Decimal::FromDouble(f) * half.magnitude.denominator);
}

// Half a frequency: exact wherever the half is a double, the nearest double
// below the normal range, and the smallest subnormal's half exactly, not
// zero. The oracle is the double's exact value over 2.
TEST(Halved, IsExactlyHalfOrTheNearestDouble) {
    const double least = std::numeric_limits<double>::denorm_min();
    const struct {
        // At 2 and 4 times the least subnormal a half is still a double; at odd multiples it falls
        // between two of them. Three times the least halves to 1.5 of it and goes to 2, and five
        // times to 2.5 and also goes to 2.
        double hertz;
        bool exact;  // the half is a double, or kept exactly
        double nearest;
    } cases[] = {
        {23404.2553191489, true, 11702.12765957445},
        {0, true, 0},
        {std::numeric_limits<double>::max(), true, std::numeric_limits<double>::max() / 2},
        {std::numeric_limits<double>::min(), true, std::numeric_limits<double>::min() / 2},
        {least, true, 0},
        {2 * least, true, least},
        {3 * least, false, 2 * least},  // 1.5 of the least, to even
        {5 * least, false, 2 * least},  // 2.5, to even
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hertz);
        const design::Figure half = design::Halved(c.hertz);
        const bool exact = half.magnitude.numerator * Decimal("2", 0) ==
                           Decimal::FromDouble(c.hertz) * half.magnitude.denominator;
        // Where a row says false, the stored magnitude must itself be the rounded double, not the
        // true half.
        EXPECT_EQ(exact, c.exact);
        // The half of the least subnormal is kept exactly in the ratio, but no double holds it.
        // Double() may then be empty or zero, and both pass; the row's own nearest value is not
        // used.
        if (c.hertz == least) {
            EXPECT_FALSE(half.Double().value_or(0) > 0);  // below any double
        } else {
            // Compares an optional with a double, so an empty result fails here instead of passing
            // as zero.
            EXPECT_EQ(half.Double(), c.nearest);
        }
    }
}

// The worked value is 1.1 / (4700 Ω × 10 nF) = 1.1 / 47 µs = 23404.2553… Hz, and with the constant
// 1 it is 21276.5957… Hz.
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
                     "11000"},
        // Forty digits are read as the calculation reads a typed value; a
        // longer text is rounded to forty first, not refused.
        FrequencyRow{"LongValue", "4.700000000000000000000000000000000000000000000000001k", "10n",
                     design::Constant::OnePointOne, "23404.2553191489"}),
    [](const ::testing::TestParamInfo<FrequencyRow>& row) { return std::string(row.param.name); });

struct ErrorRow {
    const char* name;
    const char* rt;
    const char* ct;
    design::Problem problem;
    Kind kind;
    // False when a typed part is at fault, true when both parts are usable and the frequency
    // worked out from them is not.
    bool computed;
};
void PrintTo(const ErrorRow& row, std::ostream* out) { *out << row.name; }

class FrequencyErrorTest : public ::testing::TestWithParam<ErrorRow> {};

// Each error names the quantity, and whether it was given or worked out.
TEST_P(FrequencyErrorTest, NamesTheQuantityAndTheProblem) {
    const ErrorRow& row = GetParam();
    const auto rt = design::ParseNotation(row.rt, Kind::Resistance);
    const auto ct = design::ParseNotation(row.ct, Kind::Capacitance);
    // Zero and values far outside the doubles are valid notation; they have to pass here so that
    // the refusal comes from the calculation.
    ASSERT_TRUE(rt && ct);
    try {
        design::OscillatorFrequency(rt->value, *ct, design::Constant::OnePointOne);
        // Reached only if nothing was thrown. An exception of another type is not caught here and
        // is reported by GoogleTest as a failure.
        ADD_FAILURE() << "no error";
    } catch (const design::Error& error) {
        EXPECT_EQ(error.problem(), row.problem);
        EXPECT_EQ(error.kind(), row.kind);
        EXPECT_EQ(error.computed(), row.computed);
    }
}

// In the last two rows each part fits a double by itself and only the result does not: 1.1 /
// (1e-300 × 1e-300) is 1.1e600, and 1.1 / (1e300 × 1e100) is 1.1e-400.
INSTANTIATE_TEST_SUITE_P(
    Rows, FrequencyErrorTest,
    ::testing::Values(
        ErrorRow{"ZeroRt", "0", "10n", design::Problem::Zero, Kind::Resistance, false},
        ErrorRow{"ZeroCt", "4k7", "0p", design::Problem::Zero, Kind::Capacitance, false},
        ErrorRow{"RtBelowTheDoubles", "1e-330", "10n", design::Problem::TooSmall, Kind::Resistance,
                 false},
        ErrorRow{"RtBeyondTheDoubles", "1e400", "10n", design::Problem::TooLarge, Kind::Resistance,
                 false},
        // 1e305 F is 1e311 µF, the unit the calculation takes it in.
        ErrorRow{"CtBeyondTheDoublesInItsUnit", "4k7", "1e305", design::Problem::TooLarge,
                 Kind::Capacitance, false},
        ErrorRow{"FrequencyBeyondTheDoubles", "1e-300", "1e-300", design::Problem::TooLarge,
                 Kind::Frequency, true},
        ErrorRow{"FrequencyBelowTheDoubles", "1e300", "1e100", design::Problem::TooSmall,
                 Kind::Frequency, true}),
    [](const ::testing::TestParamInfo<ErrorRow>& row) { return std::string(row.param.name); });

// The limits against the formula on long doubles: k (1 ∓ d) / (R (1 ± tR)
// C (1 ± tC)).
TEST(Spread, IsTheFormulaAtThePartsLimitsAndTheControllersShare) {
    // Dereferenced unchecked, which holds because both texts are also rows of the accepted
    // notation; a text the parser refused would be undefined behaviour here.
    const auto rt = *design::ParseNotation("4k7", Kind::Resistance);
    const auto ct = *design::ParseNotation("10n", Kind::Capacitance);
    const auto constant = design::Constant::OnePointOne;
    // With no tolerances given, the limits must equal the nominal to the last bit, so the
    // equalities below allow no rounding at all.
    const design::Spread none = design::FrequencySpread(rt.value, ct, constant, {});
    EXPECT_EQ(none.min, none.nominal);
    EXPECT_EQ(none.max, none.nominal);
    EXPECT_EQ(none.nominal, design::OscillatorFrequency(rt.value, ct, constant));

    struct Case {
        const char* rtPercent;
        const char* ctPercent;
        // Absent and "0" are different cases: without a count the controller adds nothing, while a
        // count of zero still gives a share of 0.01.
        std::optional<const char*> sigmas;
        // The expected shares follow 0.01 + 0.1 × sigmas: 0.01 for 0, 0.16 for 1.5 and 0.31 for 3.
        // They are written out by hand, so a change of the controller's figures must be made here
        // too.
        long double share;  // the controller's
    };
    for (const Case& c : {Case{"1", "5", std::nullopt, 0}, Case{"0", "0", "0", 0.01L},
                          Case{"1", "5", "3", 0.31L}, Case{"0.5", "20", "1.5", 0.16L}}) {
        const design::Tolerances tolerances{
            *design::ParsePercent(c.rtPercent), *design::ParsePercent(c.ctPercent),
            c.sigmas ? design::ParseNumber(*c.sigmas) : std::nullopt};
        const design::Spread spread = design::FrequencySpread(rt.value, ct, constant, tolerances);
        const long double tr = std::stold(c.rtPercent) / 100;
        const long double tc = std::stold(c.ctPercent) / 100;
        const long double f = 1.1L / (4700.0L * 1e-8L);
        SCOPED_TRACE(std::string(c.rtPercent) + " " + c.ctPercent);
        // The frequency falls as the parts grow, so the minimum divides by the upper limits and
        // the maximum by the lower ones. At 1 % and 5 % with no share, 23404.26 Hz gives 23404.26
        // / 1.0605 = 22069 Hz and 23404.26 / 0.9405 = 24885 Hz, not evenly placed about the
        // nominal.
        const auto min = static_cast<double>(f * (1 - c.share) / ((1 + tr) * (1 + tc)));
        const auto max = static_cast<double>(f * (1 + c.share) / ((1 - tr) * (1 - tc)));
        EXPECT_NEAR(spread.min / min, 1, 1e-14);
        EXPECT_NEAR(spread.max / max, 1, 1e-14);
        EXPECT_EQ(spread.nominal, none.nominal);
        // Strict, because each case has a tolerance or a share above zero; a case with neither
        // would have to be checked as equal.
        EXPECT_LT(spread.min, spread.nominal);
        EXPECT_GT(spread.max, spread.nominal);
    }
}

// Every preferred value of the decades around `value`, as doubles.
std::vector<double> AllPreferredNear(double value, Series series) {
    std::vector<double> all;
    const int digits = design::SeriesDigits(series);
    const int decade = static_cast<int>(std::floor(std::log10(value)));
    // Two decades on each side are more than needed, so the neighbours are found even when they
    // lie across a decade boundary or log10 rounds to the wrong side of one.
    for (int d = decade - 2; d <= decade + 2; ++d) {
        for (const int v : design::SeriesValues(series)) {
            // The series' numbers already have two or three digits, so the power is lowered by one
            // less than that: 47 in decade 3 is 47 × 10^2 = 4700.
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
            for (const char* capacitance : {"470p", "1.3n", "4n7", "100n", "10u"}) {
                const Decimal f = design::ParseNotation(frequency, Kind::Frequency)->value;
                const auto ct = *design::ParseNotation(capacitance, Kind::Capacitance);
                const auto solution =
                    design::SolveRt(f, ct, series, design::Constant::OnePointOne, {});
                const double exact = 1.1 / (f.ToDouble() * ct.value.ToDouble());
                EXPECT_NEAR(design::ToDouble(solution.exact) / exact, 1.0, 1e-15);

                double below = 0;
                double above = INFINITY;
                for (const double v : AllPreferredNear(exact, series)) {
                    // The slack lets a value equal to the exact one count on both sides even if a
                    // double puts it a hair off, as with 110 kΩ for 1 Hz and 10 µF. It is far
                    // smaller than the gap between neighbours in the series, so it cannot take in
                    // a wrong one.
                    if (v <= exact * (1 + 1e-12)) {
                        below = std::max(below, v);
                    }
                    if (v >= exact * (1 - 1e-12)) {
                        above = std::min(above, v);
                    }
                }
                SCOPED_TRACE(std::string(design::SeriesName(series)) + " " + frequency + " " +
                             capacitance);
                EXPECT_NEAR(solution.below.rt.ToDouble() / below, 1.0, 1e-12);
                EXPECT_NEAR(solution.above.rt.ToDouble() / above, 1.0, 1e-12);
                // The same value on both sides is what marks an exact hit; the flag and the pair
                // must agree in both directions.
                EXPECT_EQ(solution.exactIsPreferred, solution.below.rt == solution.above.rt);
                EXPECT_EQ(solution.below.ct, ct.value);
                // A smaller RT gives a higher frequency.
                EXPECT_GE(solution.below.frequency.nominal, f.ToDouble() * (1 - 1e-12));
                EXPECT_LE(solution.above.frequency.nominal, f.ToDouble() * (1 + 1e-12));
                // The error is in percent of the wanted frequency, positive when the part gives
                // too high a one. The calls to value() throw if there is no double for it, which
                // fails the test.
                EXPECT_NEAR(solution.below.error.Double().value(),
                            (solution.below.frequency.nominal / f.ToDouble() - 1) * 100, 1e-9);
            }
        }
    }
}

struct ExactRow {
    const char* name;
    const char* frequency;
    const char* given;
    // Selects the solver, and with it how the given text is read: as a capacitance when RT is
    // wanted, as a resistance when CT is.
    Kind solvedFor;
    Series series;
    bool preferred;
    // Both neighbours hold the same value when the row is a preferred one; otherwise they are the
    // two adjacent values of the series.
    Decimal below;
    Decimal above;
};
void PrintTo(const ExactRow& row, std::ostream* out) { *out << row.name; }

class ExactSolutionTest : public ::testing::TestWithParam<ExactRow> {};

// An exact value that is a preferred one is that value alone, however the
// doubles of the frequency and the part round; one a hair off it is not.
TEST_P(ExactSolutionTest, IsPreferredOnlyWhenExactlySo) {
    const ExactRow& row = GetParam();
    const Decimal f = design::ParseNotation(row.frequency, Kind::Frequency)->value;
    const auto constant = design::Constant::OnePointOne;
    const design::PartSolution solution =
        row.solvedFor == Kind::Resistance
            ? design::SolveRt(f, *design::ParseNotation(row.given, Kind::Capacitance), row.series,
                              constant, {})
            : design::SolveCt(f, design::ParseNotation(row.given, Kind::Resistance)->value,
                              row.series, constant, {});
    EXPECT_EQ(solution.exactIsPreferred, row.preferred);
    const bool rt = row.solvedFor == Kind::Resistance;
    EXPECT_EQ(rt ? solution.below.rt : solution.below.ct, row.below);
    EXPECT_EQ(rt ? solution.above.rt : solution.above.ct, row.above);
    if (row.preferred) {
        // Exactly zero, with no tolerance: an error worked out through rounded doubles could leave
        // a tiny remainder here.
        EXPECT_EQ(solution.below.error.Double(), 0.0);
    }
}

// 1.1 / (20 kHz × 5 nF) is 11 kΩ, in E24. With the frequency lowered in its 19th digit the exact
// value lies just above, so 11 kΩ is only the lower neighbour and 12 kΩ the upper. 1.1 / (20 kHz ×
// 10 kΩ) is 5.5 nF, in neither E12 nor E192, and the finer series closes in from 4.7 and 5.6 to
// 5.49 and 5.56.
INSTANTIATE_TEST_SUITE_P(
    Rows, ExactSolutionTest,
    ::testing::Values(ExactRow{"ElevenKiloOhms", "20k", "5n", Kind::Resistance, Series::E24, true,
                               Decimal("11", 3), Decimal("11", 3)},
                      // 1.1 / (1 Hz × 10 µF) worked out in doubles is a hair below 110 kΩ.
                      ExactRow{"HundredAndTenKiloOhms", "1", "10u", Kind::Resistance, Series::E24,
                               true, Decimal("11", 4), Decimal("11", 4)},
                      ExactRow{"AHairAbove", "19.99999999999999999k", "5n", Kind::Resistance,
                               Series::E24, false, Decimal("11", 3), Decimal("12", 3)},
                      ExactRow{"FiveAndAHalfNanofarads", "20k", "10k", Kind::Capacitance,
                               Series::E12, false, Decimal("47", -10), Decimal("56", -10)},
                      ExactRow{"FiveAndAHalfNanofaradsInE192", "20k", "10k", Kind::Capacitance,
                               Series::E192, false, Decimal("549", -11), Decimal("556", -11)},
                      ExactRow{"OnePointOneNanofarads", "100k", "10k", Kind::Capacitance,
                               Series::E24, true, Decimal("11", -10), Decimal("11", -10)}),
    [](const ::testing::TestParamInfo<ExactRow>& row) { return std::string(row.param.name); });

TEST(Solve, AZeroOrHugeFrequencyIsNamed) {
    const auto ct = *design::ParseNotation("1n", Kind::Capacitance);
    // The frequency is built from digits and exponent directly, so these cases do not depend on
    // what the parser accepts.
    const auto solveWith = [&](const char* digits, int exponent) {
        try {
            design::SolveRt(Decimal(digits, exponent), ct, Series::E24,
                            design::Constant::OnePointOne, {});
        } catch (const design::Error& error) {
            return std::optional{std::pair{error.problem(), error.kind()}};
        }
        // Spelled out in full because both returns of the lambda must have the same type. An empty
        // result equals no pair, so a solve that does not throw fails the comparison.
        return std::optional<std::pair<design::Problem, Kind>>{};
    };
    EXPECT_EQ(solveWith("0", 0), std::pair(design::Problem::Zero, Kind::Frequency));
    // 10^400 Hz is beyond a double as given, so the frequency is named and not the part that would
    // follow from it.
    EXPECT_EQ(solveWith("1", 400), std::pair(design::Problem::TooLarge, Kind::Frequency));
    // 1.1 / (1e-312 Hz × 1 nF) is beyond a double in kilo-ohms: the part worked out.
    EXPECT_EQ(solveWith("1", -312), std::pair(design::Problem::TooLarge, Kind::Resistance));
}

}  // namespace
