/*
 * Moves Unicode text between the program and the Windows clipboard. Once either function has
 * opened the clipboard it closes it before returning, since no other window can open it meanwhile,
 * and it reaches the text through a global memory block that stays locked only while it is copied.
 */
#include "win/clipboard.h"

namespace win {

std::optional<std::wstring> ClipboardText(HWND owner) {
    if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboard(owner)) {
        return std::nullopt;
    }
    std::optional<std::wstring> text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* units = static_cast<const wchar_t*>(GlobalLock(data))) {
            // The data may lack its terminating NUL: read no further than the block.
            const std::size_t most = GlobalSize(data) / sizeof(wchar_t);
            std::size_t length = 0;
            while (length < most && units[length] != L'\0') {
                ++length;
            }
            text.emplace(units, length);
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

bool PutOnClipboard(HWND owner, std::wstring_view text) {
    if (!OpenClipboard(owner)) {
        return false;
    }
    EmptyClipboard();
    // Room for the terminating NUL as well: "abc" takes (3 + 1) * 2 = 8 bytes.
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
        if (auto* data = static_cast<wchar_t*>(GlobalLock(memory))) {
            CopyMemory(data, text.data(), text.size() * sizeof(wchar_t));
            data[text.size()] = L'\0';
            GlobalUnlock(memory);
            // Once this succeeds the system owns the block, so it is freed here only on failure.
            if (SetClipboardData(CF_UNICODETEXT, memory) == nullptr) {
                GlobalFree(memory);
            }
        } else {
            GlobalFree(memory);
        }
    }
    CloseClipboard();
    return true;
}

}  // namespace win
