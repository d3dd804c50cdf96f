// The best pairs against a search of every pair: for every series of RT and
// of CT, at ten frequencies from 1 Hz to 300 kHz, every pair inside the
// bounds is ranked here on exact values of its own (128-bit integers), and
// the products and pairs SolvePairs gives must be exactly the first of them.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "design/design.h"

namespace {

using design::Decimal;
using design::Series;
__extension__ typedef unsigned __int128 Wide;

// coefficient × 10^exponent, exactly; every step fails the test rather than
// overflow.
struct Exact {
    Wide coefficient = 0;
    int exponent = 0;
};

Wide PowerOfTen(int n) {
    Wide power = 1;
    for (int i = 0; i < n; ++i) {
        power *= 10;
    }
    return power;
}

Wide Times(Wide a, Wide b) {
    Wide product = 0;
    if (__builtin_mul_overflow(a, b, &product)) {
        ADD_FAILURE() << "the oracle's 128 bits overflowed";
    }
    return product;
}

Exact Normal(Exact x) {
    if (x.coefficient == 0) {
        return {};
    }
    // In 64 bits where it fits: 128-bit division is slow.
    while (x.coefficient > UINT64_MAX && x.coefficient % 10 == 0) {
        x.coefficient /= 10;
        ++x.exponent;
    }
    if (x.coefficient <= UINT64_MAX) {
        auto narrow = static_cast<std::uint64_t>(x.coefficient);
        while (narrow % 10 == 0) {
            narrow /= 10;
            ++x.exponent;
        }
        x.coefficient = narrow;
    }
    return x;
}

Exact Times(Exact a, Exact b) {
    return Normal({Times(a.coefficient, b.coefficient), a.exponent + b.exponent});
}

// a and b at the smaller exponent.
std::pair<Wide, Wide> Aligned(Exact a, Exact b) {
    const int low = std::min(a.exponent, b.exponent);
    return {Times(a.coefficient, PowerOfTen(a.exponent - low)),
            Times(b.coefficient, PowerOfTen(b.exponent - low))};
}

int Digits(Wide x) {
    int digits = 0;
    for (; x > UINT64_MAX; x /= 10) {
        ++digits;
    }
    for (auto narrow = static_cast<std::uint64_t>(x); narrow != 0; narrow /= 10) {
        ++digits;
    }
    return digits;
}

// -1, 0 or 1; by magnitudes first, so that alignment stays within 128 bits.
int Compare(Exact a, Exact b) {
    if (a.coefficient == 0 || b.coefficient == 0) {
        return (a.coefficient != 0) - (b.coefficient != 0);
    }
    const int ma = Digits(a.coefficient) + a.exponent;
    const int mb = Digits(b.coefficient) + b.exponent;
    if (ma != mb) {
        return ma < mb ? -1 : 1;
    }
    const auto [x, y] = Aligned(a, b);
    return (x > y) - (x < y);
}

// |a − b|.
Exact Distance(Exact a, Exact b) {
    const auto [x, y] = Aligned(a, b);
    return Normal({x > y ? x - y : y - x, std::min(a.exponent, b.exponent)});
}

Exact FromDecimal(const Decimal& d) {
    Wide coefficient = 0;
    for (const char digit : d.Digits()) {
        coefficient = coefficient * 10 + static_cast<Wide>(digit - '0');
    }
    return Normal({coefficient, static_cast<int>(d.Exponent())});
}

// One pair: its parts, x = RT × CT × f, and |k − x|; the formula gives
// f × k / x, an error of (k − x) / x.
struct Pair {
    Exact rt;
    Exact ct;
    Exact product;
    Exact x;
    Exact distance;
};

// Whether a is before b: the smaller |error| (|k − x| / x, compared
// across), then the smaller product, then the smaller CT.
bool Before(const Pair& a, const Pair& b) {
    if (const int order = Compare(Times(a.distance, b.x), Times(b.distance, a.x)); order != 0) {
        return order < 0;
    }
    if (const int order = Compare(a.product, b.product); order != 0) {
        return order < 0;
    }
    return Compare(a.ct, b.ct) < 0;
}

double Approximately(Exact e) {
    return static_cast<double>(e.coefficient) * std::pow(10.0, e.exponent);
}

// Every preferred value of `series` from low to high, from the standard's
// table of one decade.
std::vector<Exact> Values(Series series, Exact low, Exact high) {
    std::vector<Exact> values;
    for (int decade = -20; decade <= 15; ++decade) {
        for (const int v : design::SeriesValues(series)) {
            const Exact value =
                Normal({static_cast<Wide>(v), decade - (design::SeriesDigits(series) - 1)});
            if (Compare(value, low) >= 0 && Compare(value, high) <= 0) {
                values.push_back(value);
            }
        }
    }
    return values;
}

struct Product {
    std::vector<Pair> pairs;  // CT ascending
};

// The best `count` products by trying every pair. Every pair's |error| is
// first worked out in doubles, within a few parts in 10^16 of 1 + |error|:
// a pair whose rough error is above another's by more than kClearly
// (1 + |error|) is worse. The pairs up to a rough threshold are then ranked
// exactly and grouped; the threshold is raised until the product after the
// last wanted one starts below it, so that every pair outside is worse.
std::vector<Product> EveryPair(Exact f, Exact k, Series rtSeries, Series ctSeries,
                               const design::Range& rtRange, const design::Range& ctRange,
                               std::size_t count) {
    constexpr double kClearly = 1e-13;
    const std::vector<Exact> rts =
        Values(rtSeries, FromDecimal(rtRange.low), FromDecimal(rtRange.high));
    const std::vector<Exact> cts =
        Values(ctSeries, FromDecimal(ctRange.low), FromDecimal(ctRange.high));
    struct Rough {
        double error;
        std::uint32_t rt;
        std::uint32_t ct;
    };
    // One buffer for every search: up to 400,000 pairs.
    static std::vector<Rough> all;
    all.clear();
    const double roughF = Approximately(f);
    const double roughK = Approximately(k);
    std::vector<double> roughRts;
    for (const Exact& rt : rts) {
        roughRts.push_back(Approximately(rt));
    }
    for (std::uint32_t c = 0; c < cts.size(); ++c) {
        const double ctTimesF = Approximately(cts[c]) * roughF;
        for (std::uint32_t r = 0; r < rts.size(); ++r) {
            const double x = roughRts[r] * ctTimesF;
            all.push_back({std::fabs(roughK - x) / x, r, c});
        }
    }
    if (all.empty()) {
        return {};
    }
    const auto rougher = [](const Rough& a, const Rough& b) { return a.error < b.error; };
    for (std::size_t first = std::min<std::size_t>(all.size(), 8 * count);;
         first = std::min(all.size(), 2 * first)) {
        std::nth_element(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(first - 1),
                         all.end(), rougher);
        const double bound = all[first - 1].error;
        std::vector<Pair> close;
        for (const Rough& rough : all) {
            if (rough.error <= bound + kClearly * (1 + bound)) {
                const Exact product = Times(rts[rough.rt], cts[rough.ct]);
                const Exact x = Times(product, f);
                close.push_back({rts[rough.rt], cts[rough.ct], product, x, Distance(k, x)});
            }
        }
        std::sort(close.begin(), close.end(), Before);
        std::vector<Product> products;
        for (const Pair& pair : close) {
            if (products.empty() ||
                Compare(products.back().pairs.front().product, pair.product) != 0) {
                products.push_back({});
            }
            products.back().pairs.push_back(pair);
        }
        const auto roughOf = [&](const Pair& pair) {
            const double x = Approximately(pair.x);
            return std::fabs(roughK - x) / x;
        };
        if (close.size() == all.size() ||
            (products.size() > count && roughOf(products[count].pairs.front()) <= bound)) {
            products.resize(std::min(products.size(), count));
            return products;
        }
    }
}

bool Same(const Decimal& decimal, const Exact& exact) {
    return Compare(FromDecimal(decimal), exact) == 0;
}

struct Frequency {
    const char* digits;
    int exponent;
};

// Ten frequencies from 1 Hz to 300 kHz, the constant 1.1 for some and 1.0
// for the others.
constexpr Frequency kFrequencies[] = {{"1", 0},    {"281", -2},   {"475", -1}, {"3333", -1},
                                      {"1", 3},    {"36748", -1}, {"2", 4},    {"5555", 1},
                                      {"1234", 2}, {"3", 5}};

constexpr const auto& kSeries = design::kAllSeries;

void ExpectSameAsEveryPair(const Decimal& frequency, design::Constant constant,
                           const design::PairSearch& search) {
    const Exact f = FromDecimal(frequency);
    const Exact k = constant == design::Constant::OnePointOne ? Exact{11, -1} : Exact{1, 0};
    const std::vector<Product> expected =
        EveryPair(f, k, search.rtSeries, search.ctSeries, search.rt, search.ct, search.count);
    const std::vector<design::Candidate> got = design::SolvePairs(frequency, search, constant, {});
    SCOPED_TRACE(frequency.Digits() + "e" + std::to_string(frequency.Exponent()) + " Hz, RT " +
                 std::string(design::SeriesName(search.rtSeries)) + ", CT " +
                 std::string(design::SeriesName(search.ctSeries)));
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        const std::vector<Pair>& pairs = expected[i].pairs;
        ASSERT_EQ(got[i].alternatives.size() + 1, pairs.size()) << "#" << i;
        EXPECT_TRUE(Same(got[i].rt, pairs[0].rt) && Same(got[i].ct, pairs[0].ct)) << "#" << i;
        for (std::size_t j = 1; j < pairs.size(); ++j) {
            EXPECT_TRUE(Same(got[i].alternatives[j - 1].rt, pairs[j].rt) &&
                        Same(got[i].alternatives[j - 1].ct, pairs[j].ct))
                << "#" << i << " alternative " << j;
        }
        // The error, rounded once from the exact (k − x) / x.
        const Pair& first = pairs[0];
        const auto value = [](Exact e) {
            return static_cast<long double>(e.coefficient) * std::pow(10.0L, e.exponent);
        };
        const long double error =
            (Compare(first.x, k) < 0 ? 100 : -100) * value(first.distance) / value(first.x);
        EXPECT_NEAR(got[i].error.Double().value(), static_cast<double>(error),
                    std::fabs(static_cast<double>(error)) * 1e-15 + 1e-300)
            << "#" << i;
    }
}

