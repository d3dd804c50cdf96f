// Characters of UTF-8 and UTF-16 texts, for the rules that quote what users
// type: code points, and the conversions between the two encodings.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace design {

// One character of a UTF-8 text: its bytes, and its code point, none for a
// byte that starts no valid sequence (an overlong form, a surrogate, a value
// beyond Unicode, a lead byte from 0xF5, a lone continuation byte).
struct Utf8Character {
    std::string_view bytes;
    std::optional<char32_t> code;
};
std::vector<Utf8Character> Utf8Characters(std::string_view text);

// The line breaks: LF, CR, VT, FF, NEL, and the Unicode line and paragraph
// separators. The one set of line breaks of every face (the page's scripts
// have it from engine_facts.js, which the build writes): the error box
// splits a quote into lines by it, and a one-line box keeps a paste's first
// line by it. IsLineBreak: whether `unit` is one.
inline constexpr std::array<char16_t, 7> kLineBreaks = {u'\n',  u'\r',  u'\v', u'\f',
                                                        0x0085, 0x2028, 0x2029};
constexpr bool IsLineBreak(char16_t unit) {
    for (const char16_t lineBreak : kLineBreaks) {
        if (unit == lineBreak) {
            return true;
        }
    }
    return false;
}

// UTF-8 to UTF-16, a byte that starts no character read as U+FFFD.
std::u16string ToUtf16(std::string_view text);
// UTF-16 to UTF-8, a lone surrogate written as U+FFFD.
std::string ToUtf8(std::u16string_view text);

}  // namespace design
