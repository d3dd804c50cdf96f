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

}  // namespace desktop
