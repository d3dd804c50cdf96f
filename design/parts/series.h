// The preferred-number series of IEC 60063, as data, and the preferred
// values nearest a value or between two.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "design/core/decimal.h"
#include "design/defaults.h"

namespace design {

// The preferred-number series of IEC 60063 (E6, E12, E24, E48, E96 and E192,
// as design/parts/defaults.cmake lists them), and all of them in order.
enum class Series { TL494_SERIES_ENUMERATORS };
inline constexpr auto kAllSeries = [] {
    using enum Series;
    return std::array{TL494_SERIES_ENUMERATORS};
}();

std::optional<Series> ParseSeries(std::string_view name);
std::string_view SeriesName(Series series);

// The values of one decade, as the standard prints them: 10 to 91 for E6 to
// E24 (two digits), 100 to 988 for E48 to E192 (three digits). They are
// data, not roundings of 10^(n/N): E24 has 2.7, 3.3, 3.9, 4.7 and 8.2 where
// the roundings give 2.6, 3.2, 3.8, 4.6 and 8.3, and E192 has 9.20.
std::span<const int> SeriesValues(Series series);
int SeriesDigits(Series series);

// The preferred values nearest a positive value: the largest at most it and
// the smallest at least it, the same value when it is one.
struct Neighbours {
    Decimal below;
    Decimal above;
};
Neighbours NearestPreferred(const Ratio& value, Series series);

// Every preferred value from `low` to `high` (both included), ascending.
std::vector<Decimal> PreferredBetween(const Decimal& low, const Decimal& high, Series series);

}  // namespace design
