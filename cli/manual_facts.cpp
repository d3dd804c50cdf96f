// Writes the figures of tl494-calc's manual page and bash completion as a
// CMake script (set(NAME [==[value]==]) a line), as the engine has them, so
// that the build configures both from the engine itself
// (cli/configure_manual.cmake). The units are written for troff.
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>

#include "cli/facts.h"
#include "design/parts/number_text.h"
#include "design/parts/series.h"
#include "design/questions/ask.h"
#include "design/timing/datasheet.h"
#include "design/timing/deadtime.h"
#include "design/words/render.h"

namespace {

// Ω and µ as troff writes them.
std::string Troff(std::string text) {
    // Each pair is replaced through the whole text before the next one starts. Neither replacement
    // holds a character the other pair looks for, so the order of the pairs does not matter.
    for (const auto& [from, to] :
         {std::pair<std::string_view, std::string_view>{"\u03a9", "\\(*W"}, {"\u00b5", "\\(mc"}}) {
        // The search goes on behind the inserted text, not behind the old position: Ω takes two
        // bytes in UTF-8, its escape four.
        for (std::size_t at = text.find(from); at != std::string::npos;
             at = text.find(from, at + to.size())) {
            text.replace(at, from.size(), to);
        }
    }
    return text;
}

// The default style applies, and the text passes through Troff because a unit may carry Ω or µ.
std::string Value(const design::Decimal& value, design::Kind kind) {
    return Troff(design::Renderer(design::Style{}).Value(value, kind));
}

// Volts as the model's formulas write them: "0.11 V", not "110 mV".
std::string Volts(const design::Decimal& value) { return design::Positional(value) + " V"; }

// Takes a fraction, not a percentage: a share of 0.25 is multiplied to 25 before the sign is
// added.
std::string Percent(const design::Decimal& share) {
    return design::Positional(share * design::Decimal::FromUnsigned(100)) + " %";
}

// The kind must have a recommended range, as the result is dereferenced unchecked; main asks for
// resistance, capacitance and frequency.
std::string Range(design::Kind kind) {
    const design::Range& range = *design::RecommendedRange(kind);
    return Value(range.low, kind) + " to " + Value(range.high, kind);
}

// CMake takes a bracket argument literally, so the backslashes of the troff escapes arrive
// unchanged; a value must not contain "]==]" itself. The name is printed with its length because a
// string_view need not end in a null.
void Set(std::string_view name, const std::string& value) {
    std::printf("set(%.*s [==[%s]==])\n", static_cast<int>(name.size()), name.data(),
                value.c_str());
}

}  // namespace

int main() {
    using design::Kind;
    namespace datasheet = design::datasheet;
    std::string series;
    // The separator depends on what is already collected, so the words are parted by single spaces
    // with none in front.
    for (const design::Series each : design::kAllSeries) {
        series += (series.empty() ? "" : " ") + cli::Name(each);
    }
    std::string constants;
    for (const design::Constant each : design::kConstants) {
        constants += (constants.empty() ? "" : " ") + cli::Name(each);
    }
    Set("SERIES_WORDS", series);
    Set("SERIES_CHOICES", cli::SeriesChoices());
    Set("CONSTANT_WORDS", constants);
    Set("CONSTANT_CHOICES", cli::ConstantChoices());
    Set("CONSTANT", cli::Name(design::kDefaultConstant));
    // Relies on the default constant being the first of kConstants, and on a second one existing;
    // otherwise CONSTANT and OTHER_CONSTANT would not be two different choices.
    Set("OTHER_CONSTANT", cli::Name(design::kConstants[1]));
    Set("RT_SERIES", cli::Name(design::kDefaultRtSeries));
    Set("CT_SERIES", cli::Name(design::kDefaultCtSeries));
    Set("DIVIDER_SERIES", cli::Name(design::kDefaultDividerSeries));
    Set("CSS_SERIES", cli::Name(design::kDefaultCssSeries));
    Set("COUNT", std::to_string(design::kDefaultCount));
    Set("MAX_COUNT", std::to_string(design::kMaxCount));
    Set("DIVIDER_TOLERANCE", std::to_string(design::kDefaultDividerTolerancePercent) + " %");
    Set("TOLERANCE_LIMIT", std::to_string(design::kToleranceLimitPercent));
    Set("MAX_SIGMAS", std::to_string(design::kMaxIcSigmas));
    Set("MAX_TEXT_LENGTH", std::to_string(design::kMaxTextLength));
    Set("SIGMA", cli::PerKilohertz(datasheet::FrequencySigma()));
    Set("DRIFT", cli::PerKilohertz(datasheet::FrequencyDrift()));
    // The spread of three standard deviations with the drift, as the manual's
    // example takes it.
    Set("THREE_SIGMAS", Percent(design::Decimal::FromUnsigned(3) * datasheet::FrequencySigma() +
                                datasheet::FrequencyDrift()));
    Set("DTC_OFFSET", Volts(datasheet::DtcOffset()));
    Set("RAMP_TYPICAL", Volts(datasheet::RampTypical()));
    Set("RAMP_LIMIT", Volts(datasheet::RampLimit()));
    // This figure is already in per cent; the Percent function would multiply it by 100 again.
    Set("REFERENCE_TOLERANCE", design::Positional(datasheet::ReferenceTolerancePercent()) + " %");
    Set("DIVIDER_RANGE", Value(design::DividerLeast(), Kind::Resistance) + " to " +
                             Value(design::DividerMost(), Kind::Resistance));
    Set("RT_RANGE", Range(Kind::Resistance));
    Set("CT_RANGE", Range(Kind::Capacitance));
    Set("FREQUENCY_RANGE", Range(Kind::Frequency));
    return 0;
}