TEST(Pairs, AreTheBestOfEveryPairForEverySeriesAtTenFrequencies) {
    for (std::size_t n = 0; n < std::size(kFrequencies); ++n) {
        const Decimal frequency(kFrequencies[n].digits, kFrequencies[n].exponent);
        const auto constant = n % 2 == 0 ? design::Constant::OnePointOne : design::Constant::One;
        for (const Series rtSeries : kSeries) {
            for (const Series ctSeries : kSeries) {
                design::PairSearch search;
                search.rtSeries = rtSeries;
                search.ctSeries = ctSeries;
                search.count = 100;
                ExpectSameAsEveryPair(frequency, constant, search);
            }
        }
    }
}

TEST(Pairs, StayInsideBoundsOfTheirOwn) {
    design::PairSearch search;
    search.rtSeries = Series::E96;
    search.ctSeries = Series::E6;
    search.rt = {Decimal("1", 4), Decimal("15", 4)};   // 10 kΩ to 150 kΩ
    search.ct = {Decimal("1", -9), Decimal("1", -7)};  // 1 nF to 100 nF
    search.count = 100;
    for (const char* digits : {"2", "13", "4567"}) {
        ExpectSameAsEveryPair(Decimal(digits, 3), design::Constant::OnePointOne, search);
    }
}

TEST(Pairs, NoneWhenABoundHoldsNoPreferredValue) {
    design::PairSearch search;
    search.ct = {Decimal("48", -11), Decimal("67", -11)};
    search.ctSeries = Series::E6;
    EXPECT_TRUE(
        design::SolvePairs(Decimal("2", 4), search, design::Constant::OnePointOne, {}).empty());
}

}  // namespace
