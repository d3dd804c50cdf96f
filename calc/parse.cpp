// Text to number: the accepted grammar and its arithmetic are described in
// calc/calc.h.
#include <cstdint>
#include <string_view>

#include "calc/calc.h"
#include "calc/extended.h"
#include "calc/extended_constants.h"
#include "calc/powers_of_ten.h"

namespace calc {
namespace {

// Reading of the exponent stops once its value reaches this bound, which is
// past every exponent the extended range can use (about ±4951).
constexpr long long kExponentDigitsStop = 500;

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

class Cursor {
public:
    explicit Cursor(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ == text_.size(); }
    bool Take(char ch) {
        if (AtEnd() || text_[pos_] != ch) {
            return false;
        }
        ++pos_;
        return true;
    }
    bool TakeDigit(int& digit) {
        if (AtEnd() || !IsDigit(text_[pos_])) {
            return false;
        }
        digit = text_[pos_++] - '0';
        return true;
    }
    void SkipSpaces() {
        while (Take(' ')) {
        }
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// The digits read so far as one number: value × 10 + digit for each, both
// operations rounded to Extended. While the value stays below 10^18 every step
// is exact, so it runs in plain integer arithmetic, which gives the same value
// faster.
class Accumulator {
public:
    void Add(int digit) {
        if (!extended_) {
            if (exact_ < kExactBelow) {
                exact_ = exact_ * 10 + static_cast<std::uint64_t>(digit);
                return;
            }
            value_ = Extended::FromUnsigned(exact_);
            extended_ = true;
        }
        if (value_.IsFinite()) {  // once beyond the range it stays there
            value_ = calc::Add(Multiply(value_, detail::kTen),
                               Extended::FromUnsigned(static_cast<std::uint64_t>(digit)));
        }
    }

    // Reads a run of digits; returns how many there were.
    long long AddRun(Cursor& in) {
        long long count = 0;
        for (int digit = 0; in.TakeDigit(digit); ++count) {
            Add(digit);
        }
        return count;
    }

    Extended Value() const { return extended_ ? value_ : Extended::FromUnsigned(exact_); }

private:
    static constexpr std::uint64_t kExactBelow = 1'000'000'000'000'000'000ULL;  // 10^18

    std::uint64_t exact_ = 0;
    Extended value_;
    bool extended_ = false;
};

}  // namespace

Extended ParseDecimalText(std::string_view text, char separator) {
    Cursor in(text);
    in.SkipSpaces();
    const bool negative = in.Take('-');
    if (!negative) {
        in.Take('+');
    }

    Accumulator digits;
    const long long integerDigits = digits.AddRun(in);
    long long exponent = 0;
    bool sawSeparator = false;
    if (in.Take(separator)) {
        sawSeparator = true;
        exponent = -digits.AddRun(in);
    }
    if (integerDigits == 0 && !sawSeparator) {
        throw CalcError::InvalidNumber(text);
    }

    if (in.Take('E') || in.Take('e')) {
        const bool negativeExponent = in.Take('-');
        if (!negativeExponent) {
            in.Take('+');
        }
        long long n = 0;
        for (int digit = 0; n < kExponentDigitsStop && in.TakeDigit(digit);) {
            n = n * 10 + digit;
        }
        exponent += negativeExponent ? -n : n;
    }

    in.SkipSpaces();
    if (!in.AtEnd()) {
        throw CalcError::InvalidNumber(text);
    }

    const Extended value = detail::ScaleByPowerOfTen(digits.Value(), exponent);
    if (!value.IsFinite()) {
        throw CalcError::InvalidNumber(text);  // beyond the extended range
    }
    return negative ? -value : value;
}

Extended ParseDecimalText(std::string_view text) {
    return ParseDecimalText(text, NumberFormatSettings::decimalSeparator());
}

}  // namespace calc
