/*
 * Turns an answer that has already been worked out into terminal lines, JSON objects or a Page.
 * Parts, candidates, spreads and their order are taken from the answer as they stand; only derived
 * figures such as periods, halved output frequencies and longest on times are computed here.
 * Terminal lines and pages get their text from the Renderer and drop it into word templates with
 * Fill, so language and script follow its style. The JSON of an answer takes no Renderer and stays
 * in base units. The Terminal class holds the fragments that the TerminalLines overloads share,
 * and ToJson turns a finished Page into JSON.
 */
#include "design/words/report.h"
#include "design/words/terminal_words.h"

#include "design/timing/deadtime.h"

#include <optional>
#include <string>
#include <utility>

namespace design {
namespace {

// `text` padded with spaces to `width` characters (not bytes: "kΩ" is two).
std::string Pad(std::string text, std::size_t width) {
    // Counts the bytes that do not have the UTF-8 continuation pattern 10xxxxxx. "kΩ" is three
    // bytes, the last of them a continuation, so it counts as two and gets ten spaces at width 12.
    // Text already at or over the width comes back whole, never cut.
    std::size_t characters = 0;
    for (const char byte : text) {
        characters += (static_cast<unsigned char>(byte) & 0xC0) != 0x80 ? 1 : 0;
    }
    if (characters < width) {
        text.append(width - characters, ' ');
    }
    return text;
}

// Puts the separator between parts by testing whether the text so far is empty, so an empty part
// at the front brings no separator with it. No parts give an empty string.
std::string Joined(const std::vector<std::string>& parts, std::string_view separator) {
    std::string text;
    for (const std::string& part : parts) {
        if (!text.empty()) {
            text += separator;
        }
        text += part;
    }
    return text;
}

// Decides whether minimum and maximum are printed at all. The controller's sigmas count as soon as
// they are set, whatever their value, while the part tolerances count only when they are not zero.
bool HasSpread(const Conditions& conditions) {
    return !conditions.tolerances.rtPercent.IsZero() || !conditions.tolerances.ctPercent.IsZero() ||
           conditions.tolerances.icSigmas.has_value();
}

// Any kind other than Resistance is named as the capacitor, so call this only for the two timing
// parts.
std::string_view PartName(const Renderer& renderer, Kind kind) {
    return kind == Kind::Resistance ? renderer.words().rtName : renderer.words().ctName;
}

// Each output's longest time on in push-pull mode: one oscillator period less
// the dead time at DTC = 0 V, (1 − D) × T, typical and at the limit.
struct OnTime {
    Figure typical;
    Figure limit;
};
// Takes the oscillator's frequency, not an output's: an output conducts within one oscillator
// period, though its own period is two of them. The two results differ only in the ramp voltage
// given to TimingAt.
OnTime OnTimeAtGroundedDtc(double oscillator) {
    const Figure period = Period(oscillator);
    const auto on = [&period](const Decimal& ramp) {
        const Timing timing = TimingAt(Decimal(), ramp, false);
        // Multiplies the two fractions term by term, so the product stays a ratio and nothing is
        // rounded to a double. A period of 1/20000 s and a largest duty of 9/10 give 9/200000 s,
        // which is 45 µs.
        return Figure{Ratio{period.magnitude.numerator * timing.maxDuty.numerator,
                            period.magnitude.denominator * timing.maxDuty.denominator},
                      false};
    };
    return {on(datasheet::RampTypical()), on(datasheet::RampLimit())};
}

// ---------------------------------------------------------------------------
// A terminal's lines.

class Terminal {
public:
    // Keeps references only, so the renderer and the conditions must outlive this object. The
    // TerminalLines overloads create it as a local from their own arguments, which satisfies that.
    Terminal(const Renderer& renderer, const Conditions& conditions)
        : r_(renderer),
          w_(renderer.words()),
          t_(TerminalWordsOf(renderer.style().language)),
          conditions_(conditions) {}

