// Extended arithmetic in integers, for every case the inline forms in
// calc/extended.h leave here: each operation forms its exact result (or
// enough of it: the significand, a round bit and a sticky bit), then rounds
// once to nearest, ties to even, with the subnormals and the overflow of the
// x87 extended format.
#include "calc/extended.h"

#include <bit>
#include <cassert>
#include <cstdint>
#include <utility>

#include "calc/bit_cast.h"
#include "calc/wide.h"

namespace calc {
namespace {

constexpr std::uint64_t kIntegerBit = Extended::kIntegerBit;
constexpr int kBias = Extended::kExponentBias;
constexpr int kMinExponent = 1 - kBias;  // of the smallest normal value, 2^−16382
constexpr int kMaxExponent = kBias;      // of the largest finite value, just below 2^16384
constexpr std::uint64_t kInfiniteDouble = 0x7FF0000000000000;  // the bits of +∞ as a double

// A finite non-zero value as mantissa × 2^(exponent − 63), the mantissa
// normalized (top bit set); a subnormal value has an exponent below
// kMinExponent here.
struct Unpacked {
    bool negative;
    int exponent;
    std::uint64_t mantissa;
};

Unpacked Unpack(Extended x) {
    const int field = x.exponentField() == 0 ? 1 : x.exponentField();
    const int shift = std::countl_zero(x.significand());
    return {x.negative(), field - kBias - shift, x.significand() << shift};
}

Extended Zero(bool negative) { return Extended::FromBits(negative, 0, 0); }

// Shifts (hi:lo) right by `count` ≥ 1 places; the bits shifted out are or-ed
// into `sticky`.
void ShiftRightSticky(std::uint64_t& hi, std::uint64_t& lo, bool& sticky, int count) {
    if (count >= 128) {
        sticky = sticky || (hi | lo) != 0;
        hi = lo = 0;
    } else if (count >= 64) {
        sticky = sticky || lo != 0 || (count > 64 && (hi << (128 - count)) != 0);
        lo = count == 64 ? hi : hi >> (count - 64);
        hi = 0;
    } else {
        sticky = sticky || (lo << (64 - count)) != 0;
        lo = (lo >> count) | (hi << (64 - count));
        hi >>= count;
    }
}

// Whether a value whose integral part ends in `lastBit`, followed by the
// `roundBit` and anything non-zero below it (`below`), rounds up: to nearest,
// ties to even.
bool RoundsUp(bool lastBit, bool roundBit, bool below) { return roundBit && (below || lastBit); }

// Rounds (hi:lo, plus a positive fraction of lo's last place when `sticky`)
// × 2^(exponent − 127) to an Extended, hi's top bit being set.
Extended RoundAndPack(bool negative, int exponent, std::uint64_t hi, std::uint64_t lo,
                      bool sticky) {
    if (exponent < kMinExponent) {
        // A subnormal result: the significand loses the places below 2^−16445.
        ShiftRightSticky(hi, lo, sticky, kMinExponent - exponent);
        exponent = kMinExponent;
    }
    if (RoundsUp((hi & 1) != 0, (lo >> 63) != 0, (lo << 1) != 0 || sticky)) {
        if (++hi == 0) {
            hi = kIntegerBit;
            ++exponent;
        }
    }
    if (exponent > kMaxExponent) {
        return Extended::Infinity(negative);
    }
    // A subnormal that rounded up to 2^−16382 has gained its integer bit.
    const int field = (hi & kIntegerBit) != 0 ? exponent + kBias : 0;
    return Extended::FromBits(negative, static_cast<std::uint16_t>(field), hi);
}

}  // namespace

Extended detail::FromDoubleInGeneral(double value) noexcept {
    const auto bits = bit_cast<std::uint64_t>(value);
    const bool negative = (bits >> 63) != 0;
    const int field = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (field == 0x7FF) {
        // An infinity, or a NaN keeping its payload, made quiet.
        return fraction == 0
                   ? Extended::Infinity(negative)
                   : Extended::FromBits(negative, Extended::kSpecialField,
                                        kIntegerBit | (kIntegerBit >> 1) | (fraction << 11));
    }
    if (field == 0 && fraction == 0) {
        return Zero(negative);
    }
    // value = mantissa × 2^(exponent − 52); every double is normal as an Extended.
    const std::uint64_t mantissa = field == 0 ? fraction : fraction | (std::uint64_t{1} << 52);
    const int exponent = (field == 0 ? 1 : field) - 1023;
    const int shift = std::countl_zero(mantissa);
    return Extended::FromBits(negative, static_cast<std::uint16_t>(exponent + 11 - shift + kBias),
                              mantissa << shift);
}

Extended Add(Extended a, Extended b) noexcept {
    if (!a.IsFinite() || !b.IsFinite()) {
        if (a.IsNaN() || b.IsNaN() || (a.IsInfinite() && b.IsInfinite() && a != b)) {
            return Extended::NaN();
        }
        return a.IsInfinite() ? a : b;
    }
    if (a.IsZero() || b.IsZero()) {
        if (a.IsZero() && b.IsZero()) {
            return Zero(a.negative() && b.negative());
        }
        return a.IsZero() ? b : a;
    }

    Unpacked x = Unpack(a);
    Unpacked y = Unpack(b);
    if (x.exponent < y.exponent || (x.exponent == y.exponent && x.mantissa < y.mantissa)) {
        std::swap(x, y);
    }
    // |x| ≥ |y|: y is aligned to x's places in 128 bits, the rest kept as sticky.
    std::uint64_t yhi = y.mantissa;
    std::uint64_t ylo = 0;
    bool sticky = false;
    if (x.exponent > y.exponent) {
        ShiftRightSticky(yhi, ylo, sticky, x.exponent - y.exponent);
    }

    if (x.negative == y.negative) {
        std::uint64_t hi = x.mantissa + yhi;
        std::uint64_t lo = ylo;
        int exponent = x.exponent;
        if (hi < x.mantissa) {  // a carry out of the top place
            sticky = sticky || (lo & 1) != 0;
            lo = (lo >> 1) | (hi << 63);
            hi = (hi >> 1) | kIntegerBit;
            ++exponent;
        }
        return RoundAndPack(x.negative, exponent, hi, lo, sticky);
    }

    // x − y. When y lost places, its true value lies a fraction above
    // (yhi:ylo): subtract one more unit and keep a positive fraction (sticky).
    std::uint64_t lo = 0 - ylo;
    std::uint64_t hi = x.mantissa - yhi - (ylo != 0 ? 1 : 0);
    if (sticky) {
        hi -= lo == 0 ? 1 : 0;
        --lo;
    }
    if (hi == 0 && lo == 0 && !sticky) {
        return Extended();  // exact cancellation gives +0 when rounding to nearest
    }
    // Normalize. Places were lost only when y was more than 64 places below x,
    // and then the difference needs at most one shift: the fraction stays
    // below the round bit.
    const int shift = hi != 0 ? std::countl_zero(hi) : 64 + std::countl_zero(lo);
    if (shift >= 64) {
        hi = lo << (shift - 64);
        lo = 0;
    } else if (shift > 0) {
        hi = (hi << shift) | (lo >> (64 - shift));
        lo <<= shift;
    }
    return RoundAndPack(x.negative, x.exponent - shift, hi, lo, sticky);
}

Extended detail::MultiplyInGeneral(Extended a, Extended b) noexcept {
    const bool negative = a.negative() != b.negative();
    if (!a.IsFinite() || !b.IsFinite()) {
        if (a.IsNaN() || b.IsNaN() || a.IsZero() || b.IsZero()) {
            return Extended::NaN();
        }
        return Extended::Infinity(negative);
    }
    if (a.IsZero() || b.IsZero()) {
        return Zero(negative);
    }
    const Unpacked x = Unpack(a);
    const Unpacked y = Unpack(b);
    // The product of two mantissas in [2^63, 2^64) lies in [2^126, 2^128).
    detail::U128 p = detail::MultiplyWide(x.mantissa, y.mantissa);
    int exponent = x.exponent + y.exponent + 1;
    if ((p.hi & kIntegerBit) == 0) {
        p.hi = (p.hi << 1) | (p.lo >> 63);
        p.lo <<= 1;
        --exponent;
    }
    return RoundAndPack(negative, exponent, p.hi, p.lo, false);
}

Extended detail::DivideInGeneral(Extended a, Extended b) noexcept {
    const bool negative = a.negative() != b.negative();
    if (!a.IsFinite() || !b.IsFinite()) {
        if (a.IsNaN() || b.IsNaN() || (a.IsInfinite() && b.IsInfinite())) {
            return Extended::NaN();
        }
        return a.IsInfinite() ? Extended::Infinity(negative) : Zero(negative);
    }
    if (b.IsZero()) {
        return a.IsZero() ? Extended::NaN() : Extended::Infinity(negative);
    }
    if (a.IsZero()) {
        return Zero(negative);
    }
    const Unpacked x = Unpack(a);
    const Unpacked y = Unpack(b);
    // x.mantissa / y.mantissa lies in (1/2, 2): its first 64 or 65 bits, and
    // the remainder for the rest.
    const bool atLeastOne = x.mantissa >= y.mantissa;
    const auto [q, r] =
        detail::DivideWide(atLeastOne ? x.mantissa - y.mantissa : x.mantissa, 0, y.mantissa);
    if (atLeastOne) {
        // 2^64 + q: its last bit is the round bit.
        return RoundAndPack(negative, x.exponent - y.exponent, kIntegerBit | (q >> 1), q << 63,
                            r != 0);
    }
    // q has its top bit set; r / y.mantissa is the fraction in [0, 1).
    const bool half = r >= y.mantissa - r;
    const bool below = half ? r != y.mantissa - r : r != 0;
    return RoundAndPack(negative, x.exponent - y.exponent - 1, q, half ? kIntegerBit : 0, below);
}

Extended detail::RoundToIntegerInGeneral(Extended value) noexcept {
    if (!value.IsFinite() || value.IsZero()) {
        return value;
    }
    const Unpacked x = Unpack(value);
    if (x.exponent >= 63) {
        return value;  // no places below the units
    }
    std::uint64_t integer = 0;
    bool roundBit = false;
    bool below = false;
    if (x.exponent == -1) {
        roundBit = true;  // a value in [1/2, 1)
        below = (x.mantissa << 1) != 0;
    } else if (x.exponent >= 0) {
        const int fraction = 63 - x.exponent;  // 1 to 63 places
        integer = x.mantissa >> fraction;
        roundBit = ((x.mantissa >> (fraction - 1)) & 1) != 0;
        below = (x.mantissa & ((std::uint64_t{1} << (fraction - 1)) - 1)) != 0;
    }
    if (RoundsUp((integer & 1) != 0, roundBit, below)) {
        ++integer;
    }
    const Extended magnitude = Extended::FromUnsigned(integer);
    return Extended::FromBits(x.negative, magnitude.exponentField(), magnitude.significand());
}

bool IsUnsignedInteger(Extended value) noexcept {
    if (!value.IsFinite() || value.IsZero()) {
        return value.IsZero();
    }
    const Unpacked x = Unpack(value);
    // 1 ≤ value < 2^64, with no bits below the units.
    return !x.negative && x.exponent >= 0 && x.exponent < 64 &&
           (x.exponent == 63 || (x.mantissa << (x.exponent + 1)) == 0);
}

std::uint64_t detail::ToUnsignedInGeneral(Extended value) noexcept {
    if (value.IsZero()) {
        return 0;
    }
    const Unpacked x = Unpack(value);
    return x.mantissa >> (63 - x.exponent);
}

int BinaryExponent(Extended value) noexcept {
    assert(value.IsFinite() && !value.IsZero());
    return Unpack(value).exponent;
}

double detail::RoundToDoubleInGeneral(Extended value) noexcept {
    const std::uint64_t sign = value.negative() ? kIntegerBit : 0;
    if (value.IsNaN()) {
        return bit_cast<double>(sign | 0x7FF8000000000000u | (value.significand() << 2 >> 13));
    }
    if (value.IsInfinite()) {
        return bit_cast<double>(sign | kInfiniteDouble);
    }
    if (value.IsZero()) {
        return bit_cast<double>(sign);
    }
    constexpr int kMinDoubleExponent = -1022;
    constexpr int kMaxDoubleExponent = 1023;
    constexpr std::uint64_t kHidden = std::uint64_t{1} << 52;
    const Unpacked x = Unpack(value);

    // 53 significant bits, fewer for a subnormal double; `places` is how many
    // bits of the 64-bit mantissa fall below the last one kept.
    int exponent = x.exponent;
    const int places = exponent >= kMinDoubleExponent ? 11 : 11 + (kMinDoubleExponent - exponent);
    std::uint64_t kept = 0;
    bool roundBit = false;
    bool below = false;
    if (places < 64) {
        kept = x.mantissa >> places;
        roundBit = ((x.mantissa >> (places - 1)) & 1) != 0;
        below = (x.mantissa & ((std::uint64_t{1} << (places - 1)) - 1)) != 0;
    } else if (places == 64) {
        roundBit = true;
        below = (x.mantissa << 1) != 0;
    } else {
        below = true;  // less than half the smallest subnormal
    }
    if (RoundsUp((kept & 1) != 0, roundBit, below)) {
        ++kept;
    }
    if (exponent < kMinDoubleExponent) {
        // A subnormal double; one that rounded up to 2^−1022 reads as the
        // smallest normal, its bit 52 landing in the exponent field.
        return bit_cast<double>(sign | kept);
    }
    if (kept == 2 * kHidden) {
        kept = kHidden;
        ++exponent;
    }
    if (exponent > kMaxDoubleExponent) {
        return bit_cast<double>(sign | kInfiniteDouble);
    }
    const auto field = static_cast<std::uint64_t>(exponent + 1023);
    return bit_cast<double>(sign | (field << 52) | (kept - kHidden));
}

}  // namespace calc
