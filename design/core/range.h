// A range of values, both ends included.
#pragma once

#include "design/core/decimal.h"

namespace design {

struct Range {
    Decimal low;
    Decimal high;
    bool Contains(const Decimal& value) const { return value >= low && value <= high; }
    bool Contains(const Ratio& value) const;
    // A positive finite double, exactly.
    bool Contains(double value) const;
};

}  // namespace design
