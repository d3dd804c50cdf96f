// Figures of answers: exact signed values that may lie beyond a double.
#include "design/core/figure.h"

#include <cmath>
#include <stdexcept>

namespace design {
namespace {

// Built on first use, so a static object elsewhere cannot reach it before it exists.
const Decimal& One() {
    static const Decimal one("1", 0);
    return one;
}

}  // namespace

Figure Figure::Of(double value) {
    if (!std::isfinite(value)) {
        throw std::domain_error("design::Figure: not a finite double");
    }
    // FromDouble drops the sign, so it is kept apart; -0.0 < 0 is false, so a negative zero
    // becomes plain zero.
    return {Ratio{Decimal::FromDouble(value), One()}, value < 0};
}

Figure Figure::Of(const Decimal& value) { return {Ratio{value, One()}, false}; }

Figure Figure::Of(const Ratio& value) { return {value, false}; }

std::optional<double> Figure::Double() const {
    const double nearest = ToDouble(magnitude);
    // A non-zero magnitude too small for a double, such as 1e-400, would otherwise pass for a true
    // zero.
    if (std::isinf(nearest) || (nearest == 0 && !magnitude.numerator.IsZero())) {
        return std::nullopt;
    }
    return negative ? -nearest : nearest;
}

}  // namespace design
