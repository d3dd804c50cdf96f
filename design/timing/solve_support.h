// What the oscillator, solving for parts and searching for pairs share,
// inside the timing layer.
#pragma once

#include "calc/calc.h"
#include "design/core/decimal.h"
#include "design/parts/notation.h"
#include "design/timing/oscillator.h"
#include "design/timing/solve.h"

namespace design::detail {

// A decimal as the calculation reads a typed value (its digits in the
// calculation's grammar), before rounding to double.
calc::Extended CalcExtended(const Decimal& value);
// The same rounded to double, as the calculation takes an input. Throws
// Error (of `kind`, not computed) for zero, or a value that is zero or beyond
// the double range once converted.
double CalcInput(const Decimal& value, Kind kind);
// RT and CT as the calculation takes them: in kilo-ohms, and in CT's unit
// (its prefix's, else the largest in which it is at least 1); they throw as
// CalcInput.
double KiloOhms(const Decimal& rt);
double InUnit(const Notation& ct);

// The choice of RT and CT for the oscillator's `frequency`: what the
// calculation gives for it, with its spread, and its exact error.
Candidate Evaluate(const Decimal& rt, const Notation& ct, const Decimal& frequency,
                   Constant constant, const Tolerances& tolerances);

}  // namespace design::detail
