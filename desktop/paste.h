// What a one-line box keeps of text that arrives with line breaks (pasted
// from a terminal or a spreadsheet cell, dropped, or from an input method):
// its first line, by the engine's one set of line breaks
// (design::IsLineBreak). A value copied from a terminal ends in a line break.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace desktop {

// `text` up to its first line break.
//   FirstLine(u"4.7\r\n")  -> u"4.7"
std::u16string_view FirstLine(std::u16string_view text);

// `edited`, the box's text after an edit of `before`, with what the edit
// inserted cut to its first line; `cursor`, if given, is set to just after
// what is kept of the insertion. The edit's place is where the two texts
// stop agreeing from the front and from the back.
//   before u"12", edited u"1x\ny2"  -> u"1x2", cursor 2
std::u16string KeepFirstLineOfInsertion(std::u16string_view before, std::u16string_view edited,
                                        std::size_t* cursor = nullptr);

// A text longer than kLongestShown is kept whole by a one-line box but not
// laid out: the platforms' line edits lay out their whole text on every
// change and paint (QLineEdit takes seconds for a megabyte; Wine's EDIT
// control minutes). The box shows its Excerpt instead, read-only, as one
// unit: copying copies the whole text; typing, pasting, Delete and Backspace
// replace all of it.
inline constexpr std::size_t kLongestShown = 4096;
inline constexpr std::size_t kExcerptEnds = 32;  // code points at each end

// `text`'s first and last kExcerptEnds code points around "…", a surrogate
// pair never cut.
std::u16string Excerpt(std::u16string_view text);

}  // namespace desktop
