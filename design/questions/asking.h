// How the question files read a question (design/questions/ask.h): each
// field's text checked against the limit and read in its kind, the texts a
// message quotes kept, the warnings gathered, and the first refusal ending
// the question. Internal to the questions layer.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "design/questions/ask.h"

namespace design::asking {

// The characters (code points) of a UTF-8 text, each byte that is no part
// of a character counted as one.
std::size_t Characters(std::string_view text);

// Ends a question with its refusal.
struct Stop {
    Refusal refusal;
};

// A question in the asking.
class Asking {
public:
    explicit Asking(const Asked& asked) : asked_(asked) {}

    const Asked& asked() const { return asked_; }
    bool Has(Field field) const { return asked_.Has(field); }
    std::vector<Warning>& warnings() { return warnings_; }

    // The refusals, each ending the question (Stop) with the warnings so far
    // and, unless it has its own, the texts quoted so far.
    [[noreturn]] void Refuse(Refusal refusal);
    [[noreturn]] void Refuse(Refusal::Why why, std::optional<Field> field = std::nullopt,
                             std::optional<Field> other = std::nullopt);
    // A text that is no value of its field.
    [[noreturn]] void Refused(Refusal::Why why, Field field, const std::string& typed,
                              Kind kind = Kind::Frequency);
    // The bound `low` above `high` (none: the recommended maximum).
    [[noreturn]] void RefuseCrossed(Field low, std::optional<Field> high, Kind kind,
                                    const Range& range);
    // What the calculation cannot take, quoting `quoted` (by default the
    // texts quoted so far).
    [[noreturn]] void Fail(const Failure& failure, std::vector<Quoted> quoted = {});

    // The field's text, none when it is not given; refused when longer than
    // kMaxTextLength characters.
    const std::string* Text(Field field);
    // A text of `field` that is given.
    const std::string& Given(Field field);
    // The field read in the notation of `kind`, as the face reads it, and
    // quoted from then on.
    Notation NotationOf(Field field, Kind kind);
    // That, and a value the calculation takes.
    Decimal ValueOf(Field field, Kind kind);
    // A text of a field read in percent; none for no percentage.
    std::optional<Decimal> PercentOf(const std::string& text) const;
    // A tolerance below the limit, none (0) without one given.
    Decimal ToleranceOf(Field field);
    // The series of `own`, else of `both`, else `fallback`.
    Series SeriesOf(Field own, std::optional<Field> both, Series fallback);
    // A count from 1 to kMaxCount, `fallback` without one given.
    std::size_t CountOf(std::size_t fallback);
    // The controller's standard deviations, none without them given.
    std::optional<Decimal> SigmasOf();
    // The formula's numerator, kDefaultConstant without one given.
    Constant ConstantOf();

    void Quote(Field field, const std::string& typed);
    void WarnIf(const std::optional<Warning>& warning);

private:
    const Asked& asked_;
    std::vector<Quoted> quoted_;
    std::vector<Warning> warnings_;
};

// What `work(asking)` gives (an answer, or a refusal of its own), or the
// refusal that stopped it, as a `Refused`.
template <typename Outcome, typename Refused = Refusal, typename Work>
Outcome Ask(const Asked& asked, Work work) {
    Asking asking(asked);
    try {
        return work(asking);
    } catch (Stop& stop) {
        return Refused{std::move(stop.refusal)};
    }
}

// What every question shares: push-pull mode, the constant, the tolerances.
Conditions ConditionsOf(Asking& asking);

}  // namespace design::asking
