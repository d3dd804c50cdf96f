// The calculator window's unit choice, as both desktop faces keep it: each
// radio button (by its name in the layout) and the capacitance unit it
// stands for, and the two orders in which the window looks for the checked
// one.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "calc/calc.h"

namespace desktop {

struct UnitChoice {
    std::string_view radio;
    calc::CapacitanceUnit unit;
};

// In the order in which the calculation looks for the checked one.
inline constexpr std::array<UnitChoice, 3> kUnitChoices = {{
    {"RadioButton1", calc::CapacitanceUnit::Microfarads},
    {"RadioButton2", calc::CapacitanceUnit::Nanofarads},
    {"RadioButton3", calc::CapacitanceUnit::Picofarads},
}};

// The unit "Рассчитать" calculates in: the first checked button's, testing
// RadioButton1, 2 and 3 in turn; none while none is checked (the button then
// does nothing). `isChecked(name)` tells whether the button `name` is.
template <typename IsChecked>
std::optional<calc::CapacitanceUnit> CheckedUnit(IsChecked isChecked) {
    for (const UnitChoice& choice : kUnitChoices) {
        if (isChecked(choice.radio)) {
            return choice.unit;
        }
    }
    return std::nullopt;
}

// The unit whose label the window shows when it is made: the last buttons
// first, as its creation handler tests them (RadioButton3, then RadioButton2);
// with neither checked, microfarads.
template <typename IsChecked>
calc::CapacitanceUnit UnitAtCreation(IsChecked isChecked) {
    for (auto choice = kUnitChoices.rbegin(); choice != kUnitChoices.rend() - 1; ++choice) {
        if (isChecked(choice->radio)) {
            return choice->unit;
        }
    }
    return kUnitChoices.front().unit;
}

}  // namespace desktop
