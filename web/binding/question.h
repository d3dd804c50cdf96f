// How the designer's and the dead-time section's exports answer: the
// page's request read (web/binding/request.h), its question asked of the
// engine, and the answer laid out for the page or the refusal told, as
// web/binding/answer.h says.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "design/questions/ask.h"
#include "design/text/json.h"
#include "design/words/render.h"
#include "web/binding/answer.h"
#include "web/binding/request.h"

namespace web {

// kNotNotation for a text that is no value of its field, else
// kCannotCalculate, with {"field": the field's id or "", "message"}.
int Refused(std::optional<design::Field> field, bool unread, const std::string& message);

// `ask(request, renderer)` for the request `text`, the answer worded as the
// request says; kBadCall when `text` is no request, kFailed as answer.h
// says.
template <typename Ask>
int AnswerRequest(std::string_view text, std::string_view exported, Ask ask) noexcept {
    return Guarded(Form::Json, AsksRussian(text), [&] {
        const auto request = ReadRequest(text);
        if (!request) {
            return Answer(kBadCall, std::string(exported) + ": not a request of the page's form");
        }
        return ask(*request, design::Renderer(request->style));
    });
}

// The outcome: kOk with `page(answer)`, or the refusal.
template <typename Answer, typename... Refusals, typename Page>
int Reply(const design::Renderer& renderer, std::variant<Answer, Refusals...> outcome, Page page) {
    return std::visit(
        [&](const auto& said) {
            if constexpr (std::is_same_v<std::decay_t<decltype(said)>, Answer>) {
                return web::Answer(kOk, page(said).Dump());
            } else {
                return Refused(said.field, said.Unread(), renderer.Refused(said));
            }
        },
        outcome);
}

}  // namespace web
