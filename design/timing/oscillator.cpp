// The oscillator's frequency for RT and CT by the calculation, its period
// and its spread.
#include "design/timing/oscillator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "design/timing/datasheet.h"
#include "design/timing/solve_support.h"

namespace design {
namespace {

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

// RT and CT as the calculation takes them: in kilo-ohms, and in CT's unit.
double KiloOhms(const Decimal& rt) { return detail::CalcInput(rt.Shifted(-3), Kind::Resistance); }
double InUnit(const Notation& ct) {
    return detail::CalcInput(ct.value.Shifted(-UnitFor(ct).power), Kind::Capacitance);
}

}  // namespace detail

namespace {

// The calculation's frequency of RT and CT with `numerator`.
double Frequency(const Decimal& rt, const Notation& ct, calc::Extended numerator) {
    const double kiloOhms = detail::KiloOhms(rt);
    const double inUnit = detail::InUnit(ct);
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

}  // namespace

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

std::string_view ConstantText(Constant constant) {
    return defaults::kConstants[static_cast<std::size_t>(constant)];
}

namespace {

// Each constant's digits, as the build writes them from its text.
const defaults::DecimalDigits& DigitsOf(Constant constant) {
    return defaults::kConstantDigits[static_cast<std::size_t>(constant)];
}

}  // namespace

const Decimal& ConstantValue(Constant constant) {
    static const std::array<Decimal, kConstants.size()> values = {
        Decimal(DigitsOf(Constant::OnePointOne).digits, DigitsOf(Constant::OnePointOne).exponent),
        Decimal(DigitsOf(Constant::One).digits, DigitsOf(Constant::One).exponent)};
    return values[static_cast<std::size_t>(constant)];
}

// As the calculator reads the text: for 1.1 the extended value nearest it.
calc::Extended Numerator(Constant constant) {
    return calc::ExtendedFromDigits(DigitsOf(constant).digits, DigitsOf(constant).exponent);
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
    return tolerances.icSigmas
               ? *tolerances.icSigmas * datasheet::FrequencySigma() + datasheet::FrequencyDrift()
               : Decimal();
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

Figure Period(double hertz) {
    if (!(hertz > 0) || std::isinf(hertz)) {
        throw std::invalid_argument("design::Period: not a positive finite frequency");
    }
    const double rounded = calc::RoundToDouble(
        calc::Divide(calc::Extended::FromUnsigned(1), calc::Extended::FromDouble(hertz)));
    if (std::isfinite(rounded) && rounded != 0) {
        return Figure::Of(rounded);
    }
    return Figure::Of(Ratio{One(), Decimal::FromDouble(hertz)});
}

Figure Period(const Figure& hertz) {
    if (const auto value = hertz.Double()) {
        return Period(*value);
    }
    return Figure::Of(Ratio{hertz.magnitude.denominator, hertz.magnitude.numerator});
}

Figure Halved(double hertz) {
    // Exact in a double, or rounded to one below the normal range; only the
    // smallest subnormal halves to zero, and keeps its half exactly.
    const double half = hertz / 2;
    if (half != 0 || hertz == 0) {
        return Figure::Of(half);
    }
    return Figure{Ratio{Decimal::FromDouble(hertz), Decimal("2", 0)}, hertz < 0};
}

}  // namespace design
