// A fuzz target for solving a part for a frequency, every mode and option
// together. The fields: the part solved for (RT or CT, a byte), the wanted
// frequency, the other part, the series, the constant (a byte), RT's and
// CT's tolerances, the controller's spread and push-pull (a byte). The only
// error is design::Error; an answer's neighbours are the preferred values
// that enclose the exact one (one and the same exactly when it is one), and
// each neighbour's error has the sign its side gives and a text.
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "design/design.h"
#include "design/words/render.h"
#include "fields.h"
#include "values.h"

namespace {

using design::Decimal;
using design::Kind;
using design::Ratio;

using fuzz::kSeries;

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

bool IsPreferred(const Decimal& value, design::Series series) {
    return design::PreferredBetween(value, value, series).size() == 1;
}

void CheckCandidate(const design::Candidate& candidate, bool higher) {
    const design::Spread& f = candidate.frequency;
    fuzz::Check(std::isfinite(f.min) && f.min > 0 && f.min <= f.nominal && f.nominal <= f.max &&
                    std::isfinite(f.max),
                "a candidate's frequencies");
    const bool zero = candidate.error.magnitude.numerator.IsZero();
    fuzz::Check(zero || candidate.error.negative != higher, "an error of the wrong sign");
    const std::string percent = design::PercentText(candidate.error);
    fuzz::Check(percent.size() >= 2 && (percent[0] == '+' || percent[0] == '-'),
                "an error without its sign");
    if (const auto value = candidate.error.Double()) {
        fuzz::Check(std::isfinite(*value), "an error beyond a double sent as a number");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Fields fields(data, size);
    const bool solveRt = fields.Choice(2) == 0;
    const auto wanted = design::ParseNotation(fields.Next(), Kind::Frequency);
    const auto given =
        design::ParseNotation(fields.Next(), solveRt ? Kind::Capacitance : Kind::Resistance);
    const design::Series series = kSeries[fields.Choice(6)];
    const auto constant =
        fields.Choice(2) == 0 ? design::Constant::OnePointOne : design::Constant::One;
    const auto rtTolerance = Tolerance(fields.Next());
    const auto ctTolerance = Tolerance(fields.Next());
    const std::string_view sigmasText = fields.Next();
    const auto sigmas = design::ParseNumber(sigmasText);
    const bool pushPull = fields.Choice(2) == 1;
    if (!wanted || !given || !rtTolerance || !ctTolerance ||
        (!sigmasText.empty() &&
         (!sigmas || *sigmas > Decimal::FromUnsigned(design::kMaxIcSigmas)))) {
        return 0;
    }
    const design::Tolerances tolerances{*rtTolerance, *ctTolerance,
                                        sigmasText.empty() ? std::nullopt : sigmas};
    // In push-pull mode the frequency wanted is each output's.
    const Decimal target = pushPull ? wanted->value * Decimal("2", 0) : wanted->value;
    design::PartSolution solution;
    try {
        solution = solveRt ? design::SolveRt(target, *given, series, constant, tolerances)
                           : design::SolveCt(target, given->value, series, constant, tolerances);
    } catch (const design::Error&) {
        return 0;
    }
    const Decimal& below = solveRt ? solution.below.rt : solution.below.ct;
    const Decimal& above = solveRt ? solution.above.rt : solution.above.ct;
    fuzz::Check((solveRt ? solution.below.ct : solution.below.rt) == given->value &&
                    (solveRt ? solution.above.ct : solution.above.rt) == given->value,
                "the part given is not kept");
    const Ratio& exact = solution.exact;
    fuzz::Check(below * exact.denominator <= exact.numerator &&
                    exact.numerator <= above * exact.denominator,
                "the neighbours do not enclose the exact value");
    fuzz::Check(IsPreferred(below, series) && IsPreferred(above, series),
                "a neighbour is not a preferred value");
    fuzz::Check(solution.exactIsPreferred == (below == above), "preferred, or not, wrongly");
    if (solution.exactIsPreferred) {
        fuzz::Check(exact.numerator == below * exact.denominator,
                    "a preferred value that is not the exact one");
    } else {
        fuzz::Check(design::PreferredBetween(below, above, series).size() == 2,
                    "a preferred value between the neighbours");
    }
    // A smaller part gives a higher frequency.
    CheckCandidate(solution.below, true);
    CheckCandidate(solution.above, false);
    fuzz::Check(!design::Renderer(design::Style{})
                     .Value(exact, solveRt ? Kind::Resistance : Kind::Capacitance, 15)
                     .empty(),
                "the exact value without a text");
    return 0;
}
