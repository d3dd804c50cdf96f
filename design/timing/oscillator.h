// The oscillator of a TL494: its frequency for RT and CT by the calculation's
// formula and arithmetic (calc/), the period, and the frequency's spread from
// tolerances.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "calc/calc.h"
#include "design/core/decimal.h"
#include "design/core/figure.h"
#include "design/core/kind.h"
#include "design/defaults.h"
#include "design/parts/notation.h"

namespace design {

// The numerator of the oscillator's formula: 1.1 (as the calculator's windows
// use, after one maker's datasheet) or 1.0 (after another's).
// Their texts are design/parts/defaults.cmake's, the default first.
enum class Constant { OnePointOne, One };
inline constexpr Constant kDefaultConstant = Constant::OnePointOne;
inline constexpr std::array kConstants = {Constant::OnePointOne, Constant::One};
static_assert(kConstants.size() == defaults::kConstants.size());
// Exactly 1.1 or 1, for solving.
const Decimal& ConstantValue(Constant constant);
// As the calculation takes it: the extended value nearest 1.1, or 1.
calc::Extended Numerator(Constant constant);
// "1.1" or "1.0".
std::string_view ConstantText(Constant constant);

// Why a value cannot go through the calculation.
enum class Problem {
    Zero,      // it is zero
    TooSmall,  // not zero, but zero once the calculation rounds it
    TooLarge,  // beyond the largest double, as the calculation takes it
};

// The calculation cannot take a value, or its result is out of its range.
// `kind` is the quantity's; `computed` tells a result (the frequency of
// parts, or a part worked out for a frequency) from a value given.
class Error : public std::exception {
public:
    Error(Problem problem, Kind kind, bool computed)
        : problem_(problem), kind_(kind), computed_(computed) {}
    Problem problem() const noexcept { return problem_; }
    Kind kind() const noexcept { return kind_; }
    bool computed() const noexcept { return computed_; }
    const char* what() const noexcept override;

private:
    Problem problem_;
    Kind kind_;
    bool computed_;
};

// Throws Error unless `value` is a non-zero value whose nearest double is
// finite and not zero (a frequency wanted, a bound).
void CheckValue(const Decimal& value, Kind kind);

// The oscillator's frequency in hertz for RT in ohms and CT in farads, by the
// calculation's formula and arithmetic, as the windows compute it: R in
// kilo-ohms, C in microfarads, nanofarads or picofarads (the unit of CT's
// prefix, else the largest that makes it at least 1), each converted by the
// calculation. Throws Error for a part the calculation cannot take (not
// computed) or a frequency beyond a double (computed).
double OscillatorFrequency(const Decimal& rt, const Notation& ct, Constant constant);

// The period of a frequency in seconds: 1 / f in the calculation's
// arithmetic, rounded to a double; exactly 1 / f where that double would be
// infinite, or where the frequency is beyond a double itself.
Figure Period(double hertz);
Figure Period(const Figure& hertz);
// Half a frequency (each output's in push-pull mode): the double's half, and
// exactly where that would be zero.
Figure Halved(double hertz);

// ---------------------------------------------------------------------------
// Tolerances and the frequency's spread.

struct Tolerances {
    Decimal rtPercent;  // ± of RT, in percent, below 100
    Decimal ctPercent;  // ± of CT
    // K: the controller's spread at K standard deviations, and its drift over
    // temperature; none without it. At most kMaxIcSigmas.
    std::optional<Decimal> icSigmas;
};
// Tolerances are below this many percent (at 100 % a part may be zero).
inline constexpr int kToleranceLimitPercent = defaults::kToleranceLimitPercent;
// K is at most this: beyond it the controller's share reaches 100 %.
inline constexpr int kMaxIcSigmas = defaults::kMaxIcSigmas;
// The controller's share of the spread, d = K × 0.1 + 0.01 (0 without it).
Decimal IcShare(const Tolerances& tolerances);

// The oscillator's frequency at the nominal values, and at the limits.
struct Spread {
    double min;
    double nominal;
    double max;
};
// min ≤ nominal ≤ max; all three equal without tolerances. Throws Error as
// OscillatorFrequency.
Spread FrequencySpread(const Decimal& rt, const Notation& ct, Constant constant,
                       const Tolerances& tolerances);

}  // namespace design
