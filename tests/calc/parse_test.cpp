// Text to number: the accepted grammar, the values it gives, and the exact
// rejection message, each row with both decimal separators. Where MPFR is at
// hand the values are also compared bit for bit with the independent model,
// on the rows and on random texts.
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc/calc.h"
#include "calc_test_support.h"
#ifdef TL494_HAVE_ORACLE
#include "oracle/oracle.h"
#endif

namespace {

using calc::CalcErrorKind;
using calc::Extended;
using calc::ParseDecimalText;

std::string Repeat(char ch, std::size_t count) { return std::string(count, ch); }

// Marks a value that is beyond the double range once parsed.
constexpr double kBeyondDouble = std::numeric_limits<double>::infinity();

struct Accepted {
    const char* name;
    std::string text;  // with "," as the separator
    double value;      // the parsed value rounded to double
};
void PrintTo(const Accepted& row, std::ostream* out) { *out << row.name; }

std::vector<Accepted> AcceptedRows() {
    return {
        {"Integer", "12", 12},
        {"SpacesAround", " 12 ", 12},
        {"SpacesBefore", "   12", 12},
        {"PlusSign", "+12", 12},
        {"Exponent", "1e3", 1000},
        {"CapitalExponentWithPlus", "1E+3", 1000},
        {"EmptyExponent", "1e", 1},
        {"EmptyExponentAfterPlus", "1e+", 1},
        {"EmptyExponentAfterMinus", "1e-", 1},
        {"FractionOnly", ",5", 0.5},
        {"SeparatorLast", "5,", 5},
        {"LoneSeparator", ",", 0},
        {"PlusAndSeparator", "+,", 0},
        {"SeparatorAndExponent", ",e5", 0},
        {"Decimal", "4,7", 4.7},
        {"SmallDecimal", "0,0001", 0.0001},
        {"ZerosAround", "00012,500", 12.5},
        {"DecimalWithExponent", "4,7e-3", 0.0047},
        {"NegativeWithSpaces", "  -4,7E-3  ", -0.0047},
        {"BelowTheDoubleRange", "1e-400", 0},
        {"AboveTheDoubleRange", "1e400", kBeyondDouble},
        {"ExponentPast500ReadWhole", "1e600", kBeyondDouble},
        {"ExponentJustBelowTheStop", "1e499", kBeyondDouble},
        {"UnderflowToZero", "1e-4999", 0},
        {"NearTheTopOfTheRange", "1e4932", kBeyondDouble},
        {"ZeroWithALargeExponent", "0e4999", 0},
        {"TwoToThe64MinusOne", "18446744073709551615", 18446744073709551615.0},
        {"ThirtyDigits", "123456789012345678901234567890", 123456789012345678901234567890.0},
        {"FiftyThousandFractionZeros", "0," + Repeat('0', 50000) + "1", 0},
        {"TwentyThousandZeros", Repeat('0', 20000), 0},
        // The largest integer part the extended range holds: 10^4932.
        {"LargestIntegerPart", "1" + Repeat('0', 4932), kBeyondDouble},
        // A long run of fraction digits scales a large accumulated value down
        // by more than the extended range in one go: 10^4900 × 10^-5201.
        {"LongFractionScalesALargeValue", "0," + Repeat('0', 300) + "1" + Repeat('0', 4900),
         1e-301},
    };
}

struct Rejected {
    const char* name;
    std::string text;  // with "," as the separator
};
void PrintTo(const Rejected& row, std::ostream* out) { *out << row.name; }

std::vector<Rejected> RejectedRows() {
    return {
        {"Empty", ""},
        {"Space", " "},
        {"Plus", "+"},
        {"Minus", "-"},
        {"ExponentOnly", "e5"},
        {"CapitalE", "E"},
        {"Letters", "abc"},
        {"OtherSeparator", "4.7"},
        {"TabBefore", "\t12"},
        {"TabAfter", "12\t"},
        {"NewlineAfter", "12\n"},
        {"TwoSeparators", "1,2,3"},
        {"SpaceInside", "1 2"},
        {"TwoMinuses", "--1"},
        {"PlusMinus", "+-1"},
        {"MinusPlus", "-+1"},
        {"TwoExponentMinuses", "1e--5"},
        {"ExponentPlusMinus", "1e+-5"},
        {"TwoExponents", "1e5e5"},
        {"SeparatorInExponent", "1e5,5"},
        {"ExponentDigitLeftOver", "1e6000"},
        {"BeyondTheRange", "1e4999"},
        {"FarBeyondTheRange", "1e5000"},
        {"Infinity", "inf"},
        {"NotANumber", "nan"},
        {"Hexadecimal", "0x10"},
        {"ApostropheGrouping", "1'000"},
        {"SpaceGrouping", "1 000"},
        {"ArabicIndicDigits", "\xd9\xa1\xd9\xa2"},
        {"FullWidthDigits", "\xef\xbc\x91\xef\xbc\x92"},
        {"NoBreakSpace",
         "\xc2\xa0"
         "12"},
        {"NotUtf8", "12\xff"},
        {"Markup", "<b>1</b>"},
        {"Quote", "'); DROP TABLE"},
        {"FormatDirectives", "%s%n%x"},
        {"ControlCharacter", "\x01"},
        {"EmbeddedNul", std::string("1\0"
                                    "2",
                                    3)},
        {"TwentyThousandNines", Repeat('9', 20000)},
        {"IntegerPartBeyondTheRange", "1" + Repeat('0', 4933)},
        {"OverflowWhileAccumulating", "1" + Repeat('0', 20000) + "e-20000"},
        {"FiftyThousandExponentDigits", "1e" + Repeat('9', 50000)},
    };
}

class AcceptedText : public ::testing::TestWithParam<std::tuple<Accepted, char>> {
protected:
    const Accepted& row() const { return std::get<0>(GetParam()); }
    char separator() const { return std::get<1>(GetParam()); }
    std::string text() const { return WithSeparator(row().text, separator()); }
    // The same text with a minus sign before its first non-space, when it
    // has no sign yet.
    std::string negated() const {
        std::string t = text();
        const auto first = t.find_first_not_of(' ');
        if (first != std::string::npos && (t[first] == '+' || t[first] == '-')) {
            return "";
        }
        return t.insert(first == std::string::npos ? 0 : first, "-");
    }
};

TEST_P(AcceptedText, GivesItsValueAndWithAMinusItsNegative) {
    SCOPED_TRACE(Shown(text()));
    Extended value;
    ASSERT_NO_THROW(value = ParseDecimalText(text(), separator()));
    if (std::isinf(row().value)) {
        ExpectCalcError([&] { calc::StoreAsDouble(value); }, CalcErrorKind::Overflow,
                        "Floating point overflow");
    } else {
        EXPECT_EQ(calc::StoreAsDouble(value), row().value);
    }
    if (const std::string minus = negated(); !minus.empty()) {
        EXPECT_EQ(ParseDecimalText(minus, separator()), -value) << Shown(minus);
    }
}

#ifdef TL494_HAVE_ORACLE
TEST_P(AcceptedText, MatchesTheModelBitForBit) {
    SCOPED_TRACE(Shown(text()));
    const auto expected = oracle::Parse(text(), separator());
    ASSERT_TRUE(expected.has_value()) << "the model rejects it";
    EXPECT_EQ(ParseDecimalText(text(), separator()), *expected);
}
#endif

INSTANTIATE_TEST_SUITE_P(Rows, AcceptedText,
                         ::testing::Combine(::testing::ValuesIn(AcceptedRows()), BothSeparators()),
                         RowAndSeparatorName<Accepted>);

class RejectedText : public ::testing::TestWithParam<std::tuple<Rejected, char>> {};

TEST_P(RejectedText, IsQuotedExactlyAsTyped) {
    const auto& row = std::get<0>(GetParam());
    const char separator = std::get<1>(GetParam());
    const std::string text = WithSeparator(row.text, separator);
    SCOPED_TRACE(Shown(text));
    ExpectCalcError([&] { ParseDecimalText(text, separator); }, CalcErrorKind::InvalidNumber,
                    InvalidNumberMessage(text));
#ifdef TL494_HAVE_ORACLE
    EXPECT_FALSE(oracle::Parse(text, separator).has_value()) << "the model accepts it";
#endif
}

INSTANTIATE_TEST_SUITE_P(Rows, RejectedText,
                         ::testing::Combine(::testing::ValuesIn(RejectedRows()), BothSeparators()),
                         RowAndSeparatorName<Rejected>);

// The digits and exponent of a value as design/ holds it give what the
// same digits written out give, without the text: random runs of digits
// (to sixty, leading zeros too) at random powers across the extended range.
TEST(ExtendedFromDigits, IsTheValueOfTheDigitsWrittenWithTheirExponent) {
    std::mt19937_64 bits(20270102);
    const auto pick = [&bits](std::uint64_t count) { return bits() % count; };
    for (int i = 0; i < 20000; ++i) {
        std::string digits(static_cast<std::size_t>(1 + pick(60)), '0');
        for (char& digit : digits) {
            digit = static_cast<char>('0' + pick(10));
        }
        // The grammar reads exponents of four digits below 5000 whole.
        const long long exponent = static_cast<long long>(pick(9999)) - 4999;
        const std::string text = digits + "e" + std::to_string(exponent);
        const Extended value = calc::ExtendedFromDigits(digits, exponent);
        try {
            ASSERT_EQ(value, ParseDecimalText(text, '.')) << text;
        } catch (const calc::CalcError&) {
            ASSERT_FALSE(value.IsFinite()) << text;  // beyond the extended range
        }
    }
    EXPECT_EQ(calc::ExtendedFromDigits("11", -1), ParseDecimalText("1.1", '.'));
    EXPECT_THROW(calc::ExtendedFromDigits("", 0), std::invalid_argument);
    EXPECT_THROW(calc::ExtendedFromDigits("4.7", 0), std::invalid_argument);
}

TEST(ParseDecimalText, ReadingTheExponentStopsAt500) {
    // A fourth digit after 600 is left behind; 4999 stops only after its
    // fourth digit.
    EXPECT_NO_THROW(ParseDecimalText("1e-600", '.'));
    EXPECT_EQ(ParseDecimalText("1e-4999", '.'), Extended());
    EXPECT_THROW(ParseDecimalText("1e-6000", '.'), calc::CalcError);
}

TEST(ParseDecimalText, TheOneArgumentFormReadsTheProcessSeparator) {
    for (const char separator : {',', '.'}) {
        SeparatorGuard guard(separator);
        const std::string text = WithSeparator("4,7", separator);
        EXPECT_EQ(ParseDecimalText(text), ParseDecimalText(text, separator));
        EXPECT_THROW(ParseDecimalText(WithSeparator("4.7", separator)), calc::CalcError);
    }
}

#ifdef TL494_HAVE_ORACLE
// Texts built from the grammar's pieces, with a little noise, so that most
// are accepted and many sit at its edges: long digit runs, exponents near the
// stop at 500 and near the ends of the range, spaces and stray characters.
class RandomText {
public:
    explicit RandomText(std::uint64_t stream) : bits_(stream) {}

