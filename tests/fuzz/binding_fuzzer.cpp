// A fuzz target for the browser edition's exports, built natively: the first
// field picks the export, the rest are its texts and numbers (bytes).
// Nothing escapes an export; each answers a known status (64 exactly for
// arguments outside its contract); the calculator's results read back as
// numbers and its invalid-number message quotes the text it refused, where
// it says; the designer's answers are JSON objects, a refusal with its
// message, an answer with its blocks: a row for each value the design
// library gives, each showing that value as the library writes it in the
// language asked for; the error box's text keeps the message's words around
// the quote.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calc/calc.h"
#include "design/questions/answer.h"
#include "design/design.h"
#include "design/words/render.h"
#include "fields.h"
#include "values.h"
#include "web/binding/answer.h"
#include "web/binding/exports.h"

namespace {

using design::Decimal;
using design::Figure;
using design::Kind;
using nlohmann::json;

using fuzz::kSeries;
// The longest text the designer reads.
constexpr std::size_t kMaxTextBytes = 64;

std::string_view AnswerText() { return {tl494_answer_text(), tl494_answer_size()}; }

int Byte(std::string_view field) {
    return field.empty() ? 0 : static_cast<unsigned char>(field[0]);
}

// The renderer of the page's answers in the language and separator asked for.
design::Renderer PageRenderer(int language, int separator) {
    design::Style style;
    style.language = language == 1 ? design::Language::Russian : design::Language::English;
    style.separator = static_cast<char>(separator);
    style.trueMinus = true;
    style.quotes = design::Style::Quotes::Isolated;
    return design::Renderer(style);
}

// A row of the answer's table shows the candidate's value, frequency and
// error, from `first` on.
void SameRow(const json& row, const design::Candidate& candidate, const design::Renderer& r,
             std::size_t first, Kind part) {
    const json& cells = row["cells"];
    fuzz::Check(cells.is_array() && cells.size() == first + 3, "a row without its cells");
    const std::string value =
        part == Kind::Capacitance ? r.Value(candidate.ct, part) : r.Value(candidate.rt, part);
    fuzz::Check(cells[first]["text"] == value, "a row shows another value");
    fuzz::Check(cells[first + 1]["text"] == r.Value(candidate.frequency.nominal, Kind::Frequency),
                "a row shows another frequency");
    fuzz::Check(cells[first + 2]["text"] == r.Percent(candidate.error),
                "a row shows another error");
}

// What the page reads of a text in the language and separator asked for.
std::optional<design::Notation> Read(std::string_view text, Kind kind, int language,
                                     int separator) {
    if (text.size() > kMaxTextBytes) {
        return std::nullopt;
    }
    return design::ParseNotation(text, kind, {language == 1, static_cast<char>(separator)});
}

// The designer's answer for its status: the page's blocks when it answered.
std::optional<json> Parsed(int status) {
    fuzz::Check(
        status == web::kOk || status == web::kNotNotation || status == web::kCannotCalculate,
        "a designer's status of " + std::to_string(status));
    const json answer = json::parse(AnswerText(), nullptr, false);
    fuzz::Check(answer.is_object(), "a designer's answer that is no JSON object");
    if (status != web::kOk) {
        fuzz::Check(answer["message"].is_string() && !answer["message"].get<std::string>().empty(),
                    "a refusal without its message");
        return std::nullopt;
    }
    fuzz::Check(answer["lines"].is_array() && answer["rows"].is_array() &&
                    answer["summary"].is_string() && answer["warnings"].is_array(),
                "a page's answer without its blocks");
    return answer;
}

void Calculate(fuzz::Fields& fields) {
    const std::string_view r = fields.Next();
    const std::string_view c = fields.Next();
    const int unit = Byte(fields.Next()) % 4;
    const int separator = Byte(fields.Next());
    const int status = tl494_calculate(r.data(), r.size(), c.data(), c.size(), unit, separator);
    const bool valid = unit < 3 && separator > 0 && separator < 0x80;
    fuzz::Check((status == web::kBadCall) == !valid, "a bad call answered otherwise");
    if (!valid) {
        return;
    }
    fuzz::Check(status >= web::kOk && status <= web::kOverflow,
                "a calculation's status of " + std::to_string(status));
    const std::string_view text = AnswerText();
    const std::size_t at = tl494_answer_quote_at();
    const std::size_t quoted = tl494_answer_quote_size();
    if (status == web::kOk) {
        fuzz::Check(quoted == 0, "a result with a quote");
        calc::ParseDecimalText(text, static_cast<char>(separator));  // throws if it is none
        // Its timing diagram, in either language: a picture, or nothing to
        // draw for a frequency of 0 or beyond a double.
        const int language = Byte(fields.Next()) % 2;
        const int timing = tl494_calculator_timing(language, separator);
        fuzz::Check(timing == web::kOk || timing == web::kCannotCalculate,
                    "a timing's status of " + std::to_string(timing));
        if (timing == web::kOk) {
            const auto picture = nlohmann::json::parse(AnswerText(), nullptr, false);
            fuzz::Check(picture.is_object() && picture["svg"].is_string() &&
                            picture["said"].is_string() &&
                            picture["svg"].get<std::string>().starts_with("<svg "),
                        "a timing that is no picture");
        }
    } else if (status == web::kInvalidNumber) {
        fuzz::Check(at + quoted <= text.size(), "a quote beyond the message");
        const std::string_view quote = text.substr(at, quoted);
        fuzz::Check(quote == r || quote == c, "the message quotes what was not typed");
    } else {
        fuzz::Check(quoted == 0, "a message with a quote that has none");
    }
}

void DesignPart(fuzz::Fields& fields) {
    const std::string_view f = fields.Next();
    const std::string_view given = fields.Next();
    const int solveCt = Byte(fields.Next()) % 3;
    const int series = Byte(fields.Next()) % 7;
    const bool pushPull = Byte(fields.Next()) % 2 == 1;
    const int language = Byte(fields.Next()) % 3;
    const int separator = Byte(fields.Next());
    const int status = tl494_design_part(f.data(), f.size(), given.data(), given.size(), solveCt,
                                         series, pushPull ? 1 : 0, language, separator);
    const bool valid =
        solveCt < 2 && series < 6 && language < 2 && separator > 0 && separator < 0x80;
    fuzz::Check((status == web::kBadCall) == !valid, "a bad call answered otherwise");
    if (!valid) {
        return;
    }
    const auto answer = Parsed(status);
    if (!answer) {
        return;
    }
    const Kind part = solveCt != 0 ? Kind::Capacitance : Kind::Resistance;
    const auto wanted = Read(f, Kind::Frequency, language, separator);
    const auto other =
        Read(given, solveCt != 0 ? Kind::Resistance : Kind::Capacitance, language, separator);
    fuzz::Check(wanted && other, "an answer for what is no value");
    const Decimal target = design::OscillatorFrequencyFor(wanted->value, pushPull);
    const auto constant = design::Constant::OnePointOne;
    const design::PartSolution solution =
        solveCt != 0 ? design::SolveCt(target, other->value, kSeries[series], constant, {})
                     : design::SolveRt(target, *other, kSeries[series], constant, {});
    const json& rows = (*answer)["rows"];
    fuzz::Check(rows.size() == (solution.exactIsPreferred ? 1U : 2U), "rows missing");
    const design::Renderer renderer = PageRenderer(language, separator);
    SameRow(rows[0], solution.below, renderer, 1, part);
    if (!solution.exactIsPreferred) {
        SameRow(rows[1], solution.above, renderer, 1, part);
    }
}

void DesignPairs(fuzz::Fields& fields) {
    const std::string_view f = fields.Next();
    const int rtSeries = Byte(fields.Next()) % 7;
    const int ctSeries = Byte(fields.Next()) % 7;
    const int count = Byte(fields.Next()) % 22;  // beyond the most products asked for too
    const bool pushPull = Byte(fields.Next()) % 2 == 1;
    const int language = Byte(fields.Next()) % 3;
    const int separator = Byte(fields.Next());
    const int status = tl494_design_pairs(f.data(), f.size(), rtSeries, ctSeries, count,
                                          pushPull ? 1 : 0, language, separator);
    const bool valid =
        rtSeries < 6 && ctSeries < 6 && language < 2 && separator > 0 && separator < 0x80;
    fuzz::Check((status == web::kBadCall) == !valid, "a bad call answered otherwise");
    if (!valid) {
        return;
    }
    const auto answer = Parsed(status);
    if (!answer) {
        return;
    }
    const auto wanted = Read(f, Kind::Frequency, language, separator);
    fuzz::Check(wanted.has_value(), "an answer for what is no value");
    design::PairSearch search;
    search.rtSeries = kSeries[rtSeries];
    search.ctSeries = kSeries[ctSeries];
    if (count != 0) {
        search.count = static_cast<std::size_t>(count);
    }
    const auto pairs = design::SolvePairs(design::OscillatorFrequencyFor(wanted->value, pushPull),
                                          search, design::Constant::OnePointOne, {});
    const json& rows = (*answer)["rows"];
    fuzz::Check(rows.size() == pairs.size(), "pairs missing");
    const design::Renderer renderer = PageRenderer(language, separator);
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        fuzz::Check(rows[i]["cells"][1]["text"] == renderer.Value(pairs[i].rt, Kind::Resistance),
                    "a pair shows another RT");
        SameRow(rows[i], pairs[i], renderer, 2, Kind::Capacitance);
        fuzz::Check(rows[i].contains("also") == !pairs[i].alternatives.empty(),
                    "alternatives missing");
    }
}

