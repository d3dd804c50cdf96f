#include "calc/powers_of_ten.h"

#include <array>

#include "calc/extended.h"

namespace calc::detail {
namespace {

// Each entry is the extended value nearest to its power of ten (the compiler
// rounds the literals correctly). 10^0 … 10^27 are exact; the rest carry at
// most half a unit of the last bit.

// 10^0 … 10^31: the power modulo 32.
constexpr std::array<long double, 32> kUnits = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,  1e10L,
    1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L,
    1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L, 1e28L, 1e29L, 1e30L, 1e31L};

// 10^0, 10^32 … 10^480: the power's multiples of 32 below 512.
constexpr std::array<long double, 16> kThirtyTwos = {1e0L,   1e32L,  1e64L,  1e96L,  1e128L, 1e160L,
                                                     1e192L, 1e224L, 1e256L, 1e288L, 1e320L, 1e352L,
                                                     1e384L, 1e416L, 1e448L, 1e480L};

// 10^0, 10^512 … 10^4608: the multiples of 512 inside the extended range
// (10^5120 would overflow; larger powers are applied in steps of 10^4608).
constexpr std::array<long double, 10> kFiveTwelves = {1e0L,    1e512L,  1e1024L, 1e1536L, 1e2048L,
                                                      1e2560L, 1e3072L, 1e3584L, 1e4096L, 1e4608L};

constexpr unsigned long long kLastFiveTwelve = kFiveTwelves.size() - 1;

template <typename Step>
long double ApplyPower(long double value, unsigned long long power, Step step) {
    if (const auto units = power % 32; units != 0) {
        value = step(value, kUnits[units]);
    }
    if (const auto thirtyTwos = (power / 32) % 16; thirtyTwos != 0) {
        value = step(value, kThirtyTwos[thirtyTwos]);
    }
    auto fiveTwelves = power / 512;
    while (fiveTwelves > kLastFiveTwelve) {
        if (value == 0) {
            return value;
        }
        value = step(value, kFiveTwelves[kLastFiveTwelve]);
        fiveTwelves -= kLastFiveTwelve;
    }
    if (fiveTwelves != 0) {
        value = step(value, kFiveTwelves[fiveTwelves]);
    }
    return value;
}

}  // namespace

long double ScaleByPowerOfTen(long double value, long long exponent) {
    if (exponent == 0) {
        return value;
    }
    if (exponent > 0) {
        return ApplyPower(value, static_cast<unsigned long long>(exponent),
                          [](long double v, long double p) { return v * p; });
    }
    // The magnitude of the most negative exponent still fits an unsigned.
    const auto magnitude = 0ULL - static_cast<unsigned long long>(exponent);
    return ApplyPower(value, magnitude, [](long double v, long double p) { return v / p; });
}

}  // namespace calc::detail
