// Number to text: the general 15-digit format described in calc/calc.h.
#include <cstdint>
#include <cstring>
#include <string>

#include "calc/calc.h"
#include "calc/extended.h"
#include "calc/extended_constants.h"
#include "calc/powers_of_ten.h"

namespace calc {
namespace {

constexpr int kIntermediateDigits = 18;
constexpr int kShownDigits = 15;
constexpr std::uint64_t kTenTo18 = 1'000'000'000'000'000'000ULL;
constexpr std::uint64_t kTenTo17 = kTenTo18 / 10;
constexpr std::uint64_t kTenTo15 = 1'000'000'000'000'000ULL;
constexpr std::uint64_t kTenTo14 = kTenTo15 / 10;
// Digits 16 to 18 of the intermediate, and the point from which they round up.
constexpr std::uint64_t kDroppedScale = 1000;
constexpr std::uint64_t kRoundUpFrom = 500;

// Fixed notation is used for 0.d1…dn × 10^E with E in this range.
constexpr int kFixedMinE = -3;
constexpr int kFixedMaxE = 15;

// 19728 / 65536 approximates log10 2 from below; the estimate of E is exact
// or off by one, and the scaling below corrects it. (>> on a negative int
// keeps the sign, as C++20 defines it.)
int EstimateDecimalExponent(int binaryExponent) { return ((binaryExponent * 19728) >> 16) + 1; }

// The magnitude scaled to 18 digits before the point, rounded to an integer
// (ties to even). The estimate keeps it below 10^19 < 2^64.
std::uint64_t EighteenDigits(Extended magnitude, int e) {
    return ToUnsigned(
        RoundToInteger(detail::ScaleByPowerOfTen(magnitude, kIntermediateDigits - e)));
}

struct Decimal {
    std::uint64_t digits;  // d1…d15 as an integer, 10^14 ≤ digits < 10^15
    int exponent;          // E in 0.d1…d15 × 10^E
};

// |value| (finite, non-zero) as 15 rounded digits and E.
Decimal ToDecimal(Extended value) {
    const Extended magnitude = value.Abs();
    int e = EstimateDecimalExponent(BinaryExponent(magnitude));
    std::uint64_t eighteen = EighteenDigits(magnitude, e);
    if (eighteen >= kTenTo18) {
        eighteen = ToUnsigned(
            RoundToInteger(Divide(Extended::FromUnsigned(eighteen), detail::kTen)));
        ++e;
    } else if (eighteen < kTenTo17) {
        // The estimate was one too high (a few values just above a power of
        // two just below a power of ten); scale again with one digit more.
        --e;
        eighteen = EighteenDigits(magnitude, e);
    }
    std::uint64_t digits = eighteen / kDroppedScale;
    if (eighteen % kDroppedScale >= kRoundUpFrom) {
        ++digits;
        if (digits == kTenTo15) {
            digits = kTenTo14;
            ++e;
        }
    }
    return {digits, e};
}

// Writes the decimal digits of n (no leading zeros) at `out`; returns the end.
char* WriteUnsigned(char* out, unsigned n) {
    char reversed[10];
    int len = 0;
    do {
        reversed[len++] = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n != 0);
    while (len > 0) {
        *out++ = reversed[--len];
    }
    return out;
}

std::string FormatNonFinite(Extended value) {
    if (value.IsNaN()) {
        return "NAN";
    }
    return value.negative() ? "-INF" : "INF";
}

}  // namespace

std::string FormatGeneral15(double number, char separator) {
    const Extended value = Extended::FromDouble(number);
    if (value.IsZero()) {
        return "0";
    }
    if (!value.IsFinite()) {
        return FormatNonFinite(value);
    }
    const Decimal decimal = ToDecimal(value);

    // The 15 digits, then n of them once trailing zeros are dropped.
    char digits[kShownDigits];
    std::uint64_t rest = decimal.digits;
    for (int i = kShownDigits - 1; i >= 0; --i) {
        digits[i] = static_cast<char>('0' + rest % 10);
        rest /= 10;
    }
    int n = kShownDigits;
    while (digits[n - 1] == '0') {
        --n;
    }

    const int e = decimal.exponent;
    // Longest text: "-0," + 3 zeros + 15 digits, or "-d,"+14 digits+"E-"+3 digits.
    char buffer[32];
    char* out = buffer;
    if (value.negative()) {
        *out++ = '-';
    }
    if (e >= kFixedMinE && e <= kFixedMaxE) {
        if (e <= 0) {
            *out++ = '0';
            *out++ = separator;
            std::memset(out, '0', static_cast<std::size_t>(-e));
            out += -e;
            std::memcpy(out, digits, static_cast<std::size_t>(n));
            out += n;
        } else {
            const int whole = e < n ? e : n;
            std::memcpy(out, digits, static_cast<std::size_t>(whole));
            out += whole;
            if (e > n) {
                std::memset(out, '0', static_cast<std::size_t>(e - n));
                out += e - n;
            } else if (e < n) {
                *out++ = separator;
                std::memcpy(out, digits + e, static_cast<std::size_t>(n - e));
                out += n - e;
            }
        }
    } else {
        *out++ = digits[0];
        if (n > 1) {
            *out++ = separator;
            std::memcpy(out, digits + 1, static_cast<std::size_t>(n - 1));
            out += n - 1;
        }
        *out++ = 'E';
        const int shown = e - 1;
        if (shown < 0) {
            *out++ = '-';
        }
        out = WriteUnsigned(out, static_cast<unsigned>(shown < 0 ? -shown : shown));
    }
    return std::string(buffer, out);
}

std::string FormatGeneral15(double value) {
    return FormatGeneral15(value, NumberFormatSettings::decimalSeparator());
}

}  // namespace calc
