// The dead-time section's export: the dead time and the maximum duty for a
// DTC voltage or a divider, or DTC and the dividers for a duty or a dead
// time, with a soft start, from the texts as typed, answered in the page's
// language and separator as design/report.h lays the answer out for a page.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "design/questions/answer.h"
#include "design/timing/deadtime.h"
#include "design/text/json.h"
#include "design/pictures/picture.h"
#include "design/words/report.h"
#include "web/binding/answer.h"
#include "web/binding/export.h"
#include "web/binding/exports.h"

namespace {

using design::Failure;
using design::Input;
using design::Json;
using design::Kind;

// A value typed longer than this is refused before it is read.
constexpr std::size_t kMaxTextBytes = 64;

struct Text {
    const char* data;
    std::size_t size;
    std::string_view View() const { return {data, size}; }
};

int Refused(int status, std::string_view field, const std::string& message) {
    Json answer = Json::Object();
    answer.Set("field", field);
    answer.Set("message", message);
    return web::Answer(status, answer.Dump());
}

// The field a refusal is about, as the form names it ("" for the question
// as a whole).
std::string_view RefusedField(design::DeadTimeRefusal::Why why) {
    using Why = design::DeadTimeRefusal::Why;
    switch (why) {
        case Why::DutyTooHigh:
            return "duty";
        case Why::DeadTimeTooShort:
        case Why::DeadTimeTooLong:
            return "deadTime";
        case Why::NoFrequency:
            return "frequency";
        case Why::NeverStarts:  // DTC's, however it was set
        case Why::NoDivider:
        case Why::NoDividerValue:
            break;
    }
    return "";
}

}  // namespace

