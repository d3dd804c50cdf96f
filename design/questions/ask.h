// Every question of the engine asked as a face gathers it and answered, or
// refused with the field it is about. A face hands over each text the user
// typed under the engine's id for its field (design/questions/field.h) and
// shows what comes back: the answer, with its warnings, or the refusal,
// which the words layer puts into the face's words (Renderer::Refused). The
// face decides nothing of the question: reading the values, their ranges,
// the fields a question needs or cannot take together, the defaults.
//
//   Asked asked;
//   asked.Set(Field::Rt, "4k7");
//   asked.Set(Field::Ct, "10n");
//   AskFrequency(asked)  -> a FrequencyAnswer of 23404.2553191489 Hz
//   asked.Set(Field::Ct, "10x");
//   AskFrequency(asked)  -> a Refusal of Ct: NotValue, a usage error
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "design/defaults.h"
#include "design/parts/notation.h"
#include "design/questions/answer.h"
#include "design/questions/field.h"
#include "design/timing/deadtime.h"

namespace design {

// A text longer than this many characters (code points) is no value of any
// field: design/parts/defaults.cmake.
inline constexpr std::size_t kMaxTextLength = defaults::kMaxTextLength;

// A question as a face gathers it: each field's text as typed (a field not
// given has none), push-pull mode, and how its texts are read.
struct Asked {
    std::vector<std::pair<Field, std::string>> texts;
    bool pushPull = false;
    // How a page reads its texts (Russian units, its own separator); none
    // for the notation alone, as the command line reads them.
    std::optional<Reading> reading;

    // The field's text, replacing one given before.
    void Set(Field field, std::string text);
    const std::string* Text(Field field) const;
    bool Has(Field field) const { return Text(field) != nullptr; }
};

// What keeps a question from being answered, and the field it is about.
struct Refusal {
    enum class Why {
        // A text that is no value of its field.
        TooLong,       // longer than kMaxTextLength characters
        NotValue,      // not a value of `kind` in the notation
        NotSeries,     // not a series' name
        NotTolerance,  // not a tolerance below the limit
        NotSigmas,     // not a number of standard deviations up to the most
        NotCount,      // not a whole number from 1 to the most
        NotConstant,   // neither 1.1 nor 1.0
        NotDuty,       // not a duty from 0 % to 100 %
        // A question that cannot be asked so.
        Missing,           // `field` is needed (and `other`, when given)
        NotTogether,       // `field` cannot go with `other`, a part with the other part
        FrequencyOrParts,  // the frequency cannot go with RT and CT
        EndOrCapacitor,    // the soft start's end cannot go with its capacitor
        ForPairs,          // `field` is for the pairs, not with the part `other` given
        PartGiven,         // `field`, a series of the part `other` given
        FirstNeedsOther,   // `field` needs `other`
        PartsTogether,     // RT and CT go together, or the frequency instead
        OneWay,            // a dead-time question asks one way
        ForFinding,        // `field` is for a duty or a dead time, which find a divider
        ForDivider,        // `field` is for the divider given
        ForSoftStartEnd,   // `field` is for the soft start's end, which finds CSS
        NeedsFrequency,    // a dead time needs the frequency
        NeedsDivider,      // a soft start needs the divider
        BoundsCrossed,     // the bound `field` lies above `other` (or the recommended maximum)
        // What the calculation cannot do.
        Failed,  // `failure`
    };

    Why why = Why::NotValue;
    std::optional<Field> field;   // the field it is about; none for the question as a whole
    std::optional<Field> other;   // a second field it names
    Kind kind = Kind::Frequency;  // of a value that is none, or of the bounds crossed
    std::string typed;            // what was typed for `field`
    std::vector<Quoted> quoted;   // the texts a failure's message names
    std::optional<Failure> failure;
    Decimal low;  // the bounds crossed
    Decimal high;
    // What the question gave before it was refused: a face shows them too.
    std::vector<Warning> warnings;

    // A question that could not be asked (a text that is no value, fields
    // missing or together): tl494-calc's usage error. The rest, what cannot
    // be answered, is a calculation error.
    bool Usage() const;
    // A text that is no value of its field, as a page tells it apart.
    bool Unread() const;
};

// A dead-time question that could not be asked so: a Refusal in the dead
// time's own words (its ways, its divider, its soft start), its own type so
// that a face that asks no dead time links none of them.
struct DeadTimeQuestionRefused : Refusal {};

// What the TL494 cannot give of a dead-time question asked: its own type, so
// that a face that asks no dead time links none of its words.
struct DeadTimeRefused {
    DeadTimeRefusal refusal;
    DeadTimeQuestion question;
    std::optional<Field> field;  // the duty's or the dead time's, or none
    std::vector<Warning> warnings;

    bool Usage() const { return false; }
    bool Unread() const { return false; }
};

// An answer or a refusal.
template <typename Answer, typename... Refused>
using Outcome = std::variant<Answer, Refusal, Refused...>;

// What every question shares: push-pull mode, and the fields Constant,
// RtTolerance, CtTolerance and IcSpread.
Outcome<Conditions> AskConditions(const Asked& asked);

// f of RT and CT, with the spread of the conditions' tolerances.
Outcome<FrequencyAnswer> AskFrequency(const Asked& asked);

// A frequency's parts: with Ct (or Rt) given the other part (its series
// Series or RtSeries, or CtSeries); with neither the best pairs (RtSeries and
// CtSeries, else Series, Count, and the bounds RtMin … CtMax).
using SolveAnswer = std::variant<PartAnswer, PairsAnswer>;
Outcome<SolveAnswer> AskSolve(const Asked& asked);

// A dead-time question, one way of Dtc, R2 (with R1 or without it), Duty
// and DeadTime; the frequency by Rt and Ct, or Frequency; a soft start by
// Css or SoftStart (and CssSeries); Series and Count for the dividers found,
// DividerTolerance for the one given, Constant.
struct DeadTimeAsked {
    DeadTimeQuestion question;
    DeadTimeAnswer answer;
    Constant constant = kDefaultConstant;
    std::vector<Warning> warnings;  // of the parts given, then of the frequency
};
using DeadTimeOutcome = std::variant<DeadTimeAsked, DeadTimeQuestionRefused, DeadTimeRefused>;
DeadTimeOutcome AskDeadTime(const Asked& asked);

}  // namespace design
