/*
 * Builds the calculation's errors: each factory fixes the wording for its kind, and the
 * invalid-number one also records the quoted input and its offset.
 */
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "calc/calc.h"

namespace calc {

// The base class is initialized first, so it copies the text before the move takes it.
CalcError::CalcError(CalcErrorKind kind, std::string message)
    : std::runtime_error(message), kind_(kind), message_(std::move(message)) {}

CalcError CalcError::InvalidNumber(std::string_view text) {
    std::string message;
    message.reserve(text.size() + 40);
    message += '\'';
    // Taken just after the opening quote, so 1: for 4,7 message().substr(1, 3) gives 4,7.
    const std::size_t quotedAt = message.size();
    message += text;
    message += "' is not a valid floating point value";
    CalcError error(CalcErrorKind::InvalidNumber, std::move(message));
    error.quoted_ = text;
    error.quotedAt_ = quotedAt;
    return error;
}

CalcError CalcError::DivisionByZero() {
    return CalcError(CalcErrorKind::DivisionByZero, "Floating point division by zero");
}

CalcError CalcError::Overflow() {
    return CalcError(CalcErrorKind::Overflow, "Floating point overflow");
}

}  // namespace calc
