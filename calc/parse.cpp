// Text to number: the accepted grammar and its arithmetic are described in
// calc/calc.h.
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "calc/calc.h"
#include "calc/extended_constants.h"
#include "calc/powers_of_ten.h"

namespace calc {
namespace {

// Reading of the exponent stops once its value reaches this bound, which is
// past every exponent the extended range can use (about ±4951).
constexpr long long kExponentDigitsStop = 500;

// The digit a character stands for, or a value above 9.
unsigned DigitOf(char ch) { return static_cast<unsigned>(ch) - '0'; }

// The digits read so far as one number: value × 10 + digit for each, both
// operations rounded to Extended. While the value stays below 10^18 every step
// is exact, so it runs in plain integer arithmetic, which gives the same value
// faster.
class Accumulator {
public:
    // Reads a run of digits from `at`; returns where it ends.
    const char* AddRun(const char* at, const char* end) {
        for (; at != end && DigitOf(*at) <= 9; ++at) {
            const unsigned digit = DigitOf(*at);
            if (!extended_ && exact_ < kExactBelow) {
                exact_ = exact_ * 10 + digit;
            } else {
                AddInExtended(digit);
            }
        }
        return at;
    }

    Extended Value() const { return extended_ ? value_ : Extended::FromUnsigned(exact_); }

private:
    static constexpr std::uint64_t kExactBelow = 1'000'000'000'000'000'000ULL;  // 10^18

    void AddInExtended(unsigned digit) {
        if (!extended_) {
            value_ = Extended::FromUnsigned(exact_);
            extended_ = true;
        }
        if (value_.IsFinite()) {  // once beyond the range it stays there
            value_ = Add(Multiply(value_, detail::kTen), Extended::FromUnsigned(digit));
        }
    }

    std::uint64_t exact_ = 0;
    Extended value_;
    bool extended_ = false;
};

const char* SkipSpaces(const char* at, const char* end) {
    while (at != end && *at == ' ') {
        ++at;
    }
    return at;
}

}  // namespace

Extended ParseDecimalText(std::string_view text, char separator) {
    const char* end = text.data() + text.size();
    const char* at = SkipSpaces(text.data(), end);
    const bool negative = at != end && *at == '-';
    if (at != end && (*at == '-' || *at == '+')) {
        ++at;
    }

    Accumulator digits;
    const char* integerStart = at;
    at = digits.AddRun(at, end);
    bool numberSeen = at != integerStart;
    long long exponent = 0;
    if (at != end && *at == separator) {
        numberSeen = true;
        const char* fractionStart = ++at;
        at = digits.AddRun(at, end);
        exponent = -(at - fractionStart);
    }
    if (!numberSeen) {
        throw CalcError::InvalidNumber(text);
    }

    if (at != end && (*at == 'E' || *at == 'e')) {
        ++at;
        const bool negativeExponent = at != end && *at == '-';
        if (at != end && (*at == '-' || *at == '+')) {
            ++at;
        }
        long long n = 0;
        for (; n < kExponentDigitsStop && at != end && DigitOf(*at) <= 9; ++at) {
            n = n * 10 + DigitOf(*at);
        }
        exponent += negativeExponent ? -n : n;
    }

    if (SkipSpaces(at, end) != end) {
        throw CalcError::InvalidNumber(text);
    }

    const Extended value = detail::ScaleByPowerOfTen(digits.Value(), exponent);
    if (!value.IsFinite()) {
        throw CalcError::InvalidNumber(text);  // beyond the extended range
    }
    return negative ? -value : value;
}

Extended ExtendedFromDigits(std::string_view digits, long long exponent) {
    Accumulator value;
    const char* end = digits.data() + digits.size();
    if (digits.empty() || value.AddRun(digits.data(), end) != end) {
        throw std::invalid_argument("calc::ExtendedFromDigits: not a run of digits");
    }
    return detail::ScaleByPowerOfTen(value.Value(), exponent);
}

Extended ParseDecimalText(std::string_view text) {
    return ParseDecimalText(text, NumberFormatSettings::decimalSeparator());
}

}  // namespace calc
