// Power-of-ten scaling shared by parsing and formatting.
#pragma once

#include <cstddef>

#include "calc/extended.h"
#include "calc/extended_constants.h"

namespace calc::detail {

// The scaling below for |exponent| ≥ 32.
Extended ScaleByLargePowerOfTen(Extended value, long long exponent) noexcept;

// value × 10^exponent for exponent ≥ 0, value / 10^−exponent otherwise,
// applied as up to three rounded factors in this order: 10^(e mod 32),
// 10^(32 × ((e div 32) mod 16)) and 10^(512 × (e div 512)), e = |exponent|.
// Factors equal to 1 are skipped. A 10^(512 × k) beyond the extended range is
// applied in steps of 10^4608, so a long run of fraction digits still scales
// a large accumulated value correctly.
inline Extended ScaleByPowerOfTen(Extended value, long long exponent) noexcept {
    // The usual case, one factor or none. (The index is a size_t, 32 bits on
    // 32-bit targets such as WebAssembly.)
    if (exponent >= 0 && exponent < 32) {
        return exponent == 0
                   ? value
                   : Multiply(value, kPowersOfTenUnits[static_cast<std::size_t>(exponent)]);
    }
    if (exponent < 0 && exponent > -32) {
        return Divide(value, kPowersOfTenUnits[static_cast<std::size_t>(-exponent)]);
    }
    return ScaleByLargePowerOfTen(value, exponent);
}

}  // namespace calc::detail
