// The frequency of parts and the parts for a frequency, asked from the texts
// of their fields: each field read and checked in the order the question
// needs it, the first refusal ending the question.
#include <tuple>
#include <utility>

#include "design/questions/ask.h"
#include "design/questions/asking.h"
#include "design/timing/datasheet.h"

namespace design {
namespace {

using asking::Asking;
using asking::ConditionsOf;

// The oscillator's frequency for the one wanted, which the calculation takes.
Decimal WantedOscillator(Asking& asking, bool pushPull) {
    if (!asking.Has(Field::Frequency)) {
        asking.Refuse(Refusal::Why::Missing, Field::Frequency);
    }
    const Decimal asked = asking.NotationOf(Field::Frequency, Kind::Frequency).value;
    const Decimal oscillator = OscillatorFrequencyFor(asked, pushPull);
    try {
        // Checks the oscillator's frequency and not the one typed: 30 kHz asked in push-pull mode
        // is checked as 60 kHz. The failure still names the Frequency field, the only one the user
        // can change.
        CheckValue(oscillator, Kind::Frequency);
    } catch (const Error& error) {
        asking.Fail(Failure::From(error, Failure::Of::Value, Field::Frequency));
    }
    return oscillator;
}

// The fields that cannot go with a part given.
void RefuseMisplaced(Asking& asking) {
    const bool ct = asking.Has(Field::Ct);
    const bool rt = asking.Has(Field::Rt);
    if (ct && rt) {
        asking.Refuse(Refusal::Why::NotTogether, Field::Ct, Field::Rt);
    }
    // Neither part given means a question for pairs, which takes all the fields refused below.
    if (!ct && !rt) {
        return;
    }
    const Field part = ct ? Field::Ct : Field::Rt;
    for (const Field pairsOnly :
         {Field::Count, Field::RtMin, Field::RtMax, Field::CtMin, Field::CtMax}) {
        if (asking.Has(pairsOnly)) {
            asking.Refuse(Refusal::Why::ForPairs, pairsOnly, part);
        }
    }
    // The series of a part already given would choose nothing. With CT given, CtSeries is refused,
    // while RtSeries and the shared Series pass and apply to the RT being solved for.
    const Field same = ct ? Field::CtSeries : Field::RtSeries;
    if (asking.Has(same)) {
        asking.Refuse(Refusal::Why::PartGiven, same, part);
    }
}

// Solves for the part that is not given: CT given means RT is wanted, and the reverse. It relies
// on RefuseMisplaced having ruled out both and on AskSolve having seen at least one, so a missing
// Ct means that Rt is there.
PartAnswer Part(Asking& asking, const Decimal& oscillator, const Conditions& conditions) {
    const bool ctGiven = asking.Has(Field::Ct);
    const Field given = ctGiven ? Field::Ct : Field::Rt;
    const Kind part = ctGiven ? Kind::Resistance : Kind::Capacitance;
    const Series series = ctGiven
                              ? asking.SeriesOf(Field::RtSeries, Field::Series, kDefaultRtSeries)
                              : asking.SeriesOf(Field::CtSeries, Field::Series, kDefaultCtSeries);
    const Notation other = asking.NotationOf(given, ctGiven ? Kind::Capacitance : Kind::Resistance);
    PartSolution solution;
    try {
        // CT goes in as its whole Notation but RT as its bare value, the same as in the call of
        // FrequencySpread.
        solution =
            ctGiven ? SolveRt(oscillator, other, series, conditions.constant, conditions.tolerances)
                    : SolveCt(oscillator, other.value, series, conditions.constant,
                              conditions.tolerances);
    } catch (const Error& error) {
        const bool frequency = error.kind() == Kind::Frequency;
        // An error that is not computed lies in a value given, the frequency or the part. A
        // computed one lies in a result: the frequency the preferred parts make, or the exact
        // part. With adds the given part for the message.
        if (!error.computed()) {
            asking.Fail(
                Failure::From(error, Failure::Of::Value, frequency ? Field::Frequency : given));
        }
        asking.Fail(Failure::From(
                        error, frequency ? Failure::Of::FrequencyForParts : Failure::Of::SolvedPart)
                        .With(given));
    }
    // PartWarnings needs the finished solution, so the answer is built with no warnings first. Its
    // warnings then go behind the frequency's, already held by asking, and the whole list moves
    // into the answer in that order.
    PartAnswer answer{part, other.value, series, oscillator, conditions, solution, {}};
    for (Warning& warning : PartWarnings(answer)) {
        asking.warnings().push_back(std::move(warning));
    }
    answer.warnings = std::move(asking.warnings());
    return answer;
}

// A bound of the pairs: the field's value, else the recommended range's.
Decimal Bound(Asking& asking, Field field, Kind kind, const Decimal& fallback) {
    return asking.Has(field) ? asking.ValueOf(field, kind) : fallback;
}

// A bound given outside the recommended range is warned of.
void WarnOfBound(Asking& asking, Field field, Kind kind, const Decimal& bound) {
    if (asking.Has(field)) {
        asking.WarnIf(WarningIfOutside(Warning::Of::Bound, kind, Figure::Of(bound), field));
    }
}

Range Bounds(Asking& asking, Field low, Field high, Kind kind) {
    // The result is dereferenced, so Bounds may be called only for a kind that has a recommended
    // range.
    const Range& recommended = *RecommendedRange(kind);
    Range range{Bound(asking, low, kind, recommended.low),
                Bound(asking, high, kind, recommended.high)};
    // One bound given can be enough to cross. RtMin above the recommended maximum is refused with
    // no second field; RtMax below the recommended minimum is refused under RtMin, though only
    // RtMax was typed. Equal bounds pass and leave a range of one value.
    if (range.low > range.high) {
        asking.RefuseCrossed(low, asking.Has(high) ? std::optional<Field>(high) : std::nullopt,
                             kind, range);
    }
    WarnOfBound(asking, low, kind, range.low);
    WarnOfBound(asking, high, kind, range.high);
    return range;
}

PairsAnswer Pairs(Asking& asking, const Decimal& oscillator, const Conditions& conditions) {
    PairSearch search;
    search.rtSeries = asking.SeriesOf(Field::RtSeries, Field::Series, search.rtSeries);
    search.ctSeries = asking.SeriesOf(Field::CtSeries, Field::Series, search.ctSeries);
    search.count = asking.CountOf(kDefaultCount);
    search.rt = Bounds(asking, Field::RtMin, Field::RtMax, Kind::Resistance);
    search.ct = Bounds(asking, Field::CtMin, Field::CtMax, Kind::Capacitance);
    // One bound given is enough to make this false, even when it equals the recommended one: the
    // test is on the fields, not on the values.
    const bool defaultBounds = !asking.Has(Field::RtMin) && !asking.Has(Field::RtMax) &&
                               !asking.Has(Field::CtMin) && !asking.Has(Field::CtMax);
    // Tested before the search so that the failure can name the part, its series and its range. RT
    // comes first, so when both ranges are empty RT is the one reported.
    for (const auto& [series, range, kind] :
         {std::tuple{search.rtSeries, search.rt, Kind::Resistance},
          std::tuple{search.ctSeries, search.ct, Kind::Capacitance}}) {
        if (PreferredBetween(range.low, range.high, series).empty()) {
            // With no texts passed, the refusal takes those read so far: the frequency and the
            // bounds that were typed.
            asking.Fail(Failure::NoPreferred(kind, series, range), {});
        }
    }
    std::vector<Candidate> pairs;
    try {
        pairs = SolvePairs(oscillator, search, conditions.constant, conditions.tolerances);
    } catch (const Error& error) {
        asking.Fail(Failure::From(error, Failure::Of::FrequencyForParts));
    }
    // The warnings stand in the order they were added: the frequency's from AskSolve, then those
    // of RtMin, RtMax, CtMin and CtMax.
    return {oscillator, search,           defaultBounds,
            conditions, std::move(pairs), std::move(asking.warnings())};
}

}  // namespace

Outcome<FrequencyAnswer> AskFrequency(const Asked& asked) {
    return asking::Ask<Outcome<FrequencyAnswer>>(asked, [](Asking& asking) {
        const Conditions conditions = ConditionsOf(asking);
        // The conditions were read first, so a bad tolerance is refused before a missing part. The
        // refusal names both parts, whichever is absent.
        if (!asking.Has(Field::Rt) || !asking.Has(Field::Ct)) {
            asking.Refuse(Refusal::Why::Missing, Field::Rt, Field::Ct);
        }
        const Notation rt = asking.NotationOf(Field::Rt, Kind::Resistance);
        const Notation ct = asking.NotationOf(Field::Ct, Kind::Capacitance);
        Spread frequency{};
        try {
            frequency = FrequencySpread(rt.value, ct, conditions.constant, conditions.tolerances);
        } catch (const Error& error) {
            if (error.computed()) {
                asking.Fail(Failure::From(error, Failure::Of::FrequencyOfParts));
            }
            asking.Fail(Failure::From(error, Failure::Of::Value,
                                      error.kind() == Kind::Resistance ? Field::Rt : Field::Ct));
        }
        using Of = Warning::Of;
        asking.WarnIf(WarningIfOutside(Of::Part, Kind::Resistance, Figure::Of(rt.value)));
        asking.WarnIf(WarningIfOutside(Of::Part, Kind::Capacitance, Figure::Of(ct.value)));
        // The nominal frequency alone is judged; the ends of the spread raise no warning.
        asking.WarnIf(FrequencyWarning(Figure::Of(frequency.nominal), conditions.pushPull));
        return FrequencyAnswer{rt.value, ct.value, conditions, frequency,
                               std::move(asking.warnings())};
    });
}

Outcome<SolveAnswer> AskSolve(const Asked& asked) {
    return asking::Ask<Outcome<SolveAnswer>>(asked, [](Asking& asking) -> SolveAnswer {
        const Conditions conditions = ConditionsOf(asking);
        // Runs before the frequency is read, so fields that cannot go together are refused even
        // when the frequency is missing or unreadable.
        RefuseMisplaced(asking);
        const Decimal oscillator = WantedOscillator(asking, conditions.pushPull);
        // Added before any part or bound is read, so that a later refusal still carries it.
        asking.WarnIf(FrequencyWarning(Figure::Of(oscillator), conditions.pushPull));
        if (asking.Has(Field::Ct) || asking.Has(Field::Rt)) {
            return Part(asking, oscillator, conditions);
        }
        return Pairs(asking, oscillator, conditions);
    });
}

}  // namespace design
