#pragma once

namespace app {

// Rounding to nearest and, on x87, the 64-bit significand: the environment
// the calculation relies on. Hardware traps stay masked; the calculation
// tests the exception flags instead.
void SetUpFloatingPoint();

}  // namespace app