// The dead-time section's question: its way (a byte), its texts, the soft
// start's way (a byte), push-pull, the language and the separator.
void DeadTime(fuzz::Fields& fields) {
    const int by = Byte(fields.Next()) % 5;
    std::string_view texts[10];
    for (std::string_view& text : texts) {
        text = fields.Next();
    }
    const int soft = Byte(fields.Next()) % 4;
    const bool pushPull = Byte(fields.Next()) % 2 == 1;
    const int language = Byte(fields.Next()) % 3;
    const int separator = Byte(fields.Next());
    const auto [dtc, r1, r2, duty, deadTime, f, rt, ct, css, end] = texts;
    const int status =
        tl494_deadtime(by, dtc.data(), dtc.size(), r1.data(), r1.size(), r2.data(), r2.size(),
                       duty.data(), duty.size(), deadTime.data(), deadTime.size(), f.data(),
                       f.size(), rt.data(), rt.size(), ct.data(), ct.size(), soft, css.data(),
                       css.size(), end.data(), end.size(), pushPull ? 1 : 0, language, separator);
    const bool valid = by < 4 && soft < 3 && language < 2 && separator > 0 && separator < 0x80;
    fuzz::Check((status == web::kBadCall) == !valid, "a bad call answered otherwise");
    if (valid) {
        Parsed(status);
    }
}

