// The calculator's picture: the timing of the frequency its texts give,
// with DTC grounded, in the page's language and separator. The designer and
// the dead-time section have theirs in their answers.
#include <cmath>
#include <string_view>

#include "calc/calc.h"
#include "calc/calc_state.h"
#include "design/pictures/picture.h"
#include "design/words/render.h"
#include "web/binding/answer.h"
#include "web/binding/calculator_units.h"
#include "web/binding/export.h"
#include "web/binding/exports.h"

extern "C" {

// For the texts tl494_calculate takes (`r`, `c`, `unit`, `separator`): kOk
// with {"svg", "said"} (design/pictures/picture.h); kCannotCalculate with
// nothing when they give no frequency, or one with no period to draw (0,
// or beyond a double). `language` 0 is English, 1 Russian.
EMSCRIPTEN_KEEPALIVE int tl494_calculator_timing(const char* r, std::size_t rSize, const char* c,
                                                 std::size_t cSize, int unit, int separator,
                                                 int language) {
    const bool russian = language == 1;
    return web::Guarded(web::Form::Json, russian, [&] {
        const auto chosen = web::UnitOf(unit);
        if (!chosen || language < 0 || language > 1 || separator <= 0 || separator >= 0x80) {
            return web::Answer(web::kBadCall, "tl494_calculator_timing: an argument out of range");
        }
        try {
            calc::CalculateFromText(std::string_view(r, rSize), std::string_view(c, cSize), *chosen,
                                    static_cast<char>(separator));
        } catch (const calc::CalcError&) {
            return web::Answer(web::kCannotCalculate, "");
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