extern "C" {

// `by` 0 asks by the DTC voltage `dtc`, 1 by the divider `r1` (empty for
// none) and `r2`, 2 by the maximum duty `duty` (percent), 3 by the dead
// time `deadTime`; the frequency is `f` (each output's when `pushPull`), or
// the parts `rt` and `ct` (both, or neither), or none when all are empty;
// `soft` 0 asks no soft start, 1 one of the capacitor `css`, 2 one whose end
// is `end`.
// `language` 0 English, 1 Russian; `separator` the decimal separator.
// Answers kOk with the page's blocks; kNotNotation or kCannotCalculate with
// {"field", "message"} (the field's name as the form has it, or "");
// kFailed as answer.h says.
EMSCRIPTEN_KEEPALIVE int tl494_deadtime(int by, const char* dtc, std::size_t dtcSize,
                                        const char* r1, std::size_t r1Size, const char* r2,
                                        std::size_t r2Size, const char* duty, std::size_t dutySize,
                                        const char* deadTime, std::size_t deadTimeSize,
                                        const char* f, std::size_t fSize, const char* rt,
                                        std::size_t rtSize, const char* ct, std::size_t ctSize,
                                        int soft, const char* css, std::size_t cssSize,
                                        const char* end, std::size_t endSize, int pushPull,
                                        int language, int separator) {
    const bool russian = language == 1;
    return web::Guarded(web::Form::Json, russian, [&] {
        if (by < 0 || by > 3 || soft < 0 || soft > 2 || language < 0 || language > 1 ||
            separator <= 0 || separator >= 0x80) {
            return web::Answer(web::kBadCall, "tl494_deadtime: an argument out of range");
        }
        design::Style style;
        style.language = russian ? design::Language::Russian : design::Language::English;
        style.separator = static_cast<char>(separator);
        style.trueMinus = true;
        style.quotes = design::Style::Quotes::Isolated;
        const design::Renderer renderer(style);
        const design::Reading reading{russian, static_cast<char>(separator)};
        const design::Words& words = renderer.words();
        // A text of the form: read as the page reads it, and a value the
        // calculation takes; none when `optional` and empty.
        std::optional<int> refusal;
        const auto read = [&](Text text, Kind kind, std::string_view field, const std::string& name,
                              bool optional) -> std::optional<design::Notation> {
            if (refusal) {
                return std::nullopt;
            }
            if (optional && text.size == 0) {
                return std::nullopt;
            }
            const auto value = text.size <= kMaxTextBytes
                                   ? design::ParseNotation(text.View(), kind, reading)
                                   : std::nullopt;
            if (!value) {
                refusal =
                    Refused(web::kNotNotation, field, renderer.NotValue(kind, name, text.View()));
                return std::nullopt;
            }
            if (kind != Kind::Voltage) {
                try {
                    design::CheckValue(value->value, kind);
                } catch (const design::Error& error) {
                    refusal = Refused(web::kCannotCalculate, field,
                                      renderer.FailureMessage(
                                          Failure::From(error, Failure::Of::Value, Input::Given),
                                          {{Input::Given, name, std::string(text.View())}}));
                    return std::nullopt;
                }
            }
            return value;
        };
        const auto decimal = [](const std::optional<design::Notation>& notation) {
            return notation ? notation->value : design::Decimal();
        };
        design::DeadTimeQuestion question;
        question.pushPull = pushPull != 0;
        switch (by) {
            case 0:
                question.by = design::DeadTimeQuestion::By::Voltage;
                question.voltage =
                    decimal(read({dtc, dtcSize}, Kind::Voltage, "dtc", "DTC", false));
                break;
            case 1:
                question.by = design::DeadTimeQuestion::By::Divider;
                if (const auto given = read({r1, r1Size}, Kind::Resistance, "r1", "R1", true)) {
                    question.divider.r1 = given->value;
                }
                question.divider.r2 =
                    decimal(read({r2, r2Size}, Kind::Resistance, "r2", "R2", false));
                break;
            case 2: {
                question.by = design::DeadTimeQuestion::By::Duty;
                const std::string_view typed(duty, dutySize);
                const auto percent = typed.size() <= kMaxTextBytes
                                         ? design::ParsePercent(typed, reading)
                                         : std::nullopt;
                if (!percent || *percent > design::Decimal::FromUnsigned(100)) {
                    refusal =
                        Refused(web::kNotNotation, "duty",
                                design::Fill(words.notDuty, {{"quote", renderer.Quote(typed)}}));
                } else {
                    question.duty = *percent;
                }
                break;
            }
            default:
                question.by = design::DeadTimeQuestion::By::DeadTime;
                question.deadTime = decimal(read({deadTime, deadTimeSize}, Kind::Time, "deadTime",
                                                 std::string(words.deadTimeName), false));
                break;
        }
        // RT and CT go together: one typed asks for the other.
        const bool parts = rtSize != 0 || ctSize != 0;
        const auto rtValue = read({rt, rtSize}, Kind::Resistance, "rt", "RT", !parts);
        const auto ctValue = read({ct, ctSize}, Kind::Capacitance, "ct", "CT", !parts);
        const auto wanted =
            read({f, fSize}, Kind::Frequency, "frequency", std::string(words.frequencyName), true);
        if (soft == 1) {
            question.css = decimal(read({css, cssSize}, Kind::Capacitance, "css", "CSS", false));
        } else if (soft == 2) {
            question.softStartEnd = decimal(
                read({end, endSize}, Kind::Time, "end", std::string(words.softStartName), false));
        }
        if (refusal) {
            return *refusal;
        }
        std::vector<design::Warning> warnings;
        if (rtValue && ctValue) {
            try {
                question.oscillator =
                    design::OscillatorFrequency(rtValue->value, *ctValue, design::kDefaultConstant);
            } catch (const design::Error& error) {
                return Refused(web::kCannotCalculate, "",
                               renderer.FailureMessage(
                                   Failure::From(error, Failure::Of::FrequencyOfParts), {}));
            }
        } else if (wanted) {
            const design::Decimal oscillator =
                design::OscillatorFrequencyFor(wanted->value, question.pushPull);
            try {
                design::CheckValue(oscillator, Kind::Frequency);
            } catch (const design::Error& error) {
                return Refused(web::kCannotCalculate, "frequency",
                               renderer.FailureMessage(
                                   Failure::From(error, Failure::Of::Value, Input::Frequency), {}));
            }
            question.oscillator = oscillator.ToDouble();
        }
        if (question.oscillator) {
            if (auto warning = design::FrequencyWarning(design::Figure::Of(*question.oscillator),
                                                        question.pushPull)) {
                warnings.push_back(*warning);
            }
        }
        if (question.by == design::DeadTimeQuestion::By::DeadTime && !question.oscillator) {
            return Refused(web::kCannotCalculate, "frequency", std::string(words.dtNeedsFrequency));
        }
        if ((question.css || question.softStartEnd) &&
            question.by == design::DeadTimeQuestion::By::Voltage) {
            return Refused(web::kCannotCalculate, "", std::string(words.dtNeedsDivider));
        }
        try {
            const design::DeadTimeAnswer answer = design::Answer(question);
            design::Json page =
                design::ToJson(design::PageOf(renderer, answer, question, warnings));
            page.Set("picture", design::ToJson(design::TimingDiagram(renderer, answer)));
            return web::Answer(web::kOk, page.Dump());
        } catch (const design::DeadTimeRefusal& refused) {
            return Refused(web::kCannotCalculate, RefusedField(refused.why()),
                           design::DeadTimeRefusalMessage(renderer, refused, question));
        }
    });
}

}  // extern "C"
