/*
 * Subclasses an EDIT control so that it takes one line of text of any length. A LongText belongs
 * to each box: while `held` is set it has the real text and the control shows only an excerpt, so
 * reading, copying and deleting are answered from it. Take is the one place that switches between
 * the two states. Messages not dealt with here go on to the control's own procedure.
 */
#include "win/single_line_edit.h"

#include <commctrl.h>

#include <algorithm>
#include <string>

#include "design/text/unicode.h"
#include "desktop/paste.h"
#include "win/clipboard.h"
#include "win/error_box.h"
#include "win/text.h"

namespace win {
namespace {

// Together with SingleLineProc this identifies the subclass, so setting and removing it must use
// the same pair.
constexpr UINT_PTR kSubclassId = 1;

// A long text the box holds whole and shows as its excerpt.
struct LongText {
    // Empty unless `held` is set.
    std::wstring whole;
    bool held = false;
};

// The box's text becomes `text`: shown as it is, or kept and shown as its
// excerpt when it is long.
void Take(HWND edit, LongText& state, std::wstring text) {
    // A text of exactly kLongestShown characters is still shown as it is. `shown` must be made
    // before `text` is moved from below.
    const bool held = text.size() > desktop::kLongestShown;
    const std::wstring shown = held ? Wide(desktop::Excerpt(View(text))) : text;
    state.held = held;
    state.whole = held ? std::move(text) : std::wstring();
    // These go straight to the control's procedure. A WM_SETTEXT sent to the window would come
    // back to HandleMessage and call Take again, with the excerpt as the new text.
    DefSubclassProc(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(shown.c_str()));
    DefSubclassProc(edit, EM_SETREADONLY, held ? TRUE : FALSE, 0);
    // Otherwise Undo could bring back an edit made to the earlier text.
    DefSubclassProc(edit, EM_EMPTYUNDOBUFFER, 0, 0);
}

// The box's text with its selection replaced by `inserted`.
std::wstring Replaced(HWND edit, std::wstring_view inserted) {
    const std::wstring text = WindowText(edit);
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    // Keeps both offsets inside the text and in order, as substr throws when it starts past the
    // end. With "abcdef", a selection from 2 to 4 and "XY" inserted, the result is "abXYef".
    start = std::min<DWORD>(start, static_cast<DWORD>(text.size()));
    end = std::clamp<DWORD>(end, start, static_cast<DWORD>(text.size()));
    return text.substr(0, start) + std::wstring(inserted) + text.substr(end);
}

LRESULT HandleMessage(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, LongText& state) {
    switch (message) {
        case WM_SETTEXT:
            Take(edit, state, lParam != 0 ? reinterpret_cast<const wchar_t*>(lParam) : L"");
            return TRUE;
        case WM_GETTEXTLENGTH:
            if (state.held) {
                return static_cast<LRESULT>(state.whole.size());
            }
            break;
        case WM_GETTEXT:
            if (state.held) {
                if (wParam == 0 || lParam == 0) {
                    return 0;
                }
                // wParam counts the terminating null: a buffer of 10 gets at most 9 characters and
                // the null, and 9 is returned.
                const std::size_t count = std::min<std::size_t>(wParam - 1, state.whole.size());
                auto* buffer = reinterpret_cast<wchar_t*>(lParam);
                std::copy_n(state.whole.data(), count, buffer);
                buffer[count] = L'\0';
                return static_cast<LRESULT>(count);
            }
            break;
        case WM_PASTE: {
            const std::optional<std::wstring> pasted = ClipboardText(edit);
            if (!pasted) {
                return 0;
            }
            const std::wstring kept = Wide(desktop::FirstLine(View(*pasted)));
            if (state.held) {
                Take(edit, state, kept);
            } else if (WindowText(edit).size() + kept.size() > desktop::kLongestShown) {
                Take(edit, state, Replaced(edit, kept));
            } else {
                // TRUE makes the paste undoable, unlike the ways through Take, which empty the
                // undo buffer.
                DefSubclassProc(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(kept.c_str()));
            }
            return 0;
        }
        case WM_COPY:
        case WM_CUT:
            if (state.held) {
                PutOnClipboard(edit, state.whole);
                if (message == WM_CUT) {
                    Take(edit, state, L"");
                }
                return 0;
            }
            break;
        case WM_CLEAR:
            if (state.held) {
                Take(edit, state, L"");
                return 0;
            }
            break;
        case WM_KEYDOWN:
            if (state.held && wParam == VK_DELETE) {
                Take(edit, state, L"");
                return 0;
            }
            break;
        case WM_CHAR:
            // Ctrl+Enter and the like type a line break, which a one-line
            // box has no place for.
            if (wParam <= 0xFFFF && design::IsLineBreak(static_cast<char16_t>(wParam))) {
                return 0;
            }
            // Other control characters, such as Ctrl+C (3), leave the held text alone and go on to
            // the control.
            if (state.held && (wParam == VK_BACK || wParam >= L' ')) {
                Take(edit, state, L"");  // what is typed replaces the whole text
                // Take has emptied the box and made it writable again, so a typed character goes
                // on to the control and becomes the new text. Backspace has nothing left to delete
                // and ends here.
                if (wParam == VK_BACK) {
                    return 0;
                }
            }
            break;
        default:
            break;
    }
    return DefSubclassProc(edit, message, wParam, lParam);
}

LRESULT CALLBACK SingleLineProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                DWORD_PTR data) {
    auto* state = reinterpret_cast<LongText*>(data);
    if (message == WM_NCDESTROY) {
        // WM_NCDESTROY is the window's last message. The subclass goes before its state, so no
        // later call can arrive with the deleted pointer.
        RemoveWindowSubclass(edit, SingleLineProc, kSubclassId);
        delete state;
        return DefSubclassProc(edit, message, wParam, lParam);
    }
    return Guarded([&] { return HandleMessage(edit, message, wParam, lParam, *state); });
}

}  // namespace

void MakeSingleLineEdit(HWND edit) {
    SendMessageW(edit, EM_SETLIMITTEXT, 0, 0);  // 0: the most the control can hold
    // The subclass now owns the LongText and frees it at WM_NCDESTROY. Call this once per box: a
    // second call would replace the pointer and leave the first LongText without an owner.
    SetWindowSubclass(edit, SingleLineProc, kSubclassId, reinterpret_cast<DWORD_PTR>(new LongText));
}

}  // namespace win
