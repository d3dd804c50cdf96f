// The pictures of an answer, each as a standalone SVG document and the
// sentence that says what it shows (its text alternative):
//
//   * the timing diagram of a dead-time answer (or of a frequency, with DTC
//     grounded): three oscillator periods of the ramp on CT, the DTC level
//     plus the comparator's offset across it, the outputs below, and the
//     dead time, the on time and the period marked with their figures;
//     typical figures, the limit's ramp and edges dashed;
//   * the chart of the oscillator's frequency against RT on logarithmic
//     axes over the recommended RT range: a line for each decade value of CT
//     in the recommended range and for each CT the answer names, the
//     recommended band shaded, the frequency asked across, and the answer's
//     parts marked and listed.
//
// Every element has a class (the page colours them for light and dark) and
// presentation attributes for a light background, so the file stands alone.
// The SVG holds numbers and the renderer's words only, never typed text.
// Labels follow the renderer's language and decimal separator; units are
// written in Unicode whatever the style's script (an SVG is UTF-8).
//
// Coordinates are user units of a viewBox 640 wide, to 0.1 unit, worked out
// with the calculation's logarithms (design/core/logarithm.h) so every platform
// writes the same file. What a reader of the file can rely on:
//   timing: the line of class "time-axis" spans three oscillator periods
//     from x1 to x2; the ramp's polyline ("ramp") falls at each period's end;
//     the brackets "dead-time", "on-time" and "period" start and end (the
//     first and last x of their path) where those times do, typical;
//     "dead-limit" is the first output edge at the limit.
//   chart: the rect of class "plot" has data-rt-low, data-rt-high (Ω) and
//     data-f-low, data-f-high (Hz) at its left, right, bottom and top edges;
//     each mark ("mark") is a circle at its RT and frequency.
#pragma once

#include <string>

#include "design/questions/answer.h"
#include "design/text/json.h"
#include "design/timing/deadtime.h"
#include "design/words/render.h"

namespace design {

struct Picture {
    std::string svg;
    std::string said;  // the text alternative, in the renderer's words
};

Picture TimingDiagram(const Renderer& renderer, const DeadTimeAnswer& answer);
// A frequency's timing with DTC grounded: the least dead time the TL494 has.
Picture TimingDiagram(const Renderer& renderer, const FrequencyAnswer& answer);
Picture TimingDiagram(const Renderer& renderer, double oscillator, bool pushPull);

// The exact part and its neighbours, or the preferred pairs, marked.
Picture FrequencyChart(const Renderer& renderer, const PartAnswer& answer);
Picture FrequencyChart(const Renderer& renderer, const PairsAnswer& answer);

// {"svg", "said"}, as a page takes a picture.
Json ToJson(const Picture& picture);

}  // namespace design
