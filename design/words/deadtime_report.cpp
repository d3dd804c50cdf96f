// The dead-time answers laid out (design/words/report.h): a terminal's lines and
// the JSON objects of tl494-calc.
#include <string>
#include <vector>

#include "design/timing/deadtime.h"
#include "design/words/deadtime_words.h"
#include "design/words/report.h"
#include "design/words/terminal_words.h"

namespace design {
namespace {

// Only the numerator is multiplied, by one hundred, so no division or rounding happens here: a
// fraction of 45/100 becomes 4500/100, which is 45 percent. Rounding is left to whoever prints the
// figure.
Figure Percent(const Ratio& fraction) {
    return Figure{Ratio{fraction.numerator * Decimal("1", 2), fraction.denominator}, false};
}

// The most duty the TL494 gives: at the least dead time, at the limit.
Ratio MostDuty(bool pushPull) {
    // The first argument is the voltage at DTC: zero volts, the grounded pin, gives the shortest
    // dead time. The mode matters because in push-pull the duty is that of each output.
    return TimingAt(Decimal(), datasheet::RampLimit(), pushPull).maxDuty;
}

std::string Mode(const Renderer& r, bool pushPull) {
    const DeadTimeWords& dw = DeadTimeWordsOf(r.style().language);
    return std::string(pushPull ? dw.pushPullMode : dw.single);
}

// Without an oscillator frequency the result is empty, so the {frequency} slot of the head line
// vanishes instead of showing a blank value.
std::string FrequencyNote(const Renderer& r, const DeadTimeAnswer& answer) {
    const DeadTimeWords& dw = DeadTimeWordsOf(r.style().language);
    return answer.oscillator
               ? Fill(dw.dtFrequency, {{"value", r.Value(*answer.oscillator, Kind::Frequency)}})
               : std::string();
}

// The tolerance brings its own leading space, so a tolerance of zero leaves neither a figure nor a
// stray gap in the sentence.
std::string DividerText(const Renderer& r, const Divider& divider, const Decimal& tolerance) {
    const DeadTimeWords& dw = DeadTimeWordsOf(r.style().language);
    const std::string shown = tolerance.IsZero() ? std::string() : " " + r.Tolerance(tolerance);
    // A divider may consist of R2 alone. This branch must come before the phrase below, which
    // reads r1 without a check.
    if (!divider.r1) {
        return Fill(dw.dtDividerAlone,
                    {{"r2", r.Value(divider.r2, Kind::Resistance)}, {"tolerance", shown}});
    }
    return Fill(dw.dtDivider, {{"r1", r.Value(*divider.r1, Kind::Resistance)},
                               {"r2", r.Value(divider.r2, Kind::Resistance)},
                               {"tolerance", shown}});
}

// Fills text with spaces up to width characters, counted as UTF-8 code points and not as bytes, so
// that columns line up with Cyrillic units or an ohm sign. Text already that wide is left whole,
// never cut.
void Pad(std::string& text, std::size_t width) {
    std::size_t characters = 0;
    for (const char byte : text) {
        // Every byte of the form 10xxxxxx continues a character and is not counted. "4.7 kΩ" has
        // seven bytes, because the ohm sign is CE A9; A9 masked with C0 gives 80 and is skipped,
        // which leaves six characters. Padding it to 15 adds nine spaces.
        characters += (static_cast<unsigned char>(byte) & 0xC0) != 0x80 ? 1 : 0;
    }
    if (characters < width) {
        text.append(width - characters, ' ');
    }
}

std::string_view TauName(const Renderer& r) {
    return r.style().script == Script::Unicode ? r.words().tau : r.words().tauAscii;
}

// What the model leaves out, with the duty of each output it gives at DTC =
// 0 V (three digits) beside the duty the datasheet guarantees.
std::string Note(const Renderer& r, const DeadTimeWords& dw) {
    // Nothing from the question enters here: the voltage, the typical ramp and push-pull mode are
    // fixed, so the figures in the note do not change from one answer to the next.
    const Ratio duty = TimingAt(Decimal::FromUnsigned(0), datasheet::RampTypical(), true).maxDuty;
    const Ratio percent{duty.numerator * Decimal::FromUnsigned(100), duty.denominator};
    return Fill(dw.dtNote, {{"modelDuty", r.Number(Rounded(percent, 3))},
                            {"guaranteed", r.Number(datasheet::GuaranteedDutyPercent())}});
}

// Reads answer.softStart without a check, so the caller must make sure there is one. found says
// that the capacitor was worked out from a wanted end and not given in the question.
std::string SoftStartText(const Renderer& r, const DeadTimeAnswer& answer, bool found,
                          Series cssSeries, const std::optional<Decimal>& endWanted) {
    const DeadTimeWords& dw = DeadTimeWordsOf(r.style().language);
    const SoftStart& start = *answer.softStart;
    // An empty begin means that the outputs never start to conduct, which has its own phrase.
    // beginLimit is read on the strength of begin alone, so the two must be set together.
    const std::string begins =
        start.begin ? Fill(dw.dtBegins, {{"typical", r.Value(*start.begin, Kind::Time)},
                                         {"limit", r.Value(*start.beginLimit, Kind::Time)}})
                    : std::string(dw.dtNeverBegins);
    const std::string settles = Fill(dw.dtSettles, {{"end", r.Value(start.end, Kind::Time)}});
    // The wanted end and the end actually reached are both told: {end} is what was asked for,
    // while settles holds start.end, the end that goes with the capacitor in the answer. The
    // series is named only in this wording, since a capacitor given by the user was not picked
    // from one.
    if (found && endWanted) {
        return Fill(dw.dtSoftStartFor, {{"end", r.Value(*endWanted, Kind::Time)},
                                        {"css", r.Value(start.css, Kind::Capacitance)},
                                        {"series", SeriesName(cssSeries)},
                                        {"tau", r.Value(start.tau, Kind::Time)},
                                        {"tauName", TauName(r)},
                                        {"begins", begins},
                                        {"settles", settles}});
    }
    return Fill(dw.dtSoftStart, {{"css", r.Value(start.css, Kind::Capacitance)},
                                 {"tau", r.Value(start.tau, Kind::Time)},
                                 {"tauName", TauName(r)},
                                 {"begins", begins},
                                 {"settles", settles}});
}

}  // namespace

// Reasons that can be worded from the question alone return inside the switch. The two that must
// also name the DTC voltage leave it and share the calculation that follows.
std::string DeadTimeRefusalMessage(const Renderer& r, const DeadTimeRefusal& refusal,
                                   const DeadTimeQuestion& question) {
    const DeadTimeWords& dw = DeadTimeWordsOf(r.style().language);
    switch (refusal.why()) {
        case DeadTimeRefusal::Why::DutyTooHigh:
            // The limit quoted is that of the mode asked about, at up to six digits, and the words
            // for "each output" appear only in push-pull mode.
            return Fill(
                dw.dtDutyTooHigh,
                {{"duty", r.Localised(Positional(question.duty)) + " %"},
                 {"each", question.pushPull ? dw.dtEachOutput : ""},
                 {"most", r.Localised(General(Percent(MostDuty(question.pushPull)), 6)) + " %"}});
        case DeadTimeRefusal::Why::DeadTimeTooShort: {
            // The least dead time comes as a fraction of the oscillator's period and is turned
            // into seconds for the message: a fraction of 0.03 at 25 kHz, where the period is 40
            // us, would read 1.2 us. value_or(1) avoids reading an empty optional; at 1 Hz the
            // seconds equal the fraction.
            const Ratio least = TimingAt(Decimal(), datasheet::RampLimit(), false).deadTime;
            return Fill(dw.dtDeadTimeTooShort,
                        {{"time", r.Value(question.deadTime, Kind::Time)},
                         {"least",
                          r.Value(SecondsOf(least, question.oscillator.value_or(1)), Kind::Time)}});
        }
        case DeadTimeRefusal::Why::DeadTimeTooLong:
            // The bound named here is one whole oscillator period, for example 40 us at 25 kHz.
            return Fill(dw.dtDeadTimeTooLong,
                        {{"time", r.Value(question.deadTime, Kind::Time)},
                         {"period", r.Value(Period(question.oscillator.value_or(1)), Kind::Time)}});
        case DeadTimeRefusal::Why::NoFrequency:
            return std::string(dw.dtNeedsFrequency);
        case DeadTimeRefusal::Why::NoDivider:
            return std::string(dw.dtNeedsDivider);
        // Both reasons fall out of the switch, because their messages need dtc.
        case DeadTimeRefusal::Why::NoDividerValue:
        case DeadTimeRefusal::Why::NeverStarts:
            break;
    }
    const Ratio dtc =
        question.by == DeadTimeQuestion::By::Duty ? VoltageForDuty(question.duty, question.pushPull)
        : question.by == DeadTimeQuestion::By::Divider ? NominalVoltage(question.divider)
                                                       : Ratio{question.voltage, Decimal("1", 0)};
    if (refusal.why() == DeadTimeRefusal::Why::NeverStarts) {
        return Fill(dw.dtNeverStarts, {{"dtc", r.Value(dtc, Kind::Voltage)}});
    }
    // NoDividerValue is the one reason left at this point. The range shown comes from the same
    // DividerLeast and DividerMost as the head of the divider table, so the refusal and the table
    // agree.
    return Fill(dw.dtNoDividerValue, {{"series", SeriesName(question.series)},
                                      {"low", r.Value(DividerLeast(), Kind::Resistance)},
                                      {"high", r.Value(DividerMost(), Kind::Resistance)},
                                      {"dtc", r.Value(dtc, Kind::Voltage)}});
}

// The field names are left unnamed because these messages speak of values and never of the input
// fields they came from.
std::string Renderer::Refused(const DeadTimeRefused& refused, const FieldNames*) const {
    return DeadTimeRefusalMessage(*this, refused.refusal, refused.question);
}

namespace {

// The words of each refusal of the dead-time question; the others are the
// frequency's and the parts' (Renderer::Refused of a Refusal).
struct DeadTimeRefusalWords {
    Refusal::Why why;
    // A pointer to a member, not a text: one table serves both languages, and the phrase is read
    // from whichever DeadTimeWords the renderer's language selects.
    Phrase DeadTimeWords::*phrase;
};
// The table is searched from the top and the first match wins, so a reason should have one row. A
// reason without a row is passed on to the general refusals, so a new dead-time reason needs its
// row here.
constexpr DeadTimeRefusalWords kDeadTimeRefusalWords[] = {
    {Refusal::Why::NotDuty, &DeadTimeWords::notDuty},
    {Refusal::Why::FrequencyOrParts, &DeadTimeWords::frequencyOrParts},
    {Refusal::Why::EndOrCapacitor, &DeadTimeWords::endOrCapacitor},
    {Refusal::Why::FirstNeedsOther, &DeadTimeWords::firstNeedsOther},
    {Refusal::Why::PartsTogether, &DeadTimeWords::partsTogether},
    {Refusal::Why::OneWay, &DeadTimeWords::oneWay},
    {Refusal::Why::ForFinding, &DeadTimeWords::forFinding},
    {Refusal::Why::ForDivider, &DeadTimeWords::forDivider},
    {Refusal::Why::ForSoftStartEnd, &DeadTimeWords::forSoftStartEnd},
    {Refusal::Why::NeedsFrequency, &DeadTimeWords::dtNeedsFrequency},
    {Refusal::Why::NeedsDivider, &DeadTimeWords::dtNeedsDivider},
};

}  // namespace

// Looks the reason up among the dead-time phrases and has Worded fill the one found, with the
// field names of the caller.
std::string Renderer::Refused(const DeadTimeQuestionRefused& refused,
                              const FieldNames* names) const {
    const DeadTimeWords& dw = DeadTimeWordsOf(style_.language);
    for (const DeadTimeRefusalWords& words : kDeadTimeRefusalWords) {
        if (words.why == refused.why) {
            return Worded(refused, dw.*words.phrase, names);
        }
    }
    // The cast selects the overload for the base class Refusal. Without it the call would resolve
    // to this same method and recurse without end.
    return Refused(static_cast<const Refusal&>(refused), names);
}

// Only a missing frequency and a missing divider have words of their own for the terminal. Other
// reasons read as they do elsewhere, through Renderer::Refused.
std::string TerminalRefused(const Renderer& r, const DeadTimeQuestionRefused& refused,
                            const FieldNames* names) {
    const TerminalWords& t = TerminalWordsOf(r.style().language);
    switch (refused.why) {
        case Refusal::Why::NeedsFrequency:
            return r.Worded(refused, t.termNeedsFrequency, names);
        case Refusal::Why::NeedsDivider:
            return r.Worded(refused, t.termNeedsDivider, names);
        default:
            return r.Refused(refused, names);
    }
}

std::string TerminalRefused(const Renderer& r, const DeadTimeRefused& refused,
                            const FieldNames* names) {
    return r.Refused(refused, names);
}

// The order of the lines is a contract with PageOf: the head, the dead time, the duty, the spread
// if there is one, then the dividers or the grounded note, the soft start if there is one, and the
// model's note last. A line added or moved here calls for a change in the counting there.
std::vector<std::string> TerminalLines(const Renderer& r, const DeadTimeAsked& asked) {
    const DeadTimeAnswer& answer = asked.answer;
    const DeadTimeQuestion& question = asked.question;
    const DeadTimeWords& dw = DeadTimeWordsOf(r.style().language);
    std::vector<std::string> lines;
    const std::string dtc = r.Value(answer.dtc, Kind::Voltage);
    const std::string mode = Mode(r, answer.pushPull);
    const std::string frequency = FrequencyNote(r, answer);
    // The first thing present decides the head: a wanted duty, then a wanted dead time, then the
    // spread of a given divider, and otherwise the plain voltage.
    if (answer.dutyWanted) {
        lines.push_back(
            Fill(dw.dtByDuty, {{"duty", r.Localised(Positional(*answer.dutyWanted)) + " %"},
                               {"each", answer.pushPull ? dw.dtEachOutput : ""},
                               {"mode", mode},
                               {"frequency", frequency},
                               {"dtc", dtc}}));
    } else if (answer.deadTimeWanted) {
        lines.push_back(
            Fill(dw.dtByDeadTime, {{"time", r.Value(*answer.deadTimeWanted, Kind::Time)},
                                   {"mode", mode},
                                   {"frequency", frequency},
                                   {"dtc", dtc}}));
    } else if (answer.spread) {
        // A spread implies a divider, which is read here without a check. The line shows the
        // resistors' tolerance with the divider and the reference's tolerance with the spread.
        lines.push_back(Fill(
            dw.dtByDivider,
            {{"dtc", dtc},
             {"divider", DividerText(r, *answer.divider, answer.dividerTolerance)},
             {"spread", Fill(dw.dtSpread,
                             {{"low", r.Value(answer.spread->low, Kind::Voltage)},
                              {"high", r.Value(answer.spread->high, Kind::Voltage)},
                              {"reference", r.Tolerance(datasheet::ReferenceTolerancePercent())}})},
             {"mode", mode},
             {"frequency", frequency}}));
    } else {
        lines.push_back(
            Fill(dw.dtByVoltage, {{"dtc", dtc}, {"mode", mode}, {"frequency", frequency}}));
    }
    // The seconds can be told only with an oscillator frequency; without one this stays empty and
    // the line gives shares of the period alone. A share of 0.05 at 50 kHz, a period of 20 us, is
    // 1 us.
    const std::string seconds =
        answer.oscillator
            ? Fill(dw.dtSeconds,
                   {{"typical",
                     r.Value(SecondsOf(answer.typical.deadTime, *answer.oscillator), Kind::Time)},
                    {"limit",
                     r.Value(SecondsOf(answer.limit.deadTime, *answer.oscillator), Kind::Time)}})
            : std::string();
    lines.push_back(Fill(dw.dtDeadTime, {{"typical", r.Share(answer.typical.deadTime)},
                                         {"limit", r.Share(answer.limit.deadTime)},
                                         {"seconds", seconds}}));
    lines.push_back(Fill(
        answer.pushPull ? dw.dtDutyEach : dw.dtDuty,
        {{"typical", r.Share(answer.typical.maxDuty)}, {"limit", r.Share(answer.limit.maxDuty)}}));
    // The least figures stand for the pair: most is read without its own check. The duties are
    // taken crosswise, because the longest dead time leaves the smallest duty: dutyLeast comes
    // from most, and dutyMost from least.
    if (answer.least) {
        lines.push_back(Fill(dw.dtSpreadFigures, {{"least", r.Share(answer.least->deadTime)},
                                                  {"most", r.Share(answer.most->deadTime)},
                                                  {"dutyLeast", r.Share(answer.most->maxDuty)},
                                                  {"dutyMost", r.Share(answer.least->maxDuty)}}));
    }
    // Dividers are listed only when the voltage was worked out from a wanted duty or dead time. A
    // voltage or divider given by the user needs no search.
    if (answer.dutyWanted || answer.deadTimeWanted) {
        // In such an answer an empty list is not a failure: it is worded as the grounded pin,
        // which needs no divider.
        if (answer.dividers.empty()) {
            lines.push_back(std::string(dw.dtGrounded));
        } else {
            lines.push_back(
                Fill(dw.dtDividersHead, {{"series", SeriesName(answer.series)},
                                         {"low", r.Value(DividerLeast(), Kind::Resistance)},
                                         {"high", r.Value(DividerMost(), Kind::Resistance)}}));
            for (const DividerCandidate& candidate : answer.dividers) {
                // A divider that was found has both resistors, so r1 is read directly, unlike that
                // of a given divider in DividerText.
                std::string line = "  R1 " + r.Value(*candidate.divider.r1, Kind::Resistance);
                // The widths count from the start of the line. "  R1 " takes five of the 15
                // characters and " R2 " four of the next 14, so each resistance has room for ten.
                // A longer value is not cut but pushes the rest of its line to the right.
                Pad(line, 15);
                line += " R2 " + r.Value(candidate.divider.r2, Kind::Resistance);
                Pad(line, 29);
                std::string voltage = "DTC = " + r.Value(candidate.voltage, Kind::Voltage);
                // The voltage is padded on its own and not with the line, so its 18 characters
                // hold even if a resistance ran over. With no overrun the error begins after 49
                // characters: 29, a space, 18 and a space.
                Pad(voltage, 18);
                line += " " + voltage + " " + r.Percent(candidate.errorPercent);
                std::vector<std::string> also;
                for (const Divider& other : candidate.alternatives) {
                    also.push_back(r.Compact(*other.r1) + "/" + r.Compact(other.r2));
                }
                // Other pairs for the same candidate go on the same line, as R1/R2 joined by
                // commas. With none, the phrase is left out altogether.
                if (!also.empty()) {
                    std::string joined;
                    for (const std::string& pair : also) {
                        joined += (joined.empty() ? "" : ", ") + pair;
                    }
                    line += Fill(dw.dtAlsoDividers, {{"pairs", joined}});
                }
                lines.push_back(line);
            }
        }
    }
    // The capacitor counts as found exactly when the question gave none, and this selects the
    // wording in SoftStartText.
    if (answer.softStart) {
        lines.push_back(SoftStartText(r, answer, !question.css.has_value(), question.cssSeries,
                                      question.softStartEnd));
    }
    // The note must stay last, as PageOf takes it off the end.
    lines.push_back(Note(r, dw));
    return lines;
}

// Reuses the sentences of TerminalLines by their position, so the page and the terminal say the
// same, and builds the dividers again as a table with a caption, a spoken summary and the
// warnings.
Page PageOf(const Renderer& r, const DeadTimeAsked& asked) {
    const DeadTimeAnswer& answer = asked.answer;
    const Words& w = r.words();
    const DeadTimeWords& dw = DeadTimeWordsOf(r.style().language);
    Page page;
    // The sentences are the terminal's, but for the dividers' lines, which
    // are the table, and with the note last.
    std::vector<std::string> lines = TerminalLines(r, asked);
    // Taking the note off first leaves the soft start's sentence, if any, at the end of lines,
    // where it is picked up below.
    const std::string note = lines.back();
    lines.pop_back();
    // With a spread this is four, otherwise three. TerminalLines makes at least that many lines
    // before the note, so the copied range stays inside the vector.
    const std::size_t said = 3 + (answer.least ? 1 : 0);  // head, dead time, duty, spread
    page.lines.assign(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(said));
    // The grounded sentence stands after the counted lines and so was not copied with them; it is
    // added here under the same condition as in TerminalLines.
    if ((answer.dutyWanted || answer.deadTimeWanted) && answer.dividers.empty()) {
        page.lines.push_back(std::string(dw.dtGrounded));
    }
    // The divider lines in between are passed over: only the last line left is taken, which is the
    // soft start whenever the answer has one.
    if (answer.softStart) {
        page.lines.push_back(lines.back());
    }
    page.lines.push_back(note);
    if (!answer.dividers.empty()) {
        page.caption = Fill(dw.pageDividers, {{"series", SeriesName(answer.series)},
                                              {"low", r.Value(DividerLeast(), Kind::Resistance)},
                                              {"high", r.Value(DividerMost(), Kind::Resistance)}});
        // Five headings, for the five cells of each row below; a column has to be added in both
        // places.
        page.head = {std::string(w.pageNumber), "R1", "R2", "DTC", std::string(w.pageError)};
        std::size_t rank = 0;
        for (const DividerCandidate& candidate : answer.dividers) {
            std::string also;
            // The pair phrase is borrowed from the RT and CT tables, so R1 goes into its {rt} slot
            // and R2 into {ct}. Pairs are parted by semicolons here, not by the terminal's commas.
            for (const Divider& other : candidate.alternatives) {
                also += (also.empty() ? "" : "; ") +
                        Fill(w.pageAlsoPair, {{"rt", r.Value(*other.r1, Kind::Resistance)},
                                              {"ct", r.Value(other.r2, Kind::Resistance)}});
            }
            // The rank counts from 1 in the order of answer.dividers. The text after the cells is
            // the note on other pairs, empty when there are none.
            page.rows.push_back(
                {{{std::to_string(++rank), {}},
                  {r.Value(*candidate.divider.r1, Kind::Resistance), {}},
                  {r.Value(candidate.divider.r2, Kind::Resistance), {}},
                  {r.Value(candidate.voltage, Kind::Voltage), {}},
                  {r.Percent(candidate.errorPercent), {}}},
                 also.empty() ? std::string() : Fill(w.pageAlso, {{"pairs", also}})});
        }
    }
    for (const Warning& warning : asked.warnings) {
        page.warnings.push_back(std::string(w.warning) + r.WarningText(warning));
    }
    page.summary = page.lines[1] + "; " + page.lines[2];
    if (!answer.dividers.empty()) {
        // The first candidate is taken as the best, so the summary names the same pair as row 1 of
        // the table.
        const DividerCandidate& best = answer.dividers.front();
        page.summary +=
            "; " + Fill(dw.pageDividerSaid, {{"r1", r.Value(*best.divider.r1, Kind::Resistance)},
                                             {"r2", r.Value(best.divider.r2, Kind::Resistance)},
                                             {"dtc", r.Value(best.voltage, Kind::Voltage)},
                                             {"error", r.Percent(best.errorPercent)}});
    }
    page.summary += ".";
    return page;
}

// Gives one object for the answer and then one for each divider found. Keys for things the answer
// lacks, such as a frequency or a soft start, are left out, so a reader must test for them.
std::vector<Json> JsonLines(const DeadTimeAsked& asked) {
    const DeadTimeAnswer& answer = asked.answer;
    const DeadTimeQuestion& question = asked.question;
    // A figure that has no double is not lost: the key is set to null and a second key with the
    // suffix _text carries the number as text, for example dtc_volt null beside dtc_volt_text.
    const auto figure = [](Json& object, const std::string& name, const Figure& value) {
        if (const auto number = value.Double()) {
            object.Set(name, *number);
        } else {
            object.Set(name, nullptr);
            object.Set(name + "_text", General(value));
        }
    };
    Json object = Json::Object();
    object.Set("result", "deadtime");
    object.Set("constant", ConstantValue(asked.constant).ToDouble());
    object.Set("push_pull", answer.pushPull);
    if (answer.dutyWanted) {
        object.Set("duty_wanted_percent", answer.dutyWanted->ToDouble());
    }
    if (answer.deadTimeWanted) {
        object.Set("dead_time_wanted_s", answer.deadTimeWanted->ToDouble());
    }
    if (answer.oscillator) {
        object.Set("frequency_hz", *answer.oscillator);
    }
    figure(object, "dtc_volt", Figure::Of(answer.dtc));
    if (answer.spread) {
        figure(object, "dtc_volt_min", Figure::Of(answer.spread->low));
        figure(object, "dtc_volt_max", Figure::Of(answer.spread->high));
    }
    // Writes the typical and limit figures under one suffix, in percent, and also in seconds when
    // the frequency is known. It captures by reference and adds straight to object.
    const auto timings = [&](const std::string& suffix, const Timing& typical,
                             const Timing& limit) {
        figure(object, "dead_time_percent" + suffix, Percent(typical.deadTime));
        figure(object, "dead_time_limit_percent" + suffix, Percent(limit.deadTime));
        figure(object, "max_duty_percent" + suffix, Percent(typical.maxDuty));
        figure(object, "max_duty_limit_percent" + suffix, Percent(limit.maxDuty));
        if (answer.oscillator) {
            figure(object, "dead_time_s" + suffix, SecondsOf(typical.deadTime, *answer.oscillator));
            figure(object, "dead_time_limit_s" + suffix,
                   SecondsOf(limit.deadTime, *answer.oscillator));
        }
    };
    timings("", answer.typical, answer.limit);
    if (answer.least) {
        // The spread: the least dead time (the lowest voltage at the limit)
        // and the most (the highest at typical).
        figure(object, "dead_time_percent_min", Percent(answer.least->deadTime));
        figure(object, "dead_time_percent_max", Percent(answer.most->deadTime));
        // Crossed as in the terminal's spread line: the smallest duty belongs to the longest dead
        // time.
        figure(object, "max_duty_percent_min", Percent(answer.most->maxDuty));
        figure(object, "max_duty_percent_max", Percent(answer.least->maxDuty));
        if (answer.oscillator) {
            figure(object, "dead_time_s_min",
                   SecondsOf(answer.least->deadTime, *answer.oscillator));
            figure(object, "dead_time_s_max", SecondsOf(answer.most->deadTime, *answer.oscillator));
        }
    }
    if (answer.divider) {
        if (answer.divider->r1) {  // none with R2 alone
            object.Set("r1_ohm", answer.divider->r1->ToDouble());
        }
        object.Set("r2_ohm", answer.divider->r2.ToDouble());
        object.Set("divider_tolerance_percent", answer.dividerTolerance.ToDouble());
    }
    if (answer.softStart) {
        const SoftStart& start = *answer.softStart;
        object.Set("css_farad", start.css.ToDouble());
        figure(object, "soft_start_tau_s", start.tau);
        // No begin where the outputs never conduct.
        if (start.begin) {
            figure(object, "soft_start_begin_s", *start.begin);
        }
        // Tested apart from begin, so each of the two keys appears only when its own time exists.
        if (start.beginLimit) {
            figure(object, "soft_start_begin_limit_s", *start.beginLimit);
        }
        figure(object, "soft_start_end_s", start.end);
    }
    // The answer's object always comes first, so a reader may take the first line as the result
    // and the rest as its dividers.
    std::vector<Json> lines{object};
    int rank = 0;
    // An answer without dividers adds no lines here. Otherwise the order of the list gives the
    // rank, counted from 1, as on the page.
    for (const DividerCandidate& candidate : answer.dividers) {
        Json divider = Json::Object();
        divider.Set("result", "divider");
        divider.Set("rank", ++rank);
        divider.Set("series", SeriesName(question.series));
        divider.Set("r1_ohm", candidate.divider.r1->ToDouble());
        divider.Set("r2_ohm", candidate.divider.r2.ToDouble());
        figure(divider, "dtc_volt", Figure::Of(candidate.voltage));
        figure(divider, "error_percent", candidate.errorPercent);
        // The array is set even when it is empty, so every divider line has the key alternatives.
        Json alternatives = Json::Array();
        for (const Divider& other : candidate.alternatives) {
            Json one = Json::Object();
            one.Set("r1_ohm", other.r1->ToDouble());
            one.Set("r2_ohm", other.r2.ToDouble());
            alternatives.Push(one);
        }
        divider.Set("alternatives", alternatives);
        lines.push_back(divider);
    }
    return lines;
}

}  // namespace design
