// Exact decimals: integers of any length in base 10^9 with a power of ten,
// and their rounding and conversion to doubles, in integer arithmetic only.
#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "calc/bit_cast.h"
#include "calc/calc.h"
#include "design/core/decimal.h"

namespace design {
namespace {

using Limbs = std::vector<std::uint32_t>;

// The largest power of ten that fits 32 bits, so a product of two limbs fits 64. Limbs are stored
// lowest first: 12'000'000'345 is {345, 12}. Zero is the empty vector.
constexpr std::uint32_t kBase = 1'000'000'000;
constexpr int kBaseDigits = 9;
// The last entry is the base itself; Normalize reads it when it tests a limb that ends in eight
// zeros.
constexpr std::uint32_t kPowersOfTen[kBaseDigits + 1] = {
    1, 10, 100, 1'000, 10'000, 100'000, 1'000'000, 10'000'000, 100'000'000, 1'000'000'000};

// Drops zero limbs at the top. CompareLimbs and DigitCount rely on this, as they take the length
// of the vector for the size of the number.
void Trim(Limbs& a) {
    while (!a.empty() && a.back() == 0) {
        a.pop_back();
    }
}

// Both must be trimmed: the longer one counts as larger without a look at its limbs. At equal
// length the highest differing limb decides.
int CompareLimbs(const Limbs& a, const Limbs& b) {
    if (a.size() != b.size()) {
        return a.size() < b.size() ? -1 : 1;
    }
    for (std::size_t i = a.size(); i-- > 0;) {
        if (a[i] != b[i]) {
            return a[i] < b[i] ? -1 : 1;
        }
    }
    return 0;
}

// a × m for m below 2^32: each step is below 10^9 × 2^32 + 2^32 < 2^64.
void MultiplySmall(Limbs& a, std::uint32_t m) {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : a) {
        const std::uint64_t step = std::uint64_t{limb} * m + carry;
        limb = static_cast<std::uint32_t>(step % kBase);
        carry = step / kBase;
    }
    // The carry can reach almost 2^32, more than one limb holds, so up to two limbs are added.
    while (carry != 0) {
        a.push_back(static_cast<std::uint32_t>(carry % kBase));
        carry /= kBase;
    }
    Trim(a);
}

Limbs Multiply(const Limbs& a, const Limbs& b) {
    if (a.empty() || b.empty()) {
        return {};
    }
    Limbs product(a.size() + b.size(), 0);
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Each step is below 10^9 + (10^9 − 1)^2 + 10^9 < 2^64.
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < b.size(); ++j) {
            const std::uint64_t step = product[i + j] + std::uint64_t{a[i]} * b[j] + carry;
            product[i + j] = static_cast<std::uint32_t>(step % kBase);
            carry = step / kBase;
        }
        // Row i is the first to reach this slot, so the carry is assigned and not added.
        product[i + b.size()] = static_cast<std::uint32_t>(carry);
    }
    Trim(product);
    return product;
}

Limbs Add(const Limbs& a, const Limbs& b) {
    // One limb more than the longer number, for the last carry; Trim removes it when unused. A
    // step is at most 2 × (10^9 − 1) + 1, which fits 32 bits.
    Limbs sum(std::max(a.size(), b.size()) + 1, 0);
    std::uint32_t carry = 0;
    for (std::size_t i = 0; i < sum.size(); ++i) {
        std::uint32_t step = carry;
        step += i < a.size() ? a[i] : 0;
        step += i < b.size() ? b[i] : 0;
        carry = step >= kBase ? 1 : 0;
        sum[i] = step - carry * kBase;
    }
    Trim(sum);
    return sum;
}

// a − b for a ≥ b.
Limbs Subtract(const Limbs& a, const Limbs& b) {
    Limbs difference(a);
    std::uint32_t borrow = 0;
    for (std::size_t i = 0; i < difference.size(); ++i) {
        // With a ≥ b the last borrow is 0. {0, 1} − {1}, which is 10^9 − 1: the low limb borrows
        // and becomes 999'999'999, the high limb becomes 0 and is trimmed.
        const std::uint32_t take = (i < b.size() ? b[i] : 0) + borrow;
        borrow = difference[i] < take ? 1 : 0;
        difference[i] = difference[i] + borrow * kBase - take;
    }
    Trim(difference);
    return difference;
}

