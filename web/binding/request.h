// A question as the page sends it: one text of name=value pairs, as the
// browser's URLSearchParams writes a form (UTF-8, "%XX" escapes, "+" for a
// space, "&" between pairs). Each name is a field's id (design/questions/
// field.h: "frequency", "rt", "ct", …) or one of the page's own:
//   language   "ru" or "en": how the texts are read and the answer worded
//   separator  the page's decimal separator, one ASCII character
//   pushPull   "1" for push-pull mode, else left out
// A field not sent is not given; one sent empty is given empty.
#pragma once

#include <optional>
#include <string_view>

#include "design/questions/ask.h"
#include "design/words/words.h"

namespace web {

struct Request {
    design::Asked asked;
    design::Style style;  // the page's: its language and separator, true minus, isolated quotes
};

// The request of `text`; none when it breaks the form: a name that is
// none of the above or given twice, a value that is not one of its name's,
// an escape that is not one.
std::optional<Request> ReadRequest(std::string_view text);

// Whether `text` asks for Russian, as far as can be seen without reading
// it: for the words of a failure that stopped the reading itself.
bool AsksRussian(std::string_view text) noexcept;

}  // namespace web
