// The calculator's picture: the timing of the last calculation's frequency,
// with DTC grounded, in the page's language and separator. The designer and
// the dead-time section have theirs in their answers.
#include <cmath>

#include "calc/calc_state.h"
#include "design/pictures/picture.h"
#include "design/words/render.h"
#include "web/binding/answer.h"
#include "web/binding/export.h"
#include "web/binding/exports.h"

extern "C" {

// After tl494_calculate answered kOk: kOk with {"svg", "said"}
// (design/picture.h); kCannotCalculate with nothing when that frequency has
// no period to draw (0, or beyond a double). `language` 0 is English, 1
// Russian; `separator` the decimal separator.
EMSCRIPTEN_KEEPALIVE int tl494_calculator_timing(int language, int separator) {
    const bool russian = language == 1;
    return web::Guarded(web::Form::Json, russian, [&] {
        if (language < 0 || language > 1 || separator <= 0 || separator >= 0x80) {
            return web::Answer(web::kBadCall, "tl494_calculator_timing: an argument out of range");
        }
        const double f = calc::LastCalculation().f;
        if (!(f > 0) || std::isinf(f)) {
            return web::Answer(web::kCannotCalculate, "");
        }
        design::Style style;
        style.language = russian ? design::Language::Russian : design::Language::English;
        style.separator = static_cast<char>(separator);
        return web::Answer(
            web::kOk,
            design::ToJson(design::TimingDiagram(design::Renderer(style), f, false)).Dump());
    });
}

}  // extern "C"
