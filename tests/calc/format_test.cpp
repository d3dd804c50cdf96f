// Number to text: the general 15-digit format, by table with both separators,
// and where MPFR is at hand over random doubles of every exponent, compared
// with the independent model digit for digit and read back exactly.
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc/bit_cast.h"
#include "calc/calc.h"
#include "calc_test_support.h"
#ifdef TL494_HAVE_ORACLE
#include "oracle/oracle.h"
#endif

namespace {

using calc::FormatGeneral15;

struct Row {
    const char* name;
    double value;      // positive: each row is also checked negated
    const char* text;  // with "," as the separator
};
void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

std::vector<Row> Rows() {
    return {
        {"Integer", 11000, "11000"},
        {"TenThousandthIsFixed", 0.0001, "0,0001"},
        {"HundredThousandthIsScientific", 0.00001, "1E-5"},
        {"ScientificWithFraction", 1.1e-5, "1,1E-5"},
        {"ScientificTwoDigits", 1.2e-5, "1,2E-5"},
        {"Half", 0.5, "0,5"},
        {"Tenth", 0.1, "0,1"},
        {"Thousandth", 0.001, "0,001"},
        {"FixedWithLeadingZeros", 0.00015, "0,00015"},
        {"FixedWithLeadingZerosAgain", 0.00012, "0,00012"},
        {"One", 1, "1"},
        {"Hundred", 100, "100"},
        {"Fraction", 123.456, "123,456"},
        {"FifteenDigitsRounded", 366.66666666666667, "366,666666666667"},
        {"WorkedFrequency", 23404.255319148935, "23404,2553191489"},
        {"TenDigitInteger", 4400000000, "4400000000"},
        {"TenToThe14", 1e14, "100000000000000"},
        {"LargestFixed", 999999999999999, "999999999999999"},
        {"TenToThe15IsScientific", 1e15, "1E15"},
        {"LargeScientific", 1.1e20, "1,1E20"},
        {"EighteenDigitsRounded", 123456789012345678.0, "1,23456789012346E17"},
        {"SmallScientificFifteenDigits", 1.23456789012345e-7, "1,23456789012345E-7"},
        // Rounding to 15 digits carries into a new leading digit.
        {"CarryIntoScientific", 999999999999999.9, "1E15"},
        {"CarryInFixed", 99999999999999.95, "100000000000000"},
        {"CarryIntoTheExponent", 9.9999999999999999e22, "1E23"},
        {"CarryToOne", 0.99999999999999989, "1"},
        // The 16th digit decides: 4 rounds down, 5 rounds up.
        {"SixteenthDigitFour", 1.0000000000000004, "1"},
        {"SixteenthDigitFourAgain", 1.2345678901234549, "1,23456789012345"},
        {"SixteenthDigitFive", 1.2345678901234551, "1,23456789012346"},
        // The ends of the double range, subnormals included.
        {"LargestDouble", std::numeric_limits<double>::max(), "1,79769313486232E308"},
        {"SmallestNormal", std::numeric_limits<double>::min(), "2,2250738585072E-308"},
        {"SmallestSubnormal", std::numeric_limits<double>::denorm_min(), "4,94065645841247E-324"},
        {"SubnormalNearest1e310", 1e-310, "9,99999999999997E-311"},
        {"TenToThe308", 1e308, "1E308"},
        // Just above a power of two that lies just below a power of ten, where
        // the first estimate of the decimal exponent is one too high or low.
        {"EstimateOffBelow1eMinus264", 9.999e-265, "9,999E-265"},
        {"EstimateOffBelow1eMinus205", 9.99e-206, "9,99E-206"},
        {"EstimateOffAbove1e205", 1.01e205, "1,01E205"},
        {"EstimateOffAbove1e264", 1.02e264, "1,02E264"},
    };
}

class FormatRow : public ::testing::TestWithParam<std::tuple<Row, char>> {};

TEST_P(FormatRow, IsWrittenAsListedAndNegatedWithAMinus) {
    const auto& row = std::get<0>(GetParam());
    const char separator = std::get<1>(GetParam());
    const std::string expected = WithSeparator(row.text, separator);
    EXPECT_EQ(FormatGeneral15(row.value, separator), expected);
    EXPECT_EQ(FormatGeneral15(-row.value, separator), "-" + expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, FormatRow,
                         ::testing::Combine(::testing::ValuesIn(Rows()), BothSeparators()),
                         RowAndSeparatorName<Row>);

TEST(FormatGeneral15, ZeroOfEitherSignIsWrittenAsZero) {
    EXPECT_EQ(FormatGeneral15(0.0, ','), "0");
    EXPECT_EQ(FormatGeneral15(-0.0, ','), "0");
}

TEST(FormatGeneral15, NonFiniteValuesAreNamed) {
    EXPECT_EQ(FormatGeneral15(std::numeric_limits<double>::infinity(), ','), "INF");
    EXPECT_EQ(FormatGeneral15(-std::numeric_limits<double>::infinity(), ','), "-INF");
    EXPECT_EQ(FormatGeneral15(std::numeric_limits<double>::quiet_NaN(), ','), "NAN");
}

TEST(FormatGeneral15, TheOneArgumentFormReadsTheProcessSeparator) {
    for (const char separator : {',', '.'}) {
        SeparatorGuard guard(separator);
        EXPECT_EQ(FormatGeneral15(0.5), WithSeparator("0,5", separator));
    }
}

#ifdef TL494_HAVE_ORACLE
// Reads a text of the format: its digits d1…dn and E in 0.d1…dn × 10^E.
struct Shape {
    bool scientific = false;
    oracle::Decimal decimal;
};

class ShapeReader {
public:
    explicit ShapeReader(char separator)
        : fixedWhole_("-?([1-9][0-9]*)(?:\\" + std::string(1, separator) + "([0-9]*[1-9]))?"),
          fixedFraction_("-?0\\" + std::string(1, separator) + "(0*)([1-9][0-9]*)"),
          scientific_("-?([1-9])(?:\\" + std::string(1, separator) +
                      "([0-9]*[1-9]))?E(-?[1-9][0-9]*|0)") {}

    Shape Read(const std::string& text) const {
        std::smatch m;
        if (std::regex_match(text, m, fixedWhole_)) {
            std::string digits = m[1].str() + m[2].str();
            if (m[2].length() == 0) {
                digits.erase(digits.find_last_not_of('0') + 1);  // zeros that pad an integer
            }
            return {false, {digits, static_cast<int>(m[1].length())}};
        }
        if (std::regex_match(text, m, fixedFraction_)) {
            return {false, {m[2].str(), -static_cast<int>(m[1].length())}};
        }
        if (std::regex_match(text, m, scientific_)) {
            return {true, {m[1].str() + m[2].str(), std::stoi(m[3].str()) + 1}};
        }
        ADD_FAILURE() << "not in the format: " << text;
        return {};
    }

private:
    std::regex fixedWhole_;
    std::regex fixedFraction_;
    std::regex scientific_;
};

class RandomDoubles : public ::testing::TestWithParam<char> {};

TEST_P(RandomDoubles, AreWrittenAsTheModelWritesThemAndReadBackWithinHalfAUnit) {
    const char separator = GetParam();
    const ShapeReader reader(separator);
    std::mt19937_64 bits(20090328);
    for (int i = 0; i < 100000; ++i) {
        auto pattern = bits();
        if (i % 4 == 0) {
            pattern &= ~(std::uint64_t{0x7FF} << 52);  // a subnormal
        }
        const double value = calc::bit_cast<double>(pattern);
        if (!std::isfinite(value) || value == 0) {
            continue;
        }
        const std::string text = FormatGeneral15(value, separator);
        const Shape shape = reader.Read(text);
        ASSERT_FALSE(shape.decimal.digits.empty()) << text;
        ASSERT_EQ(shape.decimal, oracle::Format(value)) << text << " for " << value;
        ASSERT_EQ(shape.scientific, shape.decimal.exponent < -3 || shape.decimal.exponent > 15)
            << text;
        ASSERT_EQ(text[0] == '-', value < 0) << text;
        // Half a unit of the 15th digit, plus the rounding of the 18-digit
        // intermediate the digits are taken from (under a thousandth).
        ASSERT_LE(oracle::DistanceInFifteenthPlace(shape.decimal, value), 0.501)
            << text << " for " << value;
    }
}

INSTANTIATE_TEST_SUITE_P(Separators, RandomDoubles, BothSeparators(), SeparatorCaseName);
#endif

}  // namespace
