// A fuzz target for the frequency of parts with its spread and period: the
// fields are RT, CT, RT's and CT's tolerances, the controller's spread in
// standard deviations (each as tl494-calc reads them; an empty tolerance is
// none) and the constant (a byte). The only error is design::Error; an
// answer's frequencies are finite and positive, min ≤ nominal ≤ max (all
// equal without tolerances); each period, and each output's half and its
// period, is a figure of the right size, a double wherever one holds it.
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "design/design.h"
#include "design/words/render.h"
#include "fields.h"

namespace {

using design::Decimal;
using design::Figure;
using design::Kind;

std::optional<Decimal> Tolerance(std::string_view text) {
    if (text.empty()) {
        return Decimal();
    }
    const auto percent = design::ParsePercent(text);
    if (!percent || *percent >= Decimal::FromUnsigned(design::kToleranceLimitPercent)) {
        return std::nullopt;
    }
    return percent;
}

void CheckText(const Figure& figure, Kind kind) {
    fuzz::Check(!design::Renderer(design::Style{}).Value(figure, kind).empty() &&
                    !design::General(figure).empty(),
                "a figure without a text");
}

// `period` is 1 / `hertz` (a figure too), to the rounding of a double or
// exactly.
void CheckPeriod(const Figure& period, const Figure& hertz) {
    CheckText(period, Kind::Time);
    fuzz::Check(!period.negative && !period.magnitude.numerator.IsZero(), "a period not positive");
    const auto seconds = period.Double();
    const auto frequency = hertz.Double();
    if (seconds && frequency && std::isnormal(*seconds) && std::isnormal(*frequency)) {
        fuzz::Check(std::fabs(*seconds * *frequency - 1) < 1e-15, "a period is not 1 / f");
    }
    // Exactly: period × f = 1.
    if (!seconds) {
        const design::Ratio& p = period.magnitude;
        const design::Ratio& f = hertz.magnitude;
        fuzz::Check(p.numerator * f.numerator == p.denominator * f.denominator,
                    "a period beyond a double is not exactly 1 / f");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Fields fields(data, size);
    const auto rt = design::ParseNotation(fields.Next(), Kind::Resistance);
    const auto ct = design::ParseNotation(fields.Next(), Kind::Capacitance);
    const auto rtTolerance = Tolerance(fields.Next());
    const auto ctTolerance = Tolerance(fields.Next());
    const std::string_view sigmasText = fields.Next();
    const auto sigmas = design::ParseNumber(sigmasText);
    const auto constant =
        fields.Choice(2) == 0 ? design::Constant::OnePointOne : design::Constant::One;
    if (!rt || !ct || !rtTolerance || !ctTolerance ||
        (!sigmasText.empty() &&
         (!sigmas || *sigmas > Decimal::FromUnsigned(design::kMaxIcSigmas)))) {
        return 0;
    }
    const design::Tolerances tolerances{*rtTolerance, *ctTolerance,
                                        sigmasText.empty() ? std::nullopt : sigmas};
    design::Spread spread{};
    try {
        spread = design::FrequencySpread(rt->value, *ct, constant, tolerances);
    } catch (const design::Error&) {
        return 0;
    }
    for (const double f : {spread.min, spread.nominal, spread.max}) {
        fuzz::Check(std::isfinite(f) && f > 0, "a frequency not finite and positive");
    }
    fuzz::Check(spread.min <= spread.nominal && spread.nominal <= spread.max,
                "the spread is out of order");
    const bool none = tolerances.rtPercent.IsZero() && tolerances.ctPercent.IsZero() &&
                      !tolerances.icSigmas.has_value();
    fuzz::Check(!none || (spread.min == spread.nominal && spread.max == spread.nominal),
                "a spread without tolerances");
    fuzz::Check(spread.nominal == design::OscillatorFrequency(rt->value, *ct, constant),
                "the nominal frequency is not the oscillator's");
    for (const double f : {spread.min, spread.nominal, spread.max}) {
        const Figure hertz = Figure::Of(f);
        CheckPeriod(design::Period(f), hertz);
        const Figure half = design::Halved(f);
        CheckText(half, Kind::Frequency);
        if (const auto value = half.Double()) {
            fuzz::Check(*value == f / 2, "half a frequency is not the double's half");
        } else {
            fuzz::Check(half.magnitude.numerator * Decimal("2", 0) ==
                            hertz.magnitude.numerator * half.magnitude.denominator,
                        "half a frequency beyond a double is not exact");
        }
        CheckPeriod(design::Period(half), half);
    }
    return 0;
}
