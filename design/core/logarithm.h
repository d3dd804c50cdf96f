// Logarithms worked out in the calculation's arithmetic (calc/), so that
// every platform and compiler gives the same digits, where the C library's
// may differ in the last place.
#pragma once

namespace design {

// ln x and log10 x of a positive finite x, to within an ulp or so of the
// true value (std::invalid_argument for any other x).
double NaturalLog(double x);
double Log10(double x);

}  // namespace design
