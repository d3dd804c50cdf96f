/*
 * Turns a caught exception into a message for display, keeping track of where a calculation error
 * quotes the user's text.
 */
#include "desktop/error_report.h"

#include <string_view>

#include "calc/calc.h"
#include "design/text/unicode.h"

namespace desktop {
namespace {

ErrorReport ReportOfCalcError(const calc::CalcError& error) {
    const std::string_view message = error.message();
    const std::string_view quoted = error.quoted();
    if (quoted.empty()) {
        return {design::ToUtf16(message)};
    }
    // quotedAt() counts bytes of the message, while the report counts UTF-16 units: ten bytes of
    // Cyrillic before the quote become 5.
    const std::u16string before = design::ToUtf16(message.substr(0, error.quotedAt()));
    const std::u16string text = design::ToUtf16(quoted);
    const std::u16string after = design::ToUtf16(message.substr(error.quotedAt() + quoted.size()));
    return {before + text + after, before.size(), text.size()};
}

}  // namespace

ErrorReport ReportOf(const std::exception_ptr& error) {
    try {
        // The pointer must hold an exception; rethrowing a null one is undefined.
        std::rethrow_exception(error);
    } catch (const calc::CalcError& calcError) {
        return ReportOfCalcError(calcError);
    } catch (const std::exception& other) {
        return {design::ToUtf16(other.what())};
    } catch (...) {
        return {u"Unknown error"};
    }
}

}  // namespace desktop
