// A fuzz target for the pictures: which one (a byte: the timing of a
// frequency, of a DTC voltage, the chart of a part or of pairs), the
// frequency, the other value (a part given, or DTC), push-pull, the
// language and separator (a byte each), the series and the count. Every
// answer's picture is well-formed XML of the elements it draws, every number
// in it finite, no control character in it, and it has a text alternative.
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "design/pictures/picture.h"
#include "fields.h"
#include "values.h"

namespace {

using design::Kind;

using fuzz::kSeries;
using fuzz::Value;

// Names are compared whole, so "stroke-width" does not count as "width". CheckSvg tests a value as
// a number just when its attribute is listed here; a new coordinate attribute goes unchecked until
// it is added.
bool NumberLike(std::string_view name) {
    for (const std::string_view n :
         {"x", "y", "x1", "y1", "x2", "y2", "cx", "cy", "r", "width", "height", "data-rt-low",
          "data-rt-high", "data-f-low", "data-f-high"}) {
        if (name == n) {
            return true;
        }
    }
    return false;
}

// A test of characters, not a parse: digits, '-' and '.' pass, while an exponent such as "1e-7", a
// unit, a space or an empty value fails.
bool Finite(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    for (const char c : text) {
        if (!(c == '-' || c == '.' || (c >= '0' && c <= '9'))) {
            return false;
        }
    }
    return true;
}

// The SVG the renderer writes: elements, attributes in double quotes, text
// without markup; every tag closed in order, one root. Numbers where
// numbers go; no "nan" or "inf" anywhere.
void CheckSvg(const std::string& svg) {
    // The closing tag with its newline is 7 characters; the size is tested first so that the
    // subtraction cannot wrap around.
    fuzz::Check(svg.rfind("<svg ", 0) == 0 && svg.size() > 7 &&
                    svg.compare(svg.size() - 7, 7, "</svg>\n") == 0,
                "a picture that is not one svg element");
    // The search covers the whole picture, so a label or an attribute holding these letters fails
    // as well.
    fuzz::Check(svg.find("nan") == std::string::npos && svg.find("inf") == std::string::npos,
                "a number that is none");
    for (const char c : svg) {
        // The cast matters where char is signed: a byte of UTF-8 Cyrillic such as 0xD0 would
        // otherwise be negative and count as a control character.
        fuzz::Check(static_cast<unsigned char>(c) >= 0x20 || c == '\n',
                    "a control character, which XML does not allow");
    }
    // The names of the elements entered and not yet closed, innermost last.
    std::vector<std::string> open;
    // At the top of the loop `at` stands at the start of a text run or on a tag's '<'.
    std::size_t at = 0;
    while (at < svg.size()) {
        if (svg[at] != '<') {
            const std::size_t end = svg.find('<', at);
            const std::string_view text(svg.data() + at,
                                        (end == std::string::npos ? svg.size() : end) - at);
            fuzz::Check(text.find('>') == std::string_view::npos, "a '>' in text");
            // Outside the root only newlines may stand, such as the one after "</svg>".
            fuzz::Check(!open.empty() || text.find_first_not_of('\n') == std::string_view::npos,
                        "text outside the root");
            at += text.size();
            continue;
        }
        // The first '>' ends the tag, so one inside a quoted value cuts it short and fails below
        // as a value not closed.
        const std::size_t end = svg.find('>', at);
        fuzz::Check(end != std::string::npos, "a tag not closed");
        std::string_view tag(svg.data() + at + 1, end - at - 1);
        at = end + 1;
        if (tag.front() == '/') {
            // The name must match the innermost open element exactly; even a space before the '>'
            // fails.
            fuzz::Check(!open.empty() && open.back() == tag.substr(1), "tags crossed");
            open.pop_back();
            continue;
        }
        // The slash comes off here so that the attribute loop can end right after the last quote;
        // a space before "/>" would be taken for another attribute and fail.
        const bool empty = tag.back() == '/';
        if (empty) {
            tag.remove_suffix(1);
        }
        const std::size_t space = tag.find(' ');
        const std::string name(tag.substr(0, space));
        fuzz::Check(!name.empty() &&
                        name.find_first_not_of("abcdefghijklmnopqrstuvwxyzP") == std::string::npos,
                    "a strange element");
        // The leading space stays, since the loop expects one before each attribute.
        std::string_view rest = space == std::string_view::npos ? "" : tag.substr(space);
        // One attribute a turn. For ` x="12"`, equals is 2, the name is "x", close is 6 and the
        // value is "12"; removing 7 characters leaves nothing.
        while (!rest.empty()) {
            fuzz::Check(rest.front() == ' ', "attributes run together");
            const std::size_t equals = rest.find("=\"");
            fuzz::Check(equals != std::string_view::npos, "an attribute without a value");
            const std::string_view attribute = rest.substr(1, equals - 1);
            const std::size_t close = rest.find('"', equals + 2);
            fuzz::Check(close != std::string_view::npos, "a value not closed");
            const std::string_view value = rest.substr(equals + 2, close - equals - 2);
            fuzz::Check(value.find('<') == std::string_view::npos, "a '<' in a value");
            // The root's own attributes are exempt, so its width may carry a unit or a percentage.
            if (NumberLike(attribute) && name != "svg") {
                fuzz::Check(Finite(value), "a coordinate that is no number");
            }
            rest.remove_prefix(close + 1);
        }
        fuzz::Check(!open.empty() || name == "svg", "more than one root");
        // A self-closed element has no closing tag to pop it, so it is not pushed.
        if (!empty) {
            open.push_back(name);
        }
    }
    fuzz::Check(open.empty(), "elements left open");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Each read takes one line, so changing the order of the reads changes what existing inputs
    // mean. The common settings are read even when the chosen picture ignores them; a missing line
    // counts as 0 or as empty text.
    fuzz::Fields fields(data, size);
    const unsigned which = fields.Choice(4);
    const std::string_view frequencyText = fields.Next();
    const std::string_view otherText = fields.Next();
    design::Conditions conditions;
    conditions.pushPull = fields.Choice(2) == 1;
    design::Style style;
    style.language = fields.Choice(2) == 1 ? design::Language::Russian : design::Language::English;
    const std::string_view separator = fields.Next();
    // Any ASCII character, as the page's binding takes it.
    if (!separator.empty() && static_cast<unsigned char>(separator[0]) < 0x80 &&
        separator[0] != 0) {
        // Markup such as '<' gets through too, so a picture that wrote it raw into a label would
        // fail CheckSvg. Without a usable character the style keeps its default.
        style.separator = separator[0];
    }
    const design::Series series = kSeries[fields.Choice(6)];
    const std::size_t count = 1 + fields.Choice(5);
    const design::Renderer renderer(style);
    const auto frequency = Value(frequencyText, Kind::Frequency);

    design::Picture picture;
    // A refused question ends the input quietly; an exception of another type escapes and stops
    // the run. Failed checks abort rather than throw, so these handlers cannot hide them.
    try {
        switch (which) {
            case 0: {
                if (!frequency) {
                    return 0;
                }
                picture =
                    design::TimingDiagram(renderer, frequency->ToDouble(), conditions.pushPull);
                break;
            }
            case 1: {
                const auto dtc = design::ParseNotation(otherText, Kind::Voltage);
                if (!dtc) {
                    return 0;
                }
                design::DeadTimeQuestion question;
                question.voltage = dtc->value;
                question.pushPull = conditions.pushPull;
                // Here the frequency is optional: without one the question goes ahead with its
                // oscillator left as constructed.
                if (frequency) {
                    question.oscillator = frequency->ToDouble();
                }
                picture = design::TimingDiagram(renderer, design::Answer(question));
                break;
            }
            case 2: {
                // This picture reads one field more than the others, after the common ones.
                // Solving for RT means the given part is a CT, so the choice must come before the
                // text is parsed.
                const bool solveRt = fields.Choice(2) == 0;
                const auto given = design::ParseNotation(
                    otherText, solveRt ? Kind::Capacitance : Kind::Resistance);
                if (!frequency || !given) {
                    return 0;
                }
                const design::PartSolution solution =
                    solveRt ? design::SolveRt(*frequency, *given, series, conditions.constant, {})
                            : design::SolveCt(*frequency, given->value, series, conditions.constant,
                                              {});
                // The kind names the part solved for, while the value after it belongs to the part
                // given.
                picture = design::FrequencyChart(
                    renderer, design::PartAnswer{solveRt ? Kind::Resistance : Kind::Capacitance,
                                                 given->value,
                                                 series,
                                                 *frequency,
                                                 conditions,
                                                 solution,
                                                 {}});
                break;
            }
            default: {
                if (!frequency) {
                    return 0;
                }
                // CT's series and both ranges keep the search's defaults; only RT's series and the
                // count, 1 to 5, vary.
                design::PairSearch search;
                search.count = count;
                search.rtSeries = series;
                const auto pairs = design::SolvePairs(*frequency, search, conditions.constant, {});
                picture = design::FrequencyChart(
                    renderer, design::PairsAnswer{*frequency, search, true, conditions, pairs, {}});
                break;
            }
        }
    } catch (const design::Error&) {
        return 0;
    } catch (const design::DeadTimeRefusal&) {
        return 0;
    }
    // Reached only with a picture drawn, since unreadable values and refusals have returned by
    // now.
    CheckSvg(picture.svg);
    fuzz::Check(!picture.said.empty(), "a picture without its text alternative");
    return 0;
}
