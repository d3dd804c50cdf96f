// An independent model of the calculation's arithmetic, on MPFR: numbers of
// 64-bit precision with the extended exponent range, every operation
// correctly rounded to nearest (ties to even) and subnormalized, and the
// powers of ten worked out by MPFR itself. The tests compare the calculation's
// results with it bit for bit.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calc/calc.h"

namespace oracle {

calc::Extended Add(calc::Extended a, calc::Extended b);
calc::Extended Multiply(calc::Extended a, calc::Extended b);
calc::Extended Divide(calc::Extended a, calc::Extended b);
calc::Extended RoundToInteger(calc::Extended value);

// The double nearest to `value` (ties to even); an infinity beyond the range.
double RoundToDouble(calc::Extended value);

// The extended value nearest to a decimal number such as "1.1" or "1e4608".
calc::Extended Nearest(std::string_view decimal);

// value × 10^exponent or value / 10^−exponent by the three factors of the
// grammar (10^(e mod 32), 10^(32 × ((e div 32) mod 16)), 10^(512 × (e div 512)),
// the last applied in steps of 10^4608 when beyond the range).
calc::Extended ScaleByPowerOfTen(calc::Extended value, long long exponent);

// What ParseDecimalText must give for `text`: the text read by the grammar
// (a reading of its own), its digits accumulated and scaled by the steps
// above. Nothing when the text is rejected.
std::optional<calc::Extended> Parse(std::string_view text, char separator);

// What FormatGeneral15 must write for a finite non-zero value, as digits
// d1…dn (no trailing zeros, n ≤ 15) and E in 0.d1…dn × 10^E.
struct Decimal {
    std::string digits;
    int exponent = 0;
    friend bool operator==(const Decimal&, const Decimal&) = default;
};
Decimal Format(double value);

// |0.digits × 10^exponent − |value|| in units of 10^(exponent − 15), worked
// out by MPFR at a precision where the error is negligible.
double DistanceInFifteenthPlace(const Decimal& decimal, double value);

}  // namespace oracle
