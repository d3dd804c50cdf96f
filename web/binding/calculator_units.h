// The calculator's capacitance units as the page numbers them: 0 µF, 1 nF,
// 2 pF.
#pragma once

#include <array>
#include <optional>

#include "calc/calc.h"

namespace web {

inline constexpr std::array kUnits = {calc::CapacitanceUnit::Microfarads,
                                      calc::CapacitanceUnit::Nanofarads,
                                      calc::CapacitanceUnit::Picofarads};

// The unit numbered `unit`; none out of range.
inline std::optional<calc::CapacitanceUnit> UnitOf(int unit) {
    if (unit < 0 || unit >= static_cast<int>(kUnits.size())) {
        return std::nullopt;
    }
    return kUnits[static_cast<std::size_t>(unit)];
}

}  // namespace web