    // "RT = 4.7 kΩ ±1 %".
    std::string Part(Kind kind, const Decimal& value) const {
        const Decimal& tolerance = kind == Kind::Resistance ? conditions_.tolerances.rtPercent
                                                            : conditions_.tolerances.ctPercent;
        // The space before the tolerance belongs to the tolerance, so a part with zero tolerance
        // ends right after its value with no blank left over.
        return Fill(t_.termPart,
                    {{"name", PartName(r_, kind)},
                     {"value", r_.Value(value, kind)},
                     {"tolerance", tolerance.IsZero() ? "" : " " + r_.Tolerance(tolerance)}});
    }
    // ", TL494 3 σ and drift ±31 %" with the controller's spread.
    std::string Ic() const {
        const Tolerances& tolerances = conditions_.tolerances;
        // Without sigmas the whole fragment is empty, and the drift goes unmentioned too. The
        // templates place it straight after the constant, and its own text brings the comma.
        if (!tolerances.icSigmas) {
            return {};
        }
        const bool unicode = r_.style().script == Script::Unicode;
        // Shifted(2) turns the controller's share into percent, as 0.31 into the 31 shown above.
        // The sigma sign has an ASCII form for scripts other than Unicode.
        return Fill(t_.termIc, {{"sigmas", r_.Number(*tolerances.icSigmas)},
                                {"sigma", unicode ? w_.sigma : w_.sigmaAscii},
                                {"drift", r_.Tolerance(IcShare(tolerances).Shifted(2))}});
    }
    // ConstantText gets only the constant and so cannot know the style; Localised then fits its
    // text to the renderer's.
    std::string Constant() const {
        return r_.Localised(std::string(ConstantText(conditions_.constant)));
    }
    // ", each output 10 kHz" in push-pull mode.
    std::string OutputNote(const Figure& output) const {
        // Expects a frequency already halved. Callers pass Halved or OutputFrequency of the
        // oscillator's, and the text is empty outside push-pull mode.
        return conditions_.pushPull
                   ? Fill(t_.termOutputNote, {{"value", r_.Value(output, Kind::Frequency)}})
                   : std::string();
    }
    // "f = 21.5686 kHz  +7.84 %" and the notes of a candidate.
    std::string Candidate(const design::Candidate& candidate) const {
        // The parameter's type is written design::Candidate because inside the class the plain
        // name means this method. Padding to 12 lines up the errors of successive candidates:
        // "21.5686 kHz" has 11 characters, so it gets one space here and a second from the
        // literal, as in the sample above.
        const Spread& f = candidate.frequency;
        std::string text =
            Fill(t_.termCandidate, {{"frequency", Pad(r_.Value(f.nominal, Kind::Frequency), 12)}}) +
            " " + r_.Percent(candidate.error) + OutputNote(Halved(f.nominal));
        // These limits come last, after the output note, and only when some tolerance can move the
        // frequency; otherwise they would add nothing to the nominal value.
        if (HasSpread(conditions_)) {
            text += Fill(t_.termCandidateSpread, {{"min", r_.Value(f.min, Kind::Frequency)},
                                                  {"max", r_.Value(f.max, Kind::Frequency)}});
        }
        return text;
    }
    const Renderer& renderer() const { return r_; }
    const Words& words() const { return w_; }
    bool pushPull() const { return conditions_.pushPull; }
    bool spread() const { return HasSpread(conditions_); }

private:
    const Renderer& r_;
    const Words& w_;
    const TerminalWords& t_;
    const Conditions& conditions_;
};

// ---------------------------------------------------------------------------
// JSON.

void SetFigure(Json& object, const std::string& name, const Figure& value) {
    // The field is set in both cases, so a reader finds the same name whether or not the number
    // fits. For period_s beyond a double the object holds period_s as null and period_s_text with
    // the digits.
    if (const auto number = value.Double()) {
        object.Set(name, *number);
    } else {
        object.Set(name, nullptr);
        object.Set(name + "_text", General(value));
    }
}

// A frequency in the calculator's fifteen digits; beyond a double, from its
// exact value.
std::string FifteenDigits(const Figure& hertz) {
    const auto value = hertz.Double();
    return value ? calc::FormatGeneral15(*value, '.') : General(hertz);
}

// The fields that every result object of an answer starts with: which kind of result it is and the
// conditions it was worked out under. Each line can therefore be read without the others.
Json Common(const char* result, const Conditions& conditions) {
    Json object = Json::Object();
    object.Set("result", result);
    object.Set("constant", ConstantValue(conditions.constant).ToDouble());
    object.Set("push_pull", conditions.pushPull);
    object.Set("rt_tolerance_percent", conditions.tolerances.rtPercent.ToDouble());
    object.Set("ct_tolerance_percent", conditions.tolerances.ctPercent.ToDouble());
    // Set even when no controller spread was asked for, so the objects keep the same fields.
    object.Set("ic_spread_sigmas", conditions.tolerances.icSigmas
                                       ? Json(conditions.tolerances.icSigmas->ToDouble())
                                       : Json());
    return object;
}

// The oscillator's frequency with its spread and period, and each output's
// in push-pull mode.
void AddFrequency(Json& object, const Spread& frequency, const Conditions& conditions) {
    object.Set("frequency_hz", frequency.nominal);
    object.Set("frequency_text", calc::FormatGeneral15(frequency.nominal, '.'));
    object.Set("frequency_min_hz", frequency.min);
    object.Set("frequency_max_hz", frequency.max);
    // Goes through SetFigure because the inverse of a double need not fit in one: 1e-310 Hz has a
    // period of 1e310 s, above the largest double of about 1.8e308.
    SetFigure(object, "period_s", Period(frequency.nominal));
    if (conditions.pushPull) {
        const Figure output = Halved(frequency.nominal);
        SetFigure(object, "output_frequency_hz", output);
        object.Set("output_frequency_text", FifteenDigits(output));
        SetFigure(object, "output_frequency_min_hz", Halved(frequency.min));
        SetFigure(object, "output_frequency_max_hz", Halved(frequency.max));
        SetFigure(object, "output_period_s", Period(output));
        // Given the oscillator's nominal frequency and not the halved one. At 20 kHz the output
        // period is 100 µs, but the on time is a share of the oscillator's 50 µs.
        const OnTime on = OnTimeAtGroundedDtc(frequency.nominal);
        SetFigure(object, "output_on_time_max_s", on.typical);
        SetFigure(object, "output_on_time_max_limit_s", on.limit);
    }
}

// Values go out in ohms and farads without prefixes, as the field names promise. Candidates and
// their alternatives both use this, so their parts read alike.
void AddParts(Json& object, const Decimal& rt, const Decimal& ct) {
    SetFigure(object, "rt_ohm", Figure::Of(rt));
    SetFigure(object, "ct_farad", Figure::Of(ct));
}

void AddCandidate(Json& object, const Candidate& candidate, const Conditions& conditions) {
    AddParts(object, candidate.rt, candidate.ct);
    AddFrequency(object, candidate.frequency, conditions);
    SetFigure(object, "error_percent", candidate.error);
}

// ---------------------------------------------------------------------------
// A page's blocks.

std::string TargetText(const Renderer& r, const Decimal& oscillator, bool pushPull) {
    // The target is the oscillator's frequency; in push-pull mode the output's frequency, derived
    // from it, is added as a nested template. Otherwise that slot is filled with an empty string.
    const Words& w = r.words();
    return Fill(
        w.pageTarget,
        {{"frequency", r.Value(oscillator, Kind::Frequency)},
         {"output", pushPull
                        ? Fill(w.pageTargetOutput,
                               {{"value", r.Value(OutputFrequency(oscillator), Kind::Frequency)}})
                        : std::string()}});
}

// The output's frequency goes in the note, not in the text, because the summaries reuse only the
// text. Outside push-pull mode the note is empty and ToJson leaves it out.
PageCell FrequencyCell(const Renderer& r, const Candidate& candidate, bool pushPull) {
    const double f = candidate.frequency.nominal;
    return {r.Value(f, Kind::Frequency),
            pushPull ? Fill(r.words().pageOutput, {{"value", r.Value(Halved(f), Kind::Frequency)}})
                     : std::string()};
}

std::vector<std::string> PageWarnings(const Renderer& r, const std::vector<Warning>& warnings) {
    std::vector<std::string> texts;
    for (const Warning& warning : warnings) {
        texts.push_back(std::string(r.words().warning) + r.WarningText(warning));
    }
    return texts;
}

}  // namespace

// The order of lines is fixed: parts, frequency, spread if there is one, period, then two lines
// for the outputs in push-pull mode. A plain answer therefore has three lines and the longest one
// six.
std::vector<std::string> TerminalLines(const Renderer& renderer, const FrequencyAnswer& answer) {
    const Terminal t(renderer, answer.conditions);
    const Renderer& r = renderer;
    const Words& w = r.words();
    const TerminalWords& tw = TerminalWordsOf(r.style().language);
    const Spread& f = answer.frequency;
    std::vector<std::string> lines;
    lines.push_back(Fill(tw.termParts, {{"rt", t.Part(Kind::Resistance, answer.rt)},
                                        {"ct", t.Part(Kind::Capacitance, answer.ct)},
                                        {"constant", t.Constant()},
                                        {"ic", t.Ic()}}));
    // Stands beside the full digits, which have no prefix, while Value chooses its own prefixed
    // unit for the brackets. The output line further down uses the same word.
    const std::string unit(UnitWord(w, Kind::Frequency, r.style().script));
    lines.push_back(Fill(tw.termFrequency, {{"digits", r.Digits(f.nominal)},
                                            {"unit", unit},
                                            {"value", r.Value(f.nominal, Kind::Frequency)}}));
    if (t.spread()) {
        // The percentages are offsets from the nominal frequency, which must not be zero. With a
        // nominal of 20000 Hz and a minimum of 19000 Hz, (0.95 − 1) × 100 gives −5 %.
        lines.push_back(Fill(
            tw.termSpread, {{"min", r.Value(f.min, Kind::Frequency)},
                            {"minPercent", r.Percent(Figure::Of((f.min / f.nominal - 1) * 100))},
                            {"max", r.Value(f.max, Kind::Frequency)},
                            {"maxPercent", r.Percent(Figure::Of((f.max / f.nominal - 1) * 100))}}));
    }
    const Figure period = Period(f.nominal);
    std::string periodLine = Fill(tw.termPeriod, {{"period", r.Value(period, Kind::Time)}});
    // The ends swap over, since the highest frequency has the shortest period: 20 to 25 kHz
    // becomes 40 to 50 µs, with the low end taken from f.max.
    if (t.spread()) {
        periodLine += Fill(tw.termPeriodRange, {{"low", r.Value(Period(f.max), Kind::Time)},
                                                {"high", r.Value(Period(f.min), Kind::Time)}});
    }
    lines.push_back(periodLine);
    if (t.pushPull()) {
        const Figure output = Halved(f.nominal);
        lines.push_back(Fill(tw.termOutput, {{"digits", r.Digits(output)},
                                             {"unit", unit},
                                             {"value", r.Value(output, Kind::Frequency)}}));
        // Needs f.nominal and not the halved output, because the function derives the oscillator's
        // period itself.
        const OnTime on = OnTimeAtGroundedDtc(f.nominal);
        lines.push_back(
            Fill(tw.termOutputPeriod,
                 {{"period", r.Value(Period(output), Kind::Time)},
                  {"on", Fill(tw.termOutputOn, {{"typical", r.Value(on.typical, Kind::Time)},
                                                {"limit", r.Value(on.limit, Kind::Time)}})}}));
    }
    return lines;
}

// One heading, then either a single line, when the exact value is in the series, or three: the
// exact value and its neighbours below and above. The values in these lines start in the same
// column, 14 characters in, so the paddings have to be changed together.
std::vector<std::string> TerminalLines(const Renderer& renderer, const PartAnswer& answer) {
    const Terminal t(renderer, answer.conditions);
    const Renderer& r = renderer;
    const TerminalWords& tw = TerminalWordsOf(r.style().language);
    // True when the resistor is the unknown. The given part is then the capacitor, and the other
    // way round, which is why the kinds are crossed wherever the given value is printed.
    const bool rt = answer.part == Kind::Resistance;
    const std::string series(SeriesName(answer.series));
    const PartSolution& solution = answer.solution;
    std::vector<std::string> lines;
    lines.push_back(
        Fill(tw.termSolveHead,
             {{"part", PartName(r, answer.part)},
              {"frequency", r.Value(answer.oscillator, Kind::Frequency)},
              {"output", t.OutputNote(Figure::Of(OutputFrequency(answer.oscillator)))},
              {"given", t.Part(rt ? Kind::Capacitance : Kind::Resistance, answer.given)},
              {"constant", t.Constant()},
              {"ic", t.Ic()}}));
    const std::string shown = r.Value(solution.exact, answer.part);
    if (solution.exactIsPreferred) {
        // The candidate is read from below, which stands for the exact value in this case, and
        // above is not used. Two spaces, 11 characters and one space make the 14 of the other
        // layout; the word, its comma and space take 7, leaving 4 for the series name.
        lines.push_back("  " + Pad(Fill(tw.termExactPreferred, {{"series", series}}), 11) + " " +
                        Pad(shown, 12) + " " + t.Candidate(solution.below));
        return lines;
    }
    // Fifteen digits too, when they say more.
    const std::string precise = r.Value(solution.exact, answer.part, 15);
    // The comparison is of the printed texts, so the brackets appear only if 15 digits show
    // something the short form lost. The short form is padded only when brackets follow, which
    // keeps spaces off the end of the line.
    lines.push_back("  " + Pad(std::string(tw.termExact), 12) +
                    (precise == shown ? shown : Pad(shown, 12) + " (" + precise + ")"));
    // Below comes first, then above. Here 2 + 4 + 1 + 6 + 1 characters make up the 14 before the
    // value, so a longer series name or position word would push its row to the right.
    for (const auto& [where, candidate] :
         {std::pair{tw.termBelow, solution.below}, std::pair{tw.termAbove, solution.above}}) {
        lines.push_back("  " + Pad(series, 4) + " " + Pad(std::string(where), 6) + " " +
                        Pad(r.Value(rt ? candidate.rt : candidate.ct, answer.part), 12) + " " +
                        t.Candidate(candidate));
    }
    return lines;
}

std::vector<std::string> TerminalLines(const Renderer& renderer, const PairsAnswer& answer) {
    const Terminal t(renderer, answer.conditions);
    const Renderer& r = renderer;
    const TerminalWords& tw = TerminalWordsOf(r.style().language);
    const PairSearch& search = answer.search;
    // Prints one part's range; the kind chooses the unit for both ends.
    const auto bounds = [&](const Range& range, Kind kind) {
        return Fill(tw.termBounds,
                    {{"low", r.Value(range.low, kind)}, {"high", r.Value(range.high, kind)}});
    };
    std::vector<std::string> lines;
    // With default bounds the resistor's slot stays empty and the capacitor's carries the remark
    // about the recommended ranges, which then ends the phrase and covers both parts. With bounds
    // of the user's own, each series is followed by its range.
    lines.push_back(
        Fill(tw.termPairsHead,
             {{"frequency", r.Value(answer.oscillator, Kind::Frequency)},
              {"output", t.OutputNote(Figure::Of(OutputFrequency(answer.oscillator)))},
              {"rtSeries", SeriesName(search.rtSeries)},
              {"rtBounds", answer.defaultBounds ? "" : bounds(search.rt, Kind::Resistance)},
              {"ctSeries", SeriesName(search.ctSeries)},
              {"ctBounds", answer.defaultBounds ? std::string(tw.termInsideRanges)
                                                : bounds(search.ct, Kind::Capacitance)},
              {"constant", t.Constant()},
              {"ic", t.Ic()}}));
    // Keeps the answer's order, which the heading calls best first; nothing is sorted here. With
    // no pairs the heading is the only line.
    for (const Candidate& pair : answer.pairs) {
        std::vector<std::string> also;
        for (const Parts& parts : pair.alternatives) {
            // Alternatives use the compact form, joined by a slash, so that several fit at the end
            // of the pair's line.
            also.push_back(r.Compact(parts.rt) + "/" + r.Compact(parts.ct));
        }
        lines.push_back(
            "  " + std::string(tw.termPairRt) + " " + Pad(r.Value(pair.rt, Kind::Resistance), 10) +
            " " + std::string(tw.termPairCt) + " " + Pad(r.Value(pair.ct, Kind::Capacitance), 10) +
            " " + t.Candidate(pair) +
            (also.empty() ? std::string() : Fill(tw.termAlso, {{"pairs", Joined(also, ", ")}})));
    }
    return lines;
}

std::vector<Json> JsonLines(const FrequencyAnswer& answer) {
    Json object = Common("frequency", answer.conditions);
    AddParts(object, answer.rt, answer.ct);
    AddFrequency(object, answer.frequency, answer.conditions);
    return {object};
}

// Gives the exact value first, then "below" and "above", or a single "preferred" when the exact
// value is already in the series. That makes three objects or two.
std::vector<Json> JsonLines(const PartAnswer& answer) {
    const bool rt = answer.part == Kind::Resistance;
    const std::string series(SeriesName(answer.series));
    const PartSolution& solution = answer.solution;
    Json exact = Common("exact", answer.conditions);
    exact.Set("part", rt ? "rt" : "ct");
    const Figure value = Figure::Of(solution.exact);
    // Both parts are always present: the solved value takes the field of its own kind and the
    // given one takes the other.
    SetFigure(exact, "rt_ohm", rt ? value : Figure::Of(answer.given));
    SetFigure(exact, "ct_farad", rt ? Figure::Of(answer.given) : value);
    // This is the frequency that was asked for. In the objects that follow, the same field holds
    // what the candidate's parts really give, with error_percent beside it.
    exact.Set("frequency_hz", answer.oscillator.ToDouble());
    exact.Set("series", series);
    exact.Set("preferred", solution.exactIsPreferred);
    std::vector<Json> lines{exact};
    // std::pair turns both literals into const char*, so the two entries have one type, as the
    // braced list needs. Each entry holds a copy of its candidate.
    for (const auto& [result, candidate] :
         {std::pair{"below", solution.below}, std::pair{"above", solution.above}}) {
        Json object = Common(solution.exactIsPreferred ? "preferred" : result, answer.conditions);
        object.Set("part", rt ? "rt" : "ct");
        object.Set("series", series);
        AddCandidate(object, candidate, answer.conditions);
        lines.push_back(object);
        // When the exact value is preferred, below already holds the whole result; going on would
        // add a second "preferred" object.
        if (solution.exactIsPreferred) {
            break;
        }
    }
    return lines;
}

// One object per pair, ranked from 1 in the answer's order; without pairs the list is empty.
std::vector<Json> JsonLines(const PairsAnswer& answer) {
    std::vector<Json> lines;
    int rank = 0;
    for (const Candidate& pair : answer.pairs) {
        Json object = Common("pair", answer.conditions);
        object.Set("rank", ++rank);
        object.Set("rt_series", SeriesName(answer.search.rtSeries));
        object.Set("ct_series", SeriesName(answer.search.ctSeries));
        AddCandidate(object, pair, answer.conditions);
        // Set even when there are none, as an empty array. An entry has only its two parts, with
        // no frequency or error of its own.
        Json alternatives = Json::Array();
        for (const Parts& parts : pair.alternatives) {
            Json other = Json::Object();
            AddParts(other, parts.rt, parts.ct);
            alternatives.Push(other);
        }
        object.Set("alternatives", alternatives);
        lines.push_back(object);
    }
    return lines;
}

// Builds the sentences, the table and the spoken summary from the same formatted strings, so the
// three cannot disagree on a value.
Page PageOf(const Renderer& renderer, const PartAnswer& answer) {
    const Renderer& r = renderer;
    const Words& w = r.words();
    const bool rt = answer.part == Kind::Resistance;
    const bool pushPull = answer.conditions.pushPull;
    const std::string series(SeriesName(answer.series));
    const std::string part(PartName(r, answer.part));
    const PartSolution& solution = answer.solution;
    const std::string exact = r.Value(solution.exact, answer.part);
    const std::string precise = r.Value(solution.exact, answer.part, 15);
    Page page;
    page.lines.push_back(
        Fill(w.pageGiven,
             {{"target", TargetText(r, answer.oscillator, pushPull)},
              {"name", PartName(r, rt ? Kind::Capacitance : Kind::Resistance)},
              {"value", r.Value(answer.given, rt ? Kind::Capacitance : Kind::Resistance)}}));
    page.lines.push_back(Fill(
        w.pageExact,
        {{"part", part},
         {"value", exact},
         {"precise", precise == exact ? std::string() : Fill(w.pagePrecise, {{"value", precise}})},
         {"preferred", solution.exactIsPreferred ? Fill(w.pagePreferred, {{"series", series}})
                                                 : std::string()}}));
    page.caption = Fill(w.pageNearest, {{"series", series}});
    // Four headings for the four cells of each row below: position, value, frequency and error. A
    // column has to be added in both places.
    page.head = {series, part, std::string(w.pageFrequency), std::string(w.pageError)};
    // Each entry pairs the label for the table with the wording for the summary. Its length also
    // sets the number of rows: one if the exact value is in the series, otherwise two.
    std::vector<std::pair<std::string_view, std::string_view>> where;
    if (solution.exactIsPreferred) {
        where = {{w.pageInSeries, w.pageInSeriesSaid}};
    } else {
        where = {{w.pageBelow, w.pageBelowSaid}, {w.pageAbove, w.pageAboveSaid}};
    }
    std::vector<std::string> said;
    for (std::size_t i = 0; i < where.size(); ++i) {
        // Index 1 exists only when there are two entries, so above is left unread when the exact
        // value is preferred.
        const Candidate& candidate = i == 0 ? solution.below : solution.above;
        const std::string value = r.Value(rt ? candidate.rt : candidate.ct, answer.part);
        const std::string error = r.Percent(candidate.error);
        const PageCell frequency = FrequencyCell(r, candidate, pushPull);
        page.rows.push_back(
            {{{std::string(where[i].first), {}}, {value, {}}, frequency, {error, {}}}, {}});
        said.push_back(Fill(w.pageCandidateSaid, {{"where", where[i].second},
                                                  {"value", value},
                                                  {"frequency", frequency.text},
                                                  {"error", error}}));
    }
    page.warnings = PageWarnings(r, answer.warnings);
    page.summary = Fill(
        w.pagePartSummary,
        {{"part", part}, {"value", exact}, {"series", series}, {"candidates", Joined(said, "; ")}});
    return page;
}

// Has the same shape as the page for one part, but with five columns, the first being the pair's
// number counted from 1, which matches rank in the JSON.
Page PageOf(const Renderer& renderer, const PairsAnswer& answer) {
    const Renderer& r = renderer;
    const Words& w = r.words();
    const bool pushPull = answer.conditions.pushPull;
    Page page;
    page.lines.push_back(TargetText(r, answer.oscillator, pushPull));
    page.caption = Fill(w.pagePairsCaption, {{"rtSeries", SeriesName(answer.search.rtSeries)},
                                             {"ctSeries", SeriesName(answer.search.ctSeries)}});
    page.head = {std::string(w.pageNumber), std::string(w.rtName), std::string(w.ctName),
                 std::string(w.pageFrequency), std::string(w.pageError)};
    // Wording of the first pair, the only one the summary spells out; the rest are just counted.
    // It stays empty when there are no pairs, and the count is then 0.
    std::string first;
    for (std::size_t i = 0; i < answer.pairs.size(); ++i) {
        const Candidate& pair = answer.pairs[i];
        const std::string rt = r.Value(pair.rt, Kind::Resistance);
        const std::string ct = r.Value(pair.ct, Kind::Capacitance);
        const std::string error = r.Percent(pair.error);
        const PageCell frequency = FrequencyCell(r, pair, pushPull);
        std::vector<std::string> also;
        for (const Parts& parts : pair.alternatives) {
            also.push_back(Fill(w.pageAlsoPair, {{"rt", r.Value(parts.rt, Kind::Resistance)},
                                                 {"ct", r.Value(parts.ct, Kind::Capacitance)}}));
        }
        // Alternatives go into the row's own extra line instead of the table, so they take no
        // number and do not add to the count.
        page.rows.push_back(
            {{{std::to_string(i + 1), {}}, {rt, {}}, {ct, {}}, frequency, {error, {}}},
             also.empty() ? std::string() : Fill(w.pageAlso, {{"pairs", Joined(also, "; ")}})});
        if (i == 0) {
            first = Fill(w.pagePairSaid,
                         {{"rt", rt}, {"ct", ct}, {"frequency", frequency.text}, {"error", error}});
        }
    }
    page.warnings = PageWarnings(r, answer.warnings);
    page.summary =
        Fill(w.pagePairsSummary, {{"pair", first}, {"count", std::to_string(answer.pairs.size())}});
    return page;
}

// Lists and texts of the page are written even when empty. Only a cell's note and a row's also are
// left out, so a reader has to test for those two.
Json ToJson(const Page& page) {
    const auto texts = [](const std::vector<std::string>& all) {
        Json array = Json::Array();
        for (const std::string& text : all) {
            array.Push(text);
        }
        return array;
    };
    Json rows = Json::Array();
    for (const PageRow& row : page.rows) {
        Json cells = Json::Array();
        for (const PageCell& cell : row.cells) {
            Json one = Json::Object();
            one.Set("text", cell.text);
            if (!cell.note.empty()) {
                one.Set("note", cell.note);
            }
            cells.Push(one);
        }
        Json object = Json::Object();
        object.Set("cells", cells);
        if (!row.also.empty()) {
            object.Set("also", row.also);
        }
        rows.Push(object);
    }
    Json object = Json::Object();
    object.Set("lines", texts(page.lines));
    object.Set("caption", page.caption);
    object.Set("head", texts(page.head));
    object.Set("rows", rows);
    object.Set("warnings", texts(page.warnings));
    object.Set("summary", page.summary);
    return object;
}

std::string TerminalRefused(const Renderer& r, const Refusal& refusal, const FieldNames* names) {
    // Only a missing field gets a command's own wording. A missing frequency is answered for
    // solve; any other missing field gets the freq sentence, which names both parts whichever one
    // is absent. The names are passed on in both branches.
    if (refusal.why == Refusal::Why::Missing) {
        const TerminalWords& t = TerminalWordsOf(r.style().language);
        return r.Worded(
            refusal,
            refusal.field == Field::Frequency ? t.termSolveNeedsFrequency : t.termFreqNeedsParts,
            names);
    }
    return r.Refused(refusal, names);
}

}  // namespace design
