// Figures of answers: exact signed values that may lie beyond a double.
#pragma once

#include <optional>

#include "design/core/decimal.h"

namespace design {

// A figure of an answer: its sign and its magnitude, exactly. A figure can
// lie beyond a double's range where the values it comes from do not (the
// period of 1.1e-310 Hz is 9.1e309 s, the error of a pair for 1e-308 Hz
// 2.3e309 %), so faces write it as text whatever its size and send it as a
// number only where a double holds it.
struct Figure {
    Ratio magnitude{Decimal(), Decimal("1", 0)};
    bool negative = false;

    // A finite double, exactly (std::domain_error for an infinity or NaN).
    static Figure Of(double value);
    static Figure Of(const Decimal& value);
    static Figure Of(const Ratio& value);

    // The nearest double (ties to even); none when that is infinite, or zero
    // for a figure that is not.
    std::optional<double> Double() const;
};

}  // namespace design
