// Extended, the calculation's extended-precision value, and exactly the
// arithmetic the calculation needs on it, each operation giving the bits x87
// hardware gives with a 64-bit precision control and rounding to nearest
// (ties to even), computed in integer arithmetic.
//
// Nothing here fails: results beyond the extended range become infinities
// and results below it subnormals or zeros, as with masked exceptions, and a
// value beyond the double range rounds to an infinite double; callers decide
// from the values what is an error (calc/calc.h says what the calculation
// calls one). Invalid operations (∞ × 0, 0 / 0, ∞ / ∞, ∞ − ∞) give
// Extended::NaN(); a non-zero value divided by zero gives an infinity.
//
// The usual case, normal operands with a normal result, is inline here; the
// rest (zeros, subnormals, infinities, NaN, results beyond the normal range)
// is in calc/extended.cpp.
#pragma once

#include <bit>
#include <cassert>
#include <cstdint>

#include "calc/bit_cast.h"
#include "calc/wide.h"

namespace calc {

// A binary floating-point value in the x87 extended format: a sign, a 15-bit
// exponent field (bias 16383) and a 64-bit significand whose top bit is the
// explicit integer bit. Field 0 holds zero and the subnormals (value =
// significand × 2^−16445); field 0x7FFF holds the infinities (significand
// 2^63) and NaN.
//
// Equality compares encodings: +0 and −0 differ, a NaN equals itself.
class Extended {
public:
    static constexpr int kExponentBias = 16383;
    static constexpr std::uint16_t kSpecialField = 0x7FFF;
    static constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;

    constexpr Extended() noexcept = default;  // +0

    // The value with these fields. Encodings x87 calls unnormal (a non-zero
    // field without the integer bit) are read by their value.
    static constexpr Extended FromBits(bool negative, std::uint16_t exponentField,
                                       std::uint64_t significand) noexcept {
        Extended x;
        x.negative_ = negative;
        x.exponentField_ = exponentField;
        x.significand_ = significand;
        return x;
    }
    static constexpr Extended Infinity(bool negative) noexcept {
        return FromBits(negative, kSpecialField, kIntegerBit);
    }
    // The quiet NaN an invalid operation gives on x87 (the "indefinite").
    static constexpr Extended NaN() noexcept {
        return FromBits(true, kSpecialField, kIntegerBit | (kIntegerBit >> 1));
    }
    // Exact: every double and every 64-bit integer is an Extended.
    static inline Extended FromDouble(double value) noexcept;
    static inline Extended FromUnsigned(std::uint64_t value) noexcept;

    constexpr bool negative() const noexcept { return negative_; }
    constexpr std::uint16_t exponentField() const noexcept { return exponentField_; }
    constexpr std::uint64_t significand() const noexcept { return significand_; }

    constexpr bool IsFinite() const noexcept { return exponentField_ != kSpecialField; }
    constexpr bool IsInfinite() const noexcept {
        return exponentField_ == kSpecialField && significand_ == kIntegerBit;
    }
    constexpr bool IsNaN() const noexcept { return !IsFinite() && !IsInfinite(); }
    constexpr bool IsZero() const noexcept { return IsFinite() && significand_ == 0; }

    constexpr Extended operator-() const noexcept {
        return FromBits(!negative_, exponentField_, significand_);
    }
    constexpr Extended Abs() const noexcept {
        return FromBits(false, exponentField_, significand_);
    }

