/*
 * A single global holds the latest answer, and each call of Answer replaces its text and quote
 * range together.
 */
#include "web/binding/answer.h"

#include <emscripten/em_macros.h>

#include <utility>

namespace web {
namespace {

struct Stored {
    std::string text;
    std::size_t quoteAt = 0;
    std::size_t quoteSize = 0;
};

Stored gAnswer;

}  // namespace

int Answer(int status, std::string text, std::size_t quoteAt, std::size_t quoteSize) {
    gAnswer = {std::move(text), quoteAt, quoteSize};
    return status;
}

}  // namespace web

extern "C" {
// The pointer belongs to gAnswer, so the caller must not free it or use it after the next Answer.
EMSCRIPTEN_KEEPALIVE const char* tl494_answer_text() { return web::gAnswer.text.data(); }
EMSCRIPTEN_KEEPALIVE std::size_t tl494_answer_size() { return web::gAnswer.text.size(); }
EMSCRIPTEN_KEEPALIVE std::size_t tl494_answer_quote_at() { return web::gAnswer.quoteAt; }
EMSCRIPTEN_KEEPALIVE std::size_t tl494_answer_quote_size() { return web::gAnswer.quoteSize; }
}
