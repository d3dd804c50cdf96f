// The pictures of design/pictures/picture.h.
#include "design/pictures/picture.h"
#include "design/pictures/picture_words.h"
#include "design/words/deadtime_words.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "design/core/logarithm.h"

namespace design {
namespace {

// ---------------------------------------------------------------------------
// Writing SVG.

// The colours for a light background (the page's stylesheet overrides them).
namespace ink {
// These go out as presentation attributes on the elements, which any matching rule of a stylesheet
// outranks, so the picture has usable colours on its own and can still be restyled.
constexpr std::string_view kPaper = "#ffffff";
constexpr std::string_view kText = "#1b1b1b";
constexpr std::string_view kFaint = "#5f6368";
constexpr std::string_view kGrid = "#d5d8dc";
constexpr std::string_view kRamp = "#1f5fbf";
constexpr std::string_view kLevel = "#b3261e";
constexpr std::string_view kOutput = "#17753a";
constexpr std::string_view kBand = "#e3f1e6";
constexpr std::string_view kLine = "#8d949c";
constexpr std::string_view kNamed = "#1f5fbf";
}  // namespace ink

// Both pictures share this width in user units; their heights depend on what they show.
constexpr double kWidth = 640;

// A label over lines keeps a rim of the paper around its letters.
const std::string kHalo = " paint-order=\"stroke\" stroke=\"" + std::string(ink::kPaper) +
                          "\" stroke-width=\"3\" stroke-linejoin=\"round\"";

// A coordinate to 0.1 unit, without a needless ".0" or "-0".
std::string N(double value) {
    // Fixed keeps the sign of a value that rounds to zero, so -0.04 comes as "-0.0". The sign is
    // removed first, then the ".0", which leaves "0"; 52 is written "52" and 90.4 stays "90.4".
    std::string text = Fixed(value, 1);
    if (text == "-0.0") {
        text = "0.0";
    }
    if (text.size() > 2 && text.compare(text.size() - 2, 2, ".0") == 0) {
        text.resize(text.size() - 2);
    }
    return text;
}

// Works for element text and for attribute values alike, as attributes are written in double
// quotes here. It goes through the input once, so the "&" of an entity it has just written is not
// escaped again.
std::string Escaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                // XML has no place for the controls (a separator may be one).
                if (static_cast<unsigned char>(c) >= 0x20) {
                    // The comparison is made on an unsigned byte, so the bytes from 0x80 up, which
                    // make up the letters beyond ASCII in UTF-8, pass through even where char is
                    // signed.
                    out += c;
                }
        }
    }
    return out;
}

using Attributes = std::initializer_list<std::pair<std::string_view, std::string>>;

// Builds the document by appending to one string. SVG paints in document order, so the order of
// the calls decides what covers what: later elements lie on top of earlier ones.
class Svg {
public:
    // The root element sets the font and the text colour that the elements inside inherit. Title
    // and description are escaped, but `kind` goes in as given and must be a plain class name. The
    // paper is drawn first so that it lies under everything else.
    Svg(std::string_view kind, double height, std::string_view title, std::string_view said) {
        text_ = "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"tl494-picture " +
                std::string(kind) + "\" viewBox=\"0 0 " + N(kWidth) + " " + N(height) +
                "\" width=\"" + N(kWidth) + "\" height=\"" + N(height) +
                "\" font-family=\"sans-serif\" font-size=\"11\" fill=\"" + std::string(ink::kText) +
                "\">\n<title>" + Escaped(title) + "</title>\n<desc>" + Escaped(said) + "</desc>\n";
        Element("rect", {{"class", "paper"},
                         {"width", N(kWidth)},
                         {"height", N(height)},
                         {"fill", std::string(ink::kPaper)}});
    }
    // Writes an element without content. The attribute values are escaped, the tag and the
    // attribute names are not. The list is a view of the caller's temporaries, so it is used up
    // within the call and not kept.
    void Element(std::string_view tag, Attributes attributes) {
        Open(tag, attributes);
        text_ += "/>\n";
    }
    // A line of class `cls` from (x1, y1) to (x2, y2) in `stroke`, with the
    // attributes `more` after.
    void Line(std::string_view cls, double x1, double y1, double x2, double y2,
              std::string_view stroke, Attributes more = {}) {
        // The tag is left open so that `more` can be added to it. `more` must not repeat a name
        // already given here, because XML allows an attribute once in an element.
        Open("line", {{"class", std::string(cls)},
                      {"x1", N(x1)},
                      {"y1", N(y1)},
                      {"x2", N(x2)},
                      {"y2", N(y2)},
                      {"stroke", std::string(stroke)}});
        Add(more);
        text_ += "/>\n";
    }
    // The defaults leave their attributes out: "start" is what SVG assumes anyway, and an empty
    // fill lets the text inherit the root's colour.
    void Text(double x, double y, std::string_view text, std::string_view cls,
              std::string_view anchor = "start", std::string_view fill = {}, bool halo = false) {
        Open("text", {{"class", std::string(cls)}, {"x", N(x)}, {"y", N(y)}});
        if (anchor != "start") {
            text_ += " text-anchor=\"" + std::string(anchor) + "\"";
        }
        if (!fill.empty()) {
            text_ += " fill=\"" + std::string(fill) + "\"";
        }
        if (halo) {
            // kHalo is finished markup with its own quotes, so it is appended as it is; passed
            // through Add, it would count as a value and be escaped.
            text_ += kHalo;
        }
        text_ += ">" + Escaped(text) + "</text>\n";
    }
    // Appends without escaping. The caller answers for valid markup and for closing each element
    // it opens, as with the clipped group in DrawPlot.
    void Raw(std::string_view markup) { text_ += markup; }
    // Moves the text out, so this is the last call on the object.
    std::string Done() { return std::move(text_) + "</svg>\n"; }

private:
    // Leaves the tag without its closing bracket: the caller may add attributes and then ends it
    // with "/>" or, before content, ">".
    void Open(std::string_view tag, Attributes attributes) {
        text_ += "<" + std::string(tag);
        Add(attributes);
    }
    void Add(Attributes attributes) {
        for (const auto& [name, value] : attributes) {
            text_ += " " + std::string(name) + "=\"" + Escaped(value) + "\"";
        }
    }
    std::string text_;
};

// A line's stroke attributes, solid or dashed.
std::string Dash(bool dashed) { return dashed ? "5 3" : "none"; }

