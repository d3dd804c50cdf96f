// The calculator's export: the whole calculation of the main window, from the
// two texts as typed, the unit and the separator.
#include <cstddef>
#include <string_view>

#include "web/binding/export.h"
#include "web/binding/exports.h"

#include "calc/calc.h"
#include "web/binding/answer.h"
#include "web/binding/calculator_units.h"

namespace {

static_assert(web::kInvalidNumber == 1 + static_cast<int>(calc::CalcErrorKind::InvalidNumber) &&
              web::kDivisionByZero == 1 + static_cast<int>(calc::CalcErrorKind::DivisionByZero) &&
              web::kOverflow == 1 + static_cast<int>(calc::CalcErrorKind::Overflow));

}  // namespace

extern "C" {

// CalculateFromText(r, c, unit, separator): the result text with kOk, or a
// calculation error's status with its message (an InvalidNumber message
// quoting the text it rejects), or kFailed with its message. `unit` is 0, 1
// or 2 (µF, nF, pF); `separator` is one ASCII character.
EMSCRIPTEN_KEEPALIVE int tl494_calculate(const char* r, std::size_t rSize, const char* c,
                                         std::size_t cSize, int unit, int separator) {
    return web::Guarded(web::Form::Text, false, [&] {
        const auto chosen = web::UnitOf(unit);
        if (!chosen || separator <= 0 || separator > 0x7F) {
            return web::Answer(web::kBadCall, "tl494_calculate: unit or separator out of range");
        }
        try {
            return web::Answer(web::kOk, calc::CalculateFromText(
                                             std::string_view(r, rSize), std::string_view(c, cSize),
                                             *chosen, static_cast<char>(separator)));
        } catch (const calc::CalcError& error) {
            return web::Answer(1 + static_cast<int>(error.kind()), error.message(),
                               error.quotedAt(), error.quoted().size());
        }
    });
}

}  // extern "C"
