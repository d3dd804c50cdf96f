/*
 * Turns a refusal into the page's JSON, its status telling a text that could not be read from
 * other refusals.
 */
#include "web/binding/question.h"

namespace web {

int Refused(std::optional<design::Field> field, bool unread, const std::string& message) {
    design::Json answer = design::Json::Object();
    answer.Set("field", field ? design::FieldId(*field) : std::string_view());
    answer.Set("message", message);
    return Answer(unread ? kNotNotation : kCannotCalculate, answer.Dump());
}

}  // namespace web