// A bracket from x1 to x2 at y: the ends ticked.
std::string Bracket(double x1, double x2, double y) {
    // Three separate strokes: the left tick, the line, the right tick, with ticks 4 units up and
    // down. From 72 to 256 at 148 this gives "M72 144V152M72 148H256M256 144V152".
    return "M" + N(x1) + " " + N(y - 4) + "V" + N(y + 4) + "M" + N(x1) + " " + N(y) + "H" + N(x2) +
           "M" + N(x2) + " " + N(y - 4) + "V" + N(y + 4);
}

// The renderer with Unicode symbols, in the same language and separator.
Renderer InUnicode(const Renderer& renderer) {
    // Works on a copy of the style, so the caller's renderer keeps its own script.
    Style style = renderer.style();
    style.script = Script::Unicode;
    return Renderer(style);
}

double Value(const Ratio& ratio) { return ToDouble(ratio); }

// ---------------------------------------------------------------------------
// The timing diagram.

namespace timing {
constexpr double kLeft = 72;  // the time axis, three periods
constexpr double kRight = 624;
// (624 - 72) / 3 = 184 units a period, so the periods start at 72, 256 and 440. The ramp, the
// brackets and the output rows all use this grid, which is what lines up their edges.
constexpr double kPeriod = (kRight - kLeft) / 3;
// SVG's y grows downwards, so the higher voltage has the smaller coordinate. The voltage scale is
// 132 - 52 = 80 units high.
constexpr double kRampTop = 52;      // the highest voltage drawn
constexpr double kRampBottom = 132;  // 0 V
constexpr double kBrackets = 148;
constexpr double kRowHigh = 178;  // an output's row: on, off
constexpr double kRowLow = 198;
constexpr double kRowStep = 36;  // to Q2's row in push-pull
}  // namespace timing

// The polyline of an output on in the periods `on` (0, 1, 2), its edges at
// the fraction `dead` into them.
std::string OutputPoints(const std::vector<int>& on, double dead, double high, double low) {
    using namespace timing;
    // The line starts low at the left edge, and each period in `on` adds a rise at its edge and a
    // fall at its end. With `dead` 0.1, period 0 rises at 72 + 0.1 * 184 = 90.4 and falls at 256.
    // `on` must ascend, or the line would run backwards.
    std::string points = N(kLeft) + "," + N(low);
    for (const int k : on) {
        // Without this, a dead time of the whole period would still draw a spike at the period's
        // end, where the rise and the fall meet.
        if (dead >= 1) {
            break;  // no duty left: off throughout
        }
        const double start = kLeft + k * kPeriod;
        const double edge = start + dead * kPeriod;
        const double end = start + kPeriod;
        points += " " + N(edge) + "," + N(low) + " " + N(edge) + "," + N(high) + " " + N(end) +
                  "," + N(high) + " " + N(end) + "," + N(low);
    }
    return points + " " + N(kRight) + "," + N(low);
}

std::string RampPoints(double height, double top) {
    using namespace timing;
    // 0 V maps to 132 and `top` to 52, linearly between. `top` must be above zero, since it
    // divides.
    const auto y = [&](double volts) {
        return kRampBottom - volts / top * (kRampBottom - kRampTop);
    };
    std::string points = N(kLeft) + "," + N(y(0));
    // Each period adds two points at the same x, the peak and the return to 0 V, so the line
    // climbs over the period and drops straight down at its end.
    for (int k = 1; k <= 3; ++k) {
        const double x = kLeft + k * kPeriod;
        points += " " + N(x) + "," + N(y(height)) + " " + N(x) + "," + N(y(0));
    }
    return points;
}

// The diagram's figures: the ramp's heights and the level in volts, the
// scale's top, and the dead time's fractions, typical and at the limit.
struct TimingFigures {
    double typicalRamp;
    double limitRamp;
    Ratio level;  // DTC plus the comparator's offset
    // The level as it is drawn, possibly capped. `level` stays exact and uncapped for the label,
    // so the two can differ.
    double levelVolts;
    double top;
    double dead;
    double deadLimit;
    double lastLow;  // the last output row's low line
};

TimingFigures FiguresOf(const DeadTimeAnswer& answer) {
    using namespace timing;
    TimingFigures figures{};
    figures.typicalRamp = datasheet::RampTypical().ToDouble();
    figures.limitRamp = datasheet::RampLimit().ToDouble();
    // Adding the offset to n/d is done as (n + offset * d) / d, which keeps the level an exact
    // ratio.
    figures.level = Ratio{answer.dtc.numerator + datasheet::DtcOffset() * answer.dtc.denominator,
                          answer.dtc.denominator};
    // A level far above the ramp (no output either way) is drawn at twice
    // the ramp's height, so that the ramp keeps a height to be seen.
    figures.levelVolts = std::min(Value(figures.level), 2 * figures.limitRamp);
    // The top is at least the limit ramp and, because of the cap above, at most twice it. The
    // limit ramp is therefore drawn at least 40 of the 80 units high.
    figures.top = std::max(figures.limitRamp, figures.levelVolts);
    figures.dead = Value(answer.typical.deadTime);
    figures.deadLimit = Value(answer.limit.deadTime);
    const double rows = answer.pushPull ? 2 : 1;
    // 198 with a single row, 234 with the second row of push-pull. The grid lines, the output
    // period's bracket and the picture's height follow from it.
    figures.lastLow = kRowLow + (rows - 1) * kRowStep;
    return figures;
}

// The diagram's words, with the times where the frequency is known.
struct TimingText {
    std::string title;
    std::string said;
    std::string deadLabel;
    std::string onLabel;
    std::string periodLabel;
    std::string outputPeriod;  // each output's period in push-pull, if known
};