// a × 10^places, places ≥ 0.
Limbs ShiftUp(const Limbs& a, std::int64_t places) {
    if (a.empty()) {
        return {};
    }
    // Whole groups of nine places become zero limbs at the bottom, the rest a small factor: {7}
    // shifted by 11 is one zero limb and × 100, so {0, 700}.
    Limbs shifted(static_cast<std::size_t>(places / kBaseDigits), 0);
    shifted.insert(shifted.end(), a.begin(), a.end());
    MultiplySmall(shifted, kPowersOfTen[places % kBaseDigits]);
    return shifted;
}

int DigitCount(std::uint32_t limb) {
    int digits = 1;
    while (digits < kBaseDigits && limb >= kPowersOfTen[digits]) {
        ++digits;
    }
    return digits;
}

std::int64_t DigitCount(const Limbs& a) {
    // Limbs below the top one count nine digits each, their leading zeros included: {345, 12} has
    // 9 + 2 = 11 digits.
    return a.empty() ? 0
                     : static_cast<std::int64_t>(a.size() - 1) * kBaseDigits + DigitCount(a.back());
}

// The coefficients of a and b brought to the smaller of their exponents.
struct Aligned {
    Limbs a;
    Limbs b;
    std::int64_t exponent;
};
Aligned Align(const Limbs& a, std::int64_t ea, const Limbs& b, std::int64_t eb) {
    // Only the number with the larger exponent is scaled, and upwards, so nothing is lost: 15 ×
    // 10^-1 and 2 × 10^0 become 15 and 20 at exponent -1.
    if (ea >= eb) {
        return {ShiftUp(a, ea - eb), b, eb};
    }
    return {a, ShiftUp(b, eb - ea), ea};
}

// 2^exponent × m and 5^exponent × m in steps that keep the factor below 2^32.
void MultiplyByPowerOf(Limbs& a, std::uint32_t base, std::int64_t exponent) {
    const int perStep = base == 2 ? 31 : 13;  // 2^31 and 5^13 are below 2^32
    std::uint32_t step = 1;
    for (int i = 0; i < perStep; ++i) {
        step *= base;
    }
    // 2^70, for example, takes two steps of 2^31 and a rest of 2^8.
    for (; exponent >= perStep; exponent -= perStep) {
        MultiplySmall(a, step);
    }
    std::uint32_t rest = 1;
    for (std::int64_t i = 0; i < exponent; ++i) {
        rest *= base;
    }
    MultiplySmall(a, rest);
}

Limbs LimbsOf(std::uint64_t value) {
    Limbs limbs;
    while (value != 0) {
        limbs.push_back(static_cast<std::uint32_t>(value % kBase));
        value /= kBase;
    }
    return limbs;
}

// The first `count` digits of `value` as "d.ddd" would read: a mantissa
// from 1 to below 10, for a first estimate.
calc::Extended LeadingMantissa(const Decimal& value, std::size_t count) {
    // Further digits are cut off, not rounded. The value's own exponent plays no part here: 4700
    // and 0.47 both give 4.7, and EstimateQuotient accounts for the power.
    const std::string digits = value.Digits().substr(0, count);
    return calc::ExtendedFromDigits(digits, -static_cast<long long>(digits.size() - 1));
}

// An estimate of a / b (both non-zero) as an extended mantissa and a power of
// ten: a / b ≈ mantissa × 10^power, the mantissa in (0.1, 10). From the first
// twenty digits of each, so within a few parts in 10^18.
struct Estimate {
    calc::Extended mantissa;
    std::int64_t power;
};
Estimate EstimateQuotient(const Decimal& a, const Decimal& b) {
    constexpr std::size_t kEstimateDigits = 20;
    const calc::Extended ma = LeadingMantissa(a, kEstimateDigits);
    const calc::Extended mb = LeadingMantissa(b, kEstimateDigits);
    // For 47000 / 0.02 the mantissa is 4.7 / 2 = 2.35 and the power 4 − (−2) = 6, so 2.35 × 10^6.
    return {calc::Divide(ma, mb), a.LeadingPower() - b.LeadingPower()};
}

// Midpoints are taken by multiplying with 0.5, which is exact here as any product of Decimals is.
const Decimal& Half() {
    static const Decimal half("5", -1);
    return half;
}

// a compared with m × b.
std::strong_ordering CompareWithProduct(const Decimal& a, const Decimal& m, const Decimal& b) {
    // Tells on which side of m the quotient a / b lies without dividing, so the answer is exact
    // even where the quotient has no finite decimal form.
    return a <=> m * b;
}

bool EvenSignificand(double value) { return (calc::bit_cast<std::uint64_t>(value) & 1) == 0; }

}  // namespace

