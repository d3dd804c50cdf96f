/*
 * Computes reference results with MPFR by loading extended values into 64-bit numbers, running one
 * operation, rounding to the subnormal places and converting back. Parse and Format are built from
 * these steps: Parse accumulates digits and scales them by a power of ten, while Format scales a
 * value to an 18-digit integer and shortens it to 15 digits. MPFR's exponent range is state shared
 * by all of this, so it must be set before numbers are loaded or rounded.
 */
#include "oracle.h"

#include <mpfr.h>

#include <cstdint>
#include <map>
#include <string>

namespace oracle {
namespace {

using calc::Extended;

constexpr mpfr_prec_t kPrecision = 64;
// MPFR writes x = m × 2^e with 1/2 ≤ m < 1: the smallest subnormal extended,
// 2^−16445, has e = −16444, and every finite extended has e ≤ 16384.
constexpr mpfr_exp_t kMinExponent = -16444;
constexpr mpfr_exp_t kMaxExponent = 16384;
constexpr int kBias = Extended::kExponentBias;

// An MPFR number of the extended format. Every operation below sets the
// extended exponent range first: MPFR keeps the range per thread, and the
// model must not depend on who set it last.
class Number {
public:
    // A new MPFR number holds NaN until something is stored in it. The default precision of 64
    // bits holds an extended value exactly.
    explicit Number(mpfr_prec_t precision = kPrecision) { mpfr_init2(value_, precision); }
    explicit Number(Extended x) : Number() { Set(x); }
    ~Number() { mpfr_clear(value_); }
    // The number owns memory that MPFR allocates. A member-wise copy would share it, and both
    // destructors would free it.
    Number(const Number&) = delete;
    Number& operator=(const Number&) = delete;

    mpfr_ptr get() { return value_; }

    void Set(Extended x) {
        const int sign = x.negative() ? -1 : 1;
        if (x.IsNaN()) {
            mpfr_set_nan(value_);
        } else if (x.IsInfinite()) {
            mpfr_set_inf(value_, sign);
        } else if (x.IsZero()) {
            mpfr_set_zero(value_, sign);
        } else {
            // significand × 2^(field − bias − 63), field 0 read as 1.
            const int field = x.exponentField() == 0 ? 1 : x.exponentField();
            // The significand has at most 64 bits, so the conversion is exact. For 1.0 the
            // significand is 2^63 and the field equals the bias, giving 2^63 × 2^−63. The sign is
            // applied afterwards because the significand is unsigned.
            mpfr_set_uj_2exp(value_, x.significand(), field - kBias - 63, MPFR_RNDN);
            if (x.negative()) {
                mpfr_neg(value_, value_, MPFR_RNDN);
            }
        }
    }

