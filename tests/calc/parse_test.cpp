// Text to number: the accepted grammar, the values it gives, and the exact
// rejection message, with both decimal separators.
#include <cfenv>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc/calc.h"
#include "separator_guard.h"

namespace {

using calc::CalcErrorKind;
using calc::ParseDecimalText;

struct Accepted {
    std::string text;
    long double value;
};

std::string Repeat(char ch, std::size_t count) { return std::string(count, ch); }

const std::vector<Accepted>& AcceptedRows() {
    static const std::vector<Accepted> rows = {
        {"12", 12},
        {" 12 ", 12},
        {"   12", 12},
        {"+12", 12},
        {"1e3", 1000},
        {"1E+3", 1000},
        {"1e", 1},
        {"1e+", 1},
        {"1e-", 1},
        {",5", 0.5L},
        {"5,", 5},
        {",", 0},
        {"+,", 0},
        {",e5", 0},
        {"4,7", 4.7L},
        {"0,0001", 0.0001L},
        {"00012,500", 12.5L},
        {"4,7e-3", 0.0047L},
        {"  -4,7E-3  ", -0.0047L},
        {"1e-400", 1e-400L},
        {"1e400", 1e400L},
        {"1e600", 1e600L},
        {"1e499", 1e499L},
        {"1e-4999", 0},
        {"1e4932", 1e4932L},
        {"0e4999", 0},
        {"18446744073709551615", 18446744073709551615.0L},
        {"123456789012345678901234567890", 123456789012345678901234567890.0L},
        {"0," + Repeat('0', 50000) + "1", 0},
        {Repeat('0', 20000), 0},
        // The largest integer part the extended range holds: 10^4932.
        {"1" + Repeat('0', 4932), 1e4932L},
        // A long run of fraction digits scales a large accumulated value down
        // by more than the extended range in one go: 10^4900 × 10^-5201.
        {"0," + Repeat('0', 300) + "1" + Repeat('0', 4900), 1e-301L},
    };
    return rows;
}

const std::vector<std::string>& RejectedRows() {
    static const std::vector<std::string> rows = {
        "",
        " ",
        "+",
        "-",
        "e5",
        "E",
        "abc",
        "4.7",
        "\t12",
        "12\t",
        "12\n",
        "1,2,3",
        "1 2",
        "--1",
        "+-1",
        "-+1",
        "1e--5",
        "1e+-5",
        "1e5e5",
        "1e5,5",
        "1e6000",
        "1e4999",
        "1e5000",
        "inf",
        "nan",
        "0x10",
        "1'000",
        "1 000",
        "\xd9\xa1\xd9\xa2",          // Arabic-Indic digits one, two
        "\xef\xbc\x91\xef\xbc\x92",  // full-width digits one, two
        "\xc2\xa0"
        "12",      // no-break space
        "12\xff",  // a byte that is not UTF-8
        "<b>1</b>",
        "'); DROP TABLE",
        "%s%n%x",
        "\x01",
        std::string("1\0"
                    "2",
                    3),  // an embedded NUL
        Repeat('9', 20000),
        "1" + Repeat('0', 4933),
        "1" + Repeat('0', 20000) + "e-20000",
        "1e" + Repeat('9', 50000),
    };
    return rows;
}

class ParseTest : public ::testing::TestWithParam<char> {
protected:
    SeparatorGuard guard_{GetParam()};
};

void ExpectParsesTo(const std::string& text, long double expected) {
    SCOPED_TRACE("text: \"" + text.substr(0, 60) + "\" (" + std::to_string(text.size()) +
                 " chars)");
    long double value = 0;
    ASSERT_NO_THROW(value = ParseDecimalText(text));
    if (expected == 0) {
        EXPECT_EQ(value, 0.0L);
        EXPECT_EQ(std::signbit(value), std::signbit(expected));
    } else {
        // A few roundings of the extended arithmetic are allowed.
        EXPECT_NEAR(static_cast<double>(value / expected), 1.0, 1e-15);
    }
}

TEST_P(ParseTest, AcceptedTextsGiveTheirValue) {
    for (const auto& row : AcceptedRows()) {
        ExpectParsesTo(WithSeparator(row.text, GetParam()), row.value);
    }
}

TEST_P(ParseTest, AMinusSignInFrontNegatesEveryAcceptedValue) {
    for (const auto& row : AcceptedRows()) {
        const auto first = row.text.find_first_not_of(' ');
        if (row.text[first] == '+' || row.text[first] == '-') {
            continue;
        }
        std::string negated = row.text;
        negated.insert(first, "-");
        ExpectParsesTo(WithSeparator(negated, GetParam()), -row.value);
    }
}

TEST_P(ParseTest, RejectedTextsAreQuotedExactlyAsTyped) {
    for (const auto& raw : RejectedRows()) {
        const std::string text = WithSeparator(raw, GetParam());
        SCOPED_TRACE("text: \"" + text.substr(0, 60) + "\"");
        ExpectCalcError([&] { ParseDecimalText(text); }, CalcErrorKind::InvalidNumber,
                        InvalidNumberMessage(text));
    }
}

TEST_P(ParseTest, EmptyTextGivesNothingBetweenTheQuotes) {
    ExpectCalcError([] { ParseDecimalText(""); }, CalcErrorKind::InvalidNumber,
                    "'' is not a valid floating point value");
}

TEST_P(ParseTest, FlagsLeftRaisedByOtherCodeDoNotRejectAGoodText) {
    // A short text, a long run of digits, and a large exponent take the three
    // ways through the parser's overflow check.
    for (const char* text : {"12", "123456789012345678901234567890", "1e4910"}) {
        SCOPED_TRACE(text);
        std::feraiseexcept(FE_OVERFLOW | FE_INVALID);
        EXPECT_NO_THROW(ParseDecimalText(text));
    }
}

TEST_P(ParseTest, DigitsAfterTheExponentLimitAreLeftOver) {
    // Reading stops once the exponent reaches 500: a fourth digit after 600
    // is left behind, while 4999 stops only after its fourth digit.
    EXPECT_NO_THROW(ParseDecimalText("1e-600"));
    EXPECT_EQ(ParseDecimalText("1e-4999"), 0.0L);
    EXPECT_THROW(ParseDecimalText("1e-6000"), calc::CalcError);
}

INSTANTIATE_TEST_SUITE_P(Separators, ParseTest, ::testing::Values(',', '.'), SeparatorName);

TEST(ParseTables, NoRowIsListedTwiceOrOnBothSides) {
    std::set<std::string> seen;
    for (const auto& row : AcceptedRows()) {
        EXPECT_TRUE(seen.insert(row.text).second) << "accepted twice: " << row.text.substr(0, 40);
    }
    for (const auto& text : RejectedRows()) {
        EXPECT_TRUE(seen.insert(text).second) << "listed twice: " << text.substr(0, 40);
    }
}

}  // namespace
