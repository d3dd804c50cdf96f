/*
 * Cuts text for a one-line box in two separate ways. KeepFirstLineOfInsertion finds by comparison
 * what an edit put in, passes that piece through FirstLine and joins it to the untouched sides;
 * Excerpt shortens a long text to its two ends. Positions and sizes are in UTF-16 units.
 */
#include "desktop/paste.h"

#include <algorithm>

#include "design/text/unicode.h"

namespace desktop {

std::u16string_view FirstLine(std::u16string_view text) {
    const auto lineBreak = std::find_if(text.begin(), text.end(), design::IsLineBreak);
    return text.substr(0, static_cast<std::size_t>(lineBreak - text.begin()));
}

std::u16string KeepFirstLineOfInsertion(std::u16string_view before, std::u16string_view edited,
                                        std::size_t* cursor) {
    // The edit replaced the middle of `before`: what stayed in front of it and
    // behind it are the longest common prefix and suffix.
    const std::size_t shorter = std::min(before.size(), edited.size());
    std::size_t prefix = 0;
    while (prefix < shorter && before[prefix] == edited[prefix]) {
        ++prefix;
    }
    std::size_t suffix = 0;
    // The bound is what the prefix left over, so the two never overlap. From "11" to "111" the
    // prefix takes 2 and the suffix 0, which leaves the last "1" as the insertion.
    while (suffix < shorter - prefix &&
           before[before.size() - 1 - suffix] == edited[edited.size() - 1 - suffix]) {
        ++suffix;
    }
    const std::u16string_view inserted =
        FirstLine(edited.substr(prefix, edited.size() - prefix - suffix));
    if (cursor != nullptr) {
        *cursor = prefix + inserted.size();
    }
    std::u16string kept(edited.substr(0, prefix));
    kept += inserted;
    kept += edited.substr(edited.size() - suffix);
    return kept;
}

std::u16string Excerpt(std::u16string_view text) {
    const auto high = [](char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; };
    const auto low = [](char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; };
    std::size_t head = 0;
    for (std::size_t n = 0; n < kExcerptEnds && head < text.size(); ++n) {
        head += high(text[head]) && head + 1 < text.size() && low(text[head + 1]) ? 2 : 1;
    }
    std::size_t tail = text.size();
    // Stopping at head keeps the ends from overlapping: 40 units without pairs give head 32 and,
    // after 8 steps, tail 32.
    for (std::size_t n = 0; n < kExcerptEnds && tail > head; ++n) {
        tail -= tail - head >= 2 && low(text[tail - 1]) && high(text[tail - 2]) ? 2 : 1;
    }
    std::u16string excerpt(text.substr(0, head));
    excerpt += u'\u2026';
    excerpt += text.substr(tail);
    return excerpt;
}

}  // namespace desktop
