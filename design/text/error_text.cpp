/*
 * Prepares an error message for display when part of it quotes typed text. DisplayError adds the
 * period, clips the quoted span, splits it into logical lines and builds two versions: a short one
 * through ShownLines and WrapInto, and a full one through Visible. Joined isolates each line of
 * both, and the same prefix and suffix go around them. ForEachShown alone decides what a character
 * is and how wide it is, so wrapping and writing out agree. Invisible characters must be written
 * out before a line is isolated, or a typed U+2069 could close the isolate early.
 */
#include "design/text/error_text.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "design/text/unicode.h"

namespace design {
namespace {

constexpr char16_t kFirstStrongIsolate = 0x2068;
constexpr char16_t kPopDirectionalIsolate = 0x2069;
constexpr char16_t kEllipsis = 0x2026;

struct CodeRange {
    char32_t first;
    char32_t last;
};

// The format characters (general category Cf) of Unicode 15.1, from its
// DerivedGeneralCategory.txt.
constexpr CodeRange kFormat[] = {
    {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},
    {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},
    {0x200B, 0x200F},   {0x202A, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F},
    {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD},
    {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
    {0xE0020, 0xE007F},
};

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Controls (Cc), format characters (Cf) and lone surrogates (Cs).
bool IsInvisible(char32_t code) {
    if (code < 0x20 || (code >= 0x7F && code <= 0x9F) || (code >= 0xD800 && code <= 0xDFFF)) {
        return true;
    }
    // Finds the first range that ends at or after `code`; only that one can hold it, which needs
    // kFormat sorted and without overlaps. U+200C stops at 200B to 200F and is inside; U+2010
    // stops at 202A to 202E, which starts after it, so it is visible.
    const auto* range = std::lower_bound(
        std::begin(kFormat), std::end(kFormat), code,
        [](const CodeRange& candidate, char32_t value) { return candidate.last < value; });
    return range != std::end(kFormat) && range->first <= code;
}

std::u16string WrittenOut(char32_t code) {
    static constexpr char16_t kDigits[] = u"0123456789ABCDEF";
    std::u16string hex;
    // Takes the hex digits from the low end and pads to four: 9 gives 0009, 0xE0041 gives E0041.
    for (char32_t rest = code; rest != 0 || hex.size() < 4; rest >>= 4) {
        hex.insert(hex.begin(), kDigits[rest & 0xF]);
    }
    return u"<U+" + hex + u">";
}

// Calls `show` with each character of a line as shown and the columns it
// takes, until it returns false.
template <typename Show>
void ForEachShown(std::u16string_view line, Show show) {
    for (std::size_t at = 0; at < line.size();) {
        // A high surrogate at the very end, or with no low one after it, stays a single unit and
        // is then written out as invisible.
        const bool pair =
            IsHighSurrogate(line[at]) && at + 1 < line.size() && IsLowSurrogate(line[at + 1]);
        const std::size_t units = pair ? 2 : 1;
        // The pair D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        const char32_t code =
            pair ? 0x10000 + ((char32_t{line[at]} - 0xD800) << 10) + (line[at + 1] - 0xDC00)
                 : char32_t{line[at]};
        bool more = true;
        if (IsInvisible(code)) {
            const std::u16string written = WrittenOut(code);
            // The view points into `written`, which ends with this step, so `show` must copy what
            // it keeps.
            more = show(std::u16string_view(written), written.size());
        } else {
            more = show(line.substr(at, units), std::size_t{1});
        }
        if (!more) {
            return;
        }
        at += units;
    }
}

std::vector<std::u16string_view> LogicalLines(std::u16string_view text) {
    std::vector<std::u16string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsLineBreak(text[i])) {
            lines.push_back(text.substr(start, i - start));
            // CR LF is one break, so its LF is skipped and makes no empty line of its own.
            if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
                ++i;
            }
            start = i + 1;
        }
    }
    // Added even when empty: an empty text gives one empty line, and a text ending in a break
    // gives an empty last one.
    lines.push_back(text.substr(start));
    return lines;
}

// Appends `line` to `lines` in pieces of at most kWrapColumn columns, until
// `lines` holds `wanted`.
void WrapInto(std::vector<std::u16string>& lines, std::u16string_view line, std::size_t wanted) {
    if (lines.size() >= wanted) {
        return;
    }
    std::u16string piece;
    std::size_t columns = 0;
    ForEachShown(line, [&](std::u16string_view character, std::size_t width) {
        // A written-out character moves to the next piece whole: after 45 columns, the 8 of
        // "<U+202E>" would make 53.
        if (columns > 0 && columns + width > kWrapColumn) {
            lines.push_back(piece);
            piece.clear();
            columns = 0;
        }
        piece += character;
        columns += width;
        // Ends a long line early once enough pieces are there; the piece then begun is dropped.
        return lines.size() < wanted;
    });
    // An empty line still takes one piece, so blank lines keep their place.
    if (lines.size() < wanted && (columns > 0 || line.empty())) {
        lines.push_back(piece);
    }
}

