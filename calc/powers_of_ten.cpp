#include "calc/powers_of_ten.h"

#include <cstddef>

#include "calc/extended.h"

namespace calc::detail {
namespace {

constexpr unsigned long long kLastFiveTwelve = kPowersOfTenFiveTwelves.size() - 1;

// Each index below is under the size of its table; the casts are for 32-bit
// targets, whose size_t is narrower than the power.
template <typename Step>
Extended ApplyPower(Extended value, unsigned long long power, Step step) {
    if (const auto units = power % 32; units != 0) {
        value = step(value, kPowersOfTenUnits[static_cast<std::size_t>(units)]);
    }
    if (const auto thirtyTwos = (power / 32) % 16; thirtyTwos != 0) {
        value = step(value, kPowersOfTenThirtyTwos[static_cast<std::size_t>(thirtyTwos)]);
    }
    auto fiveTwelves = power / 512;
    while (fiveTwelves > kLastFiveTwelve) {
        if (value.IsZero() || !value.IsFinite()) {
            return value;  // no further step can change it
        }
        value = step(value, kPowersOfTenFiveTwelves[kLastFiveTwelve]);
        fiveTwelves -= kLastFiveTwelve;
    }
    if (fiveTwelves != 0) {
        value = step(value, kPowersOfTenFiveTwelves[static_cast<std::size_t>(fiveTwelves)]);
    }
    return value;
}

}  // namespace

Extended ScaleByLargePowerOfTen(Extended value, long long exponent) noexcept {
    if (exponent > 0) {
        return ApplyPower(value, static_cast<unsigned long long>(exponent),
                          [](Extended v, Extended p) { return Multiply(v, p); });
    }
    // The magnitude of the most negative exponent still fits an unsigned.
    const auto magnitude = 0ULL - static_cast<unsigned long long>(exponent);
    return ApplyPower(value, magnitude, [](Extended v, Extended p) { return Divide(v, p); });
}

}  // namespace calc::detail
