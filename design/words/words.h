// The words of the engine's answers, one table per language, and how a face
// writes: its language, decimal separator, script and quotes. Every text a
// face shows of an answer is made of these (design/words/render.h puts them
// together); a face adds only its own layout. The words every face shows are
// here; a terminal's answers, the dead time's and the pictures' have tables
// of their own (terminal_words.h, deadtime_words.h, design/pictures/
// picture_words.h), so that a face links only the words it shows.
#pragma once

#include <string_view>

#include "design/core/kind.h"

namespace design {

enum class Language { English, Russian };

// Unicode writes Ω and µ; Ascii "Ohm" and "u", for a terminal or a file that
// is not UTF-8.
enum class Script { Unicode, Ascii };

// How a face writes an answer.
struct Style {
    Language language = Language::English;
    // The decimal separator of numbers written (one ASCII character).
    char separator = '.';
    // Unicode or ASCII for the unit and prefix symbols of English.
    Script script = Script::Unicode;
    // A true minus (U+2212) in negative figures, as print has it; else "-".
    bool trueMinus = false;
    // How what was typed is quoted: for a terminal (shortened past 40
    // characters, its controls and bytes that are no UTF-8 written out), or
    // for a page (its invisible characters written out, isolated, whole).
    enum class Quotes { Terminal, Isolated } quotes = Quotes::Terminal;
};

// A phrase with placeholders in braces ("{value}"), filled in by
// design/words/render.h.
using Phrase = std::string_view;

struct Words {
    // Units: the symbols of ohm, farad, hertz and second, and the SI
    // prefixes from pico to giga (in steps of 10^3); English also has them in
    // ASCII.
    Phrase ohm, farad, hertz, second, volt;
    Phrase pico, nano, micro, milli, kilo, mega, giga;
    Phrase ohmAscii, microAscii;
    Phrase plusMinus, plusMinusAscii;  // of a tolerance
    Phrase sigma, sigmaAscii;          // after a number of standard deviations
    Phrase ellipsis, ellipsisAscii;    // in a shortened quote
    Phrase tau, tauAscii;              // a time constant's symbol
    Phrase quoteOpen, quoteClose;      // around what was typed
    Phrase characters;                 // after a shortened quote: " ({count} characters)"

    // What each input is called where a face does not name it itself.
    Phrase frequencyName, rtName, ctName;

    // Values that are none, for a kind: "{name}: {quote} is not {help}", and
    // for nothing typed.
    Phrase notValue, nothingTyped;
    Phrase resistanceHelp, capacitanceHelp, frequencyHelp, timeHelp, voltageHelp;
    Phrase prefixesHelp, prefixesHelpAscii;  // {prefixes} of the helps

    // What cannot be calculated. A value given: "{name} {quote} {problem}";
    // f of parts: "{rt}, {ct}"; the frequency of parts for one asked:
    // "{frequency}{given}"; a part worked out: "{part} … {frequency} {given}".
    Phrase failedValue, failedFrequencyOfParts, failedFrequencyForParts, failedSolvedPart;
    Phrase failedWith;  // "{given}" of those: " with {name} {quote}"
    Phrase subject;     // a value named: "{name} {quote}"
    Phrase valueZero, valueTooSmall, valueTooLarge;
    Phrase frequencyTooSmall, frequencyTooLarge, partTooSmall, partTooLarge;
    Phrase noPreferred;  // "no value of {series} lies in {part} from {low} to {high}"
    Phrase outOfMemory, internalError;

    // Warnings: a part, a part worked out, a bound, the oscillator's
    // frequency ("{pushPull}": the note in push-pull mode).
    Phrase outside, outsideSolved, outsideFrequency, pushPullNote;
    Phrase warning;  // before a warning on a page

    // What a page calls the dead-time question's fields.
    Phrase deadTimeName, softStartName;

    // The answers as a page shows them.
    Phrase pageTarget;        // "f генератора = {frequency}{output}"
    Phrase pageTargetOutput;  // ", каждого выхода — {value}"
    Phrase pageGiven;         // "{target}, {name} = {value}"
    Phrase pageExact;      // "Точное значение: {part} = {value}{precise}{preferred}"
    Phrase pagePrecise;    // " ({value})"
    Phrase pagePreferred;  // ", есть в ряду {series}"
    Phrase pageNearest;    // the caption: "Ближайшие номиналы ряда {series}"
    Phrase pageFrequency, pageError, pageNumber;            // column heads
    Phrase pageBelow, pageAbove, pageInSeries;              // row heads
    Phrase pageBelowSaid, pageAboveSaid, pageInSeriesSaid;  // the same in a sentence
    Phrase pageOutput;         // under a frequency: "выход {value}"
    Phrase pagePartSummary;    // "{part} = {value}; ряд {series}: {candidates}."
    Phrase pageCandidateSaid;  // "{where} {value}: {frequency}, ошибка {error}"
    Phrase pagePairsCaption;  // "Лучшие пары: RT из {rtSeries}, CT из {ctSeries}, …"
    Phrase pageAlso;          // "также {pairs}"
    Phrase pageAlsoPair;      // "{rt} / {ct}"
    Phrase pagePairsSummary;  // "Лучшая пара: {pair}. Всего пар: {count}."
    Phrase pagePairSaid;      // "{rt} и {ct}: {frequency}, ошибка {error}"

    // Refusals of a question (design/questions/ask.h), every field named as
    // the face names it: texts that are no value of their field,
    Phrase tooLong, notSeries, notTolerance, notSigmas, notCount, notConstant;
    // and questions that cannot be asked so (the dead time's own are
    // DeadTimeWords', a terminal's own wording TerminalWords').
    Phrase missing, bothParts, forPairs, partGiven;
    Phrase boundsCrossed, recommendedMaximum;
    Phrase dutyName;             // the maximum duty's field on a page
    Phrase listComma, listLast;  // between the items of a list, and before its last
};

const Words& WordsOf(Language language);

// The unit and the SI prefix of a power of ten (-12 to 9, in steps of 3) in
// a language's words.
std::string_view UnitWord(const Words& words, Kind kind, Script script);
std::string_view PrefixWord(const Words& words, int power, Script script);

}  // namespace design
