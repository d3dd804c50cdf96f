/*
 * Converts between output and oscillator frequency, and turns figures outside their recommended
 * range into warnings that accompany an answer instead of failing it. The frequency and part
 * checks both go through WarningIfOutside, which yields nothing for a figure in range.
 */
#include "design/questions/answer.h"

#include <utility>

namespace design {

// In push-pull each output gets every other oscillator period, so 50 kHz asked at the output needs
// 100 kHz from the oscillator.
Decimal OscillatorFrequencyFor(const Decimal& asked, bool pushPull) {
    return pushPull ? asked * Decimal("2", 0) : asked;
}

// Halves without asking the mode, so it suits push-pull only; 5 with exponent -1 is 0.5, which
// keeps the arithmetic in Decimal.
Decimal OutputFrequency(const Decimal& oscillator) { return oscillator * Decimal("5", -1); }

// The kind must have a recommended range, since the lookup is dereferenced unchecked.
std::optional<Warning> WarningIfOutside(Warning::Of of, Kind kind, const Figure& value,
                                        std::optional<Field> field, bool pushPull) {
    const Range& range = *RecommendedRange(kind);
    // The range sees only the magnitude, so without the sign test a negative figure could pass as
    // its positive twin.
    if (!value.negative && range.Contains(value.magnitude)) {
        return std::nullopt;
    }
    return Warning{of, kind, value, field, pushPull};
}

std::optional<Warning> FrequencyWarning(const Figure& oscillator, bool pushPull) {
    return WarningIfOutside(Warning::Of::Frequency, Kind::Frequency, oscillator, {}, pushPull);
}

// The given part is the one not solved for; its warning comes first, and both may appear.
std::vector<Warning> PartWarnings(const PartAnswer& answer) {
    const bool rt = answer.part == Kind::Resistance;
    const Kind given = rt ? Kind::Capacitance : Kind::Resistance;
    std::vector<Warning> warnings;
    for (auto warning :
         {WarningIfOutside(Warning::Of::Part, given, Figure::Of(answer.given)),
          WarningIfOutside(Warning::Of::Solved, answer.part, Figure::Of(answer.solution.exact))}) {
        if (warning) {
            warnings.push_back(*warning);
        }
    }
    return warnings;
}

Failure Failure::NoPreferred(Kind kind, Series series, const Range& range) {
    Failure failure(Of::NoPreferredValue, Problem::Zero, kind);
    failure.series_ = series;
    failure.range_ = range;
    return failure;
}

}  // namespace design
