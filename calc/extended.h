// Arithmetic on Extended (declared in calc/calc.h): exactly the operations the
// calculation needs, each giving the bits x87 hardware gives with a 64-bit
// precision control and rounding to nearest (ties to even), computed in
// integer arithmetic.
//
// Results beyond the extended range become infinities and results below it
// subnormals or zeros, as with masked exceptions; callers decide from the
// values what is an error. Invalid operations (∞ × 0, 0 / 0, ∞ / ∞, ∞ − ∞)
// give Extended::NaN(); a non-zero value divided by zero gives an infinity.
#pragma once

#include <cstdint>

#include "calc/calc.h"

namespace calc {

Extended Add(Extended a, Extended b) noexcept;
Extended Multiply(Extended a, Extended b) noexcept;
Extended Divide(Extended a, Extended b) noexcept;

// The nearest integer, ties to even (what x87's FRNDINT gives when rounding
// to nearest).
Extended RoundToInteger(Extended value) noexcept;

// The value of a finite, non-negative integral Extended below 2^64 (such as
// RoundToInteger gives for a value below 2^64 − 0.5).
std::uint64_t ToUnsigned(Extended value) noexcept;

// floor(log2 |value|) of a finite non-zero value; for a normal value it is
// the exponent field less the bias.
int BinaryExponent(Extended value) noexcept;

}  // namespace calc