// The first and last lines as shown, with a line "…" for those left out.
std::vector<std::u16string> ShownLines(const std::vector<std::u16string_view>& logical,
                                       bool& complete) {
    std::vector<std::u16string> head;
    std::size_t first = 0;
    for (; first < logical.size() && head.size() <= kShownLines; ++first) {
        // One line more than may be shown is enough to tell that the text is too long, without
        // wrapping the rest.
        WrapInto(head, logical[first], kShownLines + 1);
    }
    complete = head.size() == logical.size();
    if (head.size() <= kShownLines && first == logical.size()) {
        return head;
    }
    complete = false;
    // With 8 lines, (8 - 1) / 2 = 3 go to the head and 8 - 1 - 3 = 4 to the tail, leaving one for
    // the ellipsis.
    const std::size_t headCount = (kShownLines - 1) / 2;
    const std::size_t tailCount = kShownLines - 1 - headCount;
    std::vector<std::u16string> tail;  // backwards
    for (std::size_t last = logical.size(); last-- > 0 && tail.size() < tailCount;) {
        // A long line's end: its last code points, enough for the lines shown.
        const std::u16string_view whole = logical[last];
        std::size_t from = whole.size();
        // Each code point takes at least one column, so 48 × 4 = 192 of them are enough to fill
        // the four tail lines, however long the line is.
        for (std::size_t n = 0; n < kWrapColumn * tailCount && from > 0; ++n) {
            // Steps back over a pair as a whole, so the cut never leaves half of one to be written
            // out as a lone surrogate.
            const bool pair =
                from >= 2 && IsLowSurrogate(whole[from - 1]) && IsHighSurrogate(whole[from - 2]);
            from -= pair ? 2 : 1;
        }
        const std::u16string_view line = whole.substr(from);
        std::vector<std::u16string> wrapped;
        // Each piece holds at least one character, so this limit never cuts the wrapping short.
        WrapInto(wrapped, line, line.size() + 1);
        for (std::size_t i = wrapped.size(); i-- > 0 && tail.size() < tailCount;) {
            tail.push_back(wrapped[i]);
        }
    }
    std::vector<std::u16string> shown(head.begin(),
                                      head.begin() + static_cast<std::ptrdiff_t>(headCount));
    shown.emplace_back(1, kEllipsis);
    shown.insert(shown.end(), tail.rbegin(), tail.rend());
    return shown;
}

std::u16string Joined(const std::vector<std::u16string>& lines) {
    std::u16string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // An isolate does not reach past a line break, so each line needs its own.
        text += (i == 0 ? u"" : u"\n") + Isolated(lines[i]);
    }
    return text;
}

}  // namespace

std::u16string WithPeriod(std::u16string_view message) {
    std::u16string text(message);
    if (!text.empty() && text.back() > u'.') {
        text += u'.';
    }
    return text;
}

std::u16string Visible(std::u16string_view line) {
    std::u16string shown;
    shown.reserve(line.size());
    ForEachShown(line, [&shown](std::u16string_view character, std::size_t) {
        shown += character;
        return true;
    });
    return shown;
}

std::u16string Isolated(std::u16string_view line) {
    std::u16string text;
    text.reserve(line.size() + 2);
    text += kFirstStrongIsolate;
    text += line;
    text += kPopDirectionalIsolate;
    return text;
}

ErrorDisplay DisplayError(std::u16string_view message, std::size_t quotedAt,
                          std::size_t quotedLength) {
    const std::u16string whole = WithPeriod(message);
    // The start is clipped first, so the subtraction for the length cannot wrap below zero. Both
    // are clipped to `message`, not `whole`, so the added period is never part of the quote.
    quotedAt = std::min(quotedAt, message.size());
    quotedLength = std::min(quotedLength, message.size() - quotedAt);
    if (quotedLength == 0) {
        return {whole, whole, whole, true};
    }
    const std::u16string_view prefix = std::u16string_view(whole).substr(0, quotedAt);
    // Taken from `whole`, so the suffix carries the period.
    const std::u16string_view suffix = std::u16string_view(whole).substr(quotedAt + quotedLength);
    const std::vector<std::u16string_view> logical =
        LogicalLines(message.substr(quotedAt, quotedLength));
    bool complete = true;
    const std::vector<std::u16string> shown = ShownLines(logical, complete);
    std::vector<std::u16string> details;
    details.reserve(logical.size());
    for (const std::u16string_view line : logical) {
        details.push_back(Visible(line));
    }
    std::u16string shownText(prefix);
    shownText += Joined(shown);
    shownText += suffix;
    std::u16string detailsText(prefix);
    detailsText += Joined(details);
    detailsText += suffix;
    return {shownText, detailsText, whole, complete};
}

std::u16string SafeQuote(std::u16string_view typed) { return Isolated(Visible(typed)); }

std::string SafeQuote(std::string_view typed) { return ToUtf8(SafeQuote(ToUtf16(typed))); }

}  // namespace design