Decimal::Decimal(std::string_view digits, std::int64_t exponent) : exponent_(exponent) {
    if (digits.empty()) {
        throw std::invalid_argument("design::Decimal: no digits");
    }
    // Reads groups of nine characters from the end, so the lowest limb comes first: "12000000345"
    // gives 345, then 12. Leading zeros go in Normalize.
    for (std::size_t end = digits.size(); end > 0;) {
        const std::size_t start = end > kBaseDigits ? end - kBaseDigits : 0;
        std::uint32_t limb = 0;
        for (std::size_t i = start; i < end; ++i) {
            if (digits[i] < '0' || digits[i] > '9') {
                throw std::invalid_argument("design::Decimal: not a digit");
            }
            limb = limb * 10 + static_cast<std::uint32_t>(digits[i] - '0');
        }
        limbs_.push_back(limb);
        end = start;
    }
    Normalize();
}

Decimal Decimal::FromUnsigned(std::uint64_t value, std::int64_t exponent) {
    Decimal decimal;
    decimal.limbs_ = LimbsOf(value);
    decimal.exponent_ = exponent;
    decimal.Normalize();
    return decimal;
}

Decimal Decimal::FromDouble(double value) {
    if (!std::isfinite(value)) {
        throw std::domain_error("design::Decimal: not a finite double");
    }
    // |value| = significand × 2^power.
    const std::uint64_t bits = calc::bit_cast<std::uint64_t>(value);
    const auto field = static_cast<std::int64_t>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    // Subnormals (field 0) have no hidden bit and share the power of field 1. The 1075 is the bias
    // 1023 plus the 52 fraction bits.
    const std::uint64_t significand = field == 0 ? fraction : fraction | (std::uint64_t{1} << 52);
    const std::int64_t power = (field == 0 ? 1 : field) - 1075;
    Decimal decimal;
    decimal.limbs_ = LimbsOf(significand);
    if (power >= 0) {
        MultiplyByPowerOf(decimal.limbs_, 2, power);
    } else {
        // 2^-n = 5^n × 10^-n.
        MultiplyByPowerOf(decimal.limbs_, 5, -power);
        decimal.exponent_ = power;
    }
    decimal.Normalize();
    return decimal;
}

// Brings the number to its one normal form: no zero limb at the top, no trailing decimal zero, and
// exponent 0 for zero. 1200 × 10^0 becomes 12 × 10^2. RoundedAt's test for a tie and the
// power-of-ten test in Rounded depend on it.
void Decimal::Normalize() {
    Trim(limbs_);
    if (limbs_.empty()) {
        exponent_ = 0;
        return;
    }
    // Zero limbs at the bottom go first. The front limb is then non-zero and below 10^9, so the
    // search for zeros below stops at eight at the latest.
    const auto zeroLimbs =
        std::find_if(limbs_.begin(), limbs_.end(), [](std::uint32_t limb) { return limb != 0; }) -
        limbs_.begin();
    limbs_.erase(limbs_.begin(), limbs_.begin() + zeroLimbs);
    exponent_ += zeroLimbs * kBaseDigits;
    int zeros = 0;
    while (limbs_.front() % kPowersOfTen[zeros + 1] == 0) {
        ++zeros;
    }
    if (zeros > 0) {
        // Divide by 10^zeros, from the top down.
        const std::uint32_t divisor = kPowersOfTen[zeros];
        std::uint64_t remainder = 0;
        for (std::size_t i = limbs_.size(); i-- > 0;) {
            // The remainder is below 10^8, so this stays below 10^17. The last remainder is 0,
            // since the divisor divides both the base and the front limb.
            const std::uint64_t current = remainder * kBase + limbs_[i];
            limbs_[i] = static_cast<std::uint32_t>(current / divisor);
            remainder = current % divisor;
        }
        Trim(limbs_);
        exponent_ += zeros;
    }
}

std::string Decimal::Digits() const {
    if (limbs_.empty()) {
        return "0";
    }
    std::string digits = std::to_string(limbs_.back());
    for (std::size_t i = limbs_.size() - 1; i-- > 0;) {
        const std::string limb = std::to_string(limbs_[i]);
        // Limbs below the top one get their leading zeros back; without them {345, 12} would read
        // "12345".
        digits.append(kBaseDigits - limb.size(), '0');
        digits += limb;
    }
    return digits;
}

std::int64_t Decimal::LeadingPower() const {
    // The power of ten of the first digit: 4700 is 47 × 10^2, so 2 − 1 + 2 = 3. Zero reports 0 as
    // well, so callers test for zero first.
    return limbs_.empty() ? 0 : DigitCount(limbs_) - 1 + exponent_;
}