TimingText TextOf(const Renderer& r, const DeadTimeAnswer& answer) {
    const DeadTimeWords& dw = DeadTimeWordsOf(r.style().language);
    const PictureWords& pw = PictureWordsOf(r.style().language);
    // One less the dead time, written over the same denominator: (d - n) / d. No division is
    // needed, so nothing is rounded before the value is turned into seconds.
    const Ratio onFraction{answer.typical.deadTime.denominator - answer.typical.deadTime.numerator,
                           answer.typical.deadTime.denominator};
    const std::string mode(answer.pushPull ? dw.pushPullMode : dw.single);
    const std::string dtc = r.Value(answer.dtc, Kind::Voltage, 4);
    const std::string deadShare = r.Share(answer.typical.deadTime);
    const std::string deadLimitShare = r.Share(answer.limit.deadTime);
    const std::string onShare = r.Share(answer.typical.maxDuty);
    const std::string ramp =
        Fill(pw.picRampHeight, {{"typical", r.Value(datasheet::RampTypical(), Kind::Voltage)},
                                {"limit", r.Value(datasheet::RampLimit(), Kind::Voltage)}});
    const std::string outputs(answer.pushPull ? pw.picTurns : pw.picTogether);
    TimingText text;
    text.title = Fill(pw.picTimingTitle, {{"dtc", dtc}, {"mode", mode}});
    // Without a frequency there are no times to state, so the labels give shares of the period.
    // `outputPeriod` stays empty on this path, which is how TimingOf knows to leave its bracket
    // out.
    if (!answer.oscillator) {
        text.deadLabel = Fill(pw.picDeadTimeShare, {{"percent", deadShare}});
        text.onLabel = Fill(pw.picOnTimeShare, {{"percent", onShare}});
        text.periodLabel = std::string(pw.picPeriodShare);
        text.said = Fill(pw.picTimingSaidShares, {{"dtc", dtc},
                                                  {"mode", mode},
                                                  {"ramp", ramp},
                                                  {"deadPercent", deadShare},
                                                  {"deadLimit", deadLimitShare},
                                                  {"onPercent", onShare},
                                                  {"outputs", outputs}});
        return text;
    }
    const double f = *answer.oscillator;
    const std::string deadTime = r.Value(SecondsOf(answer.typical.deadTime, f), Kind::Time, 3);
    const std::string onTime = r.Value(SecondsOf(onFraction, f), Kind::Time, 3);
    const std::string period = r.Value(Period(f), Kind::Time, 4);
    text.deadLabel = Fill(pw.picDeadTime, {{"time", deadTime}, {"percent", deadShare}});
    text.onLabel = Fill(pw.picOnTime, {{"time", onTime}, {"percent", onShare}});
    text.periodLabel = Fill(pw.picPeriod, {{"period", period}});
    // In push-pull each output is on in every other period, so its own period is two of the
    // oscillator's, hence the ratio 2/1. The text is filled in for the single mode too; TimingOf
    // decides whether it is drawn.
    text.outputPeriod =
        Fill(pw.picOutputPeriod,
             {{"period",
               r.Value(SecondsOf(Ratio{Decimal("2", 0), Decimal("1", 0)}, f), Kind::Time, 4)}});
    text.said = Fill(pw.picTimingSaid, {{"dtc", dtc},
                                        {"mode", mode},
                                        {"ramp", ramp},
                                        {"period", period},
                                        {"dead", deadTime},
                                        {"deadPercent", deadShare},
                                        {"deadLimit", deadLimitShare},
                                        {"on", onTime},
                                        {"onPercent", onShare},
                                        {"outputs", outputs}});
    return text;
}

// The title, the level's value and the legend of the dashed edges.
void DrawHeading(Svg& svg, const Renderer& r, const PictureWords& pw, const TimingText& text,
                 const TimingFigures& figures) {
    using namespace timing;
    svg.Text(8, 18, text.title, "title", "start");
    // The label takes the exact level, not the capped one, so a level that is drawn lower than it
    // is still shows its real value.
    svg.Text(kLeft, 36,
             Fill(pw.picLevel, {{"offset", r.Number(datasheet::DtcOffset())},
                                {"value", r.Value(figures.level, Kind::Voltage, 4)}}),
             "level-label", "start", ink::kLevel);
    svg.Text(kRight, 36, pw.picLimitEdge, "legend", "end", ink::kFaint);
}

// The ramp, typical and at the limit, and the level, over the periods' grid.
void DrawRampAndLevel(Svg& svg, const PictureWords& pw, const TimingFigures& figures) {
    using namespace timing;
    // This must stay the same scale as in RampPoints, or the level would stand at the wrong height
    // against the ramp.
    const auto y = [&](double volts) {
        return kRampBottom - volts / figures.top * (kRampBottom - kRampTop);
    };
    svg.Text(8, (kRampTop + kRampBottom) / 2 + 4, pw.picRamp, "row-name");
    svg.Line("time-axis", kLeft, kRampBottom, kRight, kRampBottom, ink::kGrid);
    // Marks the two inner boundaries, at 256 and 440. The lines run down to the last output row,
    // so that the edges there can be compared with the ramp above.
    for (int k = 1; k < 3; ++k) {
        const double x = kLeft + k * kPeriod;
        svg.Line("grid", x, kRampTop - 6, x, figures.lastLow, ink::kGrid,
                 {{"stroke-dasharray", "2 3"}});
    }
    // The limit's ramp is drawn before the typical one, so the solid line covers the dashes where
    // the two run together.
    svg.Element("polyline", {{"class", "ramp-limit"},
                             {"points", RampPoints(figures.limitRamp, figures.top)},
                             {"fill", "none"},
                             {"stroke", std::string(ink::kRamp)},
                             {"stroke-dasharray", Dash(true)}});
    svg.Element("polyline", {{"class", "ramp"},
                             {"points", RampPoints(figures.typicalRamp, figures.top)},
                             {"fill", "none"},
                             {"stroke", std::string(ink::kRamp)},
                             {"stroke-width", "2"}});
    svg.Line("level", kLeft, y(figures.levelVolts), kRight, y(figures.levelVolts), ink::kLevel,
             {{"stroke-width", "1.5"}});
}

// The brackets: the dead time in the first period, the on time in the
// second, the period in the third.
void DrawBrackets(Svg& svg, const TimingText& text, double dead) {
    using namespace timing;
    // All three brackets stand at the same height, each in a period of its own, so that they do
    // not cover one another.
    const auto bracket = [&](std::string_view cls, double x1, double x2) {
        svg.Element("path", {{"class", "bracket " + std::string(cls)},
                             {"d", Bracket(x1, x2, kBrackets)},
                             {"fill", "none"},
                             {"stroke", std::string(ink::kText)}});
    };
    bracket("dead-time", kLeft, kLeft + dead * kPeriod);
    svg.Text(kLeft, kBrackets + 14, text.deadLabel, "label");
    // Starts at the edge where OutputPoints lets an output rise in this period: with `dead` 0.1 it
    // runs from 256 + 18.4 = 274.4 to 440. At a dead time of the full period it shrinks to
    // nothing.
    bracket("on-time", kLeft + kPeriod + dead * kPeriod, kLeft + 2 * kPeriod);
    // Set against the right end of its period, 4 units short of it, to leave room for the next
    // label, which is centred in the third period.
    svg.Text(kLeft + 2 * kPeriod - 4, kBrackets + 14, text.onLabel, "label", "end");
    bracket("period", kLeft + 2 * kPeriod, kRight);
    svg.Text(kLeft + 2.5 * kPeriod, kBrackets + 14, text.periodLabel, "label", "middle");
}

