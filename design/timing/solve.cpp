// A part for a frequency: the value that gives it exactly, and the nearest
// preferred values.
#include <stdexcept>

#include "design/timing/solve.h"
#include "design/timing/solve_support.h"

namespace design {
namespace {

// The exact error in percent of the product RT × CT for `frequency`: the
// formula gives k / product, that is frequency × k / x with x = product ×
// frequency, an error of k / x − 1.
Figure ErrorPercent(const Decimal& product, const Decimal& frequency, Constant constant) {
    const Decimal x = product * frequency;
    const Decimal k = ConstantValue(constant);
    const Decimal hundred("1", 2);
    return x <= k ? Figure{Ratio{(k - x) * hundred, x}, false}
                  : Figure{Ratio{(x - k) * hundred, x}, true};
}

// A part worked out for a frequency, through the calculation: its errors are
// those of a result.
template <typename Work>
auto AsComputed(Kind kind, Work work) {
    try {
        return work();
    } catch (const Error& error) {
        if (error.kind() != kind || error.computed()) {
            throw;
        }
        throw Error(error.problem(), kind, true);
    }
}

}  // namespace

namespace detail {

Candidate Evaluate(const Decimal& rt, const Notation& ct, const Decimal& frequency,
                   Constant constant, const Tolerances& tolerances) {
    return {rt,
            ct.value,
            FrequencySpread(rt, ct, constant, tolerances),
            ErrorPercent(rt * ct.value, frequency, constant),
            {}};
}

}  // namespace detail

PartSolution SolveRt(const Decimal& frequency, const Notation& ct, Series series, Constant constant,
                     const Tolerances& tolerances) {
    CheckValue(frequency, Kind::Frequency);
    detail::InUnit(ct);
    const Ratio exact{ConstantValue(constant), frequency * ct.value};
    const Neighbours near = NearestPreferred(exact, series);
    return AsComputed(Kind::Resistance, [&] {
        return PartSolution{exact, near.below == near.above,
                            detail::Evaluate(near.below, ct, frequency, constant, tolerances),
                            detail::Evaluate(near.above, ct, frequency, constant, tolerances)};
    });
}

PartSolution SolveCt(const Decimal& frequency, const Decimal& rt, Series series, Constant constant,
                     const Tolerances& tolerances) {
    CheckValue(frequency, Kind::Frequency);
    detail::KiloOhms(rt);
    const Ratio exact{ConstantValue(constant), frequency * rt};
    const Neighbours near = NearestPreferred(exact, series);
    return AsComputed(Kind::Capacitance, [&] {
        return PartSolution{exact, near.below == near.above,
                            detail::Evaluate(rt, Notation{near.below, std::nullopt}, frequency,
                                             constant, tolerances),
                            detail::Evaluate(rt, Notation{near.above, std::nullopt}, frequency,
                                             constant, tolerances)};
    });
}

}  // namespace design
