// The frequency formula and the whole text-to-text calculation: worked values
// with both separators, the order of operations, every error, and the state
// kept across a failed calculation.
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc/bit_cast.h"
#include "calc/calc.h"
#include "calc/calc_state.h"
#include "calc_test_support.h"
#ifdef TL494_HAVE_ORACLE
#include "calc/extended_constants.h"
#include "oracle/oracle.h"
#endif

namespace {

using calc::CalcErrorKind;
using calc::CalculateFromText;
using calc::CapacitanceUnit;
using calc::ComputeFrequency;

// One calculation that must succeed. The inputs stay texts rather than numbers, so a row exercises
// parsing, the formula and formatting together.
struct Worked {
    const char* name;
    const char* r;  // texts with "," as the separator
    const char* c;
    CapacitanceUnit unit;
    // Up to 15 significant digits with no trailing zeros: 1100 / 3 is listed as 366,666666666667.
    const char* shown;
};
// GoogleTest finds this overload by argument-dependent lookup when it prints a parameter. Without
// it, a failure would show the raw bytes of the struct.
void PrintTo(const Worked& row, std::ostream* out) { *out << row.name; }

// The rows follow f = 1.1 / ((R × 1000) × (scale × C)), with a scale of 1e-6, 1e-9 or 1e-12 by
// unit. For R = 10 and C = 0,01 in microfarads this is 1.1 / (10000 × 1e-8) = 11000.
// TooSmallForADouble divides by 1e303 × 1e294 = 1e597, which extended precision still holds, and
// the quotient then rounds to 0 as a double.
std::vector<Worked> WorkedRows() {
    return {
        {"TenKiloOhmsTenNanofarads", "10", "0,01", CapacitanceUnit::Microfarads, "11000"},
        {"OneAndOne", "1", "1", CapacitanceUnit::Microfarads, "1100"},
        {"OneAndThree", "1", "3", CapacitanceUnit::Microfarads, "366,666666666667"},
        {"Nanofarads", "4,7", "10", CapacitanceUnit::Nanofarads, "23404,2553191489"},
        {"NanofaradsFraction", "2,2", "4,7", CapacitanceUnit::Nanofarads, "106382,978723404"},
        {"Picofarads", "100", "1000", CapacitanceUnit::Picofarads, "11000"},
        {"PicofaradsHalf", "0,5", "0,5", CapacitanceUnit::Picofarads, "4400000000"},
        {"NegativeResistance", "-10", "0,01", CapacitanceUnit::Microfarads, "-11000"},
        {"BothNegative", "-10", "-0,01", CapacitanceUnit::Microfarads, "11000"},
        {"TooSmallForADouble", "1e300", "1e300", CapacitanceUnit::Microfarads, "0"},
        // The same R and C, 1000 and 1,000,000 times larger per unit step.
        {"SameInMicrofarads", "10", "10", CapacitanceUnit::Microfarads, "11"},
        {"SameInNanofarads", "10", "10", CapacitanceUnit::Nanofarads, "11000"},
        {"SameInPicofarads", "10", "10", CapacitanceUnit::Picofarads, "11000000"},
        {"SpacesAndExponent", " 4,7 ", " 1e1", CapacitanceUnit::Nanofarads, "23404,2553191489"},
    };
}

class WorkedValue : public ::testing::TestWithParam<std::tuple<Worked, char>> {};

TEST_P(WorkedValue, IsShownAsListed) {
    const auto& row = std::get<0>(GetParam());
    const char separator = std::get<1>(GetParam());
    // The separator is passed explicitly, so this test needs no change to the process-wide one.
    // The expected text is converted in the same way as the inputs.
    EXPECT_EQ(CalculateFromText(WithSeparator(row.r, separator), WithSeparator(row.c, separator),
                                row.unit, separator),
              WithSeparator(row.shown, separator));
}

// Combine pairs each row with each separator. The generated test names must be unique within the
// suite, so a new row needs a name of its own.
INSTANTIATE_TEST_SUITE_P(Rows, WorkedValue,
                         ::testing::Combine(::testing::ValuesIn(WorkedRows()), BothSeparators()),
                         RowAndSeparatorName<Worked>);

// One calculation that must raise an error, with the kind and the full message it has to carry.
struct Failing {
    const char* name;
    const char* r;  // texts with "," as the separator
    const char* c;
    CalcErrorKind kind;
    const char* message;  // with "," as the separator
};
void PrintTo(const Failing& row, std::ostream* out) { *out << row.name; }

// The last three rows fix the order of the checks: the resistance is read first, then the
// capacitance, and the divisor is tested after both. UnderflowToZero expects a division by zero
// because 1e-400 fits the extended format but becomes 0 as a double. QuotientBeyondDouble has the
// divisor 1e-297 × 1e-306 = 1e-603, so the quotient of about 1.1e603 exceeds the double range
// although both inputs fit.
std::vector<Failing> FailingRows() {
    constexpr auto kZero = CalcErrorKind::DivisionByZero;
    constexpr auto kOverflow = CalcErrorKind::Overflow;
    constexpr auto kInvalid = CalcErrorKind::InvalidNumber;
    constexpr const char* kZeroMessage = "Floating point division by zero";
    constexpr const char* kOverflowMessage = "Floating point overflow";
    return {
        {"ZeroResistance", "0", "1", kZero, kZeroMessage},
        {"ZeroCapacitance", "1", "0", kZero, kZeroMessage},
        {"NegativeZero", "-0", "1", kZero, kZeroMessage},
        {"LoneSeparator", ",", "1", kZero, kZeroMessage},
        {"UnderflowToZero", "1", "1e-400", kZero, kZeroMessage},
        {"QuotientBeyondDouble", "1e-300", "1e-300", kOverflow, kOverflowMessage},
        {"ResistanceBeyondDouble", "1e400", "1", kOverflow, kOverflowMessage},
        {"CapacitanceBeyondDouble", "1", "1e600", kOverflow, kOverflowMessage},
        {"OtherSeparator", "4.7", "10", kInvalid, "'4.7' is not a valid floating point value"},
        {"EmptyResistance", "", "10", kInvalid, "'' is not a valid floating point value"},
        {"CapacitanceWithSpaces", "4,7", " x ", kInvalid,
         "' x ' is not a valid floating point value"},
        // Both invalid: the resistance is named.
        {"BothInvalid", "abc", "def", kInvalid, "'abc' is not a valid floating point value"},
        {"OverflowBeforeInvalid", "1e400", "abc", kOverflow, kOverflowMessage},
        {"InvalidBeforeZero", "abc", "0", kInvalid, "'abc' is not a valid floating point value"},
    };
}

class FailingCalculation : public ::testing::TestWithParam<std::tuple<Failing, char>> {};

TEST_P(FailingCalculation, RaisesItsKindAndMessage) {
    const auto& row = std::get<0>(GetParam());
    const char separator = std::get<1>(GetParam());
    // The message is converted along with the inputs because an invalid-number message quotes the
    // typed text. The other messages contain no separator.
    ExpectCalcError(
        [&] {
            CalculateFromText(WithSeparator(row.r, separator), WithSeparator(row.c, separator),
                              CapacitanceUnit::Microfarads, separator);
        },
        row.kind, WithSeparator(row.message, separator));
}

INSTANTIATE_TEST_SUITE_P(Rows, FailingCalculation,
                         ::testing::Combine(::testing::ValuesIn(FailingRows()), BothSeparators()),
                         RowAndSeparatorName<Failing>);

// The calculation keeps its last inputs and result between calls. This test shows which of them a
// failure replaces: r and c are stored as they are read, while f and result change on success.
TEST(CalculateFromText, AFailedCalculationKeepsThePreviousResult) {
    // An assertion rather than an expectation, since the checks below compare against this first
    // result.
    ASSERT_EQ(CalculateFromText("4,7", "10", CapacitanceUnit::Nanofarads, ','), "23404,2553191489");
    // Both texts are valid numbers, so the error comes from the zero divisor, after the inputs
    // have been stored.
    EXPECT_THROW(CalculateFromText("2", "0", CapacitanceUnit::Nanofarads, ','), calc::CalcError);
    const calc::CalcState state = calc::LastCalculation();
    EXPECT_EQ(state.r, 2.0);  // the inputs read before the error are replaced
    EXPECT_EQ(state.c, 0.0);
    EXPECT_EQ(state.f, 23404.255319148935);
    EXPECT_EQ(state.result, "23404,2553191489");

    // Releasing the state also drops the kept text, so the result reads back as empty.
    calc::ReleaseCalcState();
    EXPECT_EQ(calc::LastCalculation().result, "");
}

// An overflow and then a division by zero come before a valid call, which must still give 1.1 /
// (1000 × 1e-6) = 1100. Anything left behind by either error would show up here.
TEST(CalculateFromText, ACalculationAfterAnErrorSucceeds) {
    EXPECT_THROW(CalculateFromText("1e-300", "1e-300", CapacitanceUnit::Microfarads, '.'),
                 calc::CalcError);
    EXPECT_THROW(CalculateFromText("0", "1", CapacitanceUnit::Microfarads, '.'), calc::CalcError);
    EXPECT_EQ(CalculateFromText("1", "1", CapacitanceUnit::Microfarads, '.'), "1100");
}

TEST(CalculateFromText, TheShortFormReadsTheProcessSeparator) {
    for (const char separator : {',', '.'}) {
        // The guard is declared inside the loop, so each round works under its own process
        // separator. The call below passes none and has to pick that one up.
        SeparatorGuard guard(separator);
        EXPECT_EQ(
            CalculateFromText(WithSeparator("4,7", separator), "10", CapacitanceUnit::Nanofarads),
            WithSeparator("23404,2553191489", separator));
    }
}

// R × 1000 and scale × C are formed separately in extended precision, then
// multiplied, and only the quotient is rounded to double. Other orders, or a
// rounding to double on the way, give a neighbouring double for these inputs;
// the expected values were worked out in exact rational arithmetic rounded to
// 64 bits at each step.
TEST(ComputeFrequency, OperationsRunInTheStatedOrderInExtendedPrecision) {
    struct Row {
        double r, c, f;
    };
    // The results are hexadecimal literals because these name a double exactly, with no decimal
    // rounding. The comparison below is exact too, so a result one place off in the last bit
    // fails.
    const Row rows[] = {
        {33.8, 23.8, 0x1.55da4bb050731p+10},
        {62.7, 42.8, 0x1.99e73c3b9a6c3p+8},
        {21.3, 78.9, 0x1.4745191bc24b5p+9},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(ComputeFrequency(row.r, row.c, CapacitanceUnit::Nanofarads), row.f)
            << row.r << " / " << row.c;
    }
}

TEST(ComputeFrequency, NonFiniteArgumentsFollowIeeeArithmetic) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    constexpr auto kMicro = CapacitanceUnit::Microfarads;
    // The bit patterns are compared because 0.0 == -0.0 holds for doubles. Dividing by +∞ must
    // give +0 and dividing by −∞ must give −0.
    EXPECT_EQ(calc::bit_cast<std::uint64_t>(ComputeFrequency(kInf, 1, kMicro)), 0u);
    EXPECT_EQ(calc::bit_cast<std::uint64_t>(ComputeFrequency(-kInf, 1, kMicro)),
              calc::bit_cast<std::uint64_t>(-0.0));
    // ∞ × 0 makes the divisor NaN, not zero, so the call returns NaN instead of raising a division
    // by zero.
    EXPECT_TRUE(std::isnan(ComputeFrequency(kInf, 0, kMicro)));
    EXPECT_TRUE(std::isnan(ComputeFrequency(std::nan(""), 1, kMicro)));
    EXPECT_TRUE(std::isnan(ComputeFrequency(0, kInf, kMicro))) << "0 × ∞ is no zero to divide by";
}

