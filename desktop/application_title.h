#pragma once

#include <string>
#include <string_view>

namespace desktop {

// A platform's lower-casing of a text (QString::toLower, CharLowerBuffW).
using LowerCase = std::u16string (*)(std::u16string_view text);

// The path separators of the two desktop platforms.
inline constexpr std::u16string_view kPosixSeparators = u"/";
inline constexpr std::u16string_view kWindowsSeparators = u"\\/";

// The application's title, from the path of its executable: the file name
// (what follows the last of `separators`), cut at its first ".", and every
// character after the first lower-cased by `lower`; the first character (a
// surrogate pair whole) stays as it is. The path is taken as the system gives
// it, in UTF-16, so a name in any script keeps its letters.
//   "C:\Program Files\TL494\CALC.V2.EXE"  -> "Calc"
//   "/opt/КАЛЬКУЛЯТОР.bin"                -> "Калькулятор"
std::u16string ApplicationTitleFromPath(std::u16string_view path, std::u16string_view separators,
                                        LowerCase lower);

}  // namespace desktop
