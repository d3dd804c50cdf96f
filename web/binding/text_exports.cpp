// How the page shows an error that quotes what was typed: the error box's
// rules (design/text/error_text.h), the same as the desktop's.
#include <cstddef>
#include <string>
#include <string_view>

#include "design/text/error_text.h"
#include "design/text/json.h"
#include "web/binding/answer.h"
#include "web/binding/export.h"
#include "web/binding/exports.h"

extern "C" {

// `message` (UTF-16, `size` code units, in memory the page took with the
// exported malloc), quoting the user's text at [quoteAt, quoteAt +
// quoteLength), as the error box shows it. Answers kOk with {"shown",
// "details", "whole", "complete"}.
EMSCRIPTEN_KEEPALIVE int tl494_error_display(const char16_t* message, std::size_t size,
                                             std::size_t quoteAt, std::size_t quoteLength) {
    return web::Guarded(web::Form::Json, false, [&] {
        const design::ErrorDisplay display =
            design::DisplayError(std::u16string_view(message, size), quoteAt, quoteLength);
        design::Json answer = design::Json::Object();
        answer.Set("shown", std::u16string_view(display.shown));
        answer.Set("details", std::u16string_view(display.details));
        answer.Set("whole", std::u16string_view(display.whole));
        answer.Set("complete", display.complete);
        return web::Answer(web::kOk, answer.Dump());
    });
}

}  // extern "C"
