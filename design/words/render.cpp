/*
 * Turns values, typed text, refusals, failures and warnings into text in the language, script and
 * number style of a Style. Numbers take the style's separator through Localised or the
 * calculator's formatter, and units and prefixes come from the words. Messages are phrases whose
 * {key} placeholders go through one scanner, FillWith, fed from a ready list by Fill or key by key
 * by Worded. A refusal goes to NotValue for a bad value, to FailureMessage for a failed
 * calculation, and otherwise through a table of phrases to Worded. The renderer's state is set at
 * construction, so its methods can be called in any order.
 */
#include "design/words/render.h"

#include "design/words/report.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "design/text/error_text.h"
#include "design/text/unicode.h"

namespace design {
namespace {

// A quote for a terminal longer than this many characters keeps kQuoteEnds
// at each end.
constexpr std::size_t kQuoteLimit = 40;
// Twice this must not exceed kQuoteLimit, or the two ends of a shortened quote would overlap. At
// 41 characters, the shortest text that is cut, characters 0 to 17 and 23 to 40 stay and five are
// dropped.
constexpr std::size_t kQuoteEnds = 18;

// Characters that would act on a terminal or reorder the line around them:
// the C0 and C1 controls, DEL, the line and paragraph separators, and the
// direction marks, embeddings, overrides and isolates.
bool Unsafe(char32_t code) {
    // Tab and line feed fall below 0x20 too, so a quote that passes this test stays on one line.
    return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x061C || code == 0x200E ||
           code == 0x200F || code == 0x2028 || code == 0x2029 ||
           (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
}

// Upper-case hexadecimal, padded with zeros to exactly `digits` places. A larger value would lose
// its top digits; the callers ask for 2 for a byte and 4 for an Unsafe code, the highest of which
// is 0x2069.
std::string Hex(unsigned value, int digits) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text(static_cast<std::size_t>(digits), '0');
    // Fills from the right, four bits at a time: 0x1B in four places sets B, then 1, and then
    // zeros, giving "001B".
    for (int i = digits - 1; i >= 0; --i, value >>= 4) {
        text[static_cast<std::size_t>(i)] = kDigits[value & 0xF];
    }
    return text;
}

// One character of a quote as a terminal may print it. One without a code point appears as its
// first byte, such as "<0xFF>", an Unsafe one as its code, such as "<U+001B>", and the rest
// unchanged.
std::string Shown(const Utf8Character& character) {
    if (!character.code) {
        return "<0x" + Hex(static_cast<unsigned char>(character.bytes[0]), 2) + ">";
    }
    if (Unsafe(*character.code)) {
        return "<U+" + Hex(*character.code, 4) + ">";
    }
    return std::string(character.bytes);
}

// Whether a text holds nothing but white space (as a page trims it).
bool Blank(std::string_view text) {
    // An empty text counts as blank, since all_of holds for an empty range. The range '\t' to '\r'
    // takes in tab, line feed, vertical tab, form feed and carriage return; a no-break space does
    // not count.
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}

// `phrase` with each "{key}" replaced by what `put(text, key)` appends to
// the text; it throws for a key it has no value of.
template <typename Put>
std::string FillWith(Phrase phrase, Put put) {
    // One pass from left to right. What `put` appends is not scanned again, so braces in a typed
    // text stay as they are, and a value that has placeholders of its own must be filled before it
    // is passed in.
    std::string text;
    text.reserve(phrase.size() + 32);
    for (std::size_t at = 0; at < phrase.size();) {
        // For ", f = {value}" the brace opens at 6 and closes at 12, so the key is the five
        // characters from 7, and the scan resumes at 13, the end of the phrase.
        const std::size_t open = phrase.find('{', at);
        if (open == Phrase::npos) {
            text += phrase.substr(at);
            break;
        }
        const std::size_t close = phrase.find('}', open);
        // An opening brace without its closing one is a mistake in the table of words, so it
        // throws instead of printing half a placeholder.
        if (close == Phrase::npos) {
            throw std::invalid_argument("design::Fill: an unclosed placeholder");
        }
        text += phrase.substr(at, open - at);
        put(text, phrase.substr(open + 1, close - open - 1));
        at = close + 1;
    }
    return text;
}

// Throws in every case; Fill relies on that, as it reads the found pair straight after this call.
[[noreturn]] void NoValueFor(std::string_view key) {
    throw std::invalid_argument("design::Fill: no value for {" + std::string(key) + "}");
}

}  // namespace

std::string Fill(Phrase phrase,
                 std::initializer_list<std::pair<std::string_view, std::string_view>> values) {
    // Copying the initializer_list copies only its handle. The pairs and the temporaries they view
    // live until the end of the caller's full expression, which is long enough because FillWith
    // finishes before Fill returns.
    return FillWith(phrase, [values](std::string& text, std::string_view key) {
        // The first pair with the key wins, and pairs the phrase does not use are ignored. That
        // lets a caller pass one list to several phrases, as NotValue does.
        const auto value = std::find_if(values.begin(), values.end(),
                                        [key](const auto& pair) { return pair.first == key; });
        if (value == values.end()) {
            NoValueFor(key);
        }
        text += value->second;
    });
}

// The style is copied, but the words are held by reference, so the table WordsOf gives must
// outlive the renderer. The language is settled here once.
Renderer::Renderer(const Style& style) : style_(style), words_(WordsOf(style.language)) {}

// Replaces every full stop, so it must be given a bare number, before any unit or sentence is
// joined to it.
std::string Renderer::Localised(std::string number) const {
    std::replace(number.begin(), number.end(), '.', style_.separator);
    return number;
}

// The space comes before the prefix, not the unit: "4.7 kΩ". Without a prefix the unit follows the
// space directly, as in "1E-15 F".
std::string Renderer::Written(const EngineeringForm& form, Kind kind) const {
    return Localised(form.number) + " " +
           std::string(form.prefix ? PrefixWord(words_, *form.prefix, style_.script) : "") +
           std::string(UnitWord(words_, kind, style_.script));
}

// The sign is written apart from the number, because only the magnitude is rounded and put into
// engineering form. The Ratio overload and the finite doubles end here too.
std::string Renderer::Value(const Figure& value, Kind kind, int digits) const {
    const std::string minus = style_.trueMinus ? "\u2212" : "-";
    return (value.negative ? minus : "") +
           Written(EngineeringFormOf(Rounded(value.magnitude, digits), digits), kind);
}

std::string Renderer::Value(const Decimal& value, Kind kind, int digits) const {
    return Written(EngineeringFormOf(value, digits), kind);
}

std::string Renderer::Value(const Ratio& value, Kind kind, int digits) const {
    return Value(Figure::Of(value), kind, digits);
}

std::string Renderer::Value(double value, Kind kind, int digits) const {
    // Infinity and NaN are dealt with before Figure::Of, which is given finite numbers only. NaN
    // has to be tested first: it compares false with 0 and would otherwise read as "INF".
    if (!std::isfinite(value)) {
        const std::string unit(UnitWord(words_, kind, style_.script));
        return (std::isnan(value) ? "NAN " : (value < 0 ? "-INF " : "INF ")) + unit;
    }
    return Value(Figure::Of(value), kind, digits);
}

// Always six significant digits, with the prefix set against the number: 8200 becomes "8.2k".
std::string Renderer::Compact(const Decimal& value) const {
    const EngineeringForm form = EngineeringFormOf(value, 6);
    return Localised(form.number) +
           std::string(form.prefix ? PrefixWord(words_, *form.prefix, style_.script) : "");
}

std::string Renderer::Number(const Decimal& value) const { return Localised(Positional(value)); }

// The formatter is given the separator itself, so the result does not go through Localised.
std::string Renderer::Digits(double value) const {
    return calc::FormatGeneral15(value, style_.separator);
}

// Double() gives nothing for a figure that does not fit a double; only then is the text made from
// the exact value, with the separator put in afterwards.
std::string Renderer::Digits(const Figure& value) const {
    const auto number = value.Double();
    return number ? Digits(*number) : Localised(General(value));
}

std::string Renderer::Percent(const Figure& percent) const {
    std::string text = Localised(PercentText(percent));
    // Only a leading hyphen becomes the true minus, so one inside an exponent stays. With a comma
    // as the separator, "-1.79" becomes "−1,79 %".
    if (style_.trueMinus && text.front() == '-') {
        text.replace(0, 1, "\u2212");
    }
    return text + " %";
}

// Decimal("1", 2) is 1 × 10², so the fraction becomes a percentage while still exact and is turned
// into a double only for printing: 61/300 gives "20.33 %".
std::string Renderer::Share(const Ratio& fraction) const {
    return Localised(Fixed(
               ToDouble(Ratio{fraction.numerator * Decimal("1", 2), fraction.denominator}), 2)) +
           " %";
}

std::string Renderer::Tolerance(const Decimal& percent) const {
    return std::string(style_.script == Script::Unicode ? words_.plusMinus
                                                        : words_.plusMinusAscii) +
           Number(percent) + " %";
}

std::string Renderer::Quote(std::string_view typed) const {
    const std::string open(words_.quoteOpen);
    const std::string close(words_.quoteClose);
    // The isolated style hands the whole text to SafeQuote; the shortening and the visible codes
    // below are for the other style.
    if (style_.quotes == Style::Quotes::Isolated) {
        return open + SafeQuote(typed) + close;
    }
    // Lengths are counted in characters, not bytes, so a cut cannot split a Cyrillic letter. A
    // text of exactly kQuoteLimit characters is still shown whole, and visible codes may make the
    // printed quote longer than the limit.
    const std::vector<Utf8Character> characters = Utf8Characters(typed);
    std::string quoted = open;
    if (characters.size() <= kQuoteLimit) {
        for (const Utf8Character& character : characters) {
            quoted += Shown(character);
        }
        return quoted + close;
    }
    for (std::size_t i = 0; i < kQuoteEnds; ++i) {
        quoted += Shown(characters[i]);
    }
    quoted += style_.script == Script::Unicode ? words_.ellipsis : words_.ellipsisAscii;
    for (std::size_t i = characters.size() - kQuoteEnds; i < characters.size(); ++i) {
        quoted += Shown(characters[i]);
    }
    // The count is that of the whole typed text, not of what is shown, and it stands outside the
    // closing quote.
    return quoted + close + Fill(words_.characters, {{"count", std::to_string(characters.size())}});
}

// Picks the hint on how to write a value of this kind; a kind that is not one of the four tested
// gets the hint for a time.
std::string Renderer::NotValue(Kind kind, std::string_view name, std::string_view typed) const {
    const Phrase help = kind == Kind::Resistance    ? words_.resistanceHelp
                        : kind == Kind::Capacitance ? words_.capacitanceHelp
                        : kind == Kind::Frequency   ? words_.frequencyHelp
                        : kind == Kind::Voltage     ? words_.voltageHelp
                                                    : words_.timeHelp;
    const bool unicode = style_.script == Script::Unicode;
    // The hint has placeholders of its own, so it is filled first and then passed as a finished
    // value. The ohm sign brings its comma along, so in ASCII both disappear together.
    const std::string helpText =
        Fill(help, {{"prefixes", unicode ? words_.prefixesHelp : words_.prefixesHelpAscii},
                    {"ohm", unicode ? std::string(words_.ohm) + ", " : std::string()}});
    return Fill(Blank(typed) ? words_.nothingTyped : words_.notValue,
                {{"name", name}, {"quote", Quote(typed)}, {"help", helpText}});
}

// Returns a view into `names`, the words or a literal, so the caller must keep `names` alive while
// using it. The first entry for a field wins, and a null list goes straight to the words.
std::string_view Renderer::FieldName(Field field, const FieldNames* names) const {
    if (names != nullptr) {
        // Bound by reference, because the returned view must point into the caller's list and not
        // into a copy that ends with the loop.
        for (const auto& [named, name] : *names) {
            if (named == field) {
                return name;
            }
        }
    }
    switch (field) {
        case Field::Frequency:
            return words_.frequencyName;
        case Field::Rt:
            return words_.rtName;
        case Field::Ct:
            return words_.ctName;
        case Field::Duty:
            return words_.dutyName;
        case Field::DeadTime:
            return words_.deadTimeName;
        case Field::SoftStart:
            return words_.softStartName;
        // The names from here to CSS are written the same in every language, so they are not in
        // the words.
        case Field::Dtc:
            return "DTC";
        case Field::R1:
            return "R1";
        case Field::R2:
            return "R2";
        case Field::Css:
            return "CSS";
        default:
            return FieldId(field);
    }
}

std::string Renderer::FailureMessage(const Failure& failure, const std::vector<Quoted>& quoted,
                                     const FieldNames* names) const {
    // Finds the text typed for a field, or end() if none was quoted; both uses below check for
    // end() before reading it.
    const auto find = [&quoted](Field field) {
        return std::find_if(quoted.begin(), quoted.end(),
                            [field](const Quoted& one) { return one.field == field; });
    };
    const auto subject = [&](Field field) {
        const auto one = find(field);
        const std::string typed = one != quoted.end() ? one->typed : std::string();
        return Fill(words_.subject, {{"name", FieldName(field, names)}, {"quote", Quote(typed)}});
    };
    // These texts come from the calculator's own errors, so a message here words them as the
    // calculator does. They are kept as strings because the fills below only take views of them.
    const std::string divisionByZero = calc::CalcError::DivisionByZero().message();
    const std::string overflow = calc::CalcError::Overflow().message();
    const bool large = failure.problem() == Problem::TooLarge;
    // Two-way choice: anything but TooLarge takes the "small" phrase. The Value case tells zero
    // apart as well, so it does not use this.
    const auto problem = [&](Phrase small, Phrase big) {
        return Fill(large ? big : small,
                    {{"divisionByZero", divisionByZero}, {"overflow", overflow}});
    };
    // An optional clause about a further given field. It is empty when the failure names none or
    // no text was quoted for it, and the {given} key then leaves nothing behind.
    const std::string given = failure.given() && find(*failure.given()) != quoted.end()
                                  ? Fill(words_.failedWith, {{"given", subject(*failure.given())}})
                                  : std::string();
    switch (failure.of()) {
        case Failure::Of::Value: {
            const Phrase said = failure.problem() == Problem::Zero       ? words_.valueZero
                                : failure.problem() == Problem::TooSmall ? words_.valueTooSmall
                                                                         : words_.valueTooLarge;
            // The inner Fill makes a temporary string that lives until this whole return
            // expression ends, so the outer list may safely view it.
            return Fill(words_.failedValue,
                        {{"subject", subject(failure.field())},
                         {"name", FieldName(failure.field(), names)},
                         {"problem", Fill(said, {{"divisionByZero", divisionByZero},
                                                 {"overflow", overflow}})}});
        }
        case Failure::Of::FrequencyOfParts:
            return Fill(words_.failedFrequencyOfParts,
                        {{"rt", subject(Field::Rt)},
                         {"ct", subject(Field::Ct)},
                         {"problem", problem(words_.frequencyTooSmall, words_.frequencyTooLarge)}});
        case Failure::Of::FrequencyForParts:
            return Fill(words_.failedFrequencyForParts,
                        {{"frequency", subject(Field::Frequency)},
                         {"given", given},
                         {"problem", problem(words_.frequencyTooSmall, words_.frequencyTooLarge)}});
        case Failure::Of::SolvedPart:
            // The part solved for is known by its kind alone: a resistance is RT, and anything
            // else is named as CT.
            return Fill(
                words_.failedSolvedPart,
                {{"part", failure.kind() == Kind::Resistance ? words_.rtName : words_.ctName},
                 {"frequency", subject(Field::Frequency)},
                 {"given", given},
                 {"problem", problem(words_.partTooSmall, words_.partTooLarge)}});
        case Failure::Of::NoPreferredValue:
            return Fill(
                words_.noPreferred,
                {{"series", SeriesName(failure.series())},
                 {"part", failure.kind() == Kind::Resistance ? words_.rtName : words_.ctName},
                 {"low", Value(failure.range().low, failure.kind())},
                 {"high", Value(failure.range().high, failure.kind())}});
    }
    // Reached only by a kind of failure with no case above; each case returns.
    return std::string(words_.internalError);
}

namespace {

// The words of each refusal of the frequency's and the parts' questions.
// Their placeholders: {name} the field's name and {quote} its text, {part}
// (or {high}) the other field's, a field's id for its name, and the
// figures of the refusal.
struct RefusalWords {
    Refusal::Why why;
    // A pointer to a member and not a phrase, so one table serves every language: `words_.*phrase`
    // reads the entry from the renderer's own words.
    Phrase Words::*phrase;
};
// NotValue and Failed have no row, because Refused answers them before it looks here. A new reason
// needs a row, or its message is the internal error.
constexpr RefusalWords kRefusalWords[] = {
    {Refusal::Why::TooLong, &Words::tooLong},
    {Refusal::Why::NotSeries, &Words::notSeries},
    {Refusal::Why::NotTolerance, &Words::notTolerance},
    {Refusal::Why::NotSigmas, &Words::notSigmas},
    {Refusal::Why::NotCount, &Words::notCount},
    {Refusal::Why::NotConstant, &Words::notConstant},
    {Refusal::Why::Missing, &Words::missing},
    {Refusal::Why::NotTogether, &Words::bothParts},
    {Refusal::Why::ForPairs, &Words::forPairs},
    {Refusal::Why::PartGiven, &Words::partGiven},
    {Refusal::Why::BoundsCrossed, &Words::boundsCrossed},
};

// "E6, E12, E24, E48, E96 and E192", the series in the words' list.
void PutSeriesList(std::string& text, const Words& words) {
    // The last name is joined by listLast and the others by listComma: with six series, commas
    // come before the second to the fifth, and "and" before the sixth.
    for (std::size_t i = 0; i < kAllSeries.size(); ++i) {
        if (i > 0) {
            text += i + 1 == kAllSeries.size() ? words.listLast : words.listComma;
        }
        text += SeriesName(kAllSeries[i]);
    }
}

// The most a refused text may be, as its refusal says.
std::size_t Most(Refusal::Why why) {
    // Feeds the {most} key from the limit constants themselves, so a message follows when a limit
    // changes. Every reason without a case gets the text length, so a new phrase with {most} and
    // another limit needs its own case.
    switch (why) {
        case Refusal::Why::NotSigmas:
            return kMaxIcSigmas;
        case Refusal::Why::NotCount:
            return kMaxCount;
        case Refusal::Why::NotTolerance:
            return kToleranceLimitPercent;
        default:
            return kMaxTextLength;
    }
}

}  // namespace

std::string Renderer::Refused(const Refusal& refusal, const FieldNames* names) const {
    using Why = Refusal::Why;
    // NotValue must carry a field and Failed a failure: both optionals are read here without a
    // check.
    if (refusal.why == Why::NotValue) {
        return NotValue(refusal.kind, FieldName(*refusal.field, names), refusal.typed);
    }
    if (refusal.why == Why::Failed) {
        return FailureMessage(*refusal.failure, refusal.quoted, names);
    }
    // Stands unless the table has a row for the reason. The loop runs to its end, so of two rows
    // for one reason the later would win.
    Phrase phrase = words_.internalError;
    for (const RefusalWords& refused : kRefusalWords) {
        if (refused.why == refusal.why) {
            phrase = words_.*refused.phrase;
        }
    }
    return Worded(refusal, phrase, names);
}

// Uses FillWith and not Fill so that a figure, quote or list is worked out only when the phrase
// asks for it; a refusal need not carry values its phrase does not mention.
std::string Renderer::Worded(const Refusal& refusal, Phrase phrase, const FieldNames* names) const {
    // A field the refusal does not carry gives an empty name instead of an error.
    const auto name = [&](std::optional<Field> field) {
        return field ? FieldName(*field, names) : std::string_view();
    };
    return FillWith(phrase, [&](std::string& text, std::string_view key) {
        if (key == "name" || key == "low") {
            text += name(refusal.field);
        } else if (key == "part" || (key == "high" && refusal.other)) {
            // "high" names the other field when there is one; without it, the branch below speaks
            // of the recommended maximum as the upper bound. This test must therefore come first.
            text += name(refusal.other);
        } else if (key == "high") {
            text += words_.recommendedMaximum;
        } else if (key == "quote") {
            text += Quote(refusal.typed);
        } else if (key == "lowValue" || key == "highValue") {
            text += Value(key == "lowValue" ? refusal.low : refusal.high, refusal.kind);
        } else if (key == "series") {
            PutSeriesList(text, words_);
        } else if (key == "most") {
            text += std::to_string(Most(refusal.why));
        } else if (key == "first" || key == "second") {
            text += ConstantText(kConstants[key == "first" ? 0 : 1]);
        } else if (const auto field = FieldOf(key)) {
            // Tried last, so the fixed keys above take precedence over a field's id. It lets a
            // phrase name any field by its id, whether or not the refusal concerns it.
            text += name(field);
        } else {
            NoValueFor(key);
        }
    });
}

std::string Renderer::Failed(bool outOfMemory) const {
    return std::string(outOfMemory ? words_.outOfMemory : words_.internalError);
}

std::string Renderer::WarningText(const Warning& warning, const FieldNames* names) const {
    // Read without a check, so a warning must be of a kind that has a recommended range.
    const Range& range = *RecommendedRange(warning.kind);
    const std::string value = Value(warning.value, warning.kind);
    const std::string low = Value(range.low, warning.kind);
    const std::string high = Value(range.high, warning.kind);
    // A warning without a field is named after its kind: RT for a resistance, CT otherwise. The
    // frequency's phrase below is given no name at all.
    const std::string_view name = warning.field ? FieldName(*warning.field, names)
                                  : warning.kind == Kind::Resistance ? words_.rtName
                                                                     : words_.ctName;
    switch (warning.of) {
        case Warning::Of::Frequency:
            return Fill(words_.outsideFrequency,
                        {{"value", value},
                         {"low", low},
                         {"high", high},
                         {"pushPull", warning.pushPull ? words_.pushPullNote : ""}});
        case Warning::Of::Solved:
            return Fill(words_.outsideSolved,
                        {{"name", name}, {"value", value}, {"low", low}, {"high", high}});
        // A given part and a bound share the general phrase after the switch.
        case Warning::Of::Part:
        case Warning::Of::Bound:
            break;
    }
    return Fill(words_.outside, {{"name", name}, {"value", value}, {"low", low}, {"high", high}});
}

}  // namespace design
