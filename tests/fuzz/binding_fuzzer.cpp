// A fuzz target for the browser edition's exports, built natively: the first
// field picks the export, the rest are its texts and numbers (bytes). Nothing
// escapes an export; each answers a known status (64 exactly for arguments
// outside its contract); the calculator's results read back as numbers and
// its invalid-number message quotes the text it refused, where it says; the
// designer's answers are JSON objects, and every number in them reads back
// as the double the design library gives for it (null where a double cannot
// hold it).
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calc/calc.h"
#include "design/design.h"
#include "fields.h"
#include "web/binding/answer.h"

extern "C" {
int tl494_calculate(const char* r, std::size_t rSize, const char* c, std::size_t cSize, int unit,
                    int separator);
int tl494_design_part(const char* f, std::size_t fSize, const char* given, std::size_t givenSize,
                      int solveCt, int series, int pushPull);
int tl494_design_pairs(const char* f, std::size_t fSize, int rtSeries, int ctSeries, int count,
                       int pushPull);
}

namespace {

using design::Decimal;
using design::Figure;
using design::Kind;
using nlohmann::json;

constexpr design::Series kSeries[] = {design::Series::E6,  design::Series::E12,
                                      design::Series::E24, design::Series::E48,
                                      design::Series::E96, design::Series::E192};
// The longest text the designer reads; its most products.
constexpr std::size_t kMaxTextBytes = 64;
constexpr int kMaxCount = 20;

std::string_view AnswerText() { return {tl494_answer_text(), tl494_answer_size()}; }

int Byte(std::string_view field) {
    return field.empty() ? 0 : static_cast<unsigned char>(field[0]);
}

// A number of the answer: the figure's double, or null beyond one.
void Same(const json& number, const Figure& figure, const std::string& what) {
    const auto expected = figure.Double();
    if (!expected) {
        fuzz::Check(number.is_null(), what + ": a number where a double cannot hold it");
        return;
    }
    fuzz::Check(number.is_number() && number.get<double>() == *expected,
                what + " does not read back as its double");
}

void SameCandidate(const json& sent, const design::Candidate& candidate, bool pushPull) {
    Same(sent["rt"]["value"], Figure::Of(candidate.rt), "RT");
    Same(sent["ct"]["value"], Figure::Of(candidate.ct), "CT");
    Same(sent["frequency"]["value"], Figure::Of(candidate.frequency.nominal), "a frequency");
    if (pushPull) {
        Same(sent["output"]["value"], design::Halved(candidate.frequency.nominal),
             "an output's frequency");
    }
    Same(sent["error"]["value"], candidate.error, "an error");
    fuzz::Check(sent["alternatives"].size() == candidate.alternatives.size(),
                "alternatives missing");
    for (std::size_t i = 0; i < candidate.alternatives.size(); ++i) {
        Same(sent["alternatives"][i]["rt"]["value"], Figure::Of(candidate.alternatives[i].rt),
             "an alternative's RT");
        Same(sent["alternatives"][i]["ct"]["value"], Figure::Of(candidate.alternatives[i].ct),
             "an alternative's CT");
    }
}

// The oscillator's frequency the designer solves for, as it reads the text.
std::optional<Decimal> Target(std::string_view text, bool pushPull) {
    const auto typed =
        text.size() <= kMaxTextBytes ? design::ParseNotation(text, Kind::Frequency) : std::nullopt;
    if (!typed) {
        return std::nullopt;
    }
    return pushPull ? typed->value * Decimal("2", 0) : typed->value;
}

json Parsed(int status) {
    fuzz::Check(status == web::kOk || status == web::kNotNotation ||
                    status == web::kCannotCalculate || status == web::kFailed,
                "a designer's status of " + std::to_string(status));
    const json answer = json::parse(AnswerText(), nullptr, false);
    fuzz::Check(answer.is_object(), "a designer's answer that is no JSON object");
    fuzz::Check(status != web::kFailed, "the designer failed");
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
    const int status = tl494_design_part(f.data(), f.size(), given.data(), given.size(), solveCt,
                                         series, pushPull ? 1 : 0);
    const bool valid = solveCt < 2 && series < 6;
    fuzz::Check((status == web::kBadCall) == !valid, "a bad call answered otherwise");
    if (!valid) {
        return;
    }
    const json answer = Parsed(status);
    if (status != web::kOk) {
        return;
    }
    const auto target = Target(f, pushPull);
    const auto other =
        design::ParseNotation(given, solveCt != 0 ? Kind::Resistance : Kind::Capacitance);
    fuzz::Check(target && other, "an answer for what is no value");
    const auto constant = design::Constant::OnePointOne;
    const design::PartSolution solution =
        solveCt != 0 ? design::SolveCt(*target, other->value, kSeries[series], constant, {})
                     : design::SolveRt(*target, *other, kSeries[series], constant, {});
    Same(answer["exact"]["value"], Figure::Of(solution.exact), "the exact value");
    Same(answer["target"]["oscillator"]["value"], Figure::Of(*target), "the frequency wanted");
    fuzz::Check(answer["preferred"] == solution.exactIsPreferred, "preferred, or not, wrongly");
    const json& candidates = answer["candidates"];
    fuzz::Check(candidates.size() == (solution.exactIsPreferred ? 1U : 2U), "candidates missing");
    SameCandidate(candidates[0], solution.below, pushPull);
    if (!solution.exactIsPreferred) {
        SameCandidate(candidates[1], solution.above, pushPull);
    }
}

void DesignPairs(fuzz::Fields& fields) {
    const std::string_view f = fields.Next();
    const int rtSeries = Byte(fields.Next()) % 7;
    const int ctSeries = Byte(fields.Next()) % 7;
    const int count = Byte(fields.Next()) % (kMaxCount + 2);
    const bool pushPull = Byte(fields.Next()) % 2 == 1;
    const int status =
        tl494_design_pairs(f.data(), f.size(), rtSeries, ctSeries, count, pushPull ? 1 : 0);
    const bool valid = rtSeries < 6 && ctSeries < 6 && count >= 1 && count <= kMaxCount;
    fuzz::Check((status == web::kBadCall) == !valid, "a bad call answered otherwise");
    if (!valid) {
        return;
    }
    const json answer = Parsed(status);
    if (status != web::kOk) {
        return;
    }
    const auto target = Target(f, pushPull);
    fuzz::Check(target.has_value(), "an answer for what is no value");
    design::PairSearch search;
    search.rtSeries = kSeries[rtSeries];
    search.ctSeries = kSeries[ctSeries];
    search.count = static_cast<std::size_t>(count);
    const auto pairs = design::SolvePairs(*target, search, design::Constant::OnePointOne, {});
    fuzz::Check(answer["pairs"].size() == pairs.size(), "pairs missing");
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        SameCandidate(answer["pairs"][i], pairs[i], pushPull);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Fields fields(data, size);
    switch (fields.Choice(3)) {
        case 0:
            Calculate(fields);
            break;
        case 1:
            DesignPart(fields);
            break;
        default:
            DesignPairs(fields);
            break;
    }
    return 0;
}
