// A fuzz target for the browser edition's exports, built natively: the first
// field picks the export, the rest are its texts and numbers (bytes), or
// the pairs of a request (a name's number, its value), or a request's bytes
// as they come. Nothing escapes an export; each answers a known status (64
// exactly for arguments outside its contract, and for a request that breaks
// the page's form: a name unknown or twice, a value of the page's own
// names that is none of theirs); the calculator's results read back as
// numbers and its invalid-number message quotes the text it refused, where
// it says; the designer's answers are JSON objects, a refusal with its
// message, an answer with its blocks: for a part given, a row for each
// value the design library gives, each showing that value as the library
// writes it in the language asked for; the error box's text keeps the
// message's words around the quote.
#include <nlohmann/json.hpp>

#include <cctype>
#include <cstdint>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "calc/calc.h"
#include "design/design.h"
#include "design/questions/answer.h"
#include "design/words/render.h"
#include "fields.h"
#include "web/binding/answer.h"
#include "web/binding/exports.h"

namespace {

using design::Decimal;
using design::Figure;
using design::Kind;
using nlohmann::json;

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
        const int timing = tl494_calculator_timing(r.data(), r.size(), c.data(), c.size(), unit,
                                                   separator, language);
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

// A request as the page writes one (URLSearchParams): every byte but the
// unreserved ones escaped, a space as "+".
std::string Encoded(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char byte : text) {
        const auto unit = static_cast<unsigned char>(byte);
        if (std::isalnum(unit) != 0 || byte == '*' || byte == '-' || byte == '.' || byte == '_') {
            encoded += byte;
        } else if (byte == ' ') {
            encoded += '+';
        } else {
            encoded += '%';
            encoded += kHex[unit >> 4];
            encoded += kHex[unit & 15];
        }
    }
    return encoded;
}

// The names a request may give: the fields', the page's own, and one that
// is neither.
constexpr std::string_view kNames[] = {"frequency",
                                       "rt",
                                       "ct",
                                       "rtSeries",
                                       "ctSeries",
                                       "series",
                                       "count",
                                       "rtMin",
                                       "ctMax",
                                       "constant",
                                       "dtc",
                                       "r1",
                                       "r2",
                                       "duty",
                                       "deadTime",
                                       "css",
                                       "softStart",
                                       "cssSeries",
                                       "dividerTolerance",
                                       "language",
                                       "separator",
                                       "pushPull",
                                       "unknown"};

// A request of the fuzz's pairs (a name's number, then its value), and
// whether the page's form allows it: each name once, none unknown, the
// page's own with one of their values.
struct Built {
    std::string request;
    bool valid = true;
    std::map<std::string, std::string, std::less<>> values;
};
Built Build(fuzz::Fields& fields) {
    Built built;
    const unsigned pairs = fields.Choice(9);
    for (unsigned i = 0; i < pairs; ++i) {
        const std::string_view name = kNames[fields.Choice(std::size(kNames))];
        const std::string value(fields.Next());
        built.request += (built.request.empty() ? "" : "&") + Encoded(name) + "=" + Encoded(value);
        const bool repeated = built.values.contains(name);
        const bool own = name == "language" || name == "separator" || name == "pushPull";
        const bool ownValid =
            name == "language" ? value == "ru" || value == "en"
            : name == "separator"
                ? value.size() == 1 && value[0] > 0 && static_cast<unsigned char>(value[0]) < 0x80
                : value == "1";
        built.valid = built.valid && !repeated && name != "unknown" && (!own || ownValid);
        built.values.emplace(name, value);
    }
    return built;
}

int Asked(int (*exported)(const char*, std::size_t), std::string_view request) {
    return exported(request.data(), request.size());
}

// The designer's question: refused or answered as a page asks it; for RT
// or CT of a part given, the rows show the values the design library gives.
void Design(fuzz::Fields& fields) {
    const Built built = Build(fields);
    const int status = Asked(tl494_design, built.request);
    fuzz::Check((status == web::kBadCall) == !built.valid, "a bad call answered otherwise");
    if (!built.valid) {
        return;
    }
    const auto answer = Parsed(status);
    const auto text = [&](std::string_view name) -> std::optional<std::string> {
        const auto found = built.values.find(name);
        return found == built.values.end() ? std::nullopt : std::optional(found->second);
    };
    if (!answer || !text("frequency") || text("ct").has_value() == text("rt").has_value() ||
        text("constant")) {
        return;
    }
    const bool russian = text("language") == "ru";
    const char separator = text("separator").value_or(".")[0];
    const design::Reading reading{russian, separator};
    const bool solveCt = text("rt").has_value();
    const Kind part = solveCt ? Kind::Capacitance : Kind::Resistance;
    const auto wanted = design::ParseNotation(*text("frequency"), Kind::Frequency, reading);
    const auto other = design::ParseNotation(
        *text(solveCt ? "rt" : "ct"), solveCt ? Kind::Resistance : Kind::Capacitance, reading);
    fuzz::Check(wanted && other, "an answer for what is no value");
    const auto named = text(solveCt ? "ctSeries" : "rtSeries")
                           .value_or(text("series").value_or(solveCt ? "E12" : "E24"));
    const auto series = design::ParseSeries(named);
    fuzz::Check(series.has_value(), "an answer for a series that is none");
    const Decimal target =
        design::OscillatorFrequencyFor(wanted->value, text("pushPull").has_value());
    const auto constant = design::Constant::OnePointOne;
    const design::PartSolution solution =
        solveCt ? design::SolveCt(target, other->value, *series, constant, {})
                : design::SolveRt(target, *other, *series, constant, {});
    const json& rows = (*answer)["rows"];
    fuzz::Check(rows.size() == (solution.exactIsPreferred ? 1U : 2U), "rows missing");
    const design::Renderer renderer = PageRenderer(russian ? 1 : 0, separator);
    SameRow(rows[0], solution.below, renderer, 1, part);
    if (!solution.exactIsPreferred) {
        SameRow(rows[1], solution.above, renderer, 1, part);
    }
}

// The dead-time section's question, refused or answered as a page asks it.
void DeadTime(fuzz::Fields& fields) {
    const Built built = Build(fields);
    const int status = Asked(tl494_deadtime, built.request);
    fuzz::Check((status == web::kBadCall) == !built.valid, "a bad call answered otherwise");
    if (built.valid) {
        Parsed(status);
    }
}

// Any bytes as a request of either export: a bad call or an answer.
void Hostile(fuzz::Fields& fields) {
    const std::string_view request = fields.Next();
    for (const auto exported : {tl494_design, tl494_deadtime}) {
        const int status = Asked(exported, request);
        if (status != web::kBadCall) {
            Parsed(status);
        }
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
            Design(fields);
            break;
        case 2:
            Hostile(fields);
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