TEST(ComputeFrequency, ResultsTooSmallForADoubleBecomeSubnormalOrZero) {
    EXPECT_EQ(ComputeFrequency(1e300, 1e300, CapacitanceUnit::Microfarads), 0.0);
    // The divisor is 1e303 × 1e8 = 1e311, so the quotient is about 1.1e-311. That lies below the
    // smallest normal double, about 2.2e-308, but above the smallest subnormal, so it must not be
    // flushed to zero.
    const double tiny = ComputeFrequency(1e300, 1e20, CapacitanceUnit::Picofarads);
    EXPECT_GT(tiny, 0.0);
    EXPECT_LT(tiny, std::numeric_limits<double>::min());
}

#ifdef TL494_HAVE_ORACLE
// Random resistances and capacitances of every size, compared with the same
// steps in the model's arithmetic.
TEST(ComputeFrequency, RandomInputsGiveTheModelsResult) {
    // A fixed seed gives the same inputs on each run, so a failure can be repeated.
    std::mt19937_64 bits(1100);
    const std::pair<CapacitanceUnit, calc::Extended> units[] = {
        {CapacitanceUnit::Microfarads, oracle::Nearest("1e-6")},
        {CapacitanceUnit::Nanofarads, oracle::Nearest("1e-9")},
        {CapacitanceUnit::Picofarads, oracle::Nearest("1e-12")},
    };
    const calc::Extended thousand = oracle::Nearest("1000");
    // The extended value nearest to 1.1, which differs from the double 1.1 widened to extended.
    // Starting from the double would change the low bits of the quotient.
    const calc::Extended numerator = oracle::Nearest("1.1");
    for (int i = 0; i < 30000; ++i) {
        // Random bits taken as a double spread the exponent over its whole range, so very large,
        // very small and negative values all turn up.
        const double r = calc::bit_cast<double>(bits());
        const double c = calc::bit_cast<double>(bits());
        // Zeros and non-finite values have their own tests. For the inputs that remain, the
        // divisor stays far inside the extended range and cannot become zero, which leaves
        // overflow of the final double as the one error to expect.
        if (!std::isfinite(r) || !std::isfinite(c) || r == 0 || c == 0) {
            continue;
        }
        const auto& [unit, scale] = units[i % 3];
        // The grouping must match the calculation: R × 1000 and scale × C first, then their
        // product. Each step rounds to 64 bits, so another grouping can end in a different double.
        const calc::Extended p =
            oracle::Multiply(oracle::Multiply(calc::Extended::FromDouble(r), thousand),
                             oracle::Multiply(scale, calc::Extended::FromDouble(c)));
        const double expected = oracle::RoundToDouble(oracle::Divide(numerator, p));
        // The model signals a quotient beyond the double range with an infinity, where the
        // calculation raises an error instead.
        if (std::isinf(expected)) {
            ASSERT_THROW(ComputeFrequency(r, c, unit), calc::CalcError) << r << " " << c;
        } else {
            // Comparing bits also checks the sign of a zero, as when a negative quotient
            // underflows to −0.
            ASSERT_EQ(calc::bit_cast<std::uint64_t>(ComputeFrequency(r, c, unit)),
                      calc::bit_cast<std::uint64_t>(expected))
                << r << " " << c;
        }
    }
}
#endif

// The labels are Cyrillic throughout. М and Н look like the Latin M and H, but typing those here
// would make the comparison fail.
TEST(UnitSuffix, EachUnitHasItsLabel) {
    EXPECT_EQ(calc::UnitSuffix(CapacitanceUnit::Microfarads), "Мф");
    EXPECT_EQ(calc::UnitSuffix(CapacitanceUnit::Nanofarads), "Нф");
    EXPECT_EQ(calc::UnitSuffix(CapacitanceUnit::Picofarads), "Пф");
}

}  // namespace
