// Extended precision as the calculation needs it: long double with a 64-bit
// significand and a 15-bit exponent (the x87 80-bit format).
#pragma once

#include <cfenv>
#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::max_exponent == 16384,
              "The calculation needs long double with a 64-bit significand and a 15-bit "
              "exponent (x86 with GCC or Clang, or MinGW); this compiler's long double would "
              "give other digits.");

namespace calc::detail {

// Makes sure `value` has really been computed (and, for a narrower type, really
// been rounded) at this point of the program, so that the compiler can neither
// fold nor move the operation past a test of the floating-point flags.
template <typename T>
inline T Materialize(T value) noexcept {
#if defined(__GNUC__)
    asm volatile("" : "+m"(value) : : "memory");
    return value;
#else
    volatile T held = value;
    return held;
#endif
}

// Clears the given exception flags, cheaply when none is raised (the usual case).
inline void ClearFlags(int flags) noexcept {
    if (std::fetestexcept(flags) != 0) {
        std::feclearexcept(flags);
    }
}

}  // namespace calc::detail
