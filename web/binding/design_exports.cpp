// The parts designer's exports: the other part for a wanted frequency and a
// part given, and the best pairs, from the texts as typed in the notation of
// schematics (design/design.h), answered as one JSON object.
//
// Every number is sent twice: the double exactly, written as its exact
// decimal (JSON.parse reads it back to the same double), and the design
// library's own texts (six significant digits with a prefix, a frequency's
// fifteen digits, an error's two decimals), so that the page shows the
// digits the native library writes, whatever the browser's formatting.
#include <cstddef>
#include <exception>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "web/binding/export.h"

#include "design/design.h"
#include "web/binding/answer.h"

namespace {

using design::Kind;

// The series in the order the page numbers them.
constexpr design::Series kSeries[] = {design::Series::E6,  design::Series::E12,
                                      design::Series::E24, design::Series::E48,
                                      design::Series::E96, design::Series::E192};
constexpr int kSeriesCount = static_cast<int>(std::size(kSeries));

// A value typed longer than this is refused before it is read: the notation
// of a part never needs it, and exact arithmetic on a pasted megabyte of
// digits would take minutes.
constexpr std::size_t kMaxTextBytes = 64;
// How many RC products the page may ask for.
constexpr int kMaxCount = 20;

// The windows' formula: f = 1.1 / (RT × CT).
constexpr design::Constant kConstant = design::Constant::OnePointOne;

// A small JSON writer: members are added in order, values are numbers,
// strings the library wrote (no character to escape) or nested objects.
class Json {
public:
    Json& Text(std::string_view name, std::string_view value) {
        Name(name);
        text_ += '"';
        text_ += value;
        text_ += '"';
        return *this;
    }
    Json& Bool(std::string_view name, bool value) {
        Name(name);
        text_ += value ? "true" : "false";
        return *this;
    }
    // A figure's double exactly, as its decimal expansion: "-784e-2" style,
    // digits then the power of ten; null for a figure beyond a double (its
    // text says it).
    Json& Number(std::string_view name, const design::Figure& value) {
        Name(name);
        const auto number = value.Double();
        if (!number) {
            text_ += "null";
            return *this;
        }
        const design::Decimal exact = design::Decimal::FromDouble(*number);
        if (*number < 0) {
            text_ += '-';
        }
        text_ += exact.Digits();
        text_ += 'e';
        text_ += std::to_string(exact.Exponent());
        return *this;
    }
    Json& Raw(std::string_view name, std::string_view json) {
        Name(name);
        text_ += json;
        return *this;
    }
    std::string Done() { return "{" + text_ + "}"; }

private:
    void Name(std::string_view name) {
        if (!text_.empty()) {
            text_ += ',';
        }
        text_ += '"';
        text_ += name;
        text_ += "\":";
    }
    std::string text_;
};

// An array of the JSON texts of `items`.
template <typename Items, typename Write>
std::string Array(const Items& items, Write write) {
    std::string text = "[";
    for (const auto& item : items) {
        text += text.size() > 1 ? "," : "";
        text += write(item);
    }
    return text + "]";
}

std::string_view KindName(Kind kind) {
    switch (kind) {
        case Kind::Resistance:
            return "rt";
        case Kind::Capacitance:
            return "ct";
        case Kind::Frequency:
            return "frequency";
        case Kind::Time:
            break;
    }
    return "time";
}

// A part's value: the double and its text ("4.7 kΩ").
std::string PartJson(const design::Decimal& value, Kind kind) {
    return Json()
        .Number("value", design::Figure::Of(value))
        .Text("text", design::Engineering(value, kind))
        .Done();
}

// A frequency: the double, its text with a prefix and its fifteen digits as
// the calculator writes them (from its exact value where a double cannot
// hold it).
std::string FrequencyJson(const design::Figure& hertz) {
    const auto value = hertz.Double();
    return Json()
        .Number("value", hertz)
        .Text("text", design::Engineering(hertz, Kind::Frequency))
        .Text("digits", value ? calc::FormatGeneral15(*value, '.') : design::General(hertz))
        .Done();
}

// An error in percent: the double and "+7.84" (two decimals, the sign always,
// "+0.00" for what rounds to zero; "+2.34E301" from a million per cent).
std::string ErrorJson(const design::Figure& percent) {
    return Json().Number("value", percent).Text("text", design::PercentText(percent)).Done();
}

std::string CandidateJson(const design::Candidate& candidate, bool pushPull) {
    Json json;
    json.Raw("rt", PartJson(candidate.rt, Kind::Resistance))
        .Raw("ct", PartJson(candidate.ct, Kind::Capacitance))
        .Raw("frequency", FrequencyJson(design::Figure::Of(candidate.frequency.nominal)));
    if (pushPull) {
        json.Raw("output", FrequencyJson(design::Halved(candidate.frequency.nominal)));
    }
    json.Raw("error", ErrorJson(candidate.error))
        .Raw("alternatives", Array(candidate.alternatives, [](const design::Parts& parts) {
                 return Json()
                     .Raw("rt", PartJson(parts.rt, Kind::Resistance))
                     .Raw("ct", PartJson(parts.ct, Kind::Capacitance))
                     .Done();
             }));
    return json.Done();
}

// A value outside the datasheets' recommended range of its kind.
struct Warning {
    Kind kind;
    std::string value;  // its text
};

std::string WarningsJson(std::initializer_list<std::optional<Warning>> warnings) {
    std::string text = "[";
    for (const auto& warning : warnings) {
        if (!warning) {
            continue;
        }
        const design::Range range = *design::RecommendedRange(warning->kind);
        text += text.size() > 1 ? "," : "";
        text += Json()
                    .Text("kind", KindName(warning->kind))
                    .Text("text", warning->value)
                    .Text("low", design::Engineering(range.low, warning->kind))
                    .Text("high", design::Engineering(range.high, warning->kind))
                    .Done();
    }
    return text + "]";
}

template <typename Value>
std::optional<Warning> WarnIfOutside(Kind kind, const Value& value) {
    if (design::RecommendedRange(kind)->Contains(value)) {
        return std::nullopt;
    }
    return Warning{kind, design::Engineering(value, kind)};
}

// The oscillator's frequency wanted: the typed one, or twice it in push-pull
// mode, where the page asks for each output's.
std::optional<design::Decimal> Target(std::string_view text, bool pushPull) {
    const auto typed =
        text.size() <= kMaxTextBytes ? design::ParseNotation(text, Kind::Frequency) : std::nullopt;
    if (!typed) {
        return std::nullopt;
    }
    return pushPull ? typed->value * design::Decimal("2", 0) : typed->value;
}

int NotNotation(std::string_view field) {
    return web::Answer(web::kNotNotation, Json().Text("field", field).Done());
}

int CannotCalculate(const design::Error& error, std::string_view field) {
    std::string_view problem = "zero";
    if (error.problem() == design::Problem::TooSmall) {
        problem = "too_small";
    } else if (error.problem() == design::Problem::TooLarge) {
        problem = "too_large";
    }
    return web::Answer(web::kCannotCalculate, Json()
                                                  .Text("field", error.computed() ? "" : field)
                                                  .Text("problem", problem)
                                                  .Text("kind", KindName(error.kind()))
                                                  .Bool("computed", error.computed())
                                                  .Done());
}

// The oscillator's frequency wanted, and each output's in push-pull mode.
std::string TargetJson(const design::Decimal& target, bool pushPull) {
    Json json;
    json.Raw("oscillator", PartJson(target, Kind::Frequency));
    if (pushPull) {
        json.Raw("output", PartJson(target * design::Decimal("5", -1), Kind::Frequency));
    }
    return json.Done();
}

std::string_view View(const char* text, std::size_t size) { return {text, size}; }

}  // namespace

