// The questions the engine answers and what its answers hold, beside the
// values of design.h: the defaults and limits of every question, the
// push-pull rule, the warnings of values outside the recommended ranges, and
// what cannot be answered. Every face asks and shows these; none decides
// them.
#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "design/core/figure.h"
#include "design/core/range.h"
#include "design/timing/oscillator.h"
#include "design/timing/solve.h"

namespace design {

// ---------------------------------------------------------------------------
// The questions.

// What every question shares.
struct Conditions {
    Constant constant = kDefaultConstant;
    // Push-pull mode: each output runs at half the oscillator's frequency,
    // and a frequency asked for is each output's.
    bool pushPull = false;
    Tolerances tolerances;
};

// The oscillator's frequency for one asked: twice it in push-pull mode.
Decimal OscillatorFrequencyFor(const Decimal& asked, bool pushPull);
// Each output's frequency for the oscillator's: half of it in push-pull
// mode, else the oscillator's.
Decimal OutputFrequency(const Decimal& oscillator);

// ---------------------------------------------------------------------------
// The inputs of a question, as messages name them: a face says what each is
// called and what was typed for it.
enum class Input { Frequency, Rt, Ct, Given, RtMin, RtMax, CtMin, CtMax };

struct Named {
    Input input;
    std::string name;   // as the face calls it: "RT", "--ct", "Частота"
    std::string typed;  // as typed
};

// ---------------------------------------------------------------------------
// Warnings: a value outside the recommended range of its kind.
struct Warning {
    enum class Of {
        Frequency,  // the oscillator's frequency (asked for, or of parts)
        Part,       // a part given
        Solved,     // the exact value of a part worked out
        Bound,      // a bound of the pairs' search
    };
    Of of;
    Kind kind;
    Figure value;
    std::string name;  // a bound's as the face calls it; a part's is its own
    bool pushPull = false;
};

// The warning for `value` of `kind` when it is outside the recommended range.
std::optional<Warning> WarningIfOutside(Warning::Of of, Kind kind, const Figure& value,
                                        std::string name = {}, bool pushPull = false);

// The warning for the oscillator's frequency asked for or given by parts.
std::optional<Warning> FrequencyWarning(const Figure& oscillator, bool pushPull);

// ---------------------------------------------------------------------------
// The answers.

// f of RT and CT, with its spread.
struct FrequencyAnswer {
    Decimal rt;
    Decimal ct;
    Conditions conditions;
    Spread frequency;
};

// A part for a frequency and the other part.
struct PartAnswer {
    Kind part;  // the one solved for
    Decimal given;
    Series series;
    Decimal oscillator;  // the oscillator's frequency wanted
    Conditions conditions;
    PartSolution solution;
};
// The warnings of the part given and the part worked out, in that order.
std::vector<Warning> PartWarnings(const PartAnswer& answer);

// The best pairs for a frequency.
struct PairsAnswer {
    Decimal oscillator;
    PairSearch search;
    bool defaultBounds = true;
    Conditions conditions;
    std::vector<Candidate> pairs;
};

// ---------------------------------------------------------------------------
// What cannot be answered.
class Failure : public std::exception {
public:
    enum class Of {
        Value,              // a value given the calculation cannot take
        FrequencyOfParts,   // f of RT and CT beyond the calculation
        FrequencyForParts,  // the frequency of the preferred parts for one asked
        SolvedPart,         // the part worked out beyond the calculation
        NoPreferredValue,   // no preferred value inside a bound of the pairs
    };

    // `input`: the value given, for Of::Value.
    Failure(Of of, Problem problem, Kind kind, Input input = Input::Frequency)
        : of_(of), problem_(problem), kind_(kind), input_(input) {}
    static Failure From(const Error& error, Of of, Input input = Input::Frequency) {
        return Failure(of, error.problem(), error.kind(), input);
    }
    // No value of `series` from `low` to `high` for the part `kind`.
    static Failure NoPreferred(Kind kind, Series series, const Range& range);

    Of of() const noexcept { return of_; }
    Problem problem() const noexcept { return problem_; }
    Kind kind() const noexcept { return kind_; }
    Input input() const noexcept { return input_; }
    Series series() const noexcept { return series_; }
    const Range& range() const noexcept { return range_; }
    const char* what() const noexcept override { return "design::Failure"; }

private:
    Of of_;
    Problem problem_;
    Kind kind_;
    Input input_;
    Series series_ = Series::E24;
    Range range_;
};

}  // namespace design
