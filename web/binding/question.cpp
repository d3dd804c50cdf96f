#include "web/binding/question.h"

namespace web {

int Refused(const design::Renderer& renderer, const design::Refusal& refusal) {
    design::Json answer = design::Json::Object();
    answer.Set("field", refusal.field ? design::FieldId(*refusal.field) : std::string_view());
    answer.Set("message", renderer.Refused(refusal));
    return Answer(refusal.Unread() ? kNotNotation : kCannotCalculate, answer.Dump());
}

}  // namespace web
