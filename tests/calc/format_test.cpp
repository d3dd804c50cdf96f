// Number to text: the general 15-digit format, by table and by a randomized
// read-back check over doubles of every exponent.
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc/calc.h"
#include "separator_guard.h"

namespace {

using calc::FormatGeneral15;

struct Row {
    double value;
    const char* text;  // with "," as the separator
};

// Positive values only: each row is also checked negated.
const std::vector<Row>& Rows() {
    static const std::vector<Row> rows = {
        {11000, "11000"},
        {0.0001, "0,0001"},
        {0.00001, "1E-5"},
        {1.1e-5, "1,1E-5"},
        {1.2e-5, "1,2E-5"},
        {0.5, "0,5"},
        {0.1, "0,1"},
        {0.001, "0,001"},
        {0.00015, "0,00015"},
        {0.00012, "0,00012"},
        {1, "1"},
        {100, "100"},
        {123.456, "123,456"},
        {366.66666666666667, "366,666666666667"},
        {23404.255319148935, "23404,2553191489"},
        {4400000000, "4400000000"},
        {1e14, "100000000000000"},
        {999999999999999, "999999999999999"},
        {1e15, "1E15"},
        {1.1e20, "1,1E20"},
        {123456789012345678.0, "1,23456789012346E17"},
        {1.23456789012345e-7, "1,23456789012345E-7"},
        // Rounding to 15 digits carries into a new leading digit.
        {999999999999999.9, "1E15"},
        {99999999999999.95, "100000000000000"},
        {9.9999999999999999e22, "1E23"},
        {0.99999999999999989, "1"},
        // The 16th digit decides: 4 rounds down, 5 rounds up.
        {1.0000000000000004, "1"},
        {1.2345678901234549, "1,23456789012345"},
        {1.2345678901234551, "1,23456789012346"},
        // The ends of the double range, subnormals included.
        {std::numeric_limits<double>::max(), "1,79769313486232E308"},
        {std::numeric_limits<double>::min(), "2,2250738585072E-308"},
        {std::numeric_limits<double>::denorm_min(), "4,94065645841247E-324"},
        {1e-310, "9,99999999999997E-311"},  // the subnormal nearest 1e-310
        {1e308, "1E308"},
        // Just above a power of two that lies just below a power of ten, where
        // the first estimate of the decimal exponent is one too high or low.
        {9.999e-265, "9,999E-265"},
        {9.99e-206, "9,99E-206"},
        {1.01e205, "1,01E205"},
        {1.02e264, "1,02E264"},
    };
    return rows;
}

class FormatTest : public ::testing::TestWithParam<char> {
protected:
    SeparatorGuard guard_{GetParam()};
};

TEST_P(FormatTest, ValuesAndTheirNegativesAreWrittenAsInTheTable) {
    for (const auto& row : Rows()) {
        const std::string expected = WithSeparator(row.text, GetParam());
        SCOPED_TRACE(row.text);
        EXPECT_EQ(FormatGeneral15(row.value), expected);
        EXPECT_EQ(FormatGeneral15(-row.value), "-" + expected);
    }
}

TEST_P(FormatTest, ZeroOfEitherSignIsWrittenAsZero) {
    EXPECT_EQ(FormatGeneral15(0.0), "0");
    EXPECT_EQ(FormatGeneral15(-0.0), "0");
}

TEST_P(FormatTest, NonFiniteValuesAreNamed) {
    EXPECT_EQ(FormatGeneral15(std::numeric_limits<double>::infinity()), "INF");
    EXPECT_EQ(FormatGeneral15(-std::numeric_limits<double>::infinity()), "-INF");
    EXPECT_EQ(FormatGeneral15(std::numeric_limits<double>::quiet_NaN()), "NAN");
}

// Reads a text of the format: its digits d1…dn and E in 0.d1…dn × 10^E.
struct Shape {
    bool scientific;
    std::string digits;
    int e;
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
            return {false, digits, static_cast<int>(m[1].length())};
        }
        if (std::regex_match(text, m, fixedFraction_)) {
            return {false, m[2].str(), -static_cast<int>(m[1].length())};
        }
        if (std::regex_match(text, m, scientific_)) {
            return {true, m[1].str() + m[2].str(), std::stoi(m[3].str()) + 1};
        }
        ADD_FAILURE() << "not in the format: " << text;
        return {};
    }

private:
    std::regex fixedWhole_;
    std::regex fixedFraction_;
    std::regex scientific_;
};

TEST_P(FormatTest, RandomDoublesOfEveryExponentFollowTheGrammarAndReadBack) {
    const ShapeReader reader(GetParam());
    std::mt19937_64 bits(20090328);
    int checked = 0;
    for (int i = 0; i < 200000; ++i) {
        auto pattern = bits();
        if (i % 4 == 0) {
            pattern &= ~(std::uint64_t{0x7FF} << 52);  // a subnormal
        }
        const double value = std::bit_cast<double>(pattern);
        if (!std::isfinite(value) || value == 0) {
            continue;
        }
        const std::string text = FormatGeneral15(value);
        const Shape shape = reader.Read(text);
        if (shape.digits.empty()) {
            return;  // already reported
        }
        ASSERT_LE(shape.digits.size(), 15u) << text;
        ASSERT_NE(shape.digits.back(), '0') << text;
        ASSERT_EQ(shape.scientific, shape.e < -3 || shape.e > 15) << text;
        ASSERT_EQ(text[0] == '-', value < 0) << text;

        // Half a unit of the 15th digit, plus the rounding of the 18-digit
        // intermediate the digits are taken from (a thousandth of a unit).
        const long double unit = std::pow(10.0L, shape.e - 15);
        const long double back = calc::ParseDecimalText(text);
        ASSERT_LE(std::fabs(back - static_cast<long double>(value)), unit * 0.501L)
            << text << " for " << value;
        ++checked;
    }
    EXPECT_GT(checked, 100000);
}

INSTANTIATE_TEST_SUITE_P(Separators, FormatTest, ::testing::Values(',', '.'), SeparatorName);

TEST(FormatTable, NoValueIsListedTwice) {
    std::set<double> seen;
    for (const auto& row : Rows()) {
        EXPECT_TRUE(seen.insert(row.value).second) << row.text;
    }
}

}  // namespace
