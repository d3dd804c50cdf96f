// Text to number: the accepted grammar and its arithmetic are described in
// calc/calc.h.
#include <cfenv>
#include <cstdint>
#include <string_view>

#include "calc/calc.h"
#include "calc/extended.h"
#include "calc/powers_of_ten.h"

namespace calc {
namespace {

// Reading of the exponent stops once its value reaches this bound, which is
// past every exponent the extended range can use (about ±4951).
constexpr long long kExponentDigitsStop = 500;

// The flags that reject a text: an overflow of the extended range, or an
// invalid operation.
constexpr int kRejectingFlags = FE_INVALID | FE_OVERFLOW;

// Digits read in integer arithmetic stay below 10^19, so scaling them by 10^e
// up to this e stays far below the extended maximum (about 1.19 × 10^4932) and
// cannot raise a rejecting flag; nor can any division by a power of ten.
constexpr long long kExponentSafeForExactDigits = 4900;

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

// The digits read so far as one number: value × 10 + digit for each, rounded
// to extended at each step. While the value stays below 10^18 every step is
// exact, so it runs in integer arithmetic, which gives the same value faster.
class Accumulator {
public:
    void Add(int digit) {
        if (!extended_) {
            if (exact_ < kExactBelow) {
                exact_ = exact_ * 10 + static_cast<std::uint64_t>(digit);
                return;
            }
            // From here on a step can overflow: start watching the flags.
            detail::ClearFlags(kRejectingFlags);
            value_ = static_cast<long double>(exact_);
            extended_ = true;
        }
        value_ = value_ * 10 + digit;
    }

    // Reads a run of digits; returns how many there were.
    long long AddRun(Cursor& in) {
        long long count = 0;
        for (int digit = 0; in.TakeDigit(digit); ++count) {
            Add(digit);
        }
        return count;
    }

    bool Extended() const { return extended_; }
    long double Value() const { return extended_ ? value_ : static_cast<long double>(exact_); }

private:
    static constexpr std::uint64_t kExactBelow = 1'000'000'000'000'000'000ULL;  // 10^18

    std::uint64_t exact_ = 0;
    long double value_ = 0;
    bool extended_ = false;
};

}  // namespace

long double ParseDecimalText(std::string_view text) {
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
    if (in.Take(NumberFormatSettings::decimalSeparator())) {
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

    // The flags are tested only where an overflow is possible; the usual short
    // text skips the test, which has to wait for the arithmetic to finish.
    const bool mayOverflow = digits.Extended() || exponent > kExponentSafeForExactDigits;
    if (mayOverflow && !digits.Extended()) {
        detail::ClearFlags(kRejectingFlags);
    }
    long double value = detail::Materialize(detail::ScaleByPowerOfTen(digits.Value(), exponent));
    if (mayOverflow && std::fetestexcept(kRejectingFlags) != 0) {
        throw CalcError::InvalidNumber(text);
    }
    return negative ? -value : value;
}

}  // namespace calc