Decimal Decimal::Shifted(std::int64_t places) const {
    Decimal shifted = *this;
    // Zero keeps exponent 0, as the normal form asks.
    if (!shifted.IsZero()) {
        shifted.exponent_ += places;
    }
    return shifted;
}

Decimal Decimal::RoundedAt(std::int64_t power) const {
    if (IsZero() || exponent_ >= power) {
        return *this;
    }
    const std::string digits = Digits();
    const std::int64_t dropped = power - exponent_;  // digits below 10^power
    const auto size = static_cast<std::int64_t>(digits.size());
    // With dropped equal to size the first digit still decides: 7 rounded at 10^1 keeps no digits,
    // rounds up and becomes 10.
    if (dropped > size) {
        return {};  // below half of 10^power
    }
    const std::size_t keep = static_cast<std::size_t>(size - dropped);
    std::string kept = digits.substr(0, keep);
    const char first = digits[keep];
    // Normalised digits end in a non-zero digit: a first dropped 5 with more
    // digits after it is above the half.
    const bool moreAfter = keep + 1 < digits.size();
    const bool lastOdd = !kept.empty() && (kept.back() - '0') % 2 != 0;
    // Ties go to the even digit: at 10^1, 25 becomes 20 and 35 becomes 40. An empty kept part
    // counts as even, so 5 becomes 0.
    const bool up = first > '5' || (first == '5' && (moreAfter || lastOdd));
    if (up) {
        // Carries through nines: 996 at 10^1 keeps "99", which turns to "00" and then "100", so
        // 1000.
        std::size_t i = kept.size();
        while (i > 0 && kept[i - 1] == '9') {
            kept[--i] = '0';
        }
        if (i == 0) {
            kept.insert(kept.begin(), '1');
        } else {
            ++kept[i - 1];
        }
    }
    return kept.empty() ? Decimal() : Decimal(kept, power);
}

// The power is that of the last digit kept: 23404 to 3 digits rounds at 4 − 3 + 1 = 2 and gives
// 234 × 10^2.
Decimal Decimal::Rounded(int digits) const { return RoundedAt(LeadingPower() - digits + 1); }

double Decimal::ToDouble() const { return design::ToDouble(Ratio{*this, Decimal("1", 0)}); }

// For a subtraction a must not be below b; operator- checks that before it calls. The result can
// end in zeros, as 1.5 + 0.5 gives 20 × 10^-1, hence Normalize.
Decimal Decimal::Combined(const Decimal& a, const Decimal& b, bool subtract) {
    const Aligned aligned = Align(a.limbs_, a.exponent_, b.limbs_, b.exponent_);
    Decimal result;
    result.limbs_ = subtract ? Subtract(aligned.a, aligned.b) : Add(aligned.a, aligned.b);
    result.exponent_ = aligned.exponent;
    result.Normalize();
    return result;
}

Decimal operator+(const Decimal& a, const Decimal& b) {
    // Zero has exponent 0, so aligning with it could write out a large number such as 10^300 in
    // full for nothing.
    if (a.IsZero() || b.IsZero()) {
        return a.IsZero() ? b : a;
    }
    return Decimal::Combined(a, b, false);
}

Decimal operator-(const Decimal& a, const Decimal& b) {
    // A Decimal holds no sign, so a negative difference has no representation.
    if (a < b) {
        throw std::domain_error("design::Decimal: negative difference");
    }
    return b.IsZero() ? a : Decimal::Combined(a, b, true);
}

Decimal operator*(const Decimal& a, const Decimal& b) {
    Decimal product;
    product.limbs_ = Multiply(a.limbs_, b.limbs_);
    product.exponent_ = a.exponent_ + b.exponent_;
    // Also resets the exponent when a factor was zero.
    product.Normalize();
    return product;
}

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
    if (a.IsZero() || b.IsZero()) {
        // Zero has no leading digit to compare: two zeros are equal, and anything else is above
        // zero.
        return !a.IsZero() <=> !b.IsZero();
    }
    // Different leading powers decide without aligning; equal ones make the
    // alignment as long as the longer coefficient.
    if (const auto order = a.LeadingPower() <=> b.LeadingPower(); order != 0) {
        return order;
    }
    const Aligned aligned = Align(a.limbs_, a.exponent_, b.limbs_, b.exponent_);
    return CompareLimbs(aligned.a, aligned.b) <=> 0;
}