// The outputs: together, or taking turns; the limit's edges dashed.
void DrawOutputs(Svg& svg, const PictureWords& pw, bool pushPull, const TimingFigures& figures) {
    using namespace timing;
    // `on` holds the periods, counted from 0, in which the row's output conducts. In push-pull the
    // two rows share out the periods 0, 1 and 2 without overlap; otherwise one row stands for both
    // outputs.
    struct Row {
        std::string_view name;
        std::string cls;
        std::vector<int> on;
    };
    std::vector<Row> outputRows;
    if (pushPull) {
        outputRows = {{pw.picOutput1, "q1", {0, 2}}, {pw.picOutput2, "q2", {1}}};
    } else {
        outputRows = {{pw.picOutputsBoth, "q", {0, 1, 2}}};
    }
    // At most one dashed edge in the picture gets the extra class "dead-limit", so a selector for
    // it finds a single element rather than one for each period.
    bool firstLimit = true;
    for (std::size_t i = 0; i < outputRows.size(); ++i) {
        const Row& row = outputRows[i];
        const double high = kRowHigh + static_cast<double>(i) * kRowStep;
        const double low = kRowLow + static_cast<double>(i) * kRowStep;
        svg.Text(8, (high + low) / 2 + 4, row.name, "row-name");
        for (const int k : row.on) {
            const double start = kLeft + k * kPeriod;
            const double edge = start + figures.deadLimit * kPeriod;
            const double typicalEdge = start + figures.dead * kPeriod;
            // The dashes show the time an output gains when the dead time is at its limit: up at
            // the earlier edge, then across to the typical one. When the limit is not shorter than
            // the typical dead time there is nothing to add, and the line would run backwards.
            if (edge < typicalEdge) {
                svg.Element(
                    "path",
                    {{"class", firstLimit ? "output-limit dead-limit" : "output-limit"},
                     {"d", "M" + N(edge) + " " + N(low) + "V" + N(high) + "H" + N(typicalEdge)},
                     {"fill", "none"},
                     {"stroke", std::string(ink::kOutput)},
                     {"stroke-dasharray", Dash(true)}});
                firstLimit = false;
            }
        }
        // Drawn after the dashes of its row, so the solid line covers them where they meet.
        svg.Element("polyline", {{"class", "output " + row.cls},
                                 {"points", OutputPoints(row.on, figures.dead, high, low)},
                                 {"fill", "none"},
                                 {"stroke", std::string(ink::kOutput)},
                                 {"stroke-width", "2"}});
    }
}

// Each output's period under the rows, in push-pull with the frequency.
void DrawOutputPeriod(Svg& svg, const TimingText& text, double lastLow) {
    using namespace timing;
    const double at = lastLow + 20;
    // Runs over two periods, from 72 to 440, which is the time from one start of Q1's turn to the
    // next.
    svg.Element("path", {{"class", "bracket output-period"},
                         {"d", Bracket(kLeft, kLeft + 2 * kPeriod, at)},
                         {"fill", "none"},
                         {"stroke", std::string(ink::kText)}});
    svg.Text(kLeft + kPeriod, at + 14, text.outputPeriod, "label", "middle");
}

Picture TimingOf(const Renderer& given, const DeadTimeAnswer& answer) {
    // Everything below uses `r`, not `given`, so the labels and the description come out in the
    // same script.
    const Renderer r = InUnicode(given);
    const PictureWords& pw = PictureWordsOf(r.style().language);
    const TimingFigures figures = FiguresOf(answer);
    const TimingText text = TextOf(r, answer);
    // In push-pull the last row ends at 234, the bracket stands at 254 and its label at 268, so
    // 234 + 48 = 282 holds them. The single row needs 198 + 18 = 216. The room is kept in
    // push-pull even when the frequency is unknown.
    const double height = figures.lastLow + (answer.pushPull ? 48 : 18);
    // The description goes into the head of the document, so the texts have to be ready before the
    // first element is drawn.
    Svg svg("timing", height, text.title, text.said);
    DrawHeading(svg, r, pw, text, figures);
    DrawRampAndLevel(svg, pw, figures);
    DrawBrackets(svg, text, figures.dead);
    DrawOutputs(svg, pw, answer.pushPull, figures);
    // Both tests are needed: TextOf fills the text whenever the frequency is known, also in the
    // single mode, where an output has no longer period of its own.
    if (answer.pushPull && !text.outputPeriod.empty()) {
        DrawOutputPeriod(svg, text, figures.lastLow);
    }
    return {svg.Done(), text.said};
}

// ---------------------------------------------------------------------------
// The frequency chart.

namespace chart {
constexpr double kLeft = 84;
// The 80 units between here and the picture's edge hold the labels of the CT lines.
constexpr double kRight = 560;
constexpr double kTop = 44;
constexpr double kBottom = 264;
constexpr double kLegend = 302;  // the first line of the marks' list
constexpr double kLegendStep = 15;
constexpr int kMostDecades = 12;
}  // namespace chart

