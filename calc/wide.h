// 128-bit unsigned helpers for the extended arithmetic: the full product of
// two 64-bit numbers and the division of a 128-bit number by a 64-bit one.
//
// Two implementations give the same results: portable::, from 32-bit halves,
// which every compiler builds; and int128::, where the compiler has unsigned
// __int128, which does the work. The calculation uses int128:: where there is
// one, unless TL494_PORTABLE_WIDE is defined, and portable:: elsewhere (MSVC,
// 32-bit targets). Both are built, and tested against each other, wherever
// the compiler has unsigned __int128.
#pragma once

#include <cstdint>

#if defined(__SIZEOF_INT128__)
#define TL494_HAVE_INT128 1
#endif
#if defined(TL494_HAVE_INT128) && !defined(TL494_PORTABLE_WIDE)
#define TL494_WIDE_INT128 1
#endif

namespace calc::detail {

struct U128 {
    std::uint64_t hi = 0;
    std::uint64_t lo = 0;
};

struct QuotientRemainder {
    std::uint64_t quotient;
    std::uint64_t remainder;
};

namespace portable {

inline U128 MultiplyWide(std::uint64_t a, std::uint64_t b) noexcept {
    constexpr std::uint64_t kLow = 0xFFFFFFFFu;
    const std::uint64_t a0 = a & kLow, a1 = a >> 32;
    const std::uint64_t b0 = b & kLow, b1 = b >> 32;
    const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    // The middle column: never overflows, each term being below 2^64 − 2^33 + 1.
    const std::uint64_t middle = (p00 >> 32) + (p01 & kLow) + (p10 & kLow);
    return {p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), (middle << 32) | (p00 & kLow)};
}

// (hi:lo) / d, for hi < d and d ≥ 2^63: long division in base 2^32 with two
// quotient digits, each estimated from the divisor's top digit and corrected
// at most twice (the divisor being normalized).
inline QuotientRemainder DivideWide(std::uint64_t hi, std::uint64_t lo, std::uint64_t d) noexcept {
    constexpr std::uint64_t kBase = std::uint64_t{1} << 32;
    const std::uint64_t d1 = d >> 32, d0 = d & (kBase - 1);
    const std::uint64_t n1 = lo >> 32, n0 = lo & (kBase - 1);

    // The digit of (hi:n1) / d; the partial remainder fits 64 bits.
    auto digit = [&](std::uint64_t top, std::uint64_t next) {
        std::uint64_t q = top / d1;
        std::uint64_t r = top - q * d1;
        while (q >= kBase || q * d0 > ((r << 32) | next)) {
            --q;
            r += d1;
            if (r >= kBase) {
                break;
            }
        }
        return q;
    };
    const std::uint64_t q1 = digit(hi, n1);
    const std::uint64_t partial = ((hi << 32) | n1) - q1 * d;  // modulo 2^64, exact
    const std::uint64_t q0 = digit(partial, n0);
    const std::uint64_t remainder = ((partial << 32) | n0) - q0 * d;
    return {(q1 << 32) | q0, remainder};
}

}  // namespace portable

#ifdef TL494_HAVE_INT128

__extension__ typedef unsigned __int128 Uint128;  // a GNU extension, said so for -pedantic

namespace int128 {

inline U128 MultiplyWide(std::uint64_t a, std::uint64_t b) noexcept {
    const auto product = static_cast<Uint128>(a) * b;
    return {static_cast<std::uint64_t>(product >> 64), static_cast<std::uint64_t>(product)};
}

// (hi:lo) / d, for hi < d (so that the quotient fits 64 bits) and d ≥ 2^63.
inline QuotientRemainder DivideWide(std::uint64_t hi, std::uint64_t lo, std::uint64_t d) noexcept {
    const auto dividend = (static_cast<Uint128>(hi) << 64) | lo;
    const auto quotient = static_cast<std::uint64_t>(dividend / d);
    return {quotient, lo - quotient * d};
}

}  // namespace int128

#endif

// The calculation's.
#ifdef TL494_WIDE_INT128
using int128::DivideWide;
using int128::MultiplyWide;
#else
using portable::DivideWide;
using portable::MultiplyWide;
#endif

}  // namespace calc::detail
