// Writing values as numbers, without words: the engine's renderer
// (design/words/render.h) puts these into a language's words, with its
// separator, prefixes and units.
#pragma once

#include <optional>
#include <string>

#include "design/core/decimal.h"
#include "design/core/figure.h"

namespace design {

// A decimal in positional form, every digit: 4700, 4.7, 0.047.
std::string Positional(const Decimal& value);

// The engineering form of `value` rounded to `digits` significant digits
// (ties to even): its number, positional with "." or in scientific form with
// "E", and the power of ten of its SI prefix (none for a plain number, below
// 1 p and from 1000 G). 8200, 6 -> "8.2", 3; 1e-15 -> "1E-15", none.
struct EngineeringForm {
    std::string number;
    std::optional<int> prefix;
};
EngineeringForm EngineeringFormOf(const Decimal& value, int digits);

// A figure as a plain number of at most `digits` significant digits (ties to
// even), as the calculator writes its results: positional from 0.0001 to
// below 10^15, else in scientific form with "E"; "-" when negative:
// 9.09090909090909E309, -2.5, 0.000125, 1E-320.
std::string General(const Figure& value, int digits = 15);
// An error in percent with its sign always written: two decimals
// ("+7.84", "-1.79", "+0.00" for what rounds to zero) below a million per
// cent, three significant digits in scientific form from there
// ("+2.34E301").
std::string PercentText(const Figure& percent);

// `value` with `decimals` digits after the point (0 to 30), ties to even, and
// "-" when negative: 7.843137, 2 -> "7.84"; -0.004, 2 -> "-0.00".
std::string Fixed(double value, int decimals);

}  // namespace design
