// The parts designer's export: the other part for a wanted frequency and a
// part given, or the best pairs, asked of the engine (design/questions/
// ask.h) and answered in the page's language and separator as design/words/
// report.h lays an answer out for a page. The page writes nothing of an
// answer itself.
#include <cstddef>
#include <string_view>
#include <variant>

#include "design/questions/ask.h"
#include "design/words/report.h"
#include "web/binding/chart.h"
#include "web/binding/export.h"
#include "web/binding/exports.h"
#include "web/binding/question.h"

extern "C" {

// `request` (`size` bytes, web/binding/request.h): the frequency
// ("frequency", each output's with "pushPull"), and "ct" (with "rtSeries")
// for RT, "rt" (with "ctSeries") for CT, or neither (with "rtSeries",
// "ctSeries" and "count") for the best pairs. Answers kOk with the page's
// blocks (design::ToJson), and the chart as "picture" where the module
// draws; a refusal as web/binding/question.h says; kBadCall for a request
// of no form; kFailed as answer.h says.
EMSCRIPTEN_KEEPALIVE int tl494_design(const char* request, std::size_t size) {
    return web::AnswerRequest(
        std::string_view(request, size), "tl494_design",
        [](const web::Request& asked, const design::Renderer& renderer) {
            return web::Reply(renderer, design::AskSolve(asked.asked),
                              [&](const design::SolveAnswer& answer) {
                                  design::Json page = std::visit(
                                      [&](const auto& solved) {
                                          return design::ToJson(design::PageOf(renderer, solved));
                                      },
                                      answer);
                                  web::AddChart(page, renderer, answer);
                                  return page;
                              });
        });
}

}  // extern "C"
