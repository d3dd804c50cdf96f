// The dead-time section's export: the dead time and the maximum duty for a
// DTC voltage or a divider, or DTC and the dividers for a duty or a dead
// time, with a soft start, asked of the engine (design/questions/ask.h) and
// answered in the page's language and separator as design/words/report.h
// lays the answer out for a page, with its timing diagram.
#include <cstddef>
#include <string_view>

#include "design/pictures/picture.h"
#include "design/questions/ask.h"
#include "design/words/report.h"
#include "web/binding/export.h"
#include "web/binding/exports.h"
#include "web/binding/question.h"

extern "C" {

// `request` (`size` bytes, web/binding/request.h): one of "dtc", "r2" (with
// "r1" or without it), "duty" (percent) and "deadTime"; the frequency
// ("frequency", each output's with "pushPull"), or "rt" and "ct", or
// neither; a soft start by "css" or "softStart". Answers kOk with the
// page's blocks and "picture"; otherwise as tl494_design.
EMSCRIPTEN_KEEPALIVE int tl494_deadtime(const char* request, std::size_t size) {
    return web::AnswerRequest(
        std::string_view(request, size), "tl494_deadtime",
        [](const web::Request& asked, const design::Renderer& renderer) {
            return web::Reply(
                renderer, design::AskDeadTime(asked.asked),
                [&](const design::DeadTimeAsked& answer) {
                    design::Json page = design::ToJson(design::PageOf(renderer, answer));
                    page.Set("picture",
                             design::ToJson(design::TimingDiagram(renderer, answer.answer)));
                    return page;
                });
        });
}

}  // extern "C"
