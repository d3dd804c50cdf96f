// Exact decimals against GMP's rationals and MPFR's correctly rounded
// conversion, on reproducible random operands: the arithmetic and its order,
// the exact value of doubles, rounding to digits (ties to even), and the
// double nearest a quotient, subnormals and the top of the range included.
#include <gmp.h>
#include <mpfr.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "design/design.h"

namespace {

using design::Decimal;

// An exact rational, freed on scope exit.
class Rational {
public:
    // Sets the value to 0/1. The other constructors delegate here first, so the destructor's
    // mpq_clear meets an initialized number whichever constructor ran.
    Rational() { mpq_init(q_); }
    explicit Rational(const Decimal& d) : Rational() {
        mpz_t coefficient;
        mpz_init_set_str(coefficient, d.Digits().c_str(), 10);
        mpq_set_z(q_, coefficient);
        mpz_clear(coefficient);
        // Also leaves the fraction in lowest terms, which mpq_equal relies on: 22 with exponent -1
        // becomes 22/10, kept as 11/5.
        Scale(d.Exponent());
    }
    // mpq_set_d takes the double's binary value without rounding; the value must be finite.
    explicit Rational(double value) : Rational() { mpq_set_d(q_, value); }
    Rational(const Rational& other) : Rational() { mpq_set(q_, other.q_); }
    Rational& operator=(const Rational&) = delete;
    ~Rational() { mpq_clear(q_); }

    // × 10^exponent.
    void Scale(std::int64_t exponent) {
        mpz_t power;
        mpz_init(power);
        // The power is built from the magnitude alone, since mpz_ui_pow_ui takes an unsigned
        // exponent; the sign then picks multiplying or dividing.
        mpz_ui_pow_ui(power, 10, static_cast<unsigned long>(std::llabs(exponent)));
        mpq_t factor;
        mpq_init(factor);
        mpq_set_z(factor, power);
        if (exponent >= 0) {
            mpq_mul(q_, q_, factor);
        } else {
            mpq_div(q_, q_, factor);
        }
        mpq_clear(factor);
        mpz_clear(power);
    }

