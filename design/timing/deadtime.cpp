// Dead time and duty cycle, the divider on the DTC input, and soft start.
#include "design/timing/deadtime.h"
#include "design/core/logarithm.h"

#include <algorithm>
#include <cmath>
#include <queue>
#include <stdexcept>
#include <tuple>

namespace design {
const Decimal& DividerLeast() {
    static const Decimal least("5", 3);  // Ω
    return least;
}
const Decimal& DividerMost() {
    static const Decimal most("5", 4);  // Ω
    return most;
}

namespace {

const Decimal& One() {
    static const Decimal one("1", 0);
    return one;
}
const Decimal& Hundred() {
    static const Decimal hundred("1", 2);
    return hundred;
}

// ---------------------------------------------------------------------------
// Exact fractions of non-negative decimals.

Ratio Plus(const Ratio& a, const Ratio& b) {
    // Fractions are never reduced or rounded, so results stay exact while their digits grow with
    // each operation.
    return {a.numerator * b.denominator + b.numerator * a.denominator,
            a.denominator * b.denominator};
}
Ratio Times(const Ratio& a, const Decimal& b) { return {a.numerator * b, a.denominator}; }
// Cross-multiplying avoids a division, and keeps the order only while both denominators are
// positive.
std::strong_ordering Compare(const Ratio& a, const Ratio& b) {
    return a.numerator * b.denominator <=> b.numerator * a.denominator;
}
// a − b, with its sign.
Figure Minus(const Ratio& a, const Ratio& b) {
    // Both sides are brought to one denominator, and the smaller is taken from the larger so that
    // the magnitude is never negative. Equal values give a zero without the negative sign.
    const Decimal left = a.numerator * b.denominator;
    const Decimal right = b.numerator * a.denominator;
    const Decimal denominator = a.denominator * b.denominator;
    return left >= right ? Figure{{left - right, denominator}, false}
                         : Figure{{right - left, denominator}, true};
}
Ratio Whole(const Decimal& value) { return {value, One()}; }

// τ × ln(ratio) in seconds, for τ and the ratio exact.
Figure TimesLog(const Ratio& tau, const Ratio& ratio) {
    const double log = NaturalLog(ToDouble(ratio));
    // Written as a negated test so that a NaN ends here too, along with a ratio of 1 or less:
    // there is no time left to wait.
    if (!(log > 0)) {
        return Figure::Of(0.0);
    }
    const double tauSeconds = ToDouble(tau);
    if (std::isfinite(tauSeconds)) {
        // The product is formed in the extended type and rounded to a double once, at the end.
        const double seconds = calc::RoundToDouble(calc::Multiply(
            calc::Extended::FromDouble(tauSeconds), calc::Extended::FromDouble(log)));
        if (std::isfinite(seconds)) {
            return Figure::Of(seconds);
        }
    }
    // Beyond a double (a τ of 1E306 F through 1 kΩ): τ exactly, times the
    // logarithm.
    return Figure{Ratio{tau.numerator * Decimal::FromDouble(log), tau.denominator}, false};
}

// The divider with each resistor moved by `share` (a fraction), up or down.
Divider Moved(const Divider& divider, const Decimal& share, bool r1Up, bool r2Up) {
    const auto move = [&share](const Decimal& value, bool up) {
        return up ? value * (One() + share) : value * (One() - share);
    };
    return {divider.r1 ? std::optional<Decimal>(move(*divider.r1, r1Up)) : std::nullopt,
            move(divider.r2, r2Up)};
}

Ratio VoltageAt(const Divider& divider, const Decimal& reference) {
    // With R2 alone nothing pulls the input up, so it rests at 0 V.
    if (!divider.r1) {
        return Whole(Decimal());
    }
    return {reference * divider.r2, *divider.r1 + divider.r2};
}

// The voltage for the dead-time fraction D at the limit: D × 3.3 V − 0.11 V.
Ratio VoltageForFraction(const Ratio& fraction) {
    const Ratio offset = Whole(datasheet::DtcOffset());
    const Ratio at = Times(fraction, datasheet::RampLimit());
    // Below 0.11 / 3.3, about 3.33 %, even a grounded input gives more dead time than asked. The
    // refusal is worded for a duty; VoltageForDeadTime replaces it with its own.
    if (Compare(at, offset) < 0) {
        throw DeadTimeRefusal(DeadTimeRefusal::Why::DutyTooHigh);
    }
    const Figure voltage = Minus(at, offset);
    return voltage.magnitude;
}

}  // namespace

Figure SecondsOf(const Ratio& fraction, double oscillator) {
    const Figure period = Period(oscillator);
    return Figure{Ratio{fraction.numerator * period.magnitude.numerator,
                        fraction.denominator * period.magnitude.denominator},
                  false};
}

// At 0 V and a 3 V ramp the dead fraction is 0.11 / 3 and the rest 2.89, so the duty is 2.89 / 3
// (96.3 %) single-ended and 2.89 / 6 (48.2 %) in push-pull. Once the input plus offset reaches the
// ramp, the fraction is held at 1 and the duty becomes 0, which also keeps `rest` from going
// negative.
Timing TimingAt(const Decimal& dtc, const Decimal& ramp, bool pushPull) {
    const Decimal on = dtc + datasheet::DtcOffset();
    const Ratio dead = on >= ramp ? Whole(One()) : Ratio{on, ramp};
    const Decimal rest = dead.denominator - dead.numerator;
    return {dead, Ratio{rest, pushPull ? dead.denominator * Decimal("2", 0) : dead.denominator}};
}

Ratio Thevenin(const Divider& divider) {
    if (!divider.r1) {
        return Whole(divider.r2);
    }
    return {*divider.r1 * divider.r2, *divider.r1 + divider.r2};
}

Ratio NominalVoltage(const Divider& divider) { return VoltageAt(divider, datasheet::Reference()); }

DtcSpread VoltageSpread(const Divider& divider, const Decimal& tolerancePercent) {
    // Percent to fraction by moving the decimal point: the reference's 5 becomes 0.05, hence 4.75
    // V and 5.25 V.
    const Decimal share = tolerancePercent.Shifted(-2);
    const Decimal referenceShare = datasheet::ReferenceTolerancePercent().Shifted(-2);
    const Decimal low = datasheet::Reference() * (One() - referenceShare);
    const Decimal high = datasheet::Reference() * (One() + referenceShare);
    // The lowest: VREF low, R1 up, R2 down, no bias; the highest: VREF high,
    // R1 down, R2 up, and the most bias through the largest R1‖R2.
    const Ratio lowest = VoltageAt(Moved(divider, share, true, false), low);
    // Amperes times ohms give the rise in volts: 40 kΩ over 10 kΩ is 8 kΩ in parallel, so 10 µA
    // adds 0.08 V before tolerance. Both resistors are moved up here, unlike in the divider term,
    // so the sum bounds the voltage from above instead of describing one real pair.
    const Ratio shift =
        Times(Thevenin(Moved(divider, share, true, true)), datasheet::DtcBiasLimit());
    const Ratio highest = Plus(VoltageAt(Moved(divider, share, false, true), high), shift);
    return {NominalVoltage(divider), lowest, highest};
}

// The time constant comes from the nominal resistors, and `dtc` is the voltage the input settles
// at. Both begins stay empty and the end stays zero unless the steps below find a time for them.
SoftStart SoftStartOf(const Decimal& css, const Divider& divider, const Ratio& dtc) {
    const Ratio tau = Times(Thevenin(divider), css);
    const Ratio reference = Whole(datasheet::Reference());
    const Figure above = Minus(reference, dtc);  // VREF − V_DTC
    SoftStart start{css, Figure::Of(tau), std::nullopt, std::nullopt, Figure::Of(Decimal())};
    // An input settling at or above the reference has nothing to fall from, and the ratios below
    // would have no meaning.
    if (above.negative || above.magnitude.numerator.IsZero()) {
        return start;
    }
    // The same formula serves both ramps. With 4.7 µF and 10 kΩ alone, the typical begin is 47 ms
    // × ln(5 / 2.89) = 25.8 ms and the limit's 47 ms × ln(5 / 3.19) = 21.1 ms: the taller ramp is
    // met sooner.
    for (const auto& [ramp, begin] : {std::pair{&datasheet::RampTypical(), &start.begin},
                                      std::pair{&datasheet::RampLimit(), &start.beginLimit}}) {
        const Figure room = Minus(Whole(*ramp - datasheet::DtcOffset()), dtc);
        // No room means the settled voltage already holds the outputs off, so the begin stays
        // empty; this also keeps a zero out of the denominator.
        if (!room.negative && !room.magnitude.numerator.IsZero()) {
            *begin = TimesLog(tau, Ratio{above.magnitude.numerator * room.magnitude.denominator,
                                         above.magnitude.denominator * room.magnitude.numerator});
        }
    }
    const Decimal settled = datasheet::RampTypical() * Decimal("1", -2);
    const Ratio ratio{above.magnitude.numerator, above.magnitude.denominator * settled};
    // Settled means within 0.03 V. When the whole fall is no larger than that, the end remains
    // zero.
    if (Compare(ratio, Whole(One())) > 0) {
        start.end = TimesLog(tau, ratio);
    }
    return start;
}

// Works because the end is proportional to CSS. With 10 kΩ alone, 1 F ends at about 51,160 s, so a
// wanted 0.25 s needs about 4.89 µF, and the search starts from the preferred value above that.
Decimal SoftStartCapacitor(const Figure& end, const Divider& divider, const Ratio& dtc,
                           Series series) {
    // The end grows with CSS: the exact CSS for a τ of 1 F first, then the
    // preferred values from the one nearest it up.
    const SoftStart perFarad = SoftStartOf(One(), divider, dtc);
    const double perFaradEnd = ToDouble(perFarad.end.magnitude);
    // A zero end here would be zero for every capacitor, and it is the divisor of the next step.
    if (perFaradEnd <= 0) {
        throw DeadTimeRefusal(DeadTimeRefusal::Why::NeverStarts);
    }
    const double wanted = ToDouble(end.magnitude);
    Decimal candidate =
        NearestPreferred(Ratio{Decimal::FromDouble(wanted), Decimal::FromDouble(perFaradEnd)},
                         series)
            .above;
    // The quotient passed through doubles, so the candidate is checked against the full
    // calculation rather than taken on faith.
    for (int step = 0; step < 4; ++step) {
        const double got = ToDouble(SoftStartOf(candidate, divider, dtc).end.magnitude);
        if (got >= wanted) {
            return candidate;
        }
        // A nudge of 0.1 % moves past the present value, so that the lookup yields the next one
        // up.
        candidate = NearestPreferred(Ratio{candidate * Decimal("1001", -3), One()}, series).above;
    }
    return candidate;
}

Ratio VoltageForDuty(const Decimal& dutyPercent, bool pushPull) {
    // Each push-pull output works every other period, so its duty is doubled to a share of the
    // oscillator's: 45 % becomes 90 %, a dead fraction of 0.1 and 0.33 − 0.11 = 0.22 V.
    // Single-ended, 45 % leaves 0.55 and gives 1.705 V.
    const Decimal duty = pushPull ? dutyPercent * Decimal("2", 0) : dutyPercent;
    // Tested before the subtraction, which would otherwise go below zero.
    if (duty > Hundred()) {
        throw DeadTimeRefusal(DeadTimeRefusal::Why::DutyTooHigh);
    }
    return VoltageForFraction(Ratio{Hundred() - duty, Hundred()});
}

Ratio VoltageForDeadTime(const Decimal& seconds, double oscillator) {
    // Seconds times hertz is the share of a period: 5 µs at 40 kHz is 0.2, which gives 0.66 − 0.11
    // = 0.55 V. A dead time of exactly one period is still accepted.
    const Ratio fraction = Whole(seconds * Decimal::FromDouble(oscillator));
    if (Compare(fraction, Whole(One())) > 0) {
        throw DeadTimeRefusal(DeadTimeRefusal::Why::DeadTimeTooLong);
    }
    try {
        return VoltageForFraction(fraction);
    } catch (const DeadTimeRefusal&) {
        // The shared helper speaks of too high a duty; to someone who asked for a dead time, the
        // same limit means too short a time.
        throw DeadTimeRefusal(DeadTimeRefusal::Why::DeadTimeTooShort);
    }
}

namespace {

// A divider in the running: the indices of R2 and R1, its distance from
// the voltage wanted, and its voltage.
struct Entry {
    std::size_t r2;
    std::size_t r1;
    bool up;  // the walk goes on to larger R1
    Ratio distance;
    Ratio voltage;
};

// Finds the nearest dividers without ranking all pairs. For each R2 up to two walks start next to
// the wanted voltage, one to larger R1 and one to smaller, and along a walk the distance only
// grows. The heap holds the current entry of each walk, so its top is the best divider not yet
// taken. Best leaves unused entries in the heap, so an instance serves one call.
class DividerSearch {
public:
    DividerSearch(std::vector<Decimal> values, const Ratio& wanted)
        : values_(std::move(values)), wanted_(wanted) {}