Decimal Rounded(const Ratio& value, int digits) {
    if (value.numerator.IsZero()) {
        return {};
    }
    // A first candidate from the estimate, then the neighbours on the grid of
    // `digits` digits until the exact value lies within half a step of it.
    const Estimate estimate = EstimateQuotient(value.numerator, value.denominator);
    // The candidate passes through a double, so it is only a starting point; the exact comparisons
    // below decide. For 1 / 3 to 2 digits it is 0.33, and 1 lies between 0.325 × 3 and 0.335 × 3,
    // so it stays.
    Decimal candidate = Decimal::FromDouble(calc::RoundToDouble(estimate.mantissa))
                            .Shifted(estimate.power)
                            .Rounded(digits);
    const auto step = [&](const Decimal& at, bool up) {
        // The next value of `digits` digits above or below `at`.
        const std::int64_t unit = at.LeadingPower() - digits + 1;
        const Decimal one("1", unit);
        if (up) {
            return at + one;
        }
        // Below a power of ten the step is ten times smaller.
        const bool powerOfTen = at.Digits() == "1";
        // From 100 with 3 digits the next value up is 101, but the next one down is 99.9.
        return at - (powerOfTen ? one.Shifted(-1) : one);
    };
    // Whether the last of the `digits` digits is even (a zero dropped by the
    // normal form is).
    const auto even = [&](const Decimal& d) {
        // 1.50 to 3 digits is stored as 15 × 10^-1: its last digit place, 10^-2, lies below the
        // exponent, so the dropped zero counts and not the 5.
        return (d.Digits().back() - '0') % 2 == 0 || d.LeadingPower() - digits + 1 < d.Exponent();
    };
    for (;;) {
        const Decimal below = step(candidate, false);
        const Decimal above = step(candidate, true);
        const auto low =
            CompareWithProduct(value.numerator, (below + candidate) * Half(), value.denominator);
        const auto high =
            CompareWithProduct(value.numerator, (candidate + above) * Half(), value.denominator);
        if (low < 0 || (low == 0 && !even(candidate))) {
            candidate = below;
        } else if (high > 0 || (high == 0 && !even(candidate))) {
            candidate = above;
        } else {
            return candidate;
        }
    }
}

double ToDouble(const Ratio& value) {
    if (value.numerator.IsZero()) {
        return 0;
    }
    constexpr double kMax = std::numeric_limits<double>::max();
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    const std::int64_t power = value.numerator.LeadingPower() - value.denominator.LeadingPower();
    // The quotient lies in [10^(power − 1), 10^(power + 1)).
    if (power >= 310) {
        return kInfinity;
    }
    if (power <= -325) {
        return 0;  // below half the smallest subnormal
    }
    const Estimate estimate = EstimateQuotient(value.numerator, value.denominator);
    // Stands when the conversion below throws. For 1.8 × 10^308 the exact check then finds the
    // value above kAboveMax and returns infinity.
    double candidate = kMax;
    try {
        candidate = calc::StoreAsDouble(
            calc::Multiply(estimate.mantissa, calc::ExtendedFromDigits("1", estimate.power)));
    } catch (const calc::CalcError&) {
        // Beyond the double range by the estimate: the check below decides.
    }
    // Half the last step below infinity: from there a value rounds to it.
    static const Decimal kAboveMax = Decimal::FromDouble(kMax) + Decimal::FromDouble(0x1p970);
    for (;;) {
        // Zero has no neighbour below to compare with, since the values are not negative.
        if (candidate > 0) {
            const double below = std::nextafter(candidate, 0.0);
            const Decimal midpoint =
                (Decimal::FromDouble(below) + Decimal::FromDouble(candidate)) * Half();
            const auto order = CompareWithProduct(value.numerator, midpoint, value.denominator);
            // Neighbouring doubles differ in the lowest bit, so a tie moves at most once and stops
            // at the even one: 2^53 + 1 lies halfway between 2^53 and 2^53 + 2 and gives 2^53.
            if (order < 0 || (order == 0 && !EvenSignificand(candidate))) {
                candidate = below;
                continue;
            }
        }
        // The neighbour above kMax is infinity, which FromDouble refuses, so its midpoint is the
        // prepared constant.
        const Decimal midpoint = candidate == kMax
                                     ? kAboveMax
                                     : (Decimal::FromDouble(candidate) +
                                        Decimal::FromDouble(std::nextafter(candidate, kInfinity))) *
                                           Half();
        const auto order = CompareWithProduct(value.numerator, midpoint, value.denominator);
        if (order > 0 || (order == 0 && !EvenSignificand(candidate))) {
            // kMax has an odd significand, so a value exactly at kAboveMax becomes infinity too.
            if (candidate == kMax) {
                return kInfinity;
            }
            candidate = std::nextafter(candidate, kInfinity);
            continue;
        }
        return candidate;
    }
}

}  // namespace design
