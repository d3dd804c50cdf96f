// The engine's answers put into words, in a face's style (design/words/words.h):
// values and figures, quotes of what was typed, the messages of what cannot
// be answered and the warnings. design/words/report.h lays out whole answers with
// these.
//
//   Renderer({Language::Russian, ','}).Value(Decimal("47", 2), Kind::Resistance)
//                                                       -> "4,7 кОм"
//   Renderer({}).Percent(figure of -1.7857)             -> "-1.79 %"
//   Renderer({Language::Russian, ',', Unicode, true}).Percent(same) -> "−1,79 %"
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "design/core/decimal.h"
#include "design/core/figure.h"
#include "design/parts/number_text.h"
#include "design/questions/answer.h"
#include "design/questions/ask.h"
#include "design/words/words.h"

namespace design {

// `phrase` with each "{key}" replaced by its value; every placeholder of the
// phrase must have one (std::invalid_argument otherwise).
std::string Fill(Phrase phrase,
                 std::initializer_list<std::pair<std::string_view, std::string_view>> values);

// A face's name for each field of a question ("--ct", "FREQ"), as its
// messages name them; a field without one is named by the words (a page's
// labels: «Частота», "RT").
using FieldNames = std::vector<std::pair<Field, std::string>>;

class Renderer {
public:
    explicit Renderer(const Style& style);

    const Style& style() const { return style_; }
    const Words& words() const { return words_; }

    // A value with its prefix and unit, to `digits` significant digits:
    // "4.7 kΩ", "4,7 кОм", "1E-15 F", "-1.5 kHz".
    std::string Value(const Figure& value, Kind kind, int digits = 6) const;
    std::string Value(const Decimal& value, Kind kind, int digits = 6) const;
    std::string Value(const Ratio& value, Kind kind, int digits = 6) const;
    std::string Value(double value, Kind kind, int digits = 6) const;
    // The same without the space and the unit, as a parts list writes it:
    // "8.2k", "680p", "8,2к".
    std::string Compact(const Decimal& value) const;
    // A decimal in positional form with the separator: "1.1", "0,5".
    std::string Number(const Decimal& value) const;
    // A double in the calculator's fifteen digits, and a figure beyond a
    // double in the same form from its exact value.
    std::string Digits(double value) const;
    std::string Digits(const Figure& value) const;
    // An error in percent, its sign always written: "+7.84 %", "−1,79 %",
    // "+2.34E301 %".
    std::string Percent(const Figure& percent) const;
    // A fraction in percent with two decimals: "20.33 %", "48,17 %".
    std::string Share(const Ratio& fraction) const;
    // A tolerance: "±1 %".
    std::string Tolerance(const Decimal& percent) const;
    // What was typed, quoted as the style says.
    std::string Quote(std::string_view typed) const;

    // The name of a field: the face's, else the words'.
    std::string_view FieldName(Field field, const FieldNames* names = nullptr) const;
    // The message for a text that is no value of `kind`, typed for the
    // input called `name`.
    std::string NotValue(Kind kind, std::string_view name, std::string_view typed) const;
    // The message for what cannot be answered, quoting the texts of `quoted`
    // (a field a failure names and no text is quoted for is named alone).
    std::string FailureMessage(const Failure& failure, const std::vector<Quoted>& quoted,
                               const FieldNames* names = nullptr) const;
    // The message of a refused question.
    std::string Refused(const Refusal& refusal, const FieldNames* names = nullptr) const;
    // The same of the dead-time question, in its own words
    // (design/words/deadtime_report.cpp).
    std::string Refused(const DeadTimeQuestionRefused& refused,
                        const FieldNames* names = nullptr) const;
    // `phrase` said of `refusal`: its placeholders filled with the fields'
    // names, the texts and the figures of the refusal.
    std::string Worded(const Refusal& refusal, Phrase phrase,
                       const FieldNames* names = nullptr) const;
    // The message of a dead-time question the TL494 cannot answer
    // (design/words/deadtime_report.cpp): its words name no field.
    std::string Refused(const DeadTimeRefused& refused, const FieldNames* names = nullptr) const;
    // The message when the engine itself could not answer.
    std::string Failed(bool outOfMemory) const;
    // A warning, without what comes before it.
    std::string WarningText(const Warning& warning, const FieldNames* names = nullptr) const;

    // A number written with "." in the style's separator.
    std::string Localised(std::string number) const;

private:
    std::string Written(const EngineeringForm& form, Kind kind) const;

    Style style_;
    const Words& words_;
};

}  // namespace design
