// The 128-bit helpers (calc/wide.h), every implementation the build has, in
// every build: the portable one from 32-bit halves, and the one on unsigned
// __int128 where the compiler has it. Each against a table of products and
// quotients worked out apart with exact integers; and, where the compiler has
// unsigned __int128, against its own 128-bit integers on random operands and
// at the edges of the long division in 32-bit halves.
#include <cstdint>
#include <ostream>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "calc/wide.h"

namespace {

using calc::detail::QuotientRemainder;
using calc::detail::U128;

// The operations under test are held as plain function pointers, so that one parameterised suite
// runs the same checks on each implementation. `noexcept` is part of the pointer types, so a
// function that may throw can't be listed. `divide` takes the high word, the low word and the
// divisor, in that order.
struct Implementation {
    const char* name;
    U128 (*multiply)(std::uint64_t, std::uint64_t) noexcept;
    QuotientRemainder (*divide)(std::uint64_t, std::uint64_t, std::uint64_t) noexcept;
};

// The portable entry is unconditional, so the suite has a parameter in each build. This macro
// decides which implementations are listed; whether the comparisons with the compiler's own
// integers are built hangs on `__SIZEOF_INT128__` instead.
const Implementation kImplementations[] = {
    {"portable", &calc::detail::portable::MultiplyWide, &calc::detail::portable::DivideWide},
#ifdef TL494_HAVE_INT128
    {"int128", &calc::detail::int128::MultiplyWide, &calc::detail::int128::DivideWide},
#endif
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// `Implementation`. Without it a failure would show the struct as raw bytes.
void PrintTo(const Implementation& implementation, std::ostream* out) {
    *out << implementation.name;
}

class WideArithmetic : public ::testing::TestWithParam<Implementation> {};

// The result becomes part of the test's name, so implementation names must be unique and free of
// spaces. Row names in the tables below only go into failure messages and may be phrases.
std::string ImplementationName(const ::testing::TestParamInfo<Implementation>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Implementations, WideArithmetic, ::testing::ValuesIn(kImplementations),
                         ImplementationName);

// `hi:lo` is the full 128-bit product of `a` and `b`. For the largest two, (2^64 − 1)^2 = 2^128 −
// 2^65 + 1, which gives `hi` = 2^64 − 2 and `lo` = 1.
struct Product {
    const char* name;
    std::uint64_t a, b;
    std::uint64_t hi, lo;
};
constexpr Product kProducts[] = {
    {"zero", 0x0000000000000000, 0xffffffffffffffff, 0x0000000000000000, 0x0000000000000000},
    {"one", 0x0000000000000001, 0xffffffffffffffff, 0x0000000000000000, 0xffffffffffffffff},
    {"the largest two", 0xffffffffffffffff, 0xffffffffffffffff, 0xfffffffffffffffe,
     0x0000000000000001},
    {"2^32 squared", 0x0000000100000000, 0x0000000100000000, 0x0000000000000001,
     0x0000000000000000},
    {"the largest 32-bit numbers", 0x00000000ffffffff, 0x00000000ffffffff, 0x0000000000000000,
     0xfffffffe00000001},
    {"2^63 doubled", 0x8000000000000000, 0x0000000000000002, 0x0000000000000001,
     0x0000000000000000},
    {"a carry out of the middle column", 0xffffffffffffffff, 0x0000000100000001, 0x0000000100000000,
     0xfffffffeffffffff},
    {"mixed digits", 0x0123456789abcdef, 0xfedcba9876543210, 0x0121fa00ad77d742,
     0x2236d88fe5618cf0},
    {"high halves only", 0xffffffff00000000, 0xffffffff00000000, 0xfffffffe00000001,
     0x0000000000000000},
};

// Divisions (hi:lo) / d with hi < d and d ≥ 2^63, among them some whose
// quotient digits, estimated from the divisor's top half, need one or two
// corrections.
struct Quotient {
    const char* name;
    std::uint64_t hi, lo, d;
    std::uint64_t quotient, remainder;
};
// Each row satisfies quotient × d + remainder = hi:lo with remainder < d. In "two corrections in
// each digit" the top half of `d` is 0x80000000, and 0x80000000fffffffe / 0x80000000 estimates the
// first digit as 0x100000001, two above the true 0xffffffff.
constexpr Quotient kQuotients[] = {
    {"zero by 2^63", 0x0000000000000000, 0x0000000000000000, 0x8000000000000000, 0x0000000000000000,
     0x0000000000000000},
    {"the largest quotient, by 2^63", 0x7fffffffffffffff, 0xffffffffffffffff, 0x8000000000000000,
     0xffffffffffffffff, 0x7fffffffffffffff},
    {"the largest dividend by the largest divisor", 0xfffffffffffffffe, 0xffffffffffffffff,
     0xffffffffffffffff, 0xffffffffffffffff, 0xfffffffffffffffe},
    {"two corrections in each digit", 0x80000000fffffffe, 0xffffffff00000000, 0x80000000ffffffff,
     0xffffffffffffffff, 0x7fffffffffffffff},
    {"two corrections in the high digit", 0x6a86b44eddba99bd, 0xfa9f54cba6b58b00,
     0x80000001ffffffff, 0xd50d689a673f9114, 0x012d9b3e0df51c14},
    {"two corrections in the low digit", 0x157caa13a8ee6334, 0x8c8eff6a5727c34c, 0x80000001ffffffff,
     0x2af95426a5f775ce, 0x6b9967f4fd1f391a},
    {"one above 2^63", 0x8000000000000000, 0x0000000000000000, 0x8000000000000001,
     0xfffffffffffffffe, 0x0000000000000002},
    {"mixed digits", 0x0123456789abcdef, 0xfedcba9876543210, 0xf000000000000001, 0x0136b06e70b74211,
     0x0da60a2a059cefff},
};

TEST_P(WideArithmetic, GivesTheProductsWorkedOutApart) {
    for (const Product& row : kProducts) {
        const U128 product = GetParam().multiply(row.a, row.b);
        EXPECT_EQ(product.hi, row.hi) << row.name;
        EXPECT_EQ(product.lo, row.lo) << row.name;
        // Swapping the factors exchanges the two cross products of the 32-bit halves, so a mistake
        // in only one of them shows up even where the row's own order hides it.
        const U128 swapped = GetParam().multiply(row.b, row.a);
        EXPECT_EQ(swapped.hi, row.hi) << row.name << ", the factors swapped";
        EXPECT_EQ(swapped.lo, row.lo) << row.name << ", the factors swapped";
    }
}

TEST_P(WideArithmetic, GivesTheQuotientsWorkedOutApart) {
    for (const Quotient& row : kQuotients) {
        // The binding goes by member position, not by name, so it relies on `QuotientRemainder`
        // declaring the quotient first.
        const auto [quotient, remainder] = GetParam().divide(row.hi, row.lo, row.d);
        EXPECT_EQ(quotient, row.quotient) << row.name;
        EXPECT_EQ(remainder, row.remainder) << row.name;
    }
}

#ifdef __SIZEOF_INT128__
// `__extension__` keeps pedantic builds from warning about the non-standard type.
__extension__ typedef unsigned __int128 Uint128;

constexpr int kTrials = 200000;

TEST_P(WideArithmetic, MatchesTheCompilersIntegers) {
    std::mt19937_64 bits(5);
    for (int i = 0; i < kTrials; ++i) {
        // Unshifted random words are nearly always large, so now and then an operand is shortened
        // by 0 to 63 bits. The periods 7 and 5 differ, so short operands meet long ones and, when
        // `i` is a multiple of 35, each other.
        const std::uint64_t a = bits() >> (i % 7 == 0 ? bits() % 64 : 0);
        const std::uint64_t b = bits() >> (i % 5 == 0 ? bits() % 64 : 0);
        // The cast has to come before the multiplication, which would otherwise wrap at 64 bits.
        const auto product = static_cast<Uint128>(a) * b;
        const U128 wide = GetParam().multiply(a, b);
        ASSERT_EQ(wide.hi, static_cast<std::uint64_t>(product >> 64));
        ASSERT_EQ(wide.lo, static_cast<std::uint64_t>(product));

        // Setting the top bit meets the division's precondition d ≥ 2^63.
        const std::uint64_t d = b | (std::uint64_t{1} << 63);
        // Both choices keep `hi` below `d`, so the quotient fits in 64 bits and the casts below
        // lose nothing. With `hi` = d − 1 the quotient is 2^64 − 1 or 2^64 − 2, the top of its
        // range.
        const std::uint64_t hi = i % 3 == 0 ? d - 1 : a % d;
        const auto dividend = (static_cast<Uint128>(hi) << 64) | a;
        const auto [quotient, remainder] = GetParam().divide(hi, a, d);
        ASSERT_EQ(quotient, static_cast<std::uint64_t>(dividend / d));
        ASSERT_EQ(remainder, static_cast<std::uint64_t>(dividend % d));
    }
}

// Divisors and dividends at the edges of the long division in 32-bit halves,
// where a quotient digit estimated from the top halves needs one or two
// corrections.
TEST_P(WideArithmetic, DivisionAtTheEdgesOfTheDigitEstimates) {
    std::mt19937_64 bits(6);
    const std::uint64_t halves[] = {0,          1,          2,          0x7FFFFFFF,
                                    0x80000000, 0x80000001, 0xFFFFFFFE, 0xFFFFFFFF};
    // Each top half has its highest bit set, so whatever low half joins it, `d` is at least 2^63.
    const std::uint64_t tops[] = {0x80000000, 0x80000001, 0xFFFFFFFE, 0xFFFFFFFF};
    for (const std::uint64_t d1 : tops) {
        for (const std::uint64_t d0 : halves) {
            const std::uint64_t d = (d1 << 32) | d0;
            // Distances of `hi` below `d`, each from 1 to d − 1, so that 0 < hi < d holds. They
            // give the two largest dividends' high words, one whose top half is one less than the
            // divisor's, one near half of `d`, and 1.
            const std::uint64_t offsets[] = {1, 2, std::uint64_t{1} << 32, d >> 1, d - 1};
            for (const std::uint64_t hiOffset : offsets) {
                for (int trial = 0; trial < 200; ++trial) {
                    const std::uint64_t hi = d - hiOffset;
                    const std::uint64_t lo = (halves[bits() % 8] << 32) | halves[bits() % 8];
                    // Even trials build the low word from edge halves, odd ones take a fully
                    // random word.
                    const std::uint64_t mixed = trial % 2 == 0 ? lo : bits();
                    const auto dividend = (static_cast<Uint128>(hi) << 64) | mixed;
                    const auto [quotient, remainder] = GetParam().divide(hi, mixed, d);
                    ASSERT_EQ(quotient, static_cast<std::uint64_t>(dividend / d)) << d << " " << hi;
                    ASSERT_EQ(remainder, static_cast<std::uint64_t>(dividend % d))
                        << d << " " << hi;
                }
            }
        }
    }
}
#endif

}  // namespace
