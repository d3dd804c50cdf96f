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
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
// In an x87 register for extended values; in an SSE register for doubles,
// which a conversion from extended reaches only once rounded.
inline long double Materialize(long double value) noexcept {
    asm volatile("" : "+t"(value) : : "memory");
    return value;
}
inline double Materialize(double value) noexcept {
    asm volatile("" : "+x"(value) : : "memory");
    return value;
}
#else
template <typename T>
inline T Materialize(T value) noexcept {
    volatile T held = value;
    return held;
}
#endif

// Clears the given exception flags, cheaply when none is raised (the usual case).
inline void ClearFlags(int flags) noexcept {
    if (std::fetestexcept(flags) != 0) {
        std::feclearexcept(flags);
    }
}

}  // namespace calc::detail