    // mpq_t is an array type, so it is handed out by reference and GMP's functions write straight
    // into this object.
    mpq_t& get() { return q_; }
    const mpq_t& get() const { return q_; }

private:
    mpq_t q_;
};

// Compares values, not representations: 10 with exponent 0 equals 1 with exponent 1, as both
// become the same fraction.
bool Equal(const Decimal& d, const Rational& r) { return mpq_equal(Rational(d).get(), r.get()); }

// Reproducible random decimals: up to 45 digits, the exponent from -30 to 30.
class Source {
public:
    // Leading zeros can occur, and so can digits that are all zero, so a caller that divides or
    // takes a logarithm must check IsZero first.
    Decimal Next() {
        const int length = std::uniform_int_distribution<int>(1, 45)(random_);
        std::string digits;
        for (int i = 0; i < length; ++i) {
            digits += static_cast<char>('0' + std::uniform_int_distribution<int>(0, 9)(random_));
        }
        return Decimal(digits, std::uniform_int_distribution<int>(-30, 30)(random_));
    }
    double NextDouble() {
        double value = 0;
        do {
            // Random bits with the sign cleared make every exponent equally likely, so subnormals
            // and huge values turn up as well as ordinary ones. Infinities and NaNs are drawn
            // again.
            value = std::bit_cast<double>(random_() & ~(std::uint64_t{1} << 63));
        } while (!std::isfinite(value));
        return value;
    }
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

private:
    // The fixed seed repeats the operands on every run with the same standard library. Each test
    // makes its own Source, so its operands don't depend on which tests ran before.
    std::mt19937_64 random_{20260611};
};

TEST(Decimal, ArithmeticAndOrderAreExact) {
    Source source;
    for (int i = 0; i < 20000; ++i) {
        Decimal a = source.Next();
        Decimal b = source.Next();
        // Independent draws would hardly ever be equal, so every tenth pair is made so, to
        // exercise equality and a difference of zero.
        if (i % 10 == 0) {
            b = a;  // equal values
        }
        const Rational qa(a);
        const Rational qb(b);
        Rational expected;
        mpq_add(expected.get(), qa.get(), qb.get());
        ASSERT_TRUE(Equal(a + b, expected)) << a.Digits() << "e" << a.Exponent();
        mpq_mul(expected.get(), qa.get(), qb.get());
        ASSERT_TRUE(Equal(a * b, expected));
        // Only the sign of mpq_cmp's result has a meaning, hence the comparisons with 0 below.
        const int order = mpq_cmp(qa.get(), qb.get());
        ASSERT_EQ(a <=> b, order <=> 0);
        ASSERT_EQ(a == b, order == 0);
        if (order >= 0) {
            mpq_sub(expected.get(), qa.get(), qb.get());
            ASSERT_TRUE(Equal(a - b, expected));
        } else {
            // A Decimal has no negative values: a difference below zero throws instead.
            EXPECT_THROW(a - b, std::domain_error);
        }
    }
}

TEST(Decimal, IsTheExactValueOfADouble) {
    Source source;
    for (int i = 0; i < 20000; ++i) {
        const double value = source.NextDouble();
        ASSERT_TRUE(Equal(Decimal::FromDouble(value), Rational(value))) << value;
    }
    // 0.1 is stored as an odd integer over 2^55, so its decimal expansion ends after exactly 55
    // places.
    EXPECT_EQ(Decimal::FromDouble(0.1).Digits(),
              "1000000000000000055511151231257827021181583404541015625");
    // The smallest subnormal is 2^-1074 = 5^1074 × 10^-1074, and a power of five has no trailing
    // zero to strip.
    EXPECT_EQ(Decimal::FromDouble(std::numeric_limits<double>::denorm_min()).Exponent(), -1074);
}

// `value` rounded to n significant digits by GMP, ties to even.
Rational RoundedByGmp(const Rational& value, int n) {
    // The power of ten of the first digit, then value × 10^(n − 1 − power)
    // in [10^(n − 1), 10^n), rounded to an integer.
    const double estimate = std::log10(mpq_get_d(value.get()));
    // The value must be above zero for its logarithm to exist. The result can be one too high: 45
    // nines in a row have a logarithm that rounds to 45, though their first digit stands at 10^44.
    auto power = static_cast<std::int64_t>(std::floor(estimate));
    Rational scaled(value);
    scaled.Scale(n - 1 - power);
    Rational low;
    mpq_set_ui(low.get(), 1, 1);
    low.Scale(n - 1);
    // Below 10^(n − 1) the estimate was one too high, so one more digit is brought in before
    // rounding.
    if (mpq_cmp(scaled.get(), low.get()) < 0) {
        scaled.Scale(1);
        --power;
    }
    mpz_t floor;
    mpz_t remainder;
    mpz_inits(floor, remainder, nullptr);
    mpz_fdiv_qr(floor, remainder, mpq_numref(scaled.get()), mpq_denref(scaled.get()));
    // Doubling the remainder compares the fraction with one half in integers. For 125 to two
    // digits, 25/2 gives floor 12 and remainder 1; 2 equals the denominator, a tie, and the even
    // 12 stays. For 135 the floor 13 is odd and becomes 14.
    mpz_mul_2exp(remainder, remainder, 1);
    const int half = mpz_cmp(remainder, mpq_denref(scaled.get()));
    if (half > 0 || (half == 0 && mpz_odd_p(floor))) {
        mpz_add_ui(floor, floor, 1);
    }
    Rational rounded;
    mpq_set_z(rounded.get(), floor);
    // A carry needs no special case: 0.995 to two digits is scaled to 99.5, rounds to 100, and
    // scales back to 1.
    rounded.Scale(power - (n - 1));
    mpz_clears(floor, remainder, nullptr);
    return rounded;
}

TEST(Decimal, RoundsToDigitsWithTiesToEven) {
    Source source;
    for (int i = 0; i < 20000; ++i) {
        const Decimal a = source.Next();
        // Zero has no first significant digit for RoundedByGmp to find.
        if (a.IsZero()) {
            continue;
        }
        const Decimal b = source.Next();
        const int digits = 1 + source.Below(18);
        ASSERT_TRUE(Equal(a.Rounded(digits), RoundedByGmp(Rational(a), digits)))
            << a.Digits() << "e" << a.Exponent() << " to " << digits;
        if (b.IsZero()) {
            continue;
        }
        Rational quotient;
        mpq_div(quotient.get(), Rational(a).get(), Rational(b).get());
        ASSERT_TRUE(
            Equal(design::Rounded(design::Ratio{a, b}, digits), RoundedByGmp(quotient, digits)))
            << a.Digits() << "e" << a.Exponent() << " / " << b.Digits() << "e" << b.Exponent();
    }
    // Ties, and carries into the next power of ten.
    EXPECT_EQ(Decimal("125", 0).Rounded(2), Decimal("12", 1));
    // RoundedAt below takes the power of ten to round at, not a count of digits: 5 is a tie
    // between 0 and 10 and goes to 0, while 5.1 is past it and goes to 10.
    EXPECT_EQ(Decimal("135", 0).Rounded(2), Decimal("14", 1));
    EXPECT_EQ(Decimal("995", -3).Rounded(2), Decimal("1", 0));
    EXPECT_EQ(Decimal("5", 0).RoundedAt(1), Decimal());
    EXPECT_EQ(Decimal("51", -1).RoundedAt(1), Decimal("1", 1));
    EXPECT_EQ(design::Rounded(design::Ratio{Decimal("1", 0), Decimal("8", 0)}, 2),
              Decimal("12", -2));
}

// The double nearest a rational, by MPFR: 53 bits, the double's exponent
// range, subnormalized.
double NearestByMpfr(const Rational& value) {
    // The exponent range is MPFR's global state, so it is saved here and put back before
    // returning.
    const mpfr_exp_t emin = mpfr_get_emin();
    const mpfr_exp_t emax = mpfr_get_emax();
    // MPFR's significands lie in [1/2, 1), so its exponents are one above the usual ones: the
    // smallest subnormal 2^-1074 is 1/2 × 2^-1073.
    mpfr_set_emin(-1073);
    mpfr_set_emax(1024);
    mpfr_t x;
    mpfr_init2(x, 53);
    const int ternary = mpfr_set_q(x, value.get(), MPFR_RNDN);
    // The ternary value tells which way the first rounding went, so that shortening to a
    // subnormal's fewer bits doesn't round twice.
    mpfr_subnormalize(x, ternary, MPFR_RNDN);
    const double nearest = mpfr_get_d(x, MPFR_RNDN);
    mpfr_clear(x);
    mpfr_set_emin(emin);
    mpfr_set_emax(emax);
    return nearest;
}

TEST(Decimal, ConvertsToTheNearestDouble) {
    Source source;
    const auto expectNearest = [](const Decimal& a, const Decimal& b) {
        Rational quotient;
        mpq_div(quotient.get(), Rational(a).get(), Rational(b).get());
        const double expected = NearestByMpfr(quotient);
        const double got = design::ToDouble(design::Ratio{a, b});
        // Comparing bits allows no tolerance and also tells 0.0 from -0.0.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(got), std::bit_cast<std::uint64_t>(expected))
            << a.Digits() << "e" << a.Exponent() << " / " << b.Digits() << "e" << b.Exponent();
    };
    for (int i = 0; i < 20000; ++i) {
        const Decimal a = source.Next();
        const Decimal b = source.Next();
        if (!b.IsZero()) {
            expectNearest(a, b);
        }
        // Values far up and down the range: a scaled by 10^±(280 to 330).
        expectNearest(a.Shifted((i % 2 == 0 ? 1 : -1) * (280 + source.Below(50))), Decimal("1", 0));
    }
    // Midpoints between neighbouring doubles, and just beside them: ties go
    // to the even significand.
    const Decimal half("5", -1);
    // Far smaller than half the gap between subnormals, about 2.5e-324, so it breaks a tie without
    // reaching another double, and subtracting it from a midpoint stays above zero.
    const Decimal nudge("1", -400);
    for (int i = 0; i < 2000; ++i) {
        const double low = source.NextDouble();
        const double high = std::nextafter(low, INFINITY);
        if (!std::isfinite(high)) {
            continue;
        }
        // Done in decimals because the midpoint needs one bit more than a double has.
        const Decimal midpoint = (Decimal::FromDouble(low) + Decimal::FromDouble(high)) * half;
        for (const Decimal& value : {midpoint, midpoint + nudge, midpoint - nudge}) {
            expectNearest(value, Decimal("1", 0));
        }
    }
    const Decimal max = Decimal::FromDouble(DBL_MAX);
    // DBL_MAX is 2^1024 − 2^971, so adding 2^970 gives the midpoint between it and 2^1024.
    // DBL_MAX's significand is odd, so the tie goes up; anything less stays at DBL_MAX.
    const Decimal aboveMax = max + Decimal::FromDouble(0x1p970);  // rounds to infinity
    EXPECT_EQ((aboveMax - nudge).ToDouble(), DBL_MAX);
    EXPECT_EQ(aboveMax.ToDouble(), INFINITY);
    EXPECT_EQ(Decimal("1", -400).ToDouble(), 0.0);
    EXPECT_EQ(Decimal("1", 400).ToDouble(), INFINITY);
}

}  // namespace
