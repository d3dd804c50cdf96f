// A dead-time question asked from the texts of its fields: the shape of the
// question first, then each field read in the order the question needs it,
// the first refusal ending the question.
#include <utility>

#include "design/questions/ask.h"
#include "design/questions/asking.h"

namespace design {
namespace {

using asking::Asking;

// The fields a dead-time question cannot take so.
void RefuseDeadTimeShape(Asking& asking) {
    using Why = Refusal::Why;
    // R1 is not counted as a way below, so R1 alone would end as OneWay, which names no field.
    // Testing it first gives a refusal that names both R1 and R2.
    if (asking.Has(Field::R1) && !asking.Has(Field::R2)) {
        asking.Refuse(Why::FirstNeedsOther, Field::R1, Field::R2);
    }
    // R2 stands for the divider with or without R1, so R1 and R2 together count as one way. Dtc
    // with R2 makes 2 and no way at all makes 0; both are refused.
    const int ways = (asking.Has(Field::Dtc) ? 1 : 0) + (asking.Has(Field::R2) ? 1 : 0) +
                     (asking.Has(Field::Duty) ? 1 : 0) + (asking.Has(Field::DeadTime) ? 1 : 0);
    if (ways != 1) {
        asking.Refuse(Why::OneWay);
    }
    // True when exactly one of the two is given, and the refusal names the one that is there. Past
    // this check Rt alone stands for the pair, which the next check and ReadFrequency rely on.
    if (asking.Has(Field::Rt) != asking.Has(Field::Ct)) {
        asking.Refuse(Why::PartsTogether, asking.Has(Field::Rt) ? Field::Rt : Field::Ct);
    }
    if (asking.Has(Field::Frequency) && asking.Has(Field::Rt)) {
        asking.Refuse(Why::FrequencyOrParts, Field::Frequency, Field::Rt);
    }
    if (asking.Has(Field::SoftStart) && asking.Has(Field::Css)) {
        asking.Refuse(Why::EndOrCapacitor, Field::SoftStart, Field::Css);
    }
    const bool finds = asking.Has(Field::Duty) || asking.Has(Field::DeadTime);
    for (const Field field : {Field::Series, Field::Count}) {
        if (asking.Has(field) && !finds) {
            asking.Refuse(Why::ForFinding, field);
        }
    }
    if (asking.Has(Field::DividerTolerance) && !asking.Has(Field::R2)) {
        asking.Refuse(Why::ForDivider, Field::DividerTolerance);
    }
    if (asking.Has(Field::CssSeries) && !asking.Has(Field::SoftStart)) {
        asking.Refuse(Why::ForSoftStartEnd, Field::CssSeries);
    }
}

// The way the question is asked, read.
void ReadWay(Asking& asking, DeadTimeQuestion& question) {
    using By = DeadTimeQuestion::By;
    if (asking.Has(Field::Dtc)) {
        // NotationOf only parses: unlike ValueOf it runs no CheckValue, so a voltage's range is
        // not tested at this point.
        question.by = By::Voltage;
        question.voltage = asking.NotationOf(Field::Dtc, Kind::Voltage).value;
    } else if (asking.Has(Field::R2)) {
        question.by = By::Divider;
        if (asking.Has(Field::R1)) {
            question.divider.r1 = asking.ValueOf(Field::R1, Kind::Resistance);
        }
        question.divider.r2 = asking.ValueOf(Field::R2, Kind::Resistance);
        if (asking.Has(Field::DividerTolerance)) {
            question.dividerTolerance = asking.ToleranceOf(Field::DividerTolerance);
        }
    } else if (asking.Has(Field::Duty)) {
        question.by = By::Duty;
        const std::string& text = asking.Given(Field::Duty);
        const auto duty = asking.PercentOf(text);
        // Exactly 100 is still a duty. Refused throws, so the dereference below is reached only
        // with a parsed value.
        if (!duty || *duty > Decimal::FromUnsigned(100)) {
            asking.Refused(Refusal::Why::NotDuty, Field::Duty, text);
        }
        question.duty = *duty;
    } else {
        question.by = By::DeadTime;
        question.deadTime = asking.ValueOf(Field::DeadTime, Kind::Time);
    }
}

// The oscillator's frequency, from RT and CT or the frequency given.
void ReadFrequency(Asking& asking, DeadTimeQuestion& question, Constant constant) {
    if (asking.Has(Field::Rt)) {
        const Notation rt = asking.NotationOf(Field::Rt, Kind::Resistance);
        const Notation ct = asking.NotationOf(Field::Ct, Kind::Capacitance);
        // Handed to Fail explicitly so that the message quotes these two texts only. Left empty,
        // the refusal would take every text read so far, including those of the way, such as R2's.
        const std::vector<Quoted> parts{{Field::Rt, *asking.asked().Text(Field::Rt)},
                                        {Field::Ct, *asking.asked().Text(Field::Ct)}};
        try {
            question.oscillator = OscillatorFrequency(rt.value, ct, constant);
        } catch (const Error& error) {
            // A computed error means that the resulting frequency is beyond the calculation.
            // Otherwise a given value is at fault, and the error's kind tells which: resistance is
            // RT, anything else CT.
            asking.Fail(
                error.computed()
                    ? Failure::From(error, Failure::Of::FrequencyOfParts)
                    : Failure::From(error, Failure::Of::Value,
                                    error.kind() == Kind::Resistance ? Field::Rt : Field::Ct),
                parts);
        }
        using Of = Warning::Of;
        // Added only once the calculation has taken both parts, so a failure above carries no
        // warnings of them.
        asking.WarnIf(WarningIfOutside(Of::Part, Kind::Resistance, Figure::Of(rt.value)));
        asking.WarnIf(WarningIfOutside(Of::Part, Kind::Capacitance, Figure::Of(ct.value)));
    } else if (asking.Has(Field::Frequency)) {
        // In push-pull mode the check below sees the doubled value: 50 kHz asked is checked as 100
        // kHz. A frequency acceptable by itself can therefore still be refused.
        const Decimal oscillator = OscillatorFrequencyFor(
            asking.NotationOf(Field::Frequency, Kind::Frequency).value, question.pushPull);
        try {
            CheckValue(oscillator, Kind::Frequency);
        } catch (const Error& error) {
            asking.Fail(Failure::From(error, Failure::Of::Value, Field::Frequency),
                        {{Field::Frequency, *asking.asked().Text(Field::Frequency)}});
        }
        question.oscillator = oscillator.ToDouble();
    }
    // The oscillator stays empty when neither the parts nor a frequency is given. That is allowed
    // here; RefuseWhatIsMissing decides later whether the question needed it.
    if (question.oscillator) {
        asking.WarnIf(FrequencyWarning(Figure::Of(*question.oscillator), question.pushPull));
    }
}

// The dividers' series and count, for a question that finds them.
void ReadDividers(Asking& asking, DeadTimeQuestion& question) {
    // The other ways had Series and Count refused by the shape check, so they simply keep the
    // question's own defaults. SeriesOf gets no shared field because Series is itself the only
    // field that can set it.
    if (asking.Has(Field::Duty) || asking.Has(Field::DeadTime)) {
        question.series = asking.SeriesOf(Field::Series, std::nullopt, question.series);
        question.count = asking.CountOf(question.count);
    }
}

// The soft start: by the end wanted (and its capacitor's series), or by the
// capacitor.
void ReadSoftStart(Asking& asking, DeadTimeQuestion& question) {
    if (asking.Has(Field::SoftStart)) {
        question.softStartEnd = asking.ValueOf(Field::SoftStart, Kind::Time);
        question.cssSeries = asking.SeriesOf(Field::CssSeries, std::nullopt, question.cssSeries);
    } else if (asking.Has(Field::Css)) {
        question.css = asking.ValueOf(Field::Css, Kind::Capacitance);
    }
}

// What the question needs besides its fields: a dead time the frequency, a
// soft start the divider.
void RefuseWhatIsMissing(Asking& asking, const DeadTimeQuestion& question) {
    // Looks at the oscillator that was read and not at the fields, so this must run after
    // ReadFrequency. RT with CT satisfies it as well as a frequency does.
    if (question.by == DeadTimeQuestion::By::DeadTime && !question.oscillator) {
        asking.Refuse(Refusal::Why::NeedsFrequency, Field::Frequency);
    }
    // Only a question by voltage is without a divider: one by R2 brings it, and one by duty or
    // dead time finds it.
    if ((question.css || question.softStartEnd) && question.by == DeadTimeQuestion::By::Voltage) {
        asking.Refuse(Refusal::Why::NeedsDivider);
    }
}

// The question, read.
DeadTimeAsked Read(Asking& asking) {
    // The shape is judged before any text is parsed, so a misplaced field wins over an unreadable
    // one: an unreadable Duty beside DividerTolerance is refused as ForDivider, not NotDuty. The
    // constant must be read before ReadFrequency, which calculates with it.
    RefuseDeadTimeShape(asking);
    DeadTimeAsked read;
    read.question.pushPull = asking.asked().pushPull;
    read.constant = asking.ConstantOf();
    ReadWay(asking, read.question);
    ReadFrequency(asking, read.question, read.constant);
    ReadDividers(asking, read.question);
    ReadSoftStart(asking, read.question);
    RefuseWhatIsMissing(asking, read.question);
    return read;
}

// The field a refusal of the TL494 is about: the duty's or the dead time's,
// or none (DTC's, however it was set).
std::optional<Field> FieldOf(const DeadTimeRefusal& refusal) {
    // The reasons that concern DTC itself fall to the default, since DTC may come from a voltage
    // or a divider and no single field stands for it.
    switch (refusal.why()) {
        case DeadTimeRefusal::Why::DutyTooHigh:
            return Field::Duty;
        case DeadTimeRefusal::Why::DeadTimeTooShort:
        case DeadTimeRefusal::Why::DeadTimeTooLong:
            return Field::DeadTime;
        default:
            return std::nullopt;
    }
}

}  // namespace

DeadTimeOutcome AskDeadTime(const Asked& asked) {
    // DeadTimeOutcome has no plain Refusal among its alternatives, so the refusal type is named as
    // the second template argument.
    return asking::Ask<DeadTimeOutcome, DeadTimeQuestionRefused>(
        asked, [](Asking& asking) -> DeadTimeOutcome {
            DeadTimeAsked read = Read(asking);
            try {
                read.answer = Answer(read.question);
            } catch (const DeadTimeRefusal& refusal) {
                // What the TL494 cannot give is returned as a value and not through Refuse,
                // together with the question as read and the warnings so far, so that a face can
                // still show them.
                return DeadTimeRefused{refusal, read.question, FieldOf(refusal), asking.warnings()};
            }
            read.warnings = asking.warnings();
            return read;
        });
}

}  // namespace design
