// The oscillator frequency F = 1.1 / (R × C) and the whole text-to-text
// calculation.
#include <string>
#include <string_view>

#include "calc/calc.h"
#include "calc/calc_state.h"
#include "calc/extended.h"
#include "calc/extended_constants.h"

namespace calc {
namespace {

// The suffix views a string literal, so the view that UnitSuffix hands out stays valid for as long
// as the program runs.
struct UnitInfo {
    Extended faradsPerUnit;
    std::string_view suffix;
};

constexpr UnitInfo Info(CapacitanceUnit unit) {
    switch (unit) {
        case CapacitanceUnit::Microfarads:
            return {detail::kFaradsPerMicrofarad, "Мф"};
        case CapacitanceUnit::Nanofarads:
            return {detail::kFaradsPerNanofarad, "Нф"};
        case CapacitanceUnit::Picofarads:
            return {detail::kFaradsPerPicofarad, "Пф"};
    }
    // Reached when unit matches no case above; it is then read as microfarads instead of leaving
    // the function without a result.
    return {detail::kFaradsPerMicrofarad, "Мф"};
}

// CalculateFromText writes it, LastCalculation copies it out and ReleaseCalcState clears it. No
// lock guards it, so calls that touch it must not overlap between threads.
CalcState gState;

}  // namespace

std::string_view UnitSuffix(CapacitanceUnit unit) { return Info(unit).suffix; }

double ComputeFrequency(double r, double c, CapacitanceUnit unit) {
    return ComputeFrequency(r, c, unit, detail::kNumerator);
}

// Each product is rounded to Extended, so regrouping the factors could change the last bits of the
// result. With r = 10 and c = 10 nF, a is 10^4 ohms, b is 10^-8 farads, p is 10^-4, and a
// numerator of 1.1 gives 11000 Hz.
double ComputeFrequency(double r, double c, CapacitanceUnit unit, Extended numerator) {
    const Extended a = Multiply(Extended::FromDouble(r), detail::kOhmsPerKiloOhm);
    const Extended b = Multiply(Info(unit).faradsPerUnit, Extended::FromDouble(c));
    const Extended p = Multiply(a, b);
    if (p.IsZero()) {
        throw CalcError::DivisionByZero();
    }
    // For finite r and c, p lies between about 1e-656 and 1e614, so q is
    // finite; only its rounding to double can overflow.
    return StoreAsDouble(Divide(numerator, p));
}

std::string CalculateFromText(std::string_view rText, std::string_view cText, CapacitanceUnit unit,
                              char separator) {
    // Each input is stored as soon as it is read, so when a later step throws, the new inputs
    // stand beside the f and result of the last success.
    gState.r = StoreAsDouble(ParseDecimalText(rText, separator));
    gState.c = StoreAsDouble(ParseDecimalText(cText, separator));
    const double f = ComputeFrequency(gState.r, gState.c, unit);
    std::string text = FormatGeneral15(f, separator);
    gState.f = f;
    gState.result = text;
    return text;
}

std::string CalculateFromText(std::string_view rText, std::string_view cText,
                              CapacitanceUnit unit) {
    return CalculateFromText(rText, cText, unit, NumberFormatSettings::decimalSeparator());
}

CalcState LastCalculation() { return gState; }

void ReleaseCalcState() noexcept {
    gState.r = gState.c = gState.f = 0.0;
    // The swap gives up the string's storage as well, which clear() may keep.
    std::string().swap(gState.result);
}

}  // namespace calc
