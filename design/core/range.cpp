/*
 * Tests membership in a closed range without rounding: fractions are cross-multiplied, which needs
 * a positive denominator, and doubles become exact decimals.
 */
#include "design/core/range.h"

#include <limits>

namespace design {

bool Range::Contains(const Ratio& value) const {
    return low * value.denominator <= value.numerator &&
           value.numerator <= high * value.denominator;
}

bool Range::Contains(double value) const {
    return value > 0 && value < std::numeric_limits<double>::infinity() &&
           Contains(Decimal::FromDouble(value));
}

}  // namespace design