    friend constexpr bool operator==(const Extended&, const Extended&) noexcept = default;

private:
    std::uint64_t significand_ = 0;
    std::uint16_t exponentField_ = 0;
    bool negative_ = false;
};

Extended Add(Extended a, Extended b) noexcept;
Extended Multiply(Extended a, Extended b) noexcept;
Extended Divide(Extended a, Extended b) noexcept;

// The nearest integer, ties to even (what x87's FRNDINT gives when rounding
// to nearest).
inline Extended RoundToInteger(Extended value) noexcept;

// Whether the value is an integer from 0 to 2^64 − 1 (a zero of either sign
// included), such as RoundToInteger gives for a value from −0.5 to
// 2^64 − 0.5.
bool IsUnsignedInteger(Extended value) noexcept;

// The value of an Extended for which IsUnsignedInteger holds. Anything else
// is a fault of the caller, stopped by an assertion where assertions are
// compiled in (the Debug builds).
inline std::uint64_t ToUnsigned(Extended value) noexcept;

// floor(log2 |value|) of a finite, non-zero value (asserted likewise); for a
// normal value it is the exponent field less the bias.
int BinaryExponent(Extended value) noexcept;

// An Extended rounded to the nearest double, ties to even. Beyond the double
// range the result is an infinity of the value's sign, as IEEE arithmetic
// gives with overflow masked, and an infinity stays one; below the range it
// is a subnormal or zero of the same sign. A NaN gives a NaN.
inline double RoundToDouble(Extended value) noexcept;

namespace detail {

Extended FromDoubleInGeneral(double value) noexcept;
Extended MultiplyInGeneral(Extended a, Extended b) noexcept;
Extended DivideInGeneral(Extended a, Extended b) noexcept;
Extended RoundToIntegerInGeneral(Extended value) noexcept;
std::uint64_t ToUnsignedInGeneral(Extended value) noexcept;
double RoundToDoubleInGeneral(Extended value) noexcept;

constexpr int kLargestNormalField = Extended::kSpecialField - 1;

// A finite non-zero value with the integer bit: neither zero, subnormal,
// infinite nor NaN.
constexpr bool IsNormal(Extended x) noexcept {
    return static_cast<unsigned>(x.exponentField() - 1) < kLargestNormalField &&
           (x.significand() & Extended::kIntegerBit) != 0;
}

// Rounds hi, followed by the bits of lo (and a positive remainder below them
// when `sticky`), to nearest, ties to even; a carry out of hi moves the
// exponent `field` up. The result, when `field` stays in the normal range.
inline bool RoundNormal(bool negative, int field, std::uint64_t hi, std::uint64_t lo, bool sticky,
                        Extended& result) noexcept {
    if ((lo >> 63) != 0 && ((lo << 1) != 0 || sticky || (hi & 1) != 0)) {
        if (++hi == 0) {
            hi = Extended::kIntegerBit;
            ++field;
        }
    }
    if (field < 1 || field > kLargestNormalField) {
        return false;
    }
    result = Extended::FromBits(negative, static_cast<std::uint16_t>(field), hi);
    return true;
}

}  // namespace detail

inline Extended Multiply(Extended a, Extended b) noexcept {
    if (detail::IsNormal(a) && detail::IsNormal(b)) {
        // The product of two significands in [2^63, 2^64) lies in [2^126, 2^128).
        detail::U128 p = detail::MultiplyWide(a.significand(), b.significand());
        int field = a.exponentField() + b.exponentField() - Extended::kExponentBias + 1;
        if ((p.hi & Extended::kIntegerBit) == 0) {
            p.hi = (p.hi << 1) | (p.lo >> 63);
            p.lo <<= 1;
            --field;
        }
        Extended result;
        if (detail::RoundNormal(a.negative() != b.negative(), field, p.hi, p.lo, false, result)) {
            return result;
        }
    }
    return detail::MultiplyInGeneral(a, b);
}

inline Extended Divide(Extended a, Extended b) noexcept {
    if (detail::IsNormal(a) && detail::IsNormal(b)) {
        // The quotient of the significands lies in (1/2, 2): its first 64 or
        // 65 bits, and the remainder for the rest.
        const std::uint64_t x = a.significand();
        const std::uint64_t y = b.significand();
        const bool negative = a.negative() != b.negative();
        const int field = a.exponentField() - b.exponentField() + Extended::kExponentBias;
        Extended result;
        if (x >= y) {
            // 2^64 + q: its last bit is the round bit.
            const auto [q, r] = detail::DivideWide(x - y, 0, y);
            if (detail::RoundNormal(negative, field, Extended::kIntegerBit | (q >> 1), q << 63,
                                    r != 0, result)) {
                return result;
            }
        } else {
            // q has its top bit set; r / y is the fraction in [0, 1).
            const auto [q, r] = detail::DivideWide(x, 0, y);
            const bool half = r >= y - r;
            const bool below = half ? r != y - r : r != 0;
            if (detail::RoundNormal(negative, field - 1, q, half ? Extended::kIntegerBit : 0, below,
                                    result)) {
                return result;
            }
        }
    }
    return detail::DivideInGeneral(a, b);
}

inline Extended Extended::FromDouble(double value) noexcept {
    const auto bits = bit_cast<std::uint64_t>(value);
    const auto field = static_cast<int>((bits >> 52) & 0x7FF);
    if (field != 0 && field != 0x7FF) {
        // A normal double: its 53 bits at the top of the significand.
        return FromBits((bits >> 63) != 0, static_cast<std::uint16_t>(field - 1023 + kExponentBias),
                        kIntegerBit | (bits << 11));
    }
    return detail::FromDoubleInGeneral(value);
}

inline Extended RoundToInteger(Extended value) noexcept {
    // A normal value from 1 to 2^63: some of its bits are a fraction.
    const int exponent = value.exponentField() - Extended::kExponentBias;
    if (exponent >= 0 && exponent < 63 && detail::IsNormal(value)) {
        const int fraction = 63 - exponent;
        std::uint64_t integer = value.significand() >> fraction;
        const std::uint64_t dropped = value.significand() << (64 - fraction);
        constexpr std::uint64_t kHalf = Extended::kIntegerBit;
        if (dropped > kHalf || (dropped == kHalf && (integer & 1) != 0)) {
            ++integer;
        }
        const Extended magnitude = Extended::FromUnsigned(integer);
        return Extended::FromBits(value.negative(), magnitude.exponentField(),
                                  magnitude.significand());
    }
    return detail::RoundToIntegerInGeneral(value);
}

inline std::uint64_t ToUnsigned(Extended value) noexcept {
    assert(IsUnsignedInteger(value));
    const int exponent = value.exponentField() - Extended::kExponentBias;
    if (exponent >= 0 && exponent < 64 && detail::IsNormal(value)) {
        return value.significand() >> (63 - exponent);
    }
    return detail::ToUnsignedInGeneral(value);
}

inline Extended Extended::FromUnsigned(std::uint64_t value) noexcept {
    if (value == 0) {
        return Extended();
    }
    const int shift = std::countl_zero(value);
    return FromBits(false, static_cast<std::uint16_t>(63 - shift + kExponentBias), value << shift);
}

inline double RoundToDouble(Extended value) noexcept {
    // A normal Extended that becomes a normal double: 53 of its 64 bits stay.
    const int exponent = value.exponentField() - Extended::kExponentBias;
    if (exponent >= -1022 && exponent <= 1023 && detail::IsNormal(value)) {
        constexpr std::uint64_t kHidden = std::uint64_t{1} << 52;
        std::uint64_t kept = value.significand() >> 11;
        const std::uint64_t dropped = value.significand() & 0x7FF;
        int field = exponent + 1023;
        if (dropped > 0x400 || (dropped == 0x400 && (kept & 1) != 0)) {
            if (++kept == 2 * kHidden) {
                kept = kHidden;
                ++field;
            }
        }
        if (field <= 2046) {
            const std::uint64_t sign = value.negative() ? Extended::kIntegerBit : 0;
            return bit_cast<double>(sign | (static_cast<std::uint64_t>(field) << 52) |
                                    (kept - kHidden));
        }
    }
    return detail::RoundToDoubleInGeneral(value);
}

}  // namespace calc