// A label's room, in user units: its box from the left of its text and
// its baseline, as wide as the text is estimated (the letters of the
// 11-unit sans-serif average about 6.2 units).
struct Box {
    // y grows downwards, so `top` is smaller than `bottom`; Overlap relies on that.
    double left, top, right, bottom;
};
// Allows 9 units above the baseline for the letters and 3 below for their tails: a baseline at 100
// gives a box from 91 to 103.
Box TextBox(double left, double baseline, double width) {
    return {left, baseline - 9, left + width, baseline + 3};
}
double TextWidth(std::string_view text) {
    // Counts characters, not bytes: the continuation bytes of UTF-8 have the bits 10 at the top
    // and are skipped. "µs" is three bytes but two characters, so 12.4 units.
    const auto characters = std::count_if(text.begin(), text.end(), [](char byte) {
        return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    });
    return 6.2 * static_cast<double>(characters);
}
bool Overlap(const Box& a, const Box& b) {
    // The comparisons are strict, so boxes that just touch do not count as overlapping.
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

struct Mark {
    double rt;
    Decimal ct;
    double frequency;
    bool exact;
};

// log10 of a value; a value a double cannot hold (or 0) as far beyond the
// axes as needed to leave them, so that what it places lies outside.
double Log(double value) {
    // Written as a negation so that NaN is caught here too, along with zero and negative values.
    // 400 in either direction is beyond the powers of ten a double can hold, so no real value is
    // mistaken for it.
    if (!(value > 0)) {
        return -400;
    }
    if (std::isinf(value)) {
        return 400;
    }
    return Log10(value);
}
double Log(const Decimal& value) { return Log(value.ToDouble()); }

// The chart's scales: RT's recommended range across, the frequency's whole
// decades up, and where a value lands.
struct ChartAxes {
    Range rts;
    Range band;
    // The formula divides this constant by RT and CT, so in logarithms log f = k - log RT - log
    // CT. Each CT is thus a straight falling line on the chart.
    double k;  // log10 of the formula's numerator
    double rtLow, rtHigh;
    double target;  // log10 of the frequency asked
    int decLow, decHigh;

    // The lowest RT lands on 84 and the highest on 560. Values outside the range are not clamped;
    // they land outside the plot.
    double X(double logRt) const {
        using namespace chart;
        return kLeft + (logRt - rtLow) / (rtHigh - rtLow) * (kRight - kLeft);
    }
    // The lowest decade lands on 264 and the highest on 44. AxesOf makes sure the two differ, as
    // their difference divides here.
    double Y(double logF) const {
        using namespace chart;
        return kBottom - (logF - decLow) / (decHigh - decLow) * (kBottom - kTop);
    }
    // The margin is half the 0.1 unit to which coordinates are written, so a mark exactly at the
    // end of a scale is not lost to rounding in the logarithms.
    bool Inside(double px, double py) const {
        using namespace chart;
        return px >= kLeft - 0.05 && px <= kRight + 0.05 && py >= kTop - 0.05 &&
               py <= kBottom + 0.05;
    }
    // The top and bottom of the recommended band, inside the plot.
    double BandTop() const { return std::max(Y(Log(band.high)), chart::kTop); }
    // Clamping each edge at its own side of the plot has a second use: for a band entirely outside
    // the plot, this comes out above BandTop, and the callers take that as nothing to draw.
    double BandBottom() const { return std::min(Y(Log(band.low)), chart::kBottom); }
};

// The decade values of CT in its recommended range.
std::vector<Decimal> CtDecades() {
    const Range& cts = *RecommendedRange(Kind::Capacitance);
    std::vector<Decimal> decades;
    // Tries the powers of ten from 10^-15 to 1 and keeps those in the recommended range. The
    // powers rise, so the list is ascending.
    for (int power = -15; power <= 0; ++power) {
        const Decimal value("1", power);
        if (cts.Contains(value)) {
            decades.push_back(value);
        }
    }
    return decades;
}

// The answer's own values of CT, each once, ascending.
std::vector<Decimal> SortedOnce(std::vector<Decimal> named) {
    // unique removes equal neighbours only, so the sorting has to come first. The list is the
    // function's own copy or moved in, so sorting it does not disturb the order of the marks.
    std::sort(named.begin(), named.end(), [](const Decimal& a, const Decimal& b) { return a < b; });
    named.erase(std::unique(named.begin(), named.end(),
                            [](const Decimal& a, const Decimal& b) { return a == b; }),
                named.end());
    return named;
}

// The frequency axis: whole decades around every line, the band and the
// target, at most kMostDecades of them around the target.
ChartAxes AxesOf(const Decimal& oscillator, Constant constant, const std::vector<Decimal>& decades,
                 const std::vector<Decimal>& named) {
    using namespace chart;
    ChartAxes axes{};
    axes.rts = *RecommendedRange(Kind::Resistance);
    axes.band = *RecommendedRange(Kind::Frequency);
    axes.k = Log(ConstantValue(constant));
    axes.rtLow = Log(axes.rts.low);
    axes.rtHigh = Log(axes.rts.high);
    axes.target = Log(oscillator);
    double low = std::min(axes.target, Log(axes.band.low));
    double high = std::max(axes.target, Log(axes.band.high));
    for (const auto* list : {&decades, &named}) {
        for (const Decimal& ct : *list) {
            // On a line of constant CT the frequency is lowest at the highest RT and highest at
            // the lowest RT, so these two ends are all that the scale has to cover.
            low = std::min(low, axes.k - axes.rtHigh - Log(ct));
            high = std::max(high, axes.k - axes.rtLow - Log(ct));
        }
    }
    // The small allowance absorbs rounding in the logarithms. A lowest value of 2.9999999999 that
    // should be 3 starts the axis at 3, not at 2, so no empty decade is added; the top works the
    // same way.
    axes.decLow = static_cast<int>(std::floor(low + 1e-9));
    axes.decHigh = static_cast<int>(std::ceil(high - 1e-9));
    if (axes.decHigh - axes.decLow > kMostDecades) {
        // Gives up showing everything and keeps the frequency asked in view: for a target at 3.5
        // the axis runs from 3 - 6 = -3 to 9. Lines and band may then leave the plot, where the
        // clip cuts them off.
        axes.decLow = static_cast<int>(std::floor(axes.target)) - kMostDecades / 2;
        axes.decHigh = axes.decLow + kMostDecades;
    }
    // Keeps at least one decade, since Y divides by the number of decades.
    if (axes.decHigh == axes.decLow) {
        ++axes.decHigh;
    }
    return axes;
}

// The chart's words: its title, the label of the frequency asked, and what
// it shows, said.
struct ChartText {
    std::string title;
    std::string target;
    std::string said;
};

ChartText ChartTextOf(const Renderer& r, const Decimal& oscillator, const Conditions& conditions,
                      const std::vector<Decimal>& decades, const std::vector<Decimal>& named,
                      const std::vector<std::string>& markTexts) {
    const PictureWords& pw = PictureWordsOf(r.style().language);
    const Range& rts = *RecommendedRange(Kind::Resistance);
    const Range& band = *RecommendedRange(Kind::Frequency);
    ChartText text;
    const std::string constant = r.Localised(std::string(ConstantText(conditions.constant)));
    text.title = Fill(pw.picChartTitle, {{"constant", constant}});
    text.target = conditions.pushPull
                      ? Fill(pw.picTargetPushPull,
                             {{"value", r.Value(oscillator, Kind::Frequency)},
                              {"output", r.Value(OutputFrequency(oscillator), Kind::Frequency)}})
                      : Fill(pw.picTarget, {{"value", r.Value(oscillator, Kind::Frequency)}});
    // Each CT said once: a decade the answer names is drawn twice, its own
    // line over the decade's.
    std::string ctList;
    for (const auto* list : {&decades, &named}) {
        for (const Decimal& ct : *list) {
            // Comparing the addresses tells which list is being read. `named` arrives sorted and
            // without repeats from Chart, so the only doubles left are those shared with the
            // decades. With decades 1 nF and 10 nF and named values 4.7 nF and 10 nF, the text
            // lists 1, 10 and 4.7 nF.
            if (list == &named && std::find(decades.begin(), decades.end(), ct) != decades.end()) {
                continue;
            }
            ctList += (ctList.empty() ? "" : ", ") + r.Value(ct, Kind::Capacitance, 4);
        }
    }
    std::string marksSaid;
    for (const std::string& mark : markTexts) {
        marksSaid += (marksSaid.empty() ? "" : "; ") + mark;
    }
    // An answer without any pairs brings no marks, and the description then says so instead of
    // ending in an empty list.
    if (marksSaid.empty()) {
        marksSaid = std::string(pw.picNoMarks);
    }
    text.said = Fill(pw.picChartSaid, {{"low", r.Value(rts.low, Kind::Resistance)},
                                       {"high", r.Value(rts.high, Kind::Resistance)},
                                       {"cts", ctList},
                                       {"bandLow", r.Value(band.low, Kind::Frequency)},
                                       {"bandHigh", r.Value(band.high, Kind::Frequency)},
                                       {"target", text.target},
                                       {"marks", marksSaid}});
    return text;
}

// The plot's frame, with its scales' ends as data, and its clip.
void DrawFrame(Svg& svg, const ChartAxes& axes) {
    using namespace chart;
    // DrawPlot refers to this id, so the two must change together. The rectangle is made of
    // constants alone, so several charts in one page that repeat the id all define the same clip.
    svg.Raw("<clipPath id=\"tl494-chart-plot\"><rect x=\"" + N(kLeft) + "\" y=\"" + N(kTop) +
            "\" width=\"" + N(kRight - kLeft) + "\" height=\"" + N(kBottom - kTop) +
            "\"/></clipPath>\n");
    // The data attributes give the values at the four edges of the frame, in full digits with "."
    // whatever the language, so that a position in the plot can be turned back into a value.
    svg.Element("rect", {{"class", "plot"},
                         {"x", N(kLeft)},
                         {"y", N(kTop)},
                         {"width", N(kRight - kLeft)},
                         {"height", N(kBottom - kTop)},
                         {"fill", "none"},
                         {"stroke", std::string(ink::kGrid)},
                         {"data-rt-low", Positional(axes.rts.low)},
                         {"data-rt-high", Positional(axes.rts.high)},
                         {"data-f-low", Positional(Decimal("1", axes.decLow))},
                         {"data-f-high", Positional(Decimal("1", axes.decHigh))}});
}

// Inside the plot: the band, the grid of decades, the lines of CT and the
// frequency asked.
void DrawPlot(Svg& svg, const ChartAxes& axes, const std::vector<Decimal>& decades,
              const std::vector<Decimal>& named) {
    using namespace chart;
    // The group opened here is closed by the last statement of the function, and what lies between
    // is cut at the frame. Lines of CT can run far beyond it when the axis is limited to
    // kMostDecades.
    svg.Raw("<g clip-path=\"url(#tl494-chart-plot)\">\n");
    const double bandTop = axes.BandTop();
    const double bandBottom = axes.BandBottom();
    // False when the band lies wholly outside the plot; the height would then come out zero or
    // negative.
    if (bandBottom > bandTop) {
        svg.Element("rect", {{"class", "band"},
                             {"x", N(kLeft)},
                             {"y", N(bandTop)},
                             {"width", N(kRight - kLeft)},
                             {"height", N(bandBottom - bandTop)},
                             {"fill", std::string(ink::kBand)}});
    }
    // The first and last decades are left out because they coincide with the frame.
    for (int d = axes.decLow + 1; d < axes.decHigh; ++d) {
        svg.Line("grid", kLeft, axes.Y(d), kRight, axes.Y(d), ink::kGrid);
    }
    for (int power = 3; power <= 6; ++power) {
        const double at = axes.X(power);
        // Leaves out the decades of RT that are outside its range or would lie on the frame.
        if (at > kLeft && at < kRight) {
            svg.Line("grid", at, kTop, at, kBottom, ink::kGrid);
        }
    }
    const auto ctLine = [&](const Decimal& ct, bool isNamed) {
        const double logCt = Log(ct);
        // The line is straight on logarithmic scales, so its two ends are enough. With a constant
        // of 1, a CT of 10^-8 and an RT of 10^4 the frequency is 10^(0 - 4 + 8) = 10^4.
        svg.Line(isNamed ? "ct-line ct-named" : "ct-line", axes.X(axes.rtLow),
                 axes.Y(axes.k - axes.rtLow - logCt), axes.X(axes.rtHigh),
                 axes.Y(axes.k - axes.rtHigh - logCt), isNamed ? ink::kNamed : ink::kLine,
                 {{"stroke-width", isNamed ? "1.5" : "1"}});
    };
    for (const Decimal& ct : decades) {
        ctLine(ct, false);
    }
    // Drawn after the decades, so a decade that the answer names shows in the stronger stroke on
    // top of its plain line.
    for (const Decimal& ct : named) {
        ctLine(ct, true);
    }
    svg.Line("target", kLeft, axes.Y(axes.target), kRight, axes.Y(axes.target), ink::kLevel,
             {{"stroke-dasharray", Dash(true)}});
    svg.Raw("</g>\n");
}

// The axes' labels: the decades of f, the ends and decades of RT, each
// decade line of CT at its right end.
void DrawAxisLabels(Svg& svg, const Renderer& r, const PictureWords& pw, const ChartAxes& axes,
                    const std::vector<Decimal>& decades) {
    using namespace chart;
    // More than 8 decades would crowd the labels, so every second one is written, counted from the
    // lowest: 12 decades get 7 labels. With an odd number of decades the top one goes without.
    const int step = axes.decHigh - axes.decLow > 8 ? 2 : 1;
    for (int d = axes.decLow; d <= axes.decHigh; d += step) {
        svg.Text(kLeft - 4, axes.Y(d) + 4, r.Value(Decimal("1", d), Kind::Frequency, 3),
                 "axis-label", "end", ink::kFaint);
    }
    svg.Text(kLeft - 4, kTop - 10, pw.picFAxis, "axis-name", "end");
    // The two inner values are fixed and not compared with the range, so the recommended range of
    // RT has to reach around 10^4 and 10^5 for the labels to stand in order.
    for (const Decimal& rt : {axes.rts.low, Decimal("1", 4), Decimal("1", 5), axes.rts.high}) {
        svg.Text(axes.X(Log(rt)), kBottom + 14, r.Value(rt, Kind::Resistance, 3), "axis-label",
                 "middle", ink::kFaint);
    }
    svg.Text(kRight, kBottom + 28, pw.picRtAxis, "axis-name", "end");
    for (const Decimal& ct : decades) {
        // The height at which the line reaches the right edge. A line that leaves the plot through
        // its top or bottom before that has no end there to label.
        const double at = axes.Y(axes.k - axes.rtHigh - Log(ct));
        if (at >= kTop && at <= kBottom) {
            svg.Text(kRight + 4, at + 4, r.Value(ct, Kind::Capacitance, 3), "ct-label", "start",
                     ink::kFaint);
        }
    }
}

// Where a mark's number stands.
struct Placed {
    // `x` is the middle of the number and `y` its baseline, as the text is anchored in the middle.
    double x, y;
};

// The marks, numbered, the exact value's ring drawn last, over its
// neighbours; each number above its mark, moved right past the numbers
// already placed (a leader line back to the mark when it moved). Returns
// where the numbers stand.
std::vector<Placed> DrawMarks(Svg& svg, const ChartAxes& axes, const std::vector<Mark>& marks) {
    std::vector<Placed> numbers;
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < marks.size(); ++i) {
        order.push_back(i);
    }
    // Going from left to right suits numbers that can move only to the right. The sort is stable,
    // so marks with the same RT keep the order of the answer.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return marks[a].rt < marks[b].rt; });
    // Rings and numbers are collected while the dots are written straight away, and are added
    // after the loop, so that no dot covers a ring or a number.
    std::string rings, labels;
    for (const std::size_t i : order) {
        const Mark& mark = marks[i];
        const double px = axes.X(Log(mark.rt));
        const double py = axes.Y(Log(mark.frequency));
        // A mark outside the plot is skipped but its number is not reused: numbers follow the
        // position in the answer, and the list below the plot still has its line. The returned
        // list can therefore be shorter than `marks`.
        if (!axes.Inside(px, py)) {
            continue;
        }
        double lx = px;
        const double ly = py - 9;
        // A number moved past another clears it by a whole step, so that
        // rounding cannot bring it back: each pass moves past one number at
        // least, or ends.
        for (std::size_t pass = 0; pass <= numbers.size(); ++pass) {
            bool moved = false;
            for (const Placed& placed : numbers) {
                // Two numbers collide when they are closer than 12 units in height and 9.5 across.
                // A number wanted at 204 beside one at 200 moves to 210. The new place is always
                // to the right of the old one.
                if (std::fabs(placed.y - ly) < 12 && std::fabs(placed.x - lx) < 9.5) {
                    lx = placed.x + 10;
                    moved = true;
                }
            }
            if (!moved) {
                break;
            }
        }
        numbers.push_back({lx, ly});
        const std::string attributes = " cx=\"" + N(px) + "\" cy=\"" + N(py) + "\" stroke=\"" +
                                       std::string(ink::kLevel) + "\" stroke-width=\"1.5\"";
        if (mark.exact) {
            rings += "<circle class=\"mark exact\"" + attributes + " r=\"5.5\" fill=\"none\"/>\n";
        } else {
            svg.Raw("<circle class=\"mark\"" + attributes + " r=\"3.5\" fill=\"" +
                    std::string(ink::kLevel) + "\"/>\n");
        }
        // A shift of 5 units or less still reads as belonging to the mark, so it gets no leader.
        if (lx - px > 5) {
            labels += "<path class=\"leader\" d=\"M" + N(px) + " " + N(py - 4) + "L" + N(lx) + " " +
                      N(ly + 2) + "\" stroke=\"" + std::string(ink::kFaint) + "\"/>\n";
        }
        // The number is the mark's place in the answer, counted from 1, and not its place in the
        // sorted order; DrawMarkList counts the same way.
        labels += "<text class=\"mark-number\" x=\"" + N(lx) + "\" y=\"" + N(ly) +
                  "\" text-anchor=\"middle\"" + kHalo + ">" + std::to_string(i + 1) + "</text>\n";
    }
    // The rings come before the labels, so that a number near a ring stays readable on top of it.
    svg.Raw(rings);
    svg.Raw(labels);
    return numbers;
}

