// The frequency formula and the whole text-to-text calculation: worked values
// with both separators, the order of operations, every error, and the state
// kept across a failed calculation.
#include <cfenv>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc/calc.h"
#include "calc/calc_state.h"
#include "separator_guard.h"

namespace {

using calc::CalcErrorKind;
using calc::CalculateFromText;
using calc::CapacitanceUnit;
using calc::ComputeFrequency;

struct Worked {
    const char* r;  // texts with "," as the separator
    const char* c;
    CapacitanceUnit unit;
    const char* shown;
};

const std::vector<Worked>& WorkedRows() {
    static const std::vector<Worked> rows = {
        {"10", "0,01", CapacitanceUnit::Microfarads, "11000"},
        {"1", "1", CapacitanceUnit::Microfarads, "1100"},
        {"1", "3", CapacitanceUnit::Microfarads, "366,666666666667"},
        {"4,7", "10", CapacitanceUnit::Nanofarads, "23404,2553191489"},
        {"2,2", "4,7", CapacitanceUnit::Nanofarads, "106382,978723404"},
        {"100", "1000", CapacitanceUnit::Picofarads, "11000"},
        {"0,5", "0,5", CapacitanceUnit::Picofarads, "4400000000"},
        {"-10", "0,01", CapacitanceUnit::Microfarads, "-11000"},
        {"-10", "-0,01", CapacitanceUnit::Microfarads, "11000"},
        {"1e300", "1e300", CapacitanceUnit::Microfarads, "0"},
        // The same R and C, 1000 and 1,000,000 times larger per unit step.
        {"10", "10", CapacitanceUnit::Microfarads, "11"},
        {"10", "10", CapacitanceUnit::Nanofarads, "11000"},
        {"10", "10", CapacitanceUnit::Picofarads, "11000000"},
        {" 4,7 ", " 1e1", CapacitanceUnit::Nanofarads, "23404,2553191489"},
    };
    return rows;
}

class CalculateTest : public ::testing::TestWithParam<char> {
protected:
    std::string Typed(const char* text) const { return WithSeparator(text, GetParam()); }

    SeparatorGuard guard_{GetParam()};
};

TEST_P(CalculateTest, WorkedValuesAreShownAsListed) {
    for (const auto& row : WorkedRows()) {
        SCOPED_TRACE(std::string(row.r) + " / " + row.c);
        EXPECT_EQ(CalculateFromText(Typed(row.r), Typed(row.c), row.unit), Typed(row.shown));
    }
}

struct Failing {
    const char* r;
    const char* c;
    CalcErrorKind kind;
    const char* message;  // with "," as the separator
};

TEST_P(CalculateTest, EachErrorHasItsKindAndMessage) {
    const std::vector<Failing> rows = {
        {"0", "1", CalcErrorKind::DivisionByZero, "Floating point division by zero"},
        {"1", "0", CalcErrorKind::DivisionByZero, "Floating point division by zero"},
        {"-0", "1", CalcErrorKind::DivisionByZero, "Floating point division by zero"},
        {",", "1", CalcErrorKind::DivisionByZero, "Floating point division by zero"},
        {"1", "1e-400", CalcErrorKind::DivisionByZero, "Floating point division by zero"},
        {"1e-300", "1e-300", CalcErrorKind::Overflow, "Floating point overflow"},
        {"1e400", "1", CalcErrorKind::Overflow, "Floating point overflow"},
        {"1", "1e600", CalcErrorKind::Overflow, "Floating point overflow"},
        {"4.7", "10", CalcErrorKind::InvalidNumber, "'4.7' is not a valid floating point value"},
        {"", "10", CalcErrorKind::InvalidNumber, "'' is not a valid floating point value"},
        {"4,7", " x ", CalcErrorKind::InvalidNumber, "' x ' is not a valid floating point value"},
        // Both invalid: the resistance is named.
        {"abc", "def", CalcErrorKind::InvalidNumber, "'abc' is not a valid floating point value"},
        {"1e400", "abc", CalcErrorKind::Overflow, "Floating point overflow"},
        {"abc", "0", CalcErrorKind::InvalidNumber, "'abc' is not a valid floating point value"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.r) + " / " + row.c);
        ExpectCalcError(
            [&] { CalculateFromText(Typed(row.r), Typed(row.c), CapacitanceUnit::Microfarads); },
            row.kind, WithSeparator(row.message, GetParam()));
    }
}

TEST_P(CalculateTest, AFailedCalculationKeepsThePreviousResult) {
    ASSERT_EQ(CalculateFromText(Typed("4,7"), "10", CapacitanceUnit::Nanofarads),
              Typed("23404,2553191489"));
    EXPECT_THROW(CalculateFromText("2", "0", CapacitanceUnit::Nanofarads), calc::CalcError);
    const calc::CalcState state = calc::LastCalculation();
    EXPECT_EQ(state.r, 2.0);  // the inputs read before the error are replaced
    EXPECT_EQ(state.c, 0.0);
    EXPECT_DOUBLE_EQ(state.f, 23404.255319148935);
    EXPECT_EQ(state.result, Typed("23404,2553191489"));

    calc::ReleaseCalcState();
    EXPECT_EQ(calc::LastCalculation().result, "");
}

TEST_P(CalculateTest, FlagsLeftRaisedByOtherCodeDoNotFailACalculation) {
    std::feraiseexcept(FE_OVERFLOW | FE_DIVBYZERO | FE_INVALID);
    EXPECT_EQ(CalculateFromText("1", "1", CapacitanceUnit::Microfarads), "1100");
}

TEST_P(CalculateTest, ACalculationAfterAnErrorSucceeds) {
    EXPECT_THROW(CalculateFromText("1e-300", "1e-300", CapacitanceUnit::Microfarads),
                 calc::CalcError);
    EXPECT_THROW(CalculateFromText("0", "1", CapacitanceUnit::Microfarads), calc::CalcError);
    EXPECT_EQ(CalculateFromText("1", "1", CapacitanceUnit::Microfarads), "1100");
}

INSTANTIATE_TEST_SUITE_P(Separators, CalculateTest, ::testing::Values(',', '.'), SeparatorName);

// R × 1000 and scale × C are formed separately in extended precision, then
// multiplied, and only the quotient is rounded to double. Other orders, or a
// rounding to double on the way, give a neighbouring double for these inputs;
// the expected values were worked out in exact rational arithmetic rounded to
// 64 bits at each step.
TEST(ComputeFrequency, OperationsRunInTheStatedOrderInExtendedPrecision) {
    struct Row {
        double r, c, f;
    };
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

TEST(ComputeFrequency, ResultsTooSmallForADoubleBecomeSubnormalOrZero) {
    EXPECT_EQ(ComputeFrequency(1e300, 1e300, CapacitanceUnit::Microfarads), 0.0);
    const double tiny = ComputeFrequency(1e300, 1e20, CapacitanceUnit::Picofarads);
    EXPECT_GT(tiny, 0.0);
    EXPECT_LT(tiny, std::numeric_limits<double>::min());
}

TEST(UnitSuffix, EachUnitHasItsLabel) {
    EXPECT_EQ(calc::UnitSuffix(CapacitanceUnit::Microfarads), "Мф");
    EXPECT_EQ(calc::UnitSuffix(CapacitanceUnit::Nanofarads), "Нф");
    EXPECT_EQ(calc::UnitSuffix(CapacitanceUnit::Picofarads), "Пф");
}

}  // namespace
