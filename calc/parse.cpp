// Text to number: the accepted grammar and its arithmetic are described in
// calc/calc.h.
#include <cfenv>
#include <string_view>

#include "calc/calc.h"
#include "calc/extended.h"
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

// Accumulates a run of digits into `value`; returns how many were read.
long long AccumulateDigits(Cursor& in, long double& value) {
    long long count = 0;
    for (int digit = 0; in.TakeDigit(digit); ++count) {
        value = value * 10 + digit;
    }
    return count;
}

}  // namespace

long double ParseDecimalText(std::string_view text) {
    constexpr int kRejectingFlags = FE_INVALID | FE_OVERFLOW;
    detail::ClearFlags(kRejectingFlags);

    Cursor in(text);
    in.SkipSpaces();
    const bool negative = in.Take('-');
    if (!negative) {
        in.Take('+');
    }

    long double value = 0;
    const long long integerDigits = AccumulateDigits(in, value);
    long long exponent = 0;
    bool sawSeparator = false;
    if (in.Take(NumberFormatSettings::decimalSeparator())) {
        sawSeparator = true;
        exponent = -AccumulateDigits(in, value);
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

    value = detail::Materialize(detail::ScaleByPowerOfTen(value, exponent));
    if (negative) {
        value = -value;
    }
    if (std::fetestexcept(kRejectingFlags) != 0) {
        throw CalcError::InvalidNumber(text);
    }
    return value;
}

}  // namespace calc
