#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

namespace win {

// The clipboard's text (CF_UNICODETEXT), if it holds any; `owner` opens it.
std::optional<std::wstring> ClipboardText(HWND owner);

// Puts `text` on the clipboard; false when the clipboard could not be opened.
bool PutOnClipboard(HWND owner, std::wstring_view text);

}  // namespace win
