// The oscillator's frequency for parts and its spread, and a part for a
// frequency.
#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

#include "design/design.h"
#include "design/timing/solve_support.h"

namespace design {
namespace {

// The datasheet's oscillator figures: the standard deviation of the
// frequency from unit to unit is 100 Hz/kHz, its change over the temperature
// range 10 Hz/kHz.
const Decimal& IcSigma() {
    static const Decimal sigma("1", -1);
    return sigma;
}
const Decimal& IcDrift() {
    static const Decimal drift("1", -2);
    return drift;
}

const Decimal& One() {
    static const Decimal one("1", 0);
    return one;
}

// The calculation's capacitance unit for CT: its prefix's when it has one of
// the three, else the largest in which it is at least 1.
struct CapacitanceUnit {
    calc::CapacitanceUnit unit;
    int power;
};
CapacitanceUnit UnitFor(const Notation& ct) {
    const int prefix = ct.prefix.value_or(0);
    int power = -12;
    if (prefix == -6 || prefix == -9 || prefix == -12) {
        power = prefix;
    } else if (ct.value >= Decimal("1", -6)) {
        power = -6;
    } else if (ct.value >= Decimal("1", -9)) {
        power = -9;
    }
    return {power == -6 ? calc::CapacitanceUnit::Microfarads
                        : (power == -9 ? calc::CapacitanceUnit::Nanofarads
                                       : calc::CapacitanceUnit::Picofarads),
            power};
}

// RT and CT as the calculation takes them: in kilo-ohms, and in CT's unit.
double KiloOhms(const Decimal& rt) { return detail::CalcInput(rt.Shifted(-3), Kind::Resistance); }
double InUnit(const Notation& ct) {
    return detail::CalcInput(ct.value.Shifted(-UnitFor(ct).power), Kind::Capacitance);
}

// The calculation's frequency of RT and CT with `numerator`.
double Frequency(const Decimal& rt, const Notation& ct, calc::Extended numerator) {
    const double kiloOhms = KiloOhms(rt);
    const double inUnit = InUnit(ct);
    const CapacitanceUnit unit = UnitFor(ct);
    double frequency = 0;
    try {
        frequency = calc::ComputeFrequency(kiloOhms, inUnit, unit.unit, numerator);
    } catch (const calc::CalcError&) {
        throw Error(Problem::TooLarge, Kind::Frequency, true);
    }
    if (frequency == 0) {
        throw Error(Problem::TooSmall, Kind::Frequency, true);
    }
    return frequency;
}

// The exact error in percent of the product RT × CT for `frequency`: the
// formula gives k / product, that is frequency × k / x with x = product ×
// frequency, an error of k / x − 1.
Figure ErrorPercent(const Decimal& product, const Decimal& frequency, Constant constant) {
    const Decimal x = product * frequency;
    const Decimal k = ConstantValue(constant);
    const Decimal hundred("1", 2);
    return x <= k ? Figure{Ratio{(k - x) * hundred, x}, false}
                  : Figure{Ratio{(x - k) * hundred, x}, true};
}

// A part worked out for a frequency, through the calculation: its errors are
// those of a result.
template <typename Work>
auto AsComputed(Kind kind, Work work) {
    try {
        return work();
    } catch (const Error& error) {
        if (error.kind() != kind || error.computed()) {
            throw;
        }
        throw Error(error.problem(), kind, true);
    }
}

}  // namespace

namespace detail {

calc::Extended CalcExtended(const Decimal& value) {
    // The calculation reads every digit into one integer, which a few
    // thousand digits take beyond its range; more digits than anyone types
    // are rounded first.
    constexpr int kMostDigits = 40;
    const Decimal rounded = value.Rounded(kMostDigits);
    return calc::ExtendedFromDigits(rounded.Digits(), rounded.Exponent());
}

double CalcInput(const Decimal& value, Kind kind) {
    // Far beyond a double either way (the calculation's grammar reads
    // exponents below 500).
    constexpr std::int64_t kBeyondDouble = 400;
    if (value.IsZero()) {
        throw Error(Problem::Zero, kind, false);
    }
    if (value.LeadingPower() > kBeyondDouble) {
        throw Error(Problem::TooLarge, kind, false);
    }
    if (value.LeadingPower() < -kBeyondDouble) {
        throw Error(Problem::TooSmall, kind, false);
    }
    double converted = 0;
    try {
        converted = calc::StoreAsDouble(CalcExtended(value));
    } catch (const calc::CalcError&) {
        throw Error(Problem::TooLarge, kind, false);
    }
    if (converted == 0) {
        throw Error(Problem::TooSmall, kind, false);
    }
    return converted;
}

Candidate Evaluate(const Decimal& rt, const Notation& ct, const Decimal& frequency,
                   Constant constant, const Tolerances& tolerances) {
    return {rt,
            ct.value,
            FrequencySpread(rt, ct, constant, tolerances),
            ErrorPercent(rt * ct.value, frequency, constant),
            {}};
}

}  // namespace detail

const char* Error::what() const noexcept {
    switch (problem_) {
        case Problem::Zero:
            return "design::Error: zero";
        case Problem::TooSmall:
            return "design::Error: too small for the calculation";
        case Problem::TooLarge:
            return "design::Error: too large for the calculation";
    }
    return "design::Error";
}

std::optional<Range> RecommendedRange(Kind kind) {
    switch (kind) {
        case Kind::Resistance:
            return Range{Decimal("18", 2), Decimal("5", 5)};
        case Kind::Capacitance:
            return Range{Decimal("47", -11), Decimal("1", -5)};
        case Kind::Frequency:
            return Range{Decimal("1", 3), Decimal("3", 5)};
        case Kind::Time:
        case Kind::Voltage:
            break;
    }
    return std::nullopt;
}

bool Range::Contains(const Ratio& value) const {
    return low * value.denominator <= value.numerator &&
           value.numerator <= high * value.denominator;
}

bool Range::Contains(double value) const {
    return value > 0 && value < std::numeric_limits<double>::infinity() &&
           Contains(Decimal::FromDouble(value));
}

Decimal ConstantValue(Constant constant) {
    return constant == Constant::OnePointOne ? Decimal("11", -1) : Decimal("1", 0);
}

calc::Extended Numerator(Constant constant) {
    // "1.1" read as the calculator reads it: the extended value nearest 1.1.
    return constant == Constant::OnePointOne ? calc::ExtendedFromDigits("11", -1)
                                             : calc::Extended::FromUnsigned(1);
}

std::string_view ConstantText(Constant constant) {
    return constant == Constant::OnePointOne ? "1.1" : "1.0";
}

void CheckValue(const Decimal& value, Kind kind) {
    if (value.IsZero()) {
        throw Error(Problem::Zero, kind, false);
    }
    const double converted = value.ToDouble();
    if (converted == std::numeric_limits<double>::infinity()) {
        throw Error(Problem::TooLarge, kind, false);
    }
    if (converted == 0) {
        throw Error(Problem::TooSmall, kind, false);
    }
}

double OscillatorFrequency(const Decimal& rt, const Notation& ct, Constant constant) {
    return Frequency(rt, ct, Numerator(constant));
}

Decimal IcShare(const Tolerances& tolerances) {
    return tolerances.icSigmas ? *tolerances.icSigmas * IcSigma() + IcDrift() : Decimal();
}

Spread FrequencySpread(const Decimal& rt, const Notation& ct, Constant constant,
                       const Tolerances& tolerances) {
    const Decimal limit = Decimal::FromUnsigned(kToleranceLimitPercent);
    if (tolerances.rtPercent >= limit || tolerances.ctPercent >= limit ||
        (tolerances.icSigmas && *tolerances.icSigmas > Decimal::FromUnsigned(kMaxIcSigmas))) {
        throw std::invalid_argument("design::FrequencySpread: tolerances out of range");
    }
    const double nominal = OscillatorFrequency(rt, ct, constant);
    const Decimal rtShare = tolerances.rtPercent.Shifted(-2);
    const Decimal ctShare = tolerances.ctPercent.Shifted(-2);
    const Decimal icShare = IcShare(tolerances);
    if (rtShare.IsZero() && ctShare.IsZero() && icShare.IsZero()) {
        return {nominal, nominal, nominal};
    }
    const auto at = [&](const Decimal& rtFactor, const Decimal& ctFactor, const Decimal& icFactor) {
        try {
            return Frequency(rt * rtFactor, Notation{ct.value * ctFactor, ct.prefix},
                             calc::Multiply(Numerator(constant), detail::CalcExtended(icFactor)));
        } catch (const Error& error) {
            if (error.computed()) {
                throw;
            }
            // A part at its limit beyond the calculation: the frequency is
            // beyond it the other way.
            throw Error(
                error.problem() == Problem::TooLarge ? Problem::TooSmall : Problem::TooLarge,
                Kind::Frequency, true);
        }
    };
    // The rounded limits stay on their side of the nominal frequency.
    return {std::min(at(One() + rtShare, One() + ctShare, One() - icShare), nominal), nominal,
            std::max(at(One() - rtShare, One() - ctShare, One() + icShare), nominal)};
}

PartSolution SolveRt(const Decimal& frequency, const Notation& ct, Series series, Constant constant,
                     const Tolerances& tolerances) {
    CheckValue(frequency, Kind::Frequency);
    InUnit(ct);
    const Ratio exact{ConstantValue(constant), frequency * ct.value};
    const Neighbours near = NearestPreferred(exact, series);
    return AsComputed(Kind::Resistance, [&] {
        return PartSolution{exact, near.below == near.above,
                            detail::Evaluate(near.below, ct, frequency, constant, tolerances),
                            detail::Evaluate(near.above, ct, frequency, constant, tolerances)};
    });
}

PartSolution SolveCt(const Decimal& frequency, const Decimal& rt, Series series, Constant constant,
                     const Tolerances& tolerances) {
    CheckValue(frequency, Kind::Frequency);
    KiloOhms(rt);
    const Ratio exact{ConstantValue(constant), frequency * rt};
    const Neighbours near = NearestPreferred(exact, series);
    return AsComputed(Kind::Capacitance, [&] {
        return PartSolution{exact, near.below == near.above,
                            detail::Evaluate(rt, Notation{near.below, std::nullopt}, frequency,
                                             constant, tolerances),
                            detail::Evaluate(rt, Notation{near.above, std::nullopt}, frequency,
                                             constant, tolerances)};
    });
}

}  // namespace design
