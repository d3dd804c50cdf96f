// A fuzz target for the best pairs. The fields: the oscillator's frequency,
// RT's and CT's series (bytes), how many products (a byte, 1 to 20), RT's and
// CT's bounds (low and high; empty for the recommended range's) and the
// constant (a byte). The only error is design::Error; an answer has at most
// that many products, each once, best first (the smaller product first on a
// tie), every pair of preferred values inside the bounds, the pairs of a
// product CT ascending.
#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "design/design.h"
#include "fields.h"
#include "values.h"

namespace {

using design::Decimal;
using design::Figure;
using design::Kind;

using fuzz::kSeries;
constexpr unsigned kMostCount = 20;

// A bound as typed, or the fallback for none; nothing for what is no value.
std::optional<Decimal> Bound(std::string_view text, Kind kind, const Decimal& fallback) {
    if (text.empty()) {
        return fallback;
    }
    return fuzz::Value(text, kind);
}

// |a| against |b|, exactly.
std::strong_ordering MagnitudeOrder(const Figure& a, const Figure& b) {
    return a.magnitude.numerator * b.magnitude.denominator <=>
           b.magnitude.numerator * a.magnitude.denominator;
}

bool Inside(const Decimal& value, const design::Range& range, design::Series series) {
    return range.Contains(value) && design::PreferredBetween(value, value, series).size() == 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Fields fields(data, size);
    const auto frequency = design::ParseNotation(fields.Next(), Kind::Frequency);
    design::PairSearch search;
    search.rtSeries = kSeries[fields.Choice(6)];
    search.ctSeries = kSeries[fields.Choice(6)];
    search.count = 1 + fields.Choice(kMostCount);
    const auto rtLow = Bound(fields.Next(), Kind::Resistance, search.rt.low);
    const auto rtHigh = Bound(fields.Next(), Kind::Resistance, search.rt.high);
    const auto ctLow = Bound(fields.Next(), Kind::Capacitance, search.ct.low);
    const auto ctHigh = Bound(fields.Next(), Kind::Capacitance, search.ct.high);
    const auto constant =
        fields.Choice(2) == 0 ? design::Constant::OnePointOne : design::Constant::One;
    if (!frequency || !rtLow || !rtHigh || !ctLow || !ctHigh || *rtLow > *rtHigh ||
        *ctLow > *ctHigh) {
        return 0;
    }
    search.rt = {*rtLow, *rtHigh};
    search.ct = {*ctLow, *ctHigh};
    std::vector<design::Candidate> pairs;
    try {
        design::CheckValue(frequency->value, Kind::Frequency);
        pairs = design::SolvePairs(frequency->value, search, constant, {});
    } catch (const design::Error&) {
        return 0;
    }
    fuzz::Check(pairs.size() <= search.count, "more products than asked for");
    const bool anyRt =
        !design::PreferredBetween(search.rt.low, search.rt.high, search.rtSeries).empty();
    const bool anyCt =
        !design::PreferredBetween(search.ct.low, search.ct.high, search.ctSeries).empty();
    fuzz::Check(pairs.empty() == !(anyRt && anyCt), "no pair, or pairs where there are none");
    std::set<std::string> products;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const design::Candidate& pair = pairs[i];
        const Decimal product = pair.rt * pair.ct;
        fuzz::Check(products.insert(design::Positional(product)).second, "a product twice");
        Decimal lastCt = pair.ct;
        fuzz::Check(Inside(pair.rt, search.rt, search.rtSeries) &&
                        Inside(pair.ct, search.ct, search.ctSeries),
                    "a pair outside its bounds or series");
        for (const design::Parts& other : pair.alternatives) {
            fuzz::Check(other.rt * other.ct == product, "an alternative of another product");
            fuzz::Check(other.ct > lastCt, "alternatives not CT ascending");
            fuzz::Check(Inside(other.rt, search.rt, search.rtSeries) &&
                            Inside(other.ct, search.ct, search.ctSeries),
                        "an alternative outside its bounds or series");
            lastCt = other.ct;
        }
        if (i > 0) {
            const auto order = MagnitudeOrder(pairs[i - 1].error, pair.error);
            fuzz::Check(order < 0 || (order == 0 && pairs[i - 1].rt * pairs[i - 1].ct < product),
                        "products out of order");
        }
        const std::string percent = design::PercentText(pair.error);
        fuzz::Check(percent[0] == '+' || percent[0] == '-', "an error without its sign");
    }
    return 0;
}
