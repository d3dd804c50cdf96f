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

// rint(n / 10) with n / 10 first rounded to Extended, for 10^18 ≤ n < 2^64,
// in integers: the quotient q is below 2^61, so n / 10 keeps at least three
// bits of its fraction r / 10 when rounded to 64 bits, and no fraction but
// 5 / 10 then lands on one half. So the double rounding gives q, plus one when
// r > 5, or when r = 5 and q is odd (the tie goes to even).
std::uint64_t RoundedTenth(std::uint64_t n) {
    const std::uint64_t q = n / 10;
    const std::uint64_t r = n % 10;
    return q + ((r > 5 || (r == 5 && (q & 1) != 0)) ? 1 : 0);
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
        eighteen = RoundedTenth(eighteen);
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

// "00" to "99": digits are written two at a time.
constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes the `count` (even) last decimal digits of n < 10^count at `out`.
void WritePairs(std::uint32_t n, char* out, int count) {
    for (int i = count - 2; i >= 0; i -= 2) {
        std::memcpy(out + i, kDigitPairs + 2 * (n % 100), 2);
        n /= 100;
    }
}

// Writes the 15 digits of 10^14 ≤ n < 10^15 at `out`: 7 + 8 digits, each part
// in 32-bit arithmetic.
void WriteFifteenDigits(std::uint64_t n, char* out) {
    constexpr std::uint64_t kTenTo8 = 100'000'000;
    const auto high = static_cast<std::uint32_t>(n / kTenTo8);  // 7 digits
    const auto low = static_cast<std::uint32_t>(n % kTenTo8);   // 8 digits
    out[0] = static_cast<char>('0' + high / 1'000'000);
    WritePairs(high % 1'000'000, out + 1, 6);
    WritePairs(low, out + 7, 8);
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
    WriteFifteenDigits(decimal.digits, digits);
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
