#include "web/binding/answer.h"

#include "web/binding/export.h"

#include <exception>
#include <new>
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

int Failed(Form form) noexcept {
    bool memory = false;
    try {
        throw;
    } catch (const std::bad_alloc&) {
        memory = true;
    } catch (...) {
    }
    // The last answer's memory goes first: it may be what is missing.
    gAnswer = Stored{};
    try {
        const std::string message = memory ? "The calculation failed: out of memory."
                                           : "The calculation failed: an internal error.";
        gAnswer.text = form == Form::Text
                           ? message
                           : std::string(R"({"reason":")") + (memory ? "memory" : "internal") +
                                 R"(","message":")" + message + R"("})";
    } catch (...) {
        gAnswer.text.clear();
    }
    return kFailed;
}

}  // namespace web

extern "C" {
EMSCRIPTEN_KEEPALIVE const char* tl494_answer_text() { return web::gAnswer.text.data(); }
EMSCRIPTEN_KEEPALIVE std::size_t tl494_answer_size() { return web::gAnswer.text.size(); }
EMSCRIPTEN_KEEPALIVE std::size_t tl494_answer_quote_at() { return web::gAnswer.quoteAt; }
EMSCRIPTEN_KEEPALIVE std::size_t tl494_answer_quote_size() { return web::gAnswer.quoteSize; }
}