// The labels of the band and of the frequency asked, over the lines (their
// rim of paper clears them) and clear of the marks and their numbers: the
// target's at the right end above its line, else at the left end, else
// below it at either end.
void DrawBandAndTargetLabels(Svg& svg, const PictureWords& pw, const ChartAxes& axes,
                             const std::vector<Placed>& numbers, const std::vector<Mark>& marks,
                             const std::string& targetText) {
    using namespace chart;
    std::vector<Box> taken;
    for (const Placed& number : numbers) {
        // A number is centred on its x, so its box starts 4 units to the left and is 8 wide.
        taken.push_back(TextBox(number.x - 4, number.y, 8));
    }
    for (const Mark& mark : marks) {
        const double px = axes.X(Log(mark.rt));
        const double py = axes.Y(Log(mark.frequency));
        if (axes.Inside(px, py)) {
            // A square around the mark, sized for the ring of radius 5.5, the larger of the two
            // symbols.
            taken.push_back({px - 6, py - 6, px + 6, py + 6});
        }
    }
    const double bandTop = axes.BandTop();
    if (axes.BandBottom() > bandTop) {
        const Box box = TextBox(kLeft + 4, bandTop + 12, TextWidth(pw.picBand));
        // The band's label has a fixed place and is not moved for the marks. Its box joins the
        // taken ones before the target's label is placed, so that label keeps clear of it.
        taken.push_back(box);
        svg.Text(box.left, bandTop + 12, pw.picBand, "band-label", "start", ink::kOutput, true);
    }
    const double at = axes.Y(axes.target);
    if (at < kTop || at > kBottom) {
        return;
    }
    const double width = TextWidth(targetText);
    // `x` is the point the text is anchored at, while `box` is measured from the left. For a text
    // anchored at its end the box therefore starts one text width before `x`.
    struct Place {
        double x, y;
        std::string_view anchor;
        Box box;
    };
    const Place places[] = {
        {kRight - 4, at - 4, "end", TextBox(kRight - 4 - width, at - 4, width)},
        {kLeft + 4, at - 4, "start", TextBox(kLeft + 4, at - 4, width)},
        {kRight - 4, at + 16, "end", TextBox(kRight - 4 - width, at + 16, width)},
        {kLeft + 4, at + 16, "start", TextBox(kLeft + 4, at + 16, width)},
    };
    // When all four places are taken the first one is used anyway, since a label that overlaps is
    // better than a target without one; the halo keeps it legible.
    const Place* chosen = &places[0];
    for (const Place& place : places) {
        // The places are tried in their order of preference, and the first that overlaps nothing
        // wins.
        if (std::none_of(taken.begin(), taken.end(),
                         [&](const Box& other) { return Overlap(place.box, other); })) {
            chosen = &place;
            break;
        }
    }
    svg.Text(chosen->x, chosen->y, targetText, "target-label", chosen->anchor, ink::kLevel, true);
}

