/*
 * One stored answer serves all the exports: Answer or Failed fills gAnswer and returns the status,
 * and the tl494_answer_* functions then read its parts. A new answer replaces the text and the
 * quote's place together.
 */
#include "web/binding/answer.h"

#include <exception>
#include <new>
#include <utility>

#include "design/text/json.h"
#include "design/words/render.h"
#include "web/binding/export.h"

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

int Failed(Form form, bool russian) noexcept {
    bool memory = false;
    try {
        // Rethrows the exception being handled to learn its type; with none in flight, this would
        // end the program.
        throw;
    } catch (const std::bad_alloc&) {
        memory = true;
    } catch (...) {
    }
    // The last answer's memory goes first: it may be what is missing.
    gAnswer = Stored{};
    try {
        design::Style style;
        style.language = russian ? design::Language::Russian : design::Language::English;
        const std::string message = design::Renderer(style).Failed(memory);
        if (form == Form::Text) {
            gAnswer.text = message;
        } else {
            design::Json answer = design::Json::Object();
            answer.Set("reason", memory ? "memory" : "internal");
            answer.Set("message", message);
            gAnswer.text = answer.Dump();
        }
    } catch (...) {
        // Clearing needs no memory, so noexcept holds even when building the message has failed.
        gAnswer.text.clear();
    }
    return kFailed;
}

}  // namespace web

extern "C" {
// The pointer holds until the next answer; the size is read separately, so a NUL in the text does
// not end it.
EMSCRIPTEN_KEEPALIVE const char* tl494_answer_text() { return web::gAnswer.text.data(); }
EMSCRIPTEN_KEEPALIVE std::size_t tl494_answer_size() { return web::gAnswer.text.size(); }
EMSCRIPTEN_KEEPALIVE std::size_t tl494_answer_quote_at() { return web::gAnswer.quoteAt; }
EMSCRIPTEN_KEEPALIVE std::size_t tl494_answer_quote_size() { return web::gAnswer.quoteSize; }
}