extern "C" {

// The other part for the frequency `f` (each output's when `pushPull`) and
// the part given: RT for a CT given when `solveCt` is 0, CT for an RT given
// when it is 1; `series` (0 to 5: E6 to E192) is the solved part's. Answers
// kOk with {"part", "series", "target", "exact", "preferred", "candidates",
// "warnings"}; kNotNotation with {"field"} ("frequency" or "given") for a
// text that is no value; kCannotCalculate with {"field", "problem", "kind",
// "computed"} for what the calculation cannot take; kFailed as answer.h says.
EMSCRIPTEN_KEEPALIVE int tl494_design_part(const char* f, std::size_t fSize, const char* given,
                                           std::size_t givenSize, int solveCt, int series,
                                           int pushPull) {
    return web::Guarded(web::Form::Json, [&] {
        if (solveCt < 0 || solveCt > 1 || series < 0 || series >= kSeriesCount) {
            return web::Answer(web::kBadCall, "tl494_design_part: part or series out of range");
        }
        const Kind part = solveCt != 0 ? Kind::Capacitance : Kind::Resistance;
        const Kind givenKind = solveCt != 0 ? Kind::Resistance : Kind::Capacitance;
        const auto target = Target(View(f, fSize), pushPull != 0);
        if (!target) {
            return NotNotation("frequency");
        }
        const std::string_view givenText = View(given, givenSize);
        const auto other = givenText.size() <= kMaxTextBytes
                               ? design::ParseNotation(givenText, givenKind)
                               : std::nullopt;
        if (!other) {
            return NotNotation("given");
        }
        try {
            design::CheckValue(*target, Kind::Frequency);
        } catch (const design::Error& error) {
            return CannotCalculate(error, "frequency");
        }
        try {
            const design::PartSolution solution =
                solveCt != 0
                    ? design::SolveCt(*target, other->value, kSeries[series], kConstant, {})
                    : design::SolveRt(*target, *other, kSeries[series], kConstant, {});
            std::string candidates = "[" + CandidateJson(solution.below, pushPull != 0);
            if (!solution.exactIsPreferred) {
                candidates += "," + CandidateJson(solution.above, pushPull != 0);
            }
            candidates += "]";
            return web::Answer(
                web::kOk,
                Json()
                    .Text("part", KindName(part))
                    .Text("series", design::SeriesName(kSeries[series]))
                    .Raw("target", TargetJson(*target, pushPull != 0))
                    .Raw("exact",
                         Json()
                             .Number("value", design::Figure::Of(solution.exact))
                             .Text("text", design::Engineering(solution.exact, part))
                             .Text("precise", design::Engineering(solution.exact, part, 15))
                             .Done())
                    .Bool("preferred", solution.exactIsPreferred)
                    .Raw("candidates", candidates)
                    .Raw("warnings", WarningsJson({WarnIfOutside(Kind::Frequency, *target),
                                                   WarnIfOutside(givenKind, other->value),
                                                   WarnIfOutside(part, solution.exact)}))
                    .Done());
        } catch (const design::Error& error) {
            return CannotCalculate(error, error.kind() == Kind::Frequency ? "frequency" : "given");
        }
    });
}

// The best `count` (1 to 20) RC products for the frequency `f` (each
// output's when `pushPull`), RT in `rtSeries` and CT in `ctSeries` (0 to 5)
// inside the recommended ranges. Answers kOk with {"rtSeries", "ctSeries",
// "target", "pairs", "warnings"}, else as tl494_design_part.
EMSCRIPTEN_KEEPALIVE int tl494_design_pairs(const char* f, std::size_t fSize, int rtSeries,
                                            int ctSeries, int count, int pushPull) {
    return web::Guarded(web::Form::Json, [&] {
        if (rtSeries < 0 || rtSeries >= kSeriesCount || ctSeries < 0 || ctSeries >= kSeriesCount ||
            count < 1 || count > kMaxCount) {
            return web::Answer(web::kBadCall, "tl494_design_pairs: series or count out of range");
        }
        const auto target = Target(View(f, fSize), pushPull != 0);
        if (!target) {
            return NotNotation("frequency");
        }
        design::PairSearch search;
        search.rtSeries = kSeries[rtSeries];
        search.ctSeries = kSeries[ctSeries];
        search.count = static_cast<std::size_t>(count);
        try {
            design::CheckValue(*target, Kind::Frequency);
            const auto pairs = design::SolvePairs(*target, search, kConstant, {});
            return web::Answer(
                web::kOk,
                Json()
                    .Text("rtSeries", design::SeriesName(search.rtSeries))
                    .Text("ctSeries", design::SeriesName(search.ctSeries))
                    .Raw("target", TargetJson(*target, pushPull != 0))
                    .Raw("pairs", Array(pairs,
                                        [&](const design::Candidate& pair) {
                                            return CandidateJson(pair, pushPull != 0);
                                        }))
                    .Raw("warnings", WarningsJson({WarnIfOutside(Kind::Frequency, *target)}))
                    .Done());
        } catch (const design::Error& error) {
            return CannotCalculate(error, "frequency");
        }
    });
}

}  // extern "C"
