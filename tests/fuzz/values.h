// What the fuzz targets of the designer share: the series by number, and a
// field read as a value of a kind that the calculation takes.
#pragma once

#include <optional>
#include <string_view>

#include "design/design.h"

namespace fuzz {

// The series of IEC 60063, as a field's Choice(6) picks one.
inline constexpr const auto& kSeries = design::kAllSeries;

// `text` read as a value of `kind` that the calculation takes; nothing for
// what is no value or one it refuses.
inline std::optional<design::Decimal> Value(std::string_view text, design::Kind kind) {
    const auto read = design::ParseNotation(text, kind);
    if (!read) {
        return std::nullopt;
    }
    try {
        design::CheckValue(read->value, kind);
    } catch (const design::Error&) {
        return std::nullopt;
    }
    return read->value;
}

}  // namespace fuzz