    std::vector<DividerCandidate> Best(std::size_t count) {
        const Decimal& reference = datasheet::Reference();
        for (std::size_t r2 = 0; r2 < values_.size(); ++r2) {
            // R1 inside the window the total allows, and the first R1 whose
            // voltage is at most the one wanted: R1 × V ≥ R2 × (VREF − V).
            const Decimal& low = values_[r2];
            const auto fits = [&](const Decimal& r1) {
                return r1 + low >= DividerLeast() && r1 + low <= DividerMost();
            };
            // For 1 V and R2 = 2 kΩ the boundary is R1 = 8 kΩ. Between values of 7.5 kΩ and 8.2
            // kΩ, the upward walk starts at 8.2 kΩ (0.980 V) and the downward one at 7.5 kΩ (1.053
            // V).
            const auto first =
                std::partition_point(values_.begin(), values_.end(), [&](const Decimal& r1) {
                    return r1 * wanted_.numerator <
                           low * (reference * wanted_.denominator - wanted_.numerator);
                });
            const auto at = static_cast<std::size_t>(first - values_.begin());
            if (at < values_.size() && fits(values_[at])) {
                Push(r2, at, true);
            } else if (at < values_.size() && values_[at] + low < DividerLeast()) {
                // Below the window: its first value up.
                for (std::size_t r1 = at; r1 < values_.size(); ++r1) {
                    if (fits(values_[r1])) {
                        Push(r2, r1, true);
                        break;
                    }
                }
            }
            if (at > 0) {
                // Down from the voltage wanted, from the window's top down.
                std::size_t r1 = at - 1;
                // Stops at index 0 even if that total is still too large, so the fit is tested
                // once more below.
                while (r1 > 0 && values_[r1] + low > DividerMost()) {
                    --r1;
                }
                if (fits(values_[r1])) {
                    Push(r2, r1, false);
                }
            }
        }
        std::vector<DividerCandidate> best;
        while (!heap_.empty()) {
            const Entry entry = heap_.top();
            heap_.pop();
            const Divider divider{values_[entry.r1], values_[entry.r2]};
            // Equal ratios, such as 10 kΩ over 10 kΩ and 20 kΩ over 20 kΩ, leave the heap one
            // after another, so comparing with the last result is enough to group them.
            if (!best.empty() && Compare(best.back().voltage, entry.voltage) == 0) {
                best.back().alternatives.push_back(divider);
            } else {
                // Tested only when a new ratio turns up, so that the last one kept still gathers
                // all its equals.
                if (best.size() == count) {
                    break;
                }
                // The error is taken relative to the wanted voltage, which must therefore not be
                // zero: 0.980 V for 1 V is −1.96 %.
                const Figure error = Minus(entry.voltage, wanted_);
                best.push_back(
                    {divider,
                     entry.voltage,
                     Figure{Ratio{error.magnitude.numerator * Hundred() * wanted_.denominator,
                                  error.magnitude.denominator * wanted_.numerator},
                            error.negative},
                     {}});
            }
            // A merged entry must also be followed by its neighbour, or its walk would end there
            // and later candidates be lost.
            Next(entry);
        }
        for (DividerCandidate& candidate : best) {
            // R2 ascending: the first of the same ratio leads.
            candidate.alternatives.push_back(candidate.divider);
            // The leader joined the list just for this sort and is removed again below, so the
            // alternatives hold only the others.
            std::sort(candidate.alternatives.begin(), candidate.alternatives.end(),
                      [](const Divider& a, const Divider& b) { return a.r2 < b.r2; });
            candidate.divider = candidate.alternatives.front();
            candidate.alternatives.erase(candidate.alternatives.begin());
        }
        return best;
    }

private:
    // A priority queue keeps its greatest element on top, so the order is reversed: true means
    // that `a` comes after `b`. Voltage has to be compared before R2, or dividers equally far
    // above and below the target would mix and break the grouping in Best.
    struct Later {
        // Best first: the smaller distance, then the lower voltage, then the
        // smaller R2.
        bool operator()(const Entry& a, const Entry& b) const {
            if (const auto order = Compare(a.distance, b.distance); order != 0) {
                return order > 0;
            }
            if (const auto order = Compare(a.voltage, b.voltage); order != 0) {
                return order > 0;
            }
            return a.r2 > b.r2;
        }
    };