// A message of the fuzz's text quoting its middle third.
void ErrorDisplay(fuzz::Fields& fields) {
    const std::string_view text = fields.Next();
    std::u16string message;
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {  // any code units, lone surrogates too
        message += static_cast<char16_t>(static_cast<unsigned char>(text[i]) |
                                         static_cast<unsigned char>(text[i + 1]) << 8);
    }
    const std::size_t at = message.size() / 3;
    const std::size_t length = message.size() / 3;
    const std::u16string before = u"the words before '";
    const std::u16string after = u"' and after";
    const std::u16string whole = before + message + after;
    const int status = tl494_error_display(whole.data(), whole.size(), before.size() + at, length);
    fuzz::Check(status == web::kOk, "an error box's text not answered");
    // A lone surrogate is written as its escape, which JSON allows and the
    // page's JSON.parse gives back; nlohmann/json refuses it, so here it is
    // read as U+FFFD (a pair of surrogates is never escaped).
    std::string said(AnswerText());
    for (std::size_t escape = said.find("\\ud"); escape != std::string::npos;
         escape = said.find("\\ud", escape + 1)) {
        if (escape + 6 <= said.size() &&
            std::string_view("89abcdef").find(said[escape + 3]) != std::string_view::npos) {
            said.replace(escape, 6, "\\ufffd");
        }
    }
    const json answer = json::parse(said, nullptr, false);
    fuzz::Check(answer.is_object() && answer["shown"].is_string(),
                "an error box's text that is no JSON object");
    const std::string shown = answer["shown"];
    fuzz::Check(shown.starts_with("the words before '") && shown.ends_with("' and after."),
                "the message's own words are not around the quote");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Fields fields(data, size);
    switch (fields.Choice(5)) {
        case 0:
            Calculate(fields);
            break;
        case 1:
            DesignPart(fields);
            break;
        case 2:
            DesignPairs(fields);
            break;
        case 3:
            ErrorDisplay(fields);
            break;
        default:
            DeadTime(fields);
            break;
    }
    return 0;
}
