// What solving for parts and searching for pairs share, inside the design
// library.
#pragma once

#include "design/design.h"

namespace design::detail {

// A decimal as the calculation reads a typed value (its digits in the
// calculation's grammar), before rounding to double.
calc::Extended CalcExtended(const Decimal& value);
// The same rounded to double, as the calculation takes an input. Throws
// Error (of `kind`, not computed) for zero, or a value that is zero or beyond
// the double range once converted.
double CalcInput(const Decimal& value, Kind kind);

// The choice of RT and CT for the oscillator's `frequency`: what the
// calculation gives for it, with its spread, and its exact error.
Candidate Evaluate(const Decimal& rt, const Notation& ct, const Decimal& frequency,
                   Constant constant, const Tolerances& tolerances);

}  // namespace design::detail
