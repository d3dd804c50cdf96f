/*
 * Keeps a question's texts as a list with one entry per field, sorts refusals into usage errors
 * and unread texts, and asks for the shared conditions by running ConditionsOf inside asking::Ask.
 */
#include "design/questions/ask.h"

#include "design/questions/asking.h"

namespace design {

void Asked::Set(Field field, std::string text) {
    for (auto& [given, value] : texts) {
        if (given == field) {
            value = std::move(text);
            return;
        }
    }
    // Reached only for a field with no entry yet, so Set never adds a second one that Text, which
    // stops at the first match, would hide.
    texts.emplace_back(field, std::move(text));
}

const std::string* Asked::Text(Field field) const {
    for (const auto& [given, value] : texts) {
        if (given == field) {
            return &value;
        }
    }
    return nullptr;
}

bool Refusal::Usage() const { return why != Why::Failed; }

bool Refusal::Unread() const {
    switch (why) {
        case Why::TooLong:
        case Why::NotValue:
        case Why::NotSeries:
        case Why::NotTolerance:
        case Why::NotSigmas:
        case Why::NotCount:
        case Why::NotConstant:
        case Why::NotDuty:
            return true;
        default:
            return false;
    }
}

Outcome<Conditions> AskConditions(const Asked& asked) {
    return asking::Ask<Outcome<Conditions>>(
        asked, [](asking::Asking& asking) { return ConditionsOf(asking); });
}

}  // namespace design
