// How an error message is shown when it quotes what the user typed: the
// rules of the calculator's error box, on the desktop and in the page alike.
// Texts are UTF-16, as both keep them, so that what was typed reaches the
// rules as typed (a lone surrogate included).
//
// The message gains a "." when its last code unit is above "." (so one
// ending in ")" or "!" gains none). The quoted text is made safe to show:
//   * each character is one code point (a surrogate pair is one, a lone
//     surrogate another);
//   * the invisible ones (control and format characters: a tab, a zero-width
//     space, the marks, embeddings, overrides and isolates that could
//     reorder what follows, the tag characters; and lone surrogates) are
//     written out, "<U+0009>", "<U+202E>", "<U+E0041>", "<U+D800>";
//   * each of its lines (LF, CR, CR LF, VT, FF, NEL, U+2028, U+2029 end one)
//     is isolated, U+2068 … U+2069, so that nothing typed can reorder the
//     message's own words.
// In `shown` its lines are wrapped at kWrapColumn columns, a character taking
// one column and a written-out one one column for each of its characters,
// between two characters, so that neither a surrogate pair nor a written-out
// character is ever cut; past kShownLines lines the middle is left out for a
// line "…" (the first three and the last four shown). `details` holds all of
// it, `complete` tells whether `shown` already does, and `whole` is the
// message itself with its period. Only the lines shown are wrapped, so a
// quoted megabyte costs little.
//
//   "'4.7' is not…", quote at 1, 3      -> "'\u20684.7\u2069' is not….", complete
//   45 × "x" + U+202E + "y"             -> lines "xxx…x" (45), "<U+202E>y"
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace design {

inline constexpr std::size_t kWrapColumn = 48;
inline constexpr std::size_t kShownLines = 8;

// `message` with its period, as above.
std::u16string WithPeriod(std::u16string_view message);

// A line with its invisible characters written out.
std::u16string Visible(std::u16string_view line);

// `line` between U+2068 and U+2069.
std::u16string Isolated(std::u16string_view line);

struct ErrorDisplay {
    std::u16string shown;
    std::u16string details;
    std::u16string whole;
    bool complete = true;
};

// `message` quoting the user's text at [quotedAt, quotedAt + quotedLength)
// (in code units; nothing quoted for a length of 0). The quote is clipped to
// the message.
ErrorDisplay DisplayError(std::u16string_view message, std::size_t quotedAt = 0,
                          std::size_t quotedLength = 0);

// What the user typed, made safe to quote in a message of one line: its
// invisible characters written out and each of its lines isolated (lines
// joined by a space).
std::u16string SafeQuote(std::u16string_view typed);

// The same for UTF-8 (bytes that are not UTF-8 read as U+FFFD).
std::string SafeQuote(std::string_view typed);

}  // namespace design
