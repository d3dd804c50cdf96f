// The preferred-number series of IEC 60063, as data: the standard fixes each
// value; they are not the roundings of 10^(n/N) (see design/design.h).
#include <algorithm>
#include <array>
#include <string>

#include "design/parts/series.h"

namespace design {
namespace {

constexpr std::array<int, 6> kE6 = {10, 15, 22, 33, 47, 68};

constexpr std::array<int, 12> kE12 = {10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};

constexpr std::array<int, 24> kE24 = {10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                      33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};

constexpr std::array<int, 48> kE48 = {100, 105, 110, 115, 121, 127, 133, 140, 147, 154, 162, 169,
                                      178, 187, 196, 205, 215, 226, 237, 249, 261, 274, 287, 301,
                                      316, 332, 348, 365, 383, 402, 422, 442, 464, 487, 511, 536,
                                      562, 590, 619, 649, 681, 715, 750, 787, 825, 866, 909, 953};

constexpr std::array<int, 96> kE96 = {
    100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143,
    147, 150, 154, 158, 162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210,
    215, 221, 226, 232, 237, 243, 249, 255, 261, 267, 274, 280, 287, 294, 301, 309,
    316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412, 422, 432, 442, 453,
    464, 475, 487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665,
    681, 698, 715, 732, 750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976};

constexpr std::array<int, 192> kE192 = {
    100, 101, 102, 104, 105, 106, 107, 109, 110, 111, 113, 114, 115, 117, 118, 120, 121, 123,
    124, 126, 127, 129, 130, 132, 133, 135, 137, 138, 140, 142, 143, 145, 147, 149, 150, 152,
    154, 156, 158, 160, 162, 164, 165, 167, 169, 172, 174, 176, 178, 180, 182, 184, 187, 189,
    191, 193, 196, 198, 200, 203, 205, 208, 210, 213, 215, 218, 221, 223, 226, 229, 232, 234,
    237, 240, 243, 246, 249, 252, 255, 258, 261, 264, 267, 271, 274, 277, 280, 284, 287, 291,
    294, 298, 301, 305, 309, 312, 316, 320, 324, 328, 332, 336, 340, 344, 348, 352, 357, 361,
    365, 370, 374, 379, 383, 388, 392, 397, 402, 407, 412, 417, 422, 427, 432, 437, 442, 448,
    453, 459, 464, 470, 475, 481, 487, 493, 499, 505, 511, 517, 523, 530, 536, 542, 549, 556,
    562, 569, 576, 583, 590, 597, 604, 612, 619, 626, 634, 642, 649, 657, 665, 673, 681, 690,
    698, 706, 715, 723, 732, 741, 750, 759, 768, 777, 787, 796, 806, 816, 825, 835, 845, 856,
    866, 876, 887, 898, 909, 920, 931, 942, 953, 965, 976, 988};

// One row of the table. `values` is a view of one of the arrays above, which last as long as the
// program, and `digits` tells how many figures its integers have, which PreferredInDecades needs
// to scale them.
struct SeriesInfo {
    Series series;
    std::string_view name;
    std::span<const int> values;
    int digits;
};

constexpr std::array<SeriesInfo, 6> kSeries = {{
    {Series::E6, "E6", kE6, 2},
    {Series::E12, "E12", kE12, 2},
    {Series::E24, "E24", kE24, 2},
    {Series::E48, "E48", kE48, 3},
    {Series::E96, "E96", kE96, 3},
    {Series::E192, "E192", kE192, 3},
}};

// The name of each series is "E" and its count of values a decade.
constexpr bool Named(const SeriesInfo& info) {
    // Reads the number after the "E" digit by digit: "24" gives 2, then 2 * 10 + 4 = 24. Comparing
    // it with the array's size stops the build when a row is paired with the wrong array or a
    // value is missing or doubled.
    std::size_t count = 0;
    for (const char digit : info.name.substr(1)) {
        count = count * 10 + static_cast<std::size_t>(digit - '0');
    }
    return info.name.starts_with('E') && count == info.values.size();
}

// A row for each series, in their order.
constexpr bool Complete() {
    // The sizes are compared first, so that the loop's index is valid in both arrays.
    if (kSeries.size() != kAllSeries.size()) {
        return false;
    }
    for (std::size_t i = 0; i < kSeries.size(); ++i) {
        if (kSeries[i].series != kAllSeries[i] || !Named(kSeries[i])) {
            return false;
        }
    }
    return true;
}
// Adding an enumerator without its row here, or in another order, stops the build. Info relies on
// this when it dereferences its search result without testing for the end.
static_assert(Complete(), "the table of series is not that of design/parts/defaults.cmake");

const SeriesInfo& Info(Series series) {
    return *std::find_if(kSeries.begin(), kSeries.end(),
                         [series](const SeriesInfo& info) { return info.series == series; });
}

// The preferred values of the decades from 10^first to 10^last, ascending.
std::vector<Decimal> PreferredInDecades(std::int64_t first, std::int64_t last, Series series) {
    const SeriesInfo& info = Info(series);
    std::vector<Decimal> values;
    // Both ends are included. Each array ascends and its last value is below ten times its first,
    // so going decade by decade gives a list in ascending order without sorting; NearestPreferred
    // depends on that order.
    for (std::int64_t decade = first; decade <= last; ++decade) {
        for (const int value : info.values) {
            // The table's integers carry `digits` figures, so the exponent drops by one less than
            // that. In decade 3, 47 of E24 gets exponent 3 - 1 = 2 and is 4700; 475 of E96 gets 3
            // - 2 = 1 and is 4750.
            values.push_back(Decimal::FromUnsigned(static_cast<std::uint64_t>(value),
                                                   decade - (info.digits - 1)));
        }
    }
    return values;
}

}  // namespace

// The name must match exactly, letter case included: "E24" is found, "e24" gives no series.
std::optional<Series> ParseSeries(std::string_view name) {
    for (const SeriesInfo& info : kSeries) {
        if (info.name == name) {
            return info.series;
        }
    }
    return std::nullopt;
}

std::string_view SeriesName(Series series) { return Info(series).name; }

// The span points into the static table, so callers may keep it without copying the values.
std::span<const int> SeriesValues(Series series) { return Info(series).values; }

int SeriesDigits(Series series) { return Info(series).digits; }

Neighbours NearestPreferred(const Ratio& value, Series series) {
    // The value lies from 10^(power − 1) to 10^(power + 1), and so do its
    // neighbours, each decade starting with a preferred value.
    const std::int64_t power = value.numerator.LeadingPower() - value.denominator.LeadingPower();
    // For 5000 in E24 the power is 3, so the list runs from 100 to 91000 and the loop below stops
    // with 4700 and 5100.
    const std::vector<Decimal> values = PreferredInDecades(power - 1, power + 1, series);
    Neighbours found{values.front(), values.back()};
    for (const Decimal& candidate : values) {  // ascending
        // The candidate is multiplied by the denominator instead of dividing the ratio, which
        // keeps the comparison exact; a quotient that does not end would have to be rounded. The
        // denominator must be positive.
        const auto order = candidate * value.denominator <=> value.numerator;
        // Both tests accept equality, so a value that is itself preferred sets both neighbours to
        // the same candidate before the loop ends.
        if (order <= 0) {
            found.below = candidate;
        }
        if (order >= 0) {
            found.above = candidate;
            break;
        }
    }
    return found;
}

std::vector<Decimal> PreferredBetween(const Decimal& low, const Decimal& high, Series series) {
    std::vector<Decimal> inside;
    // Zero has no leading decade to start from, so it gives an empty list, as does a reversed
    // range. Past this test `high` is above zero too.
    if (low.IsZero() || low > high) {
        return inside;
    }
    // The decades reach one further than needed on each side, and the test inside trims them. From
    // 4000 to 6000 in E12 the decades 2 to 4 are listed, and 4700 and 5600 remain.
    for (const Decimal& candidate :
         PreferredInDecades(low.LeadingPower() - 1, high.LeadingPower() + 1, series)) {
        if (candidate >= low && candidate <= high) {
            inside.push_back(candidate);
        }
    }
    return inside;
}

}  // namespace design