    void Push(std::size_t r2, std::size_t r1, bool up) {
        const Divider divider{values_[r1], values_[r2]};
        const Ratio voltage = NominalVoltage(divider);
        heap_.push({r2, r1, up, Minus(voltage, wanted_).magnitude, voltage});
    }

    // Only the bound ahead needs a test: a walk starts inside the window and its total moves one
    // way.
    void Next(const Entry& entry) {
        const Decimal& r2 = values_[entry.r2];
        if (entry.up) {
            if (entry.r1 + 1 < values_.size() && values_[entry.r1 + 1] + r2 <= DividerMost()) {
                Push(entry.r2, entry.r1 + 1, true);
            }
        } else if (entry.r1 > 0 && values_[entry.r1 - 1] + r2 >= DividerLeast()) {
            Push(entry.r2, entry.r1 - 1, false);
        }
    }

    // Must be ascending: the binary search and both walks rely on it.
    std::vector<Decimal> values_;
    Ratio wanted_;
    std::priority_queue<Entry, std::vector<Entry>, Later> heap_;
};

}  // namespace

std::vector<DividerCandidate> DividersFor(const Ratio& wanted, Series series, std::size_t count) {
    // Values start at 1 Ω because the lower bound of 5 kΩ applies to the sum, so one resistor may
    // be far smaller.
    std::vector<Decimal> values = PreferredBetween(One(), DividerMost(), series);
    if (values.empty() || count == 0) {
        return {};
    }
    return DividerSearch(std::move(values), wanted).Best(count);
}

// First settles the DTC voltage, then finds dividers if that voltage was solved for, then derives
// the timings, and last the soft start, which needs the divider from the earlier steps. A question
// by voltage sets no divider, so a soft start asked with it is refused.
DeadTimeAnswer Answer(const DeadTimeQuestion& question) {
    DeadTimeAnswer answer;
    answer.pushPull = question.pushPull;
    answer.oscillator = question.oscillator;
    answer.dividerTolerance = question.dividerTolerance;
    answer.series = question.series;
    switch (question.by) {
        case DeadTimeQuestion::By::Voltage:
            answer.dtc = Whole(question.voltage);
            break;
        case DeadTimeQuestion::By::Divider:
            answer.divider = question.divider;
            answer.spread = VoltageSpread(question.divider, question.dividerTolerance);
            answer.dtc = answer.spread->nominal;
            break;
        case DeadTimeQuestion::By::Duty:
            answer.dutyWanted = question.duty;
            answer.dtc = VoltageForDuty(question.duty, question.pushPull);
            break;
        case DeadTimeQuestion::By::DeadTime:
            // Must come before the frequency is read from the optional below.
            if (!question.oscillator) {
                throw DeadTimeRefusal(DeadTimeRefusal::Why::NoFrequency);
            }
            answer.deadTimeWanted = question.deadTime;
            answer.dtc = VoltageForDeadTime(question.deadTime, *question.oscillator);
            break;
    }
    // Inverse: the dividers of the series for the voltage solved, the best
    // one the divider of the answer (none needed at 0 V: DTC grounded).
    if (answer.dutyWanted || answer.deadTimeWanted) {
        if (!answer.dtc.numerator.IsZero()) {
            answer.dividers = DividersFor(answer.dtc, question.series, question.count);
            if (answer.dividers.empty()) {
                throw DeadTimeRefusal(DeadTimeRefusal::Why::NoDividerValue);
            }
            answer.divider = answer.dividers.front().divider;
        }
    }
    // A voltage that is a plain decimal stays exact (a duty or a dead time
    // asked for is then the limit's to the last digit); a divider's quotient
    // is taken to 18 digits, far beyond any figure shown.
    const Decimal dtc =
        answer.dtc.denominator == One() ? answer.dtc.numerator : Rounded(answer.dtc, 18);
    // For a duty or dead time asked, these describe the exact voltage solved, not the slightly
    // different one of the divider chosen.
    answer.typical = TimingAt(dtc, datasheet::RampTypical(), question.pushPull);
    answer.limit = TimingAt(dtc, datasheet::RampLimit(), question.pushPull);
    // Each end pairs what pushes the same way: the low voltage with the tall ramp for the least
    // dead time, the high voltage with the lower ramp for the most.
    if (answer.spread) {
        answer.least =
            TimingAt(Rounded(answer.spread->low, 18), datasheet::RampLimit(), question.pushPull);
        answer.most =
            TimingAt(Rounded(answer.spread->high, 18), datasheet::RampTypical(), question.pushPull);
    }
    if (question.css || question.softStartEnd) {
        if (!answer.divider) {
            throw DeadTimeRefusal(DeadTimeRefusal::Why::NoDivider);
        }
        // A capacitor given outright wins over a wanted end. Both paths use the divider's own
        // nominal voltage, since preferred values may only come near the voltage solved.
        const Decimal css =
            question.css ? *question.css
                         : SoftStartCapacitor(Figure::Of(*question.softStartEnd), *answer.divider,
                                              NominalVoltage(*answer.divider), question.cssSeries);
        answer.softStart = SoftStartOf(css, *answer.divider, NominalVoltage(*answer.divider));
    }
    return answer;
}

}  // namespace design
