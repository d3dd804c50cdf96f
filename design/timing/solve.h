// Solving for the parts of a wanted frequency: the other part for a part
// given, and the best pairs of preferred values.
#pragma once

#include <cstddef>
#include <vector>

#include "design/core/decimal.h"
#include "design/core/figure.h"
#include "design/core/range.h"
#include "design/defaults.h"
#include "design/parts/notation.h"
#include "design/parts/series.h"
#include "design/timing/datasheet.h"
#include "design/timing/oscillator.h"

namespace design {

// ---------------------------------------------------------------------------
// Solving. `frequency` is always the oscillator's (twice each output's in
// push-pull mode), in hertz, and must pass CheckValue.

struct Parts {
    Decimal rt;
    Decimal ct;
};

// One choice of parts and what it gives.
struct Candidate {
    Decimal rt;
    Decimal ct;
    Spread frequency;  // the calculation's, for the first pair
    Figure error;      // (formula's frequency − wanted) / wanted × 100, exact
    // Further pairs of the same product, so of the same error (pairs only;
    // CT ascending).
    std::vector<Parts> alternatives;
};

// RT or CT for a frequency with the other part given: the value that gives it
// exactly, and the nearest preferred values below and above it in `series`
// (one and the same when the exact value is a preferred one). Throws Error
// for a given part the calculation cannot take, or a part or frequency beyond
// its range (computed).
struct PartSolution {
    Ratio exact;
    bool exactIsPreferred;
    Candidate below;
    Candidate above;
};
PartSolution SolveRt(const Decimal& frequency, const Notation& ct, Series series, Constant constant,
                     const Tolerances& tolerances);
PartSolution SolveCt(const Decimal& frequency, const Decimal& rt, Series series, Constant constant,
                     const Tolerances& tolerances);

// The series of each part and the number of products without them given,
// from design/parts/defaults.cmake.
inline constexpr Series kDefaultRtSeries = Series::TL494_DEFAULT_RT_SERIES_NAME;
inline constexpr Series kDefaultCtSeries = Series::TL494_DEFAULT_CT_SERIES_NAME;
// How many RC products pairs show, and the most they may.
inline constexpr std::size_t kDefaultCount = defaults::kCount;
inline constexpr std::size_t kMaxCount = defaults::kMaxCount;

// Where pairs are looked for: the series of each part, and their bounds
// (included).
struct PairSearch {
    Series rtSeries = kDefaultRtSeries;
    Series ctSeries = kDefaultCtSeries;
    Range rt = *RecommendedRange(Kind::Resistance);
    Range ct = *RecommendedRange(Kind::Capacitance);
    std::size_t count = kDefaultCount;  // how many products
};

// The best `count` distinct RC products of preferred values inside the
// bounds, as a search of every pair finds them: ordered by the exact |error|,
// a tie going to the smaller product (the higher frequency). Each product
// once, its pairs CT ascending: the first in rt and ct, the rest in
// alternatives. Empty when no preferred value lies inside a bound.
std::vector<Candidate> SolvePairs(const Decimal& frequency, const PairSearch& search,
                                  Constant constant, const Tolerances& tolerances);

}  // namespace design
