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
#include "design/questions/field.h"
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
// A field's text, as a message quotes it.
struct Quoted {
    Field field;
    std::string typed;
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
    std::optional<Field> field;  // a bound's, named as the face names it; a part's is its own
    bool pushPull = false;
};

// The warning for `value` of `kind` when it is outside the recommended range.
std::optional<Warning> WarningIfOutside(Warning::Of of, Kind kind, const Figure& value,
                                        std::optional<Field> field = std::nullopt,
                                        bool pushPull = false);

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
    std::vector<Warning> warnings;  // of the parts, then of the frequency
};

// A part for a frequency and the other part.
struct PartAnswer {
    Kind part;  // the one solved for
    Decimal given;
    Series series;
    Decimal oscillator;  // the oscillator's frequency wanted
    Conditions conditions;
    PartSolution solution;
    std::vector<Warning> warnings;  // of the frequency, the part given and the part worked out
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
    std::vector<Warning> warnings;  // of the frequency, then of the bounds given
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

    // `field`: the value's, for Of::Value.
    Failure(Of of, Problem problem, Kind kind, Field field = Field::Frequency)
        : of_(of), problem_(problem), kind_(kind), field_(field) {}
    static Failure From(const Error& error, Of of, Field field = Field::Frequency) {
        return Failure(of, error.problem(), error.kind(), field);
    }
    // No value of `series` from `low` to `high` for the part `kind`.
    static Failure NoPreferred(Kind kind, Series series, const Range& range);
    // The part given beside the frequency, which a result's message names.
    Failure& With(Field given) {
        given_ = given;
        return *this;
    }

    Of of() const noexcept { return of_; }
    Problem problem() const noexcept { return problem_; }
    Kind kind() const noexcept { return kind_; }
    Field field() const noexcept { return field_; }
    std::optional<Field> given() const noexcept { return given_; }
    Series series() const noexcept { return series_; }
    const Range& range() const noexcept { return range_; }
    const char* what() const noexcept override { return "design::Failure"; }

private:
    Of of_;
    Problem problem_;
    Kind kind_;
    Field field_;
    std::optional<Field> given_;
    Series series_ = Series::E24;
    Range range_;
};

}  // namespace design
