// The working values of the last calculation, kept for the life of the
// process and replaced by each call of CalculateFromText.
#pragma once

#include <string>

namespace calc {

struct CalcState {
    double r = 0.0;      // resistance, kilo-ohms
    double c = 0.0;      // capacitance, in the chosen unit
    double f = 0.0;      // frequency, hertz
    std::string result;  // the text returned for f
};

// A copy of the state after the last calculation.
CalcState LastCalculation();

// Empties the state, as at start-up; the application calls it at exit.
void ReleaseCalcState() noexcept;

}  // namespace calc
