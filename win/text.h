// Texts between the program's UTF-8 sources and the W functions of Win32,
// whose wchar_t is a UTF-16 code unit.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "design/text/unicode.h"

namespace win {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Win32 texts are UTF-16");

inline std::u16string_view View(std::wstring_view text) {
    return {reinterpret_cast<const char16_t*>(text.data()), text.size()};
}

inline std::wstring Wide(std::u16string_view text) {
    return {reinterpret_cast<const wchar_t*>(text.data()), text.size()};
}

// UTF-8 to UTF-16, a byte that starts no character read as U+FFFD.
inline std::wstring Wide(std::string_view utf8) { return Wide(design::ToUtf16(utf8)); }

// UTF-16 to UTF-8, a lone surrogate written as U+FFFD.
inline std::string Utf8(std::wstring_view text) { return design::ToUtf8(View(text)); }

// A window's whole text, however long.
inline std::wstring WindowText(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    const int length = GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
    text.resize(static_cast<std::size_t>(length > 0 ? length : 0));
    return text;
}

}  // namespace win
