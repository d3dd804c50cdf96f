#pragma once

#include <cstddef>
#include <exception>
#include <string>

namespace desktop {

// An error to show in the error box: its message in UTF-16, and where in it
// the user's own text is quoted (a length of zero when nothing is), for the
// error box's rules (design/text/error_text.h).
struct ErrorReport {
    std::u16string message;
    std::size_t quotedAt = 0;
    std::size_t quotedLength = 0;
};

// The report of an error a handler threw: a calculation error's message with
// the place of the text it quotes, as the error records it (the parts
// decoded apart, so that the place is exact whatever bytes the text holds;
// bytes that are not UTF-8 read as U+FFFD); another exception's what(); for
// anything else "Unknown error".
ErrorReport ReportOf(const std::exception_ptr& error);

}  // namespace desktop