// The list of the marks under the plot.
void DrawMarkList(Svg& svg, const std::vector<std::string>& markTexts) {
    using namespace chart;
    // Uses the same count from 1 as DrawMarks, so a line belongs to the mark with its number, even
    // if that mark fell outside the plot.
    for (std::size_t i = 0; i < markTexts.size(); ++i) {
        svg.Text(kLeft, kLegend + static_cast<double>(i) * kLegendStep,
                 std::to_string(i + 1) + "  " + markTexts[i], "mark-label");
    }
}

// `marks` and `markTexts` must run in parallel, entry for entry, because the number beside a mark
// is the one before its text. `named` may come in any order and with repeats.
Picture Chart(const Renderer& given, Decimal oscillator, const Conditions& conditions,
              std::vector<Decimal> named, const std::vector<Mark>& marks,
              const std::vector<std::string>& markTexts) {
    using namespace chart;
    const Renderer r = InUnicode(given);
    const PictureWords& pw = PictureWordsOf(r.style().language);
    const std::vector<Decimal> decades = CtDecades();
    // Done before the axes and texts are made, as ChartTextOf relies on a list without repeats.
    named = SortedOnce(std::move(named));
    const ChartAxes axes = AxesOf(oscillator, conditions.constant, decades, named);
    const ChartText text = ChartTextOf(r, oscillator, conditions, decades, named, markTexts);
    // The last line's baseline is one step above the bottom edge: with 3 marks the height is 302 +
    // 45 = 347 and the last line stands at 332.
    const double height = kLegend + static_cast<double>(markTexts.size()) * kLegendStep;
    Svg svg("chart", height, text.title, text.said);
    svg.Text(8, 18, text.title, "title");
    DrawFrame(svg, axes);
    DrawPlot(svg, axes, decades, named);
    DrawAxisLabels(svg, r, pw, axes, decades);
    // The marks have to be drawn before the band and target labels, which need the final places of
    // the numbers to keep clear of them.
    const std::vector<Placed> numbers = DrawMarks(svg, axes, marks);
    DrawBandAndTargetLabels(svg, pw, axes, numbers, marks, text.target);
    DrawMarkList(svg, markTexts);
    return {svg.Done(), text.said};
}

