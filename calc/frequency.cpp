// The oscillator frequency F = 1.1 / (R × C) and the whole text-to-text
// calculation.
#include <cfenv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "calc/calc.h"
#include "calc/calc_state.h"
#include "calc/extended.h"

namespace calc {
namespace {

// The approximation's numerator, and the scales to ohms and farads. Each is
// the extended value nearest to its decimal value.
constexpr long double kNumerator = 1.1L;
constexpr long double kOhmsPerKiloOhm = 1000.0L;

struct UnitInfo {
    long double faradsPerUnit;
    std::string_view suffix;
};

constexpr UnitInfo Info(CapacitanceUnit unit) {
    switch (unit) {
        case CapacitanceUnit::Microfarads:
            return {1e-6L, "Мф"};
        case CapacitanceUnit::Nanofarads:
            return {1e-9L, "Нф"};
        case CapacitanceUnit::Picofarads:
            return {1e-12L, "Пф"};
    }
    return {1e-6L, "Мф"};
}

CalcState gState;

// A parsed value rounded to double; beyond the double range it is an overflow.
double ToDouble(long double value) {
    if (std::fabs(value) <= std::numeric_limits<double>::max()) {
        return static_cast<double>(value);  // cannot overflow
    }
    detail::ClearFlags(FE_OVERFLOW);
    const double rounded = detail::Materialize(static_cast<double>(value));
    if (std::fetestexcept(FE_OVERFLOW) != 0) {
        throw CalcError::Overflow();
    }
    return rounded;
}

}  // namespace

std::string_view UnitSuffix(CapacitanceUnit unit) { return Info(unit).suffix; }

double ComputeFrequency(double r, double c, CapacitanceUnit unit) {
    constexpr int kRaising = FE_DIVBYZERO | FE_OVERFLOW;
    detail::ClearFlags(kRaising);
    const long double a = detail::Materialize(static_cast<long double>(r) * kOhmsPerKiloOhm);
    const long double b = detail::Materialize(Info(unit).faradsPerUnit * c);
    const long double p = detail::Materialize(a * b);
    const long double q = detail::Materialize(kNumerator / p);
    if (std::fetestexcept(FE_DIVBYZERO) != 0) {
        throw CalcError::DivisionByZero();
    }
    const double f = detail::Materialize(static_cast<double>(q));
    if (std::fetestexcept(FE_OVERFLOW) != 0) {
        throw CalcError::Overflow();
    }
    return f;
}

std::string CalculateFromText(std::string_view rText, std::string_view cText,
                              CapacitanceUnit unit) {
    gState.r = ToDouble(ParseDecimalText(rText));
    gState.c = ToDouble(ParseDecimalText(cText));
    const double f = ComputeFrequency(gState.r, gState.c, unit);
    std::string text = FormatGeneral15(f);
    gState.f = f;
    gState.result = text;
    return text;
}

CalcState LastCalculation() { return gState; }

void ReleaseCalcState() noexcept {
    gState.r = gState.c = gState.f = 0.0;
    std::string().swap(gState.result);
}

}  // namespace calc
