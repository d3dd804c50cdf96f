// The best pairs of preferred values for a frequency: every pair inside the
// bounds is in the running, ranked on exact values.
//
// For one CT the error grows steadily as RT moves away from the exact value
// on either side, so the pairs of each CT come in order from two walks, one
// down and one up from the exact RT. A heap merges the walks of every CT,
// best first, until `count` products are complete.
#include <algorithm>
#include <vector>

#include "design/timing/solve.h"
#include "design/timing/solve_support.h"

namespace design {
namespace {

// A pair in the running: indices of its CT and RT, and x = RT × CT × f. The
// formula gives f × k / x, an error of k / x − 1: positive for x below k.
struct Entry {
    std::size_t ct;
    std::size_t rt;
    bool up;  // x above k: the walk goes on to larger RT
    Decimal x;
};

// |k / a − 1| against |k / b − 1|, exactly.
std::strong_ordering ErrorOrder(const Decimal& a, const Decimal& b, const Decimal& k) {
    const bool aAbove = a > k;
    const bool bAbove = b > k;
    if (!aAbove && !bAbove) {
        return b <=> a;  // k / x − 1 falls as x grows
    }
    if (aAbove && bAbove) {
        return a <=> b;  // 1 − k / x grows with x
    }
    // k / low − 1 against 1 − k / high is k × (low + high) against
    // 2 × low × high (both sides multiplied by low × high).
    const Decimal two("2", 0);
    const Decimal sides = k * (a + b);
    const Decimal product = two * a * b;
    return aAbove ? product <=> sides : sides <=> product;
}

class Search {
public:
    Search(std::vector<Decimal> rts, std::vector<Decimal> cts, const Decimal& frequency,
           Constant constant)
        : rts_(std::move(rts)), cts_(std::move(cts)), k_(ConstantValue(constant)) {
        ctTimesFrequency_.reserve(cts_.size());
        for (const Decimal& ct : cts_) {
            ctTimesFrequency_.push_back(ct * frequency);
        }
    }

    // Every product's pairs, best first, `count` products.
    std::vector<std::vector<Entry>> Best(std::size_t count) {
        for (std::size_t ct = 0; ct < cts_.size(); ++ct) {
            // The RTs up to the exact value, then those above it.
            const auto first = std::partition_point(
                rts_.begin(), rts_.end(),
                [&](const Decimal& rt) { return rt * ctTimesFrequency_[ct] <= k_; });
            const auto split = static_cast<std::size_t>(first - rts_.begin());
            if (split > 0) {
                Push(ct, split - 1, false);
            }
            if (split < rts_.size()) {
                Push(ct, split, true);
            }
        }
        std::vector<std::vector<Entry>> products;
        while (!heap_.empty()) {
            std::pop_heap(heap_.begin(), heap_.end(), Order());
            Entry best = std::move(heap_.back());
            heap_.pop_back();
            if (best.up ? best.rt + 1 < rts_.size() : best.rt > 0) {
                Push(best.ct, best.up ? best.rt + 1 : best.rt - 1, best.up);
            }
            // Pairs of one product come one after another (the order breaks
            // ties on the product), CT ascending.
            if (!products.empty() && products.back().front().x == best.x) {
                products.back().push_back(std::move(best));
            } else if (products.size() < count) {
                products.push_back({std::move(best)});
            } else {
                break;
            }
        }
        return products;
    }

    const Decimal& Rt(const Entry& entry) const { return rts_[entry.rt]; }
    const Decimal& Ct(const Entry& entry) const { return cts_[entry.ct]; }

private:
    // The order of the heap, the worst on top of its reversed order: the
    // exact |error|, then the smaller product, then the smaller CT.
    struct Worse {
        const Decimal* k;
        bool operator()(const Entry& a, const Entry& b) const {
            if (const auto order = ErrorOrder(a.x, b.x, *k); order != 0) {
                return order > 0;
            }
            if (const auto order = a.x <=> b.x; order != 0) {
                return order > 0;
            }
            return a.ct > b.ct;
        }
    };
    Worse Order() const { return {&k_}; }

    void Push(std::size_t ct, std::size_t rt, bool up) {
        heap_.push_back({ct, rt, up, rts_[rt] * ctTimesFrequency_[ct]});
        std::push_heap(heap_.begin(), heap_.end(), Order());
    }

    std::vector<Decimal> rts_;
    std::vector<Decimal> cts_;
    std::vector<Decimal> ctTimesFrequency_;
    Decimal k_;
    std::vector<Entry> heap_;
};

}  // namespace

std::vector<Candidate> SolvePairs(const Decimal& frequency, const PairSearch& search,
                                  Constant constant, const Tolerances& tolerances) {
    CheckValue(frequency, Kind::Frequency);
    Search pairs(PreferredBetween(search.rt.low, search.rt.high, search.rtSeries),
                 PreferredBetween(search.ct.low, search.ct.high, search.ctSeries), frequency,
                 constant);
    std::vector<Candidate> best;
    for (const std::vector<Entry>& product : pairs.Best(search.count)) {
        const Entry& first = product.front();
        Candidate candidate =
            detail::Evaluate(pairs.Rt(first), Notation{pairs.Ct(first), std::nullopt}, frequency,
                             constant, tolerances);
        for (auto entry = product.begin() + 1; entry != product.end(); ++entry) {
            candidate.alternatives.push_back({pairs.Rt(*entry), pairs.Ct(*entry)});
        }
        best.push_back(std::move(candidate));
    }
    return best;
}

}  // namespace design