    // NaN, infinity and zero are dealt with first because MPFR defines no exponent for them. The
    // sign of a NaN is not carried over.
    Extended ToExtended() {
        const bool negative = mpfr_signbit(value_) != 0;
        if (mpfr_nan_p(value_)) {
            return Extended::NaN();
        }
        if (mpfr_inf_p(value_)) {
            return Extended::Infinity(negative);
        }
        if (mpfr_zero_p(value_)) {
            return Extended::FromBits(negative, 0, 0);
        }
        const long binaryExponent = mpfr_get_exp(value_) - 1;  // floor(log2 |x|)
        // Below 2^(1 − bias) the format has no smaller exponent, so the field stays 0 and the
        // significand loses leading bits instead.
        const long field = binaryExponent < 1 - kBias ? 0 : binaryExponent + kBias;
        // The significand is |x| / 2^(field − bias − 63), field 0 read as 1.
        Number significand;
        mpfr_abs(significand.get(), value_, MPFR_RNDN);
        // For a normal value the shift yields an integer from 2^63 up to, but not including, 2^64;
        // a subnormal gives a smaller one. The value must already be subnormalized, or the
        // conversion to an integer below would round a second time.
        mpfr_mul_2si(significand.get(), significand.get(), 63 - ((field == 0 ? 1 : field) - kBias),
                     MPFR_RNDN);
        return Extended::FromBits(negative, static_cast<std::uint16_t>(field),
                                  mpfr_get_uj(significand.get(), MPFR_RNDN));
    }

private:
    mpfr_t value_;
};

void UseExtendedRange() {
    mpfr_set_emin(kMinExponent);
    mpfr_set_emax(kMaxExponent);
}

// Rounds an operation's exact result, already rounded to 64 bits with
// `ternary`, to the subnormal places the extended format has.
void Subnormalize(Number& result, int ternary) {
    // The ternary value tells whether the first rounding went up, down or was exact. MPFR needs it
    // to settle apparent ties correctly, as if the exact result had been rounded once. It also
    // reads the minimum exponent in force, so the extended range must be set by then.
    mpfr_subnormalize(result.get(), ternary, MPFR_RNDN);
}

// The operation is an MPFR function that writes its first argument and returns the ternary value.
// The range is set before the operands are loaded so that they fall within it.
template <typename Operation>
Extended Binary(Extended a, Extended b, Operation operation) {
    UseExtendedRange();
    Number x(a), y(b), result;
    Subnormalize(result, operation(result.get(), x.get(), y.get(), MPFR_RNDN));
    return result.ToExtended();
}

}  // namespace

Extended Add(Extended a, Extended b) { return Binary(a, b, mpfr_add); }
Extended Multiply(Extended a, Extended b) { return Binary(a, b, mpfr_mul); }
Extended Divide(Extended a, Extended b) { return Binary(a, b, mpfr_div); }

Extended RoundToInteger(Extended value) {
    UseExtendedRange();
    Number x(value), result;
    mpfr_rint(result.get(), x.get(), MPFR_RNDN);  // ties to even
    return result.ToExtended();
}

double RoundToDouble(Extended value) {
    UseExtendedRange();
    Number x(value);
    // Rounds straight to the places a double has at this size, subnormals included, so there is
    // one rounding.
    return mpfr_get_d(x.get(), MPFR_RNDN);
}

Extended Nearest(std::string_view decimal) {
    UseExtendedRange();
    Number result;
    // MPFR expects a terminated string, which a string_view does not guarantee.
    const std::string text(decimal);
    Subnormalize(result, mpfr_strtofr(result.get(), text.c_str(), nullptr, 10, MPFR_RNDN));
    return result.ToExtended();
}

namespace {

// Powers up to 10^27 are exact in 64 bits, since 5^27 is below 2^64; larger ones are rounded once
// from the decimal text. Building them by repeated multiplication would gather rounding errors.
Extended PowerOfTen(int k) {
    static std::map<int, Extended> known;
    if (const auto found = known.find(k); found != known.end()) {
        return found->second;
    }
    return known[k] = Nearest("1e" + std::to_string(k));
}

}  // namespace

// A negative exponent divides by a positive power instead of multiplying by a rounded 10^−k. The
// order of the factors matters, as each step rounds. An exponent of 600 is applied as 24, then 64,
// then 512.
Extended ScaleByPowerOfTen(Extended value, long long exponent) {
    const bool up = exponent >= 0;
    const unsigned long long e = up ? exponent : -exponent;
    auto step = [&](unsigned long long power) {
        if (power != 0) {
            value = up ? oracle::Multiply(value, PowerOfTen(static_cast<int>(power)))
                       : oracle::Divide(value, PowerOfTen(static_cast<int>(power)));
        }
    };
    step(e % 32);
    step(32 * ((e / 32) % 16));
    // 10^4608 is the last multiple of 512 inside the range.
    unsigned long long fiveTwelves = e / 512;
    // For an exponent of 5201 the steps are 17 and 64, then 5120 split into 4608 and 512. As a
    // single factor, 10^5120 would be infinite.
    for (; fiveTwelves > 9; fiveTwelves -= 9) {
        step(4608);
    }
    step(512 * fiveTwelves);
    return value;
}

std::optional<Extended> Parse(std::string_view text, char separator) {
    std::size_t at = 0;
    auto next = [&] { return at < text.size() ? text[at] : '\0'; };
    auto isDigit = [&] { return at < text.size() && text[at] >= '0' && text[at] <= '9'; };
    while (next() == ' ') {
        ++at;
    }
    const bool negative = next() == '-';
    if (negative || next() == '+') {
        ++at;
    }
    // Collects integer and fraction digits alike; each fraction digit lowers the exponent by one.
    // 4,7e-3 becomes the digits 47 with exponent −1 − 3 = −4.
    std::string digits;
    while (isDigit()) {
        digits += text[at++];
    }
    long long exponent = 0;
    bool separatorSeen = false;
    if (at < text.size() && text[at] == separator) {
        separatorSeen = true;
        ++at;
        for (; isDigit(); ++at) {
            digits += text[at];
            --exponent;
        }
    }
    // A separator without digits is accepted and reads as zero, because the accumulation below
    // then has nothing to add.
    if (digits.empty() && !separatorSeen) {
        return std::nullopt;
    }
    if (next() == 'e' || next() == 'E') {
        ++at;
        const bool negativeExponent = next() == '-';
        if (negativeExponent || next() == '+') {
            ++at;
        }
        long long n = 0;
        // The limit is tested before a digit is taken, so n ends at 4999 at most. In 1e6000
        // reading stops at 600, and the leftover 0 makes the text invalid.
        while (n < 500 && isDigit()) {
            n = 10 * n + (text[at++] - '0');
        }
        exponent += negativeExponent ? -n : n;
    }
    while (next() == ' ') {
        ++at;
    }
    if (at != text.size()) {
        return std::nullopt;
    }

    // Each digit: value × 10, rounded, then + digit, rounded.
    UseExtendedRange();
    Number value;
    mpfr_set_zero(value.get(), 1);
    // The accumulation is exact while the value fits in 64 bits; beyond that both steps can round.
    // An overflow becomes infinity, which scaling down cannot undo, so the text is rejected even
    // with a large negative exponent.
    for (char digit : digits) {
        Subnormalize(value, mpfr_mul_ui(value.get(), value.get(), 10, MPFR_RNDN));
        Subnormalize(value, mpfr_add_ui(value.get(), value.get(),
                                        static_cast<unsigned long>(digit - '0'), MPFR_RNDN));
    }
    const Extended scaled = oracle::ScaleByPowerOfTen(value.ToExtended(), exponent);
    if (!scaled.IsFinite()) {
        return std::nullopt;
    }
    return negative ? -scaled : scaled;
}

Decimal Format(double value) {
    const Extended magnitude = Extended::FromDouble(value).Abs();
    UseExtendedRange();
    int e = static_cast<int>(mpfr_get_exp(Number(magnitude).get()) - 1);  // floor(log2)
    // 19728 / 65536 is close to log10(2), so this estimates the decimal exponent and can be one
    // off. For 12, floor(log2) is 3 and the estimate is 1, where 0.12 × 10^2 needs 2.
    e = ((e * 19728) >> 16) + 1;

    auto eighteenDigits = [&](int exponent) {
        const Extended scaled =
            oracle::RoundToInteger(oracle::ScaleByPowerOfTen(magnitude, 18 - exponent));
        return mpfr_get_uj(Number(scaled).get(), MPFR_RNDN);
    };
    std::uint64_t eighteen = eighteenDigits(e);
    // With the estimate one too low, 12 gives 1.2 × 10^18, which has 19 digits. The rounded
    // integer itself is divided by ten and rounded again, whereas an estimate that is too high
    // scales the original magnitude afresh.
    if (eighteen >= 1'000'000'000'000'000'000u) {
        Number n, ten;
        mpfr_set_uj(n.get(), eighteen, MPFR_RNDN);
        mpfr_set_ui(ten.get(), 10, MPFR_RNDN);
        const Extended tenth = oracle::Divide(n.ToExtended(), ten.ToExtended());
        eighteen = mpfr_get_uj(Number(oracle::RoundToInteger(tenth)).get(), MPFR_RNDN);
        ++e;
    } else if (eighteen < 100'000'000'000'000'000u) {
        --e;
        eighteen = eighteenDigits(e);
    }
    std::string digits = std::to_string(eighteen);  // 18 digits
    // Rounds half up on the 18-digit integer, so its last three digits decide and not the exact
    // value.
    std::uint64_t fifteen = eighteen / 1000 + (eighteen % 1000 >= 500 ? 1 : 0);
    // Fifteen nines rounded up give a sixteenth digit, so one place moves into the exponent.
    if (fifteen == 1'000'000'000'000'000u) {
        fifteen /= 10;
        ++e;
    }
    digits = std::to_string(fifteen);
    digits.erase(digits.find_last_not_of('0') + 1);
    return {digits, e};
}

double DistanceInFifteenthPlace(const Decimal& decimal, double value) {
    // The widest range MPFR allows stays in force after the return. Code that needs the extended
    // range has to set it again.
    mpfr_set_emin(mpfr_get_emin_min());
    mpfr_set_emax(mpfr_get_emax_max());
    constexpr mpfr_prec_t kWide = 512;
    Number shown(kWide), exact(kWide), unit(kWide);
    const std::string text = "0." + decimal.digits + "e" + std::to_string(decimal.exponent);
    mpfr_set_str(shown.get(), text.c_str(), 10, MPFR_RNDN);
    mpfr_set_d(exact.get(), value, MPFR_RNDN);
    mpfr_abs(exact.get(), exact.get(), MPFR_RNDN);
    mpfr_sub(shown.get(), shown.get(), exact.get(), MPFR_RNDN);
    mpfr_abs(shown.get(), shown.get(), MPFR_RNDN);
    // One unit in the fifteenth significant place: for 12, written 0.12 × 10^2, it is 10^−13. A
    // distance of 0.5 is therefore half a unit in that place.
    const std::string unitText = "1e" + std::to_string(decimal.exponent - 15);
    mpfr_set_str(unit.get(), unitText.c_str(), 10, MPFR_RNDN);
    mpfr_div(shown.get(), shown.get(), unit.get(), MPFR_RNDN);
    return mpfr_get_d(shown.get(), MPFR_RNDN);
}

}  // namespace oracle