// The same text serves the list under the plot and the spoken description, so both name a mark in
// the same words.
std::string MarkText(const Renderer& r, const Decimal& rt, const Decimal& ct, double frequency,
                     bool exact) {
    const PictureWords& pw = PictureWordsOf(r.style().language);
    std::string text = Fill(pw.picMark, {{"rt", r.Value(rt, Kind::Resistance)},
                                         {"ct", r.Value(ct, Kind::Capacitance)},
                                         {"frequency", r.Value(frequency, Kind::Frequency)}});
    if (exact) {
        text += " (" + std::string(pw.picExact) + ")";
    }
    return text;
}

}  // namespace

Picture TimingDiagram(const Renderer& renderer, const DeadTimeAnswer& answer) {
    return TimingOf(renderer, answer);
}

Picture TimingDiagram(const Renderer& renderer, double oscillator, bool pushPull) {
    // The question is put by voltage but no voltage is set, so the answer rests on the default
    // that DeadTimeQuestion carries.
    DeadTimeQuestion question;
    question.by = DeadTimeQuestion::By::Voltage;
    question.pushPull = pushPull;
    question.oscillator = oscillator;
    return TimingOf(renderer, Answer(question));
}

Picture TimingDiagram(const Renderer& renderer, const FrequencyAnswer& answer) {
    // The diagram is drawn for the nominal frequency; any spread in the answer does not show in
    // it.
    return TimingDiagram(renderer, answer.frequency.nominal, answer.conditions.pushPull);
}

Json ToJson(const Picture& picture) {
    Json json = Json::Object();
    json.Set("svg", picture.svg);
    json.Set("said", picture.said);
    return json;
}

Picture FrequencyChart(const Renderer& renderer, const PartAnswer& answer) {
    const Renderer r = InUnicode(renderer);
    const PartSolution& solution = answer.solution;
    // Tells which of the two parts was computed; `answer.given` is then the other one. The exact
    // mark below needs this to put both in the right places.
    const bool solvedRt = answer.part == Kind::Resistance;
    std::vector<Decimal> named;
    std::vector<Mark> marks;
    std::vector<std::string> texts;
    // Adding to all three lists in one place keeps marks and texts in step, as Chart requires. CT
    // is named once for each mark, so it repeats when RT was solved; Chart removes the repeats.
    const auto add = [&](const Decimal& rt, const Decimal& ct, double frequency, bool exact) {
        named.push_back(ct);
        marks.push_back({rt.ToDouble(), ct, frequency, exact});
        texts.push_back(MarkText(r, rt, ct, frequency, exact));
    };
    // When the exact part is itself a preferred value, the neighbours already mark it and a ring
    // would only repeat it. Otherwise it is added first and so gets number 1.
    if (!solution.exactIsPreferred) {
        // The exact part to 6 digits, as the answer writes it, at the
        // frequency asked.
        const Decimal exact = Rounded(solution.exact, 6);
        // The exact mark uses the frequency asked and not one worked out again from the rounded
        // part, so its ring sits on the target line.
        const double f = answer.oscillator.ToDouble();
        if (solvedRt) {
            add(exact, answer.given, f, true);
        } else {
            add(answer.given, exact, f, true);
        }
    }
    add(solution.below.rt, solution.below.ct, solution.below.frequency.nominal, false);
    // Both neighbours are the same pair when the exact value is preferred, and one mark is then
    // enough. The chart thus has between one and three marks.
    if (!(solution.above.rt == solution.below.rt && solution.above.ct == solution.below.ct)) {
        add(solution.above.rt, solution.above.ct, solution.above.frequency.nominal, false);
    }
    return Chart(renderer, answer.oscillator, answer.conditions, std::move(named), marks, texts);
}

Picture FrequencyChart(const Renderer& renderer, const PairsAnswer& answer) {
    const Renderer r = InUnicode(renderer);
    std::vector<Decimal> named;
    std::vector<Mark> marks;
    std::vector<std::string> texts;
    // Numbers follow the order of the answer's pairs, and none of them is drawn as a ring. With no
    // pairs the chart still shows the decades of CT, the band and the target.
    for (const Candidate& pair : answer.pairs) {
        named.push_back(pair.ct);
        marks.push_back({pair.rt.ToDouble(), pair.ct, pair.frequency.nominal, false});
        texts.push_back(MarkText(r, pair.rt, pair.ct, pair.frequency.nominal, false));
    }
    return Chart(renderer, answer.oscillator, answer.conditions, std::move(named), marks, texts);
}

}  // namespace design
