// The parts designer's exports: the other part for a wanted frequency and a
// part given, and the best pairs, from the texts as typed, answered in the
// page's language and separator as design/report.h lays an answer out for a
// page. The page writes nothing of an answer itself.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "design/questions/answer.h"
#include "design/text/json.h"
#ifndef TL494_WEB_WITHOUT_PICTURES
#include "design/pictures/picture.h"
#endif
#include "design/words/report.h"
#include "web/binding/answer.h"
#include "web/binding/export.h"
#include "web/binding/exports.h"

namespace {

using design::Failure;
using design::Input;
using design::Json;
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

// The page's question, as it asks it.
struct Asked {
    design::Language language;
    char separator;
    design::Conditions conditions;
};

design::Renderer RendererFor(const Asked& asked) {
    design::Style style;
    style.language = asked.language;
    style.separator = asked.separator;
    style.trueMinus = true;
    style.quotes = design::Style::Quotes::Isolated;
    return design::Renderer(style);
}

// What the page names an input, in its language.
std::string NameOf(const design::Renderer& renderer, Input input) {
    const design::Words& words = renderer.words();
    return std::string(input == Input::Rt   ? words.rtName
                       : input == Input::Ct ? words.ctName
                                            : words.frequencyName);
}

// A text no longer than the page's fields take, read as the page reads it.
std::optional<design::Notation> Read(std::string_view text, Kind kind, const Asked& asked) {
    if (text.size() > kMaxTextBytes) {
        return std::nullopt;
    }
    return design::ParseNotation(text, kind,
                                 {asked.language == design::Language::Russian, asked.separator});
}

int Refused(int status, std::string_view field, const std::string& message) {
    Json answer = Json::Object();
    answer.Set("field", field);
    answer.Set("message", message);
    return web::Answer(status, answer.Dump());
}

// A text that is no value of `kind`, for the field named.
int NotNotation(const design::Renderer& renderer, std::string_view field, Kind kind, Input input,
                std::string_view typed) {
    return Refused(web::kNotNotation, field,
                   renderer.NotValue(kind, NameOf(renderer, input), typed));
}

int CannotCalculate(const design::Renderer& renderer, std::string_view field,
                    const Failure& failure) {
    return Refused(web::kCannotCalculate, field, renderer.FailureMessage(failure, {}));
}

// An answer laid out for the page, with its chart unless the module is the
// page's first one, which leaves the pictures to the whole engine's.
template <typename Answer>
int Answered(const design::Renderer& renderer, const Answer& answer) {
    design::Json page = design::ToJson(design::PageOf(renderer, answer));
#ifndef TL494_WEB_WITHOUT_PICTURES
    page.Set("picture", design::ToJson(design::FrequencyChart(renderer, answer)));
#endif
    return web::Answer(web::kOk, page.Dump());
}

std::string_view View(const char* text, std::size_t size) { return {text, size}; }

bool Valid(int language, int separator) {
    return language >= 0 && language <= 1 && separator > 0 && separator < 0x80;
}

Asked AskedOf(int language, int separator, int pushPull) {
    Asked asked{language == 1 ? design::Language::Russian : design::Language::English,
                static_cast<char>(separator),
                {}};
    asked.conditions.pushPull = pushPull != 0;
    return asked;
}

}  // namespace