    std::string Next(char separator) {
        std::string text(Pick(4) == 0 ? Pick(3) : 0, ' ');
        text += Choose({"", "", "-", "+"});
        text += Digits(RunLength());
        if (Pick(3) != 0) {
            text += separator;
            text += Digits(RunLength());
        }
        if (Pick(2) == 0) {
            text += Choose({"e", "E"});
            text += Choose({"", "-", "+", "-"});
            text += Exponent();
        }
        text += std::string(Pick(6) == 0 ? Pick(3) : 0, ' ');
        if (Pick(25) == 0 && !text.empty()) {
            text[Pick(text.size())] = Choose({"x", ".", ",", "\t", "e", "-", " "})[0];
        }
        return text;
    }

private:
    std::size_t Pick(std::size_t n) { return static_cast<std::size_t>(bits_() % n); }
    const char* Choose(std::initializer_list<const char*> options) {
        return options.begin()[Pick(options.size())];
    }
    std::size_t RunLength() {
        const std::size_t kind = Pick(20);
        if (kind < 4) {
            return 0;
        }
        if (kind < 10) {
            return 1 + Pick(8);
        }
        if (kind < 14) {
            return 18 + Pick(4);  // around 10^18 to 10^20, where the integers end
        }
        if (kind < 19) {
            return Pick(40);
        }
        return Pick(6000);  // past the overflow of the accumulation
    }
    std::string Digits(std::size_t count) {
        std::string digits;
        const bool sparse = Pick(3) == 0;  // mostly zeros: exact values, ties
        for (std::size_t i = 0; i < count; ++i) {
            digits += static_cast<char>('0' + (sparse && Pick(8) != 0 ? 0 : Pick(10)));
        }
        return digits;
    }
    std::string Exponent() {
        switch (Pick(4)) {
            case 0:
                return std::to_string(Pick(40));
            case 1:
                return std::to_string(490 + Pick(20));  // the stop at 500
            case 2:
                return std::to_string(4900 + Pick(100));  // the ends of the range
            default:
                return std::to_string(Pick(700));
        }
    }

    std::mt19937_64 bits_;
};

TEST(ParseDecimalText, RandomTextsMatchTheModelBitForBit) {
    RandomText random(20090328);
    int accepted = 0;
    for (int i = 0; i < 20000; ++i) {
        const char separator = i % 2 == 0 ? ',' : '.';
        const std::string text = random.Next(separator);
        const auto expected = oracle::Parse(text, separator);
        try {
            const Extended value = ParseDecimalText(text, separator);
            ASSERT_TRUE(expected.has_value()) << "accepted " << Shown(text);
            ASSERT_EQ(value, *expected) << Shown(text);
            ++accepted;
        } catch (const calc::CalcError& error) {
            ASSERT_FALSE(expected.has_value()) << "rejected " << Shown(text);
            ASSERT_EQ(error.message(), InvalidNumberMessage(text));
        }
    }
    EXPECT_GT(accepted, 10000);  // the generator reaches the values, not only the errors
}
#endif

}  // namespace
