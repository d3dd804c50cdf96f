// The engine's words: what a page reads of what is typed, and the values,
// errors, quotes, messages and warnings it writes, in Russian and English,
// worked out by hand.
#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "design/pictures/picture_words.h"
#include "design/questions/answer.h"
#include "design/questions/ask.h"
#include "design/words/deadtime_words.h"
#include "design/words/render.h"
#include "design/words/terminal_words.h"
#include "design/words/words.h"

namespace {

using design::Decimal;
using design::Figure;
using design::Kind;
using design::Language;

// Builds the renderer most tests here use, in a page's style: a true minus sign and isolated
// quotes in both languages. The separator is a comma unless given, for English too, so an English
// test that wants a point passes '.' itself. A test that needs the plain style makes
// design::Renderer({}) directly.
design::Renderer Page(Language language, char separator = ',') {
    design::Style style;
    style.language = language;
    style.separator = separator;
    style.trueMinus = true;
    style.quotes = design::Style::Quotes::Isolated;
    return design::Renderer(style);
}

TEST(Reading, ARussianPageReadsTheRussianFormsAndTheLatinOnes) {
    // Both columns go through ParseNotation, the first with a page's options and the second with
    // none, and the two values must agree. Each entry of the last column must therefore be plain
    // notation that parses without options.
    const struct {
        const char* typed;
        Kind kind;
        const char* value;  // as the notation reads it
    } cases[] = {
        {"20k", Kind::Frequency, "20k"},      {" 4k7 ", Kind::Resistance, "4k7"},
        {"4,7к", Kind::Resistance, "4.7k"},   {"4К7", Kind::Resistance, "4k7"},
        {"20кГц", Kind::Frequency, "20kHz"},  {"1,5МГц", Kind::Frequency, "1.5MHz"},
        {"4,7кОм", Kind::Resistance, "4.7k"}, {"1МОм", Kind::Resistance, "1M"},
        {"100Ом", Kind::Resistance, "100"},   {"0,1мкФ", Kind::Capacitance, "0.1u"},
        {"0,1мк", Kind::Capacitance, "0.1u"}, {"10нФ", Kind::Capacitance, "10n"},
        {"470пФ", Kind::Capacitance, "470p"}, {"1мФ", Kind::Capacitance, "1m"},
        {"2R2", Kind::Resistance, "2R2"},     {"\u00A04k7\t", Kind::Resistance, "4k7"},
    };
    for (const auto& [typed, kind, value] : cases) {
        const auto read = design::ParseNotation(typed, kind, {true, ','});
        // Ends the test at the first text that is refused, since the next line reads through the
        // optional and needs it filled.
        ASSERT_TRUE(read.has_value()) << typed;
        EXPECT_EQ(read->value, design::ParseNotation(value, kind)->value) << typed;
    }
    // Reading the Russian forms does not loosen the rest: a letter that is no prefix is still
    // refused.
    EXPECT_FALSE(design::ParseNotation("4x7", Kind::Capacitance, {true, ','}));
}

// An English page reads the comma only where it writes one; tl494-calc
// reads the notation alone.
TEST(Reading, TheCommaIsThePointOnlyWhereThePageWritesIt) {
    // The same text is read with one option changed at a time: the comma is accepted when it is
    // the separator, and refused when the separator is a point or no options are given.
    EXPECT_TRUE(design::ParseNotation("4,7k", Kind::Resistance, {false, ','}));
    EXPECT_FALSE(design::ParseNotation("4,7k", Kind::Resistance, {false, '.'}));
    EXPECT_FALSE(design::ParseNotation("4,7k", Kind::Resistance));
    // The comma would pass here, as it does with a Latin k above, so the refusal comes from the
    // Cyrillic к.
    EXPECT_FALSE(design::ParseNotation("4,7к", Kind::Resistance, {false, ','}));
    // Without options even a leading space is refused, though a page reads " 4k7 " in the test
    // above.
    EXPECT_FALSE(design::ParseNotation(" 4k7", Kind::Resistance));
}

TEST(Writing, ValuesInRussianWithTheSeparator) {
    // A Decimal here is its digits times a power of ten. 215686 × 10^-1 is 21568.6 Hz, written
    // 21,5686 кГц, and 47 × 10^-11 is 4.7 × 10^-10 F, written 470 пФ. 10^-15 F lies below the pico
    // prefix and falls back to an exponent, while a frequency goes down to milli: 0.00275 Hz is
    // 2,75 мГц.
    const design::Renderer russian = Page(Language::Russian);
    const struct {
        Decimal value;
        Kind kind;
        const char* written;
    } cases[] = {
        {Decimal("215686", -1), Kind::Frequency, "21,5686 кГц"},
        {Decimal("47", 2), Kind::Resistance, "4,7 кОм"},
        {Decimal("1", -8), Kind::Capacitance, "10 нФ"},
        {Decimal("47", -11), Kind::Capacitance, "470 пФ"},
        {Decimal("22", -7), Kind::Capacitance, "2,2 мкФ"},
        {Decimal("15", 5), Kind::Resistance, "1,5 МОм"},
        {Decimal("5", 1), Kind::Frequency, "50 Гц"},
        {Decimal("1", 9), Kind::Frequency, "1 ГГц"},
        {Decimal("1", -15), Kind::Capacitance, "1E-15 Ф"},
        {Decimal("275", -5), Kind::Frequency, "2,75 мГц"},
    };
    for (const auto& [value, kind, written] : cases) {
        EXPECT_EQ(russian.Value(value, kind), written);
    }
    // A whole number shows no separator, so changing it to a point leaves this text as it was.
    EXPECT_EQ(Page(Language::Russian, '.').Value(Decimal("47", -11), Kind::Capacitance), "470 пФ");
    // The prefix is the micro sign U+00B5, not the Greek letter mu, which looks alike but would
    // fail this comparison.
    EXPECT_EQ(Page(Language::English, '.').Value(Decimal("22", -7), Kind::Capacitance),
              "2.2 \u00B5F");
}

TEST(Writing, AnErrorHasItsSignATrueMinusOnAPageAndItsSeparator) {
    // The two decimals are read as a fraction, 7.84 over 1, and the flag after them is the sign:
    // true makes the figure negative.
    const Figure up{{Decimal("784", -2), Decimal("1", 0)}, false};
    const Figure down{{Decimal("179", -2), Decimal("1", 0)}, true};
    // Zero with the negative flag set: the sign written is still a plus, so a page never shows
    // "−0.00 %" for it.
    const Figure none{{Decimal(), Decimal("1", 0)}, true};
    EXPECT_EQ(Page(Language::Russian).Percent(up), "+7,84 %");
    EXPECT_EQ(Page(Language::Russian).Percent(down), "\u22121,79 %");
    EXPECT_EQ(Page(Language::English, '.').Percent(none), "+0.00 %");
    // The default style writes the ASCII hyphen and a point where a page has U+2212 and its own
    // separator.
    EXPECT_EQ(design::Renderer({}).Percent(down), "-1.79 %");
}

// What is typed → how a Russian page's message quotes it, between «⁨ and ⁩».
TEST(Messages, ATextThatIsNoValueIsQuotedAsTyped) {
    // Visible text, markup and Hebrew included, comes back as typed, while tabs, zero-width
    // characters and direction controls are spelled out as <U+XXXX>. U+2069 matters most: left as
    // it is, it would close the isolate around the quote early. A \U escape takes exactly eight
    // hex digits, so "4\U0001F6007" is 4, U+1F600 and 7.
    const struct {
        const char* typed;
        const char* quoted;
    } cases[] = {
        {"4x7", "4x7"},
        {"<b>1</b>n", "<b>1</b>n"},
        {"שלום 12", "שלום 12"},
        {"שלום\u202E12", "שלום<U+202E>12"},
        {"x\u2069\u202E", "x<U+2069><U+202E>"},
        {"4\t7\u200B", "4<U+0009>7<U+200B>"},
        {"4\U0001F6007", "4\U0001F6007"},
        {" 4x7 ", " 4x7 "},
    };
    for (const auto& [typed, quoted] : cases) {
        // The whole sentence is compared, with U+2068 and U+2069 just inside the quotation marks.
        // They keep right-to-left text in the quote from reordering the words around it.
        EXPECT_EQ(Page(Language::Russian).NotValue(Kind::Capacitance, "CT", typed),
                  std::string("CT: «\u2068") + quoted +
                      "\u2069» — не значение ёмкости. Пишите как на схеме: 10n, 4n7, 0.1u, 470p.");
    }
}

TEST(Messages, EachKindsWordsAndAnEmptyValueAskedFor) {
    const design::Renderer russian = Page(Language::Russian);
    // Nothing typed, or spaces alone, asks for a value instead of quoting an empty text.
    EXPECT_EQ(russian.NotValue(Kind::Frequency, "Частота", ""), "Частота: введите значение.");
    EXPECT_EQ(russian.NotValue(Kind::Resistance, "RT", "  "), "RT: введите значение.");
    // Each kind has its own noun and its own examples, so a kind paired with another's words would
    // fail here.
    EXPECT_EQ(russian.NotValue(Kind::Frequency, "Частота", "abc"),
              "Частота: «\u2068abc\u2069» — не значение частоты. Пишите как на схеме: 20k, "
              "1.5M, 20кГц.");
    EXPECT_EQ(russian.NotValue(Kind::Resistance, "RT", "4y7"),
              "RT: «\u20684y7\u2069» — не значение сопротивления. Пишите как на схеме: 4k7, "
              "4.7k, 2R2, 100R, 1M.");
    // The plain style quotes with apostrophes and uses the name it is given, here an option's.
    // 10nH has a good number and prefix, but H is not the unit of a capacitance.
    EXPECT_EQ(design::Renderer({}).NotValue(Kind::Capacitance, "--ct", "10nH"),
              "--ct: '10nH' is not a capacitance such as 10n, 10nF, 4n7, 2u2, 0.47u, 470p or "
              "1e-9 (prefixes p n u \u00B5 m k K M G; unit F)");
}

TEST(Messages, WhatCannotBeCalculated) {
    using design::Failure;
    using design::Field;
    using design::Problem;
    const design::Renderer russian = Page(Language::Russian);
    // No typed texts are passed, because the Russian sentence names only the field. The English
    // ones below quote what was typed and need the list.
    EXPECT_EQ(
        russian.FailureMessage(
            Failure(Failure::Of::Value, Problem::Zero, Kind::Frequency, Field::Frequency), {}),
        "Частота: ноль, расчёт невозможен.");
    // A solved part has no field, as nobody typed it; the kind alone gives the name RT.
    EXPECT_EQ(russian.FailureMessage(
                  Failure(Failure::Of::SolvedPart, Problem::TooLarge, Kind::Resistance), {}),
              "Расчёт невозможен: искомое значение RT слишком велико для вычислений.");
    EXPECT_EQ(russian.FailureMessage(
                  Failure(Failure::Of::FrequencyForParts, Problem::TooSmall, Kind::Frequency), {}),
              "Расчёт невозможен: частота при таких значениях слишком мала для вычислений.");
    const design::Renderer english({});
    // What was typed in each field, and below it the names that replace the renderer's own for
    // those fields. Both are looked up by field, so one pair of lists serves both failures that
    // follow.
    const std::vector<design::Quoted> quoted{{Field::Frequency, "20k"}, {Field::Ct, "1e-300"}};
    const design::FieldNames names{{Field::Frequency, "FREQ"}, {Field::Ct, "--ct"}};
    // With(Field::Ct) records which part was given, and that brings "with --ct '1e-300'" into the
    // sentence. The frequency is quoted from the same list.
    EXPECT_EQ(
        english.FailureMessage(
            Failure(Failure::Of::SolvedPart, Problem::TooLarge, Kind::Resistance).With(Field::Ct),
            quoted, &names),
        "RT for FREQ '20k' with --ct '1e-300' is too large for the calculation: Floating "
        "point overflow.");
    // Here the failure is in a typed value, so only that field's entry is used and the frequency's
    // stays out of the message.
    EXPECT_EQ(english.FailureMessage(
                  Failure(Failure::Of::Value, Problem::TooSmall, Kind::Capacitance, Field::Ct),
                  quoted, &names),
              "--ct '1e-300' is too small for the calculation: Floating point division by zero.");
}

TEST(Messages, Warnings) {
    using design::Warning;
    const design::Renderer russian = Page(Language::Russian);
    // 1 × 10^3 ohms, below the lower bound of 1.8 kΩ. The warnings made from it are dereferenced
    // unchecked, so this figure has to stay outside the range.
    const Figure kilo = Figure::Of(Decimal("1", 3));
    EXPECT_EQ(
        russian.WarningText(*design::WarningIfOutside(Warning::Of::Part, Kind::Resistance, kilo)),
        "RT = 1 кОм вне рекомендуемого диапазона 1,8 кОм … 500 кОм.");
    // The same figure and range as above; only its origin differs, and a solved value is
    // introduced as the exact one.
    EXPECT_EQ(
        russian.WarningText(*design::WarningIfOutside(Warning::Of::Solved, Kind::Resistance, kilo)),
        "точное значение RT = 1 кОм вне рекомендуемого диапазона 1,8 кОм … 500 кОм.");
    // 4 × 10^5 Hz is above the 300 kHz bound. The true adds the note in brackets that in push-pull
    // mode each output runs at half this frequency.
    EXPECT_EQ(russian.WarningText(*design::FrequencyWarning(Figure::Of(Decimal("4", 5)), true)),
              "частота генератора 400 кГц вне рекомендуемого диапазона 1 кГц … 300 кГц (в "
              "двухтактном режиме каждый выход работает на половине этой частоты).");
    // 2 × 10^4 Hz is inside 1 kHz to 300 kHz, so there is no warning at all.
    EXPECT_FALSE(design::FrequencyWarning(Figure::Of(Decimal("2", 4)), false));
}

// The placeholders of a phrase: "{name}" gives "name".
std::set<std::string> Placeholders(std::string_view phrase) {
    // A set, because a translation may put its figures in another order or repeat one; only which
    // names occur is compared.
    std::set<std::string> names;
    for (std::size_t open = phrase.find('{'); open != std::string_view::npos;
         open = phrase.find('{', open + 1)) {
        const std::size_t close = phrase.find('}', open);
        if (close == std::string_view::npos) {
            // With no closing brace there is no name to cut out and no later placeholder to find,
            // so a marker goes into the set and the search ends.
            names.insert("unclosed {");
            break;
        }
        // The text strictly between the braces: in "a{b}c" they stand at 1 and 3, so one character
        // is taken from position 2.
        names.insert(std::string(phrase.substr(open + 1, close - open - 1)));
    }
    return names;
}

// Every phrase of a table of words has its translation, with the same
// placeholders, so that a figure is never missing from one language's
// sentence; but for `shorter`, whose Russian leaves figures out (never
// adds one), and `reworded`, whose figures are put in another way. The
// tables hold phrases alone.
template <typename Table>
void ExpectTranslated(const char* name, const Table& english, const Table& russian,
                      std::initializer_list<design::Phrase Table::*> shorter = {},
                      std::initializer_list<design::Phrase Table::*> reworded = {}) {
    // The table is walked below as an array of phrases, so its size must be a whole number of
    // them. A member of another type whose size breaks this stops the build.
    static_assert(sizeof(Table) % sizeof(design::Phrase) == 0);
    // Going through the table by index covers each member without naming it, so a phrase added
    // later is checked too. The index counts from 0 in order of declaration and is what a failure
    // prints.
    const auto* a = reinterpret_cast<const design::Phrase*>(&english);
    const auto* b = reinterpret_cast<const design::Phrase*>(&russian);
    std::set<std::size_t> fewer;
    for (const auto member : shorter) {
        // Turns a pointer to a member into the index the loop uses: the member's address less the
        // table's start, so the third phrase gives 2.
        fewer.insert(static_cast<std::size_t>(&(english.*member) - a));
    }
    std::set<std::size_t> other;
    for (const auto member : reworded) {
        other.insert(static_cast<std::size_t>(&(english.*member) - a));
    }
    for (std::size_t i = 0; i < sizeof(Table) / sizeof(design::Phrase); ++i) {
        // Emptiness is checked before any exemption, so a reworded phrase must still exist in both
        // languages.
        EXPECT_FALSE(a[i].empty()) << name << ": English phrase " << i;
        EXPECT_FALSE(b[i].empty()) << name << ": Russian phrase " << i;
        if (other.count(i) > 0) {
            continue;
        }
        const std::set<std::string> en = Placeholders(a[i]);
        const std::set<std::string> ru = Placeholders(b[i]);
        if (fewer.count(i) > 0) {
            // std::includes needs both ranges sorted, which a std::set gives. English {name,
            // quote} with Russian {name} passes; a Russian name that English lacks fails.
            EXPECT_TRUE(std::includes(en.begin(), en.end(), ru.begin(), ru.end()))
                << name << " phrase " << i << ": \"" << a[i] << "\" and \"" << b[i] << '"';
            // Keeps the list of exemptions exact: once the two phrases have the same placeholders,
            // the member must be taken out of `shorter`.
            EXPECT_NE(en, ru) << name << " phrase " << i << " is no shorter in Russian";
        } else {
            EXPECT_EQ(en, ru) << name << " phrase " << i << ": \"" << a[i] << "\" and \"" << b[i]
                              << '"';
        }
    }
}

TEST(Words, EveryPhraseIsInBothLanguagesWithTheSamePlaceholders) {
    // The Russian page's messages about a value name its field, which the
    // page marks, and leave out the text typed, the ways to write a value
    // and the calculator's own words, which the English ones give. The
    // English names a value that cannot be calculated by its {subject}
    // ("{name} {quote}"), the Russian by its {name}.
    using W = design::Words;
    // The first list may drop placeholders in Russian. failedValue stands in the second because
    // {subject} and {name} are different names, so neither set contains the other.
    ExpectTranslated(
        "Words", design::WordsOf(Language::English), design::WordsOf(Language::Russian),
        {&W::nothingTyped, &W::resistanceHelp, &W::capacitanceHelp, &W::frequencyHelp, &W::timeHelp,
         &W::voltageHelp, &W::failedFrequencyOfParts, &W::failedFrequencyForParts,
         &W::failedSolvedPart, &W::valueZero, &W::valueTooSmall, &W::valueTooLarge,
         &W::frequencyTooLarge, &W::partTooLarge},
        {&W::failedValue});
    // The remaining tables have no exemptions: each phrase must have exactly the same placeholders
    // in both languages.
    ExpectTranslated("TerminalWords", design::TerminalWordsOf(Language::English),
                     design::TerminalWordsOf(Language::Russian));
    ExpectTranslated("DeadTimeWords", design::DeadTimeWordsOf(Language::English),
                     design::DeadTimeWordsOf(Language::Russian));
    ExpectTranslated("PictureWords", design::PictureWordsOf(Language::English),
                     design::PictureWordsOf(Language::Russian));
}

}  // namespace
