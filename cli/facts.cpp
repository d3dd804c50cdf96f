/*
 * Builds short texts from the design library's tables and number formatting, so that the wording
 * follows those tables when they change.
 */
#include "cli/facts.h"

#include <cstddef>

#include "design/parts/number_text.h"
#include "design/timing/datasheet.h"
#include "design/words/render.h"

namespace cli {

std::string Name(design::Series series) { return std::string(design::SeriesName(series)); }

std::string Name(design::Constant constant) { return std::string(design::ConstantText(constant)); }

std::string ConstantChoices() {
    std::string choices;
    for (const design::Constant constant : design::kConstants) {
        choices += (choices.empty() ? "" : "|") + Name(constant);
    }
    return choices;
}

std::string SeriesChoices() {
    std::string choices;
    for (std::size_t i = 0; i < design::kAllSeries.size(); ++i) {
        // The first name gets no separator and the last gets " or ": three names A, B, C give "A,
        // B or C", and a single one stands alone.
        choices += i == 0 ? "" : i + 1 == design::kAllSeries.size() ? " or " : ", ";
        choices += Name(design::kAllSeries[i]);
    }
    return choices;
}

std::string PerKilohertz(const design::Decimal& share) {
    // A share of 0.1 times 1000 gives 100 Hz for each kilohertz.
    return design::Positional(share * design::Decimal::FromUnsigned(1000)) + " Hz/kHz";
}

std::string Figure(const design::Decimal& value, design::Kind kind) {
    design::Style ascii;
    ascii.script = design::Script::Ascii;
    return design::Renderer(ascii).Value(value, kind);
}

std::string RecommendedText(design::Kind kind) {
    // The kind must have a recommended range, since the result is dereferenced directly.
    const design::Range& recommended = *design::RecommendedRange(kind);
    return Figure(recommended.low, kind) + " to " + Figure(recommended.high, kind);
}

}  // namespace cli
