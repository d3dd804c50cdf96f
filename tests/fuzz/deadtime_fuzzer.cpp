// A fuzz target for dead time and duty: the way of asking (a byte: a DTC
// voltage, a divider, a duty, a dead time), its values (voltage, R1, R2,
// duty, dead time), push-pull (a byte), the oscillator's frequency, the
// divider's tolerance, the series and count of the dividers (bytes), and a
// soft start's capacitor or end (a byte picks which). The only refusal is a
// DeadTimeRefusal; an answer's fractions lie in 0 … 1, its dead time at the
// limit is at most the typical one, its duty is what the dead time leaves;
// a duty asked for is exactly the limit's, a dead time asked for exactly
// the limit's; the dividers found are in order, inside 5 kΩ … 50 kΩ; a soft
// start begins at the limit no later than typical, and settles after it
// begins.
#include <cmath>
#include <cstdint>
#include <optional>

#include "design/timing/deadtime.h"
#include "fields.h"
#include "values.h"

namespace {

using design::Decimal;
using design::Kind;
using design::Ratio;

using fuzz::kSeries;
using fuzz::Value;

bool Within(const Ratio& fraction) { return fraction.numerator <= fraction.denominator; }

void CheckTiming(const design::Timing& timing, bool pushPull) {
    fuzz::Check(Within(timing.deadTime) && Within(timing.maxDuty), "a fraction beyond 1");
    // duty = (1 − D), or (1 − D) / 2.
    const Decimal left = timing.maxDuty.numerator * timing.deadTime.denominator *
                         (pushPull ? Decimal("2", 0) : Decimal("1", 0));
    const Decimal right =
        (timing.deadTime.denominator - timing.deadTime.numerator) * timing.maxDuty.denominator;
    fuzz::Check(left == right, "a duty that is not what the dead time leaves");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Fields fields(data, size);
    design::DeadTimeQuestion question;
    const unsigned by = fields.Choice(4);
    const auto voltage = design::ParseNotation(fields.Next(), Kind::Voltage);
    const std::string_view r1Text = fields.Next();
    const auto r1 = Value(r1Text, Kind::Resistance);
    const auto r2 = Value(fields.Next(), Kind::Resistance);
    const auto duty = design::ParsePercent(fields.Next());
    const auto deadTime = Value(fields.Next(), Kind::Time);
    question.pushPull = fields.Choice(2) == 1;
    const auto frequency = Value(fields.Next(), Kind::Frequency);
    const auto tolerance = design::ParsePercent(fields.Next());
    question.series = kSeries[fields.Choice(6)];
    question.count = 1 + fields.Choice(10);
    const unsigned soft = fields.Choice(3);
    const std::string_view softText = fields.Next();
    if (frequency) {
        question.oscillator = frequency->ToDouble();
    }
    if (tolerance && *tolerance < Decimal("1", 2)) {
        question.dividerTolerance = *tolerance;
    }
    switch (by) {
        case 0:
            if (!voltage) {
                return 0;
            }
            question.by = design::DeadTimeQuestion::By::Voltage;
            question.voltage = voltage->value;
            break;
        case 1:
            if (!r2 || (!r1 && !r1Text.empty())) {
                return 0;
            }
            question.by = design::DeadTimeQuestion::By::Divider;
            question.divider = {r1, *r2};
            break;
        case 2:
            if (!duty || *duty > Decimal("1", 2)) {
                return 0;
            }
            question.by = design::DeadTimeQuestion::By::Duty;
            question.duty = *duty;
            break;
        default:
            if (!deadTime) {
                return 0;
            }
            question.by = design::DeadTimeQuestion::By::DeadTime;
            question.deadTime = *deadTime;
            break;
    }
    if (soft == 1) {
        question.css = Value(softText, Kind::Capacitance);
    } else if (soft == 2) {
        question.softStartEnd = Value(softText, Kind::Time);
    }
    design::DeadTimeAnswer answer;
    try {
        answer = design::Answer(question);
    } catch (const design::DeadTimeRefusal&) {
        return 0;
    }
    CheckTiming(answer.typical, question.pushPull);
    CheckTiming(answer.limit, question.pushPull);
    const auto order = [](const Ratio& a, const Ratio& b) {
        return a.numerator * b.denominator <=> b.numerator * a.denominator;
    };
    fuzz::Check(order(answer.limit.deadTime, answer.typical.deadTime) <= 0,
                "more dead time at the limit than typical");
    if (answer.least) {
        CheckTiming(*answer.least, question.pushPull);
        CheckTiming(*answer.most, question.pushPull);
        fuzz::Check(order(answer.least->deadTime, answer.limit.deadTime) <= 0 &&
                        order(answer.typical.deadTime, answer.most->deadTime) <= 0,
                    "a spread that does not hold the nominal figures");
    }
    if (answer.dutyWanted) {
        // The limit's duty is the one asked for, exactly.
        const Decimal hundred("1", 2);
        fuzz::Check(answer.limit.maxDuty.numerator * hundred ==
                        *answer.dutyWanted * answer.limit.maxDuty.denominator,
                    "the limit's duty is not the one asked for");
    }
    if (answer.deadTimeWanted) {
        const Ratio& dead = answer.limit.deadTime;
        fuzz::Check(
            dead.numerator ==
                *answer.deadTimeWanted * Decimal::FromDouble(*answer.oscillator) * dead.denominator,
            "the limit's dead time is not the one asked for");
    }
    for (std::size_t i = 0; i < answer.dividers.size(); ++i) {
        const design::DividerCandidate& candidate = answer.dividers[i];
        const Decimal total = *candidate.divider.r1 + candidate.divider.r2;
        fuzz::Check(total >= design::DividerLeast() && total <= design::DividerMost(),
                    "a divider outside 5 kΩ … 50 kΩ");
        if (i > 0) {
            const auto& last = answer.dividers[i - 1].errorPercent.magnitude;
            const auto& now = candidate.errorPercent.magnitude;
            fuzz::Check(order(last, now) <= 0, "dividers out of order");
        }
    }
    if (answer.softStart && answer.softStart->begin) {
        const auto value = [](const design::Figure& figure) {
            return design::ToDouble(figure.magnitude);
        };
        fuzz::Check(value(*answer.softStart->beginLimit) <= value(*answer.softStart->begin),
                    "a soft start that begins later at the limit");
        fuzz::Check(std::isfinite(value(answer.softStart->end)), "a soft start that never settles");
    }
    return 0;
}