extern "C" {

// The other part for the frequency `f` (each output's when `pushPull`) and
// the part given: RT for a CT given when `solveCt` is 0, CT for an RT given
// when it is 1; `series` (0 to 5: E6 to E192) is the solved part's.
// `language` 0 is English, 1 Russian; `separator` the decimal separator.
// Answers kOk with the page's blocks (design::ToJson); kNotNotation or
// kCannotCalculate with {"field" ("frequency", "given" or ""), "message"};
// kFailed as answer.h says.
EMSCRIPTEN_KEEPALIVE int tl494_design_part(const char* f, std::size_t fSize, const char* given,
                                           std::size_t givenSize, int solveCt, int series,
                                           int pushPull, int language, int separator) {
    const bool russian = language == 1;
    return web::Guarded(web::Form::Json, russian, [&] {
        if (solveCt < 0 || solveCt > 1 || series < 0 || series >= kSeriesCount ||
            !Valid(language, separator)) {
            return web::Answer(web::kBadCall, "tl494_design_part: an argument out of range");
        }
        const Asked asked = AskedOf(language, separator, pushPull);
        const design::Renderer renderer = RendererFor(asked);
        const Kind part = solveCt != 0 ? Kind::Capacitance : Kind::Resistance;
        const Kind givenKind = solveCt != 0 ? Kind::Resistance : Kind::Capacitance;
        const Input givenInput = solveCt != 0 ? Input::Rt : Input::Ct;
        const auto wanted = Read(View(f, fSize), Kind::Frequency, asked);
        if (!wanted) {
            return NotNotation(renderer, "frequency", Kind::Frequency, Input::Frequency,
                               View(f, fSize));
        }
        const auto other = Read(View(given, givenSize), givenKind, asked);
        if (!other) {
            return NotNotation(renderer, "given", givenKind, givenInput, View(given, givenSize));
        }
        const design::Decimal oscillator =
            design::OscillatorFrequencyFor(wanted->value, asked.conditions.pushPull);
        try {
            design::CheckValue(oscillator, Kind::Frequency);
        } catch (const design::Error& error) {
            return CannotCalculate(renderer, "frequency",
                                   Failure::From(error, Failure::Of::Value, Input::Frequency));
        }
        const design::Constant constant = asked.conditions.constant;
        design::PartSolution solution;
        try {
            solution =
                solveCt != 0
                    ? design::SolveCt(oscillator, other->value, kSeries[series], constant, {})
                    : design::SolveRt(oscillator, *other, kSeries[series], constant, {});
        } catch (const design::Error& error) {
            if (!error.computed()) {
                const bool frequency = error.kind() == Kind::Frequency;
                return CannotCalculate(renderer, frequency ? "frequency" : "given",
                                       Failure::From(error, Failure::Of::Value,
                                                     frequency ? Input::Frequency : givenInput));
            }
            return CannotCalculate(renderer, "",
                                   Failure::From(error, error.kind() == Kind::Frequency
                                                            ? Failure::Of::FrequencyForParts
                                                            : Failure::Of::SolvedPart));
        }
        return Answered(renderer, design::PartAnswer{part, other->value, kSeries[series],
                                                     oscillator, asked.conditions, solution});
    });
}

// The best `count` (1 to design::kMaxCount; 0 for the default) RC products
// for the frequency `f` (each output's when `pushPull`), RT in `rtSeries`
// and CT in `ctSeries` (0 to 5) inside the recommended ranges. The rest, and
// the answers, as tl494_design_part.
EMSCRIPTEN_KEEPALIVE int tl494_design_pairs(const char* f, std::size_t fSize, int rtSeries,
                                            int ctSeries, int count, int pushPull, int language,
                                            int separator) {
    const bool russian = language == 1;
    return web::Guarded(web::Form::Json, russian, [&] {
        if (rtSeries < 0 || rtSeries >= kSeriesCount || ctSeries < 0 || ctSeries >= kSeriesCount ||
            count < 0 || static_cast<std::size_t>(count) > design::kMaxCount ||
            !Valid(language, separator)) {
            return web::Answer(web::kBadCall, "tl494_design_pairs: an argument out of range");
        }
        const Asked asked = AskedOf(language, separator, pushPull);
        const design::Renderer renderer = RendererFor(asked);
        const auto wanted = Read(View(f, fSize), Kind::Frequency, asked);
        if (!wanted) {
            return NotNotation(renderer, "frequency", Kind::Frequency, Input::Frequency,
                               View(f, fSize));
        }
        const design::Decimal oscillator =
            design::OscillatorFrequencyFor(wanted->value, asked.conditions.pushPull);
        design::PairSearch search;
        search.rtSeries = kSeries[rtSeries];
        search.ctSeries = kSeries[ctSeries];
        if (count != 0) {
            search.count = static_cast<std::size_t>(count);
        }
        std::vector<design::Candidate> pairs;
        try {
            design::CheckValue(oscillator, Kind::Frequency);
        } catch (const design::Error& error) {
            return CannotCalculate(renderer, "frequency",
                                   Failure::From(error, Failure::Of::Value, Input::Frequency));
        }
        for (const auto& [series, range, kind] :
             {std::tuple{search.rtSeries, search.rt, Kind::Resistance},
              std::tuple{search.ctSeries, search.ct, Kind::Capacitance}}) {
            if (design::PreferredBetween(range.low, range.high, series).empty()) {
                return CannotCalculate(renderer, "", Failure::NoPreferred(kind, series, range));
            }
        }
        try {
            pairs = design::SolvePairs(oscillator, search, asked.conditions.constant, {});
        } catch (const design::Error& error) {
            return CannotCalculate(renderer, "",
                                   Failure::From(error, Failure::Of::FrequencyForParts));
        }
        return Answered(renderer,
                        design::PairsAnswer{oscillator, search, true, asked.conditions, pairs});
    });
}

}  // extern "C"
