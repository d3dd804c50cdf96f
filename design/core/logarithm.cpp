// Logarithms in the calculation's arithmetic (design/core/logarithm.h): x = m × 2^k
// with m from √½ to √2, ln x = k ln 2 + 2 artanh z, z = (m − 1) / (m + 1),
// |z| ≤ 0.172, the series summed while it adds.
#include "design/core/logarithm.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "calc/calc.h"
#include "calc/extended.h"

namespace design {

double NaturalLog(double x) {
    using calc::Extended;
    // Written as !(x > 0) so that NaN, which fails the comparison, is refused along with zero and
    // negatives.
    if (!(x > 0) || std::isinf(x)) {
        throw std::invalid_argument("design::NaturalLog: not a positive finite number");
    }
    static const Extended kLn2 =
        calc::ExtendedFromDigits("693147180559945309417232121458176568", -36);
    static const Extended kSqrt2 =
        calc::ExtendedFromDigits("141421356237309504880168872420969808", -35);
    const Extended value = Extended::FromDouble(x);
    int k = calc::BinaryExponent(value);
    // 2^−k, and m = x × 2^−k from 1 to below 2.
    const auto power = [](int exponent) {
        return Extended::FromBits(false,
                                  static_cast<std::uint16_t>(Extended::kExponentBias + exponent),
                                  Extended::kIntegerBit);
    };
    Extended m = calc::Multiply(value, power(-k));
    // Halving m above √2 and raising k keeps z small. For x = 3, k = 1 and m = 1.5 become k = 2
    // and m = 0.75, so z = -1/7 and ln 3 = 1.386294 - 0.287682 = 1.098612.
    if (calc::RoundToDouble(calc::Add(m, -kSqrt2)) > 0) {
        m = calc::Multiply(m, power(-1));
        ++k;
    }
    const Extended one = Extended::FromUnsigned(1);
    const Extended z = calc::Divide(calc::Add(m, -one), calc::Add(m, one));
    const Extended z2 = calc::Multiply(z, z);
    Extended term = z;
    Extended sum = z;
    // term holds z^n. As z² is below 0.03, each addend is over 30 times smaller than the one
    // before, so the sum stops changing long before n reaches 200; for x = 1, z is 0 and the first
    // pass ends the loop.
    for (unsigned n = 3; n < 200; n += 2) {
        term = calc::Multiply(term, z2);
        const Extended next = calc::Add(sum, calc::Divide(term, Extended::FromUnsigned(n)));
        if (next == sum) {
            break;
        }
        sum = next;
    }
    const Extended series = calc::Multiply(Extended::FromUnsigned(2), sum);
    const Extended whole = calc::Multiply(kLn2, Extended::FromDouble(static_cast<double>(k)));
    return calc::RoundToDouble(calc::Add(whole, series));
}

double Log10(double x) {
    static const calc::Extended kLn10 =
        calc::ExtendedFromDigits("230258509299404568401799145468436421", -35);
    // ln x arrives already rounded to a double, so the result carries two roundings; a bad x
    // throws from NaturalLog.
    return calc::RoundToDouble(calc::Divide(calc::Extended::FromDouble(NaturalLog(x)), kLn10));
}

}  // namespace design
