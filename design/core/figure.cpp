// Figures of answers: exact signed values that may lie beyond a double, the
// periods and halves of frequencies, and their texts.
#include <cmath>
#include <stdexcept>
#include <string>

#include "design/design.h"

namespace design {
namespace {

const Decimal& One() {
    static const Decimal one("1", 0);
    return one;
}

// "d.dddE<power>" of a rounded value.
std::string Scientific(const Decimal& rounded) {
    const std::string digits = rounded.Digits();
    std::string text = digits.substr(0, 1);
    if (digits.size() > 1) {
        text += "." + digits.substr(1);
    }
    return text + "E" + std::to_string(rounded.LeadingPower());
}

// Errors from this many per cent are written in scientific form.
const Decimal& LargePercent() {
    static const Decimal large("1", 6);
    return large;
}

}  // namespace

Figure Figure::Of(double value) {
    if (!std::isfinite(value)) {
        throw std::domain_error("design::Figure: not a finite double");
    }
    return {Ratio{Decimal::FromDouble(value), One()}, value < 0};
}

Figure Figure::Of(const Decimal& value) { return {Ratio{value, One()}, false}; }

Figure Figure::Of(const Ratio& value) { return {value, false}; }

std::optional<double> Figure::Double() const {
    const double nearest = ToDouble(magnitude);
    if (std::isinf(nearest) || (nearest == 0 && !magnitude.numerator.IsZero())) {
        return std::nullopt;
    }
    return negative ? -nearest : nearest;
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

std::string Engineering(const Figure& value, Kind kind, int digits, Script script) {
    return (value.negative ? "-" : "") + Engineering(value.magnitude, kind, digits, script);
}

std::string General(const Figure& value, int digits) {
    if (value.magnitude.numerator.IsZero()) {
        return "0";
    }
    const Decimal rounded = Rounded(value.magnitude, digits);
    const std::int64_t power = rounded.LeadingPower();
    const std::string number =
        power >= -4 && power < 15 ? Positional(rounded) : Scientific(rounded);
    return (value.negative ? "-" : "") + number;
}

std::string PercentText(const Figure& percent) {
    const Ratio& magnitude = percent.magnitude;
    const bool large = magnitude.numerator >= LargePercent() * magnitude.denominator;
    const std::string number =
        large ? Scientific(Rounded(magnitude, 3)) : Fixed(ToDouble(magnitude), 2);
    const bool zero = number.find_first_not_of("0.") == std::string::npos;
    return (percent.negative && !zero ? "-" : "+") + number;
}

}  // namespace design
