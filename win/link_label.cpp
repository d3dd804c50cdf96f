/*
 * Implements a window class that looks like a label and acts like a button. Each window owns a
 * LinkState, made at WM_NCCREATE, reached through the window's extra bytes and deleted at
 * WM_NCDESTROY. Mouse and keyboard input both end in Clicked, which notifies the parent, while
 * Paint asks the parent for its colours and draws the text and the focus rectangle. Accessibility
 * requests go to LinkAccessibleObject.
 */
#include "win/link_label.h"

#include "win/error_box.h"
#include "win/link_accessible.h"
#include "win/text.h"

namespace win {
namespace {

// What the control keeps: its font, and whether a press began on it.
struct LinkState {
    // Borrowed from whoever sent WM_SETFONT: it is never deleted here, so it must outlive its use
    // by the link. Null leaves the DC's own font in place.
    HFONT font = nullptr;
    bool pressed = false;
};

// Null before WM_NCCREATE and after WM_NCDESTROY, so only messages between the two may use the
// result.
LinkState* StateOf(HWND link) { return reinterpret_cast<LinkState*>(GetWindowLongPtrW(link, 0)); }

void Clicked(HWND link) {
    SendMessageW(GetParent(link), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(link), BN_CLICKED),
                 reinterpret_cast<LPARAM>(link));
}

void Paint(HWND link) {
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(link, &paint);
    RECT area;
    GetClientRect(link, &area);
    // The parent chooses the colours, as it does for its labels.
    auto brush = reinterpret_cast<HBRUSH>(SendMessageW(GetParent(link), WM_CTLCOLORSTATIC,
                                                       reinterpret_cast<WPARAM>(dc),
                                                       reinterpret_cast<LPARAM>(link)));
    FillRect(dc, &area, brush != nullptr ? brush : GetSysColorBrush(COLOR_BTNFACE));
    const HGDIOBJ previous =
        StateOf(link)->font != nullptr ? SelectObject(dc, StateOf(link)->font) : nullptr;
    SetBkMode(dc, TRANSPARENT);
    const std::wstring text = WindowText(link);
    RECT extent = area;
    // DT_CALCRECT measures without drawing and shrinks `extent` to the text, for the focus
    // rectangle below. In an area 100 wide, a text of 80 gets a rectangle of 80, and one of 120 is
    // cut to 100 so that the right edge stays visible.
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &extent,
              DT_SINGLELINE | DT_NOPREFIX | DT_CALCRECT);
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &area, DT_SINGLELINE | DT_NOPREFIX);
    if (GetFocus() == link) {
        extent.right = extent.right < area.right ? extent.right : area.right;
        DrawFocusRect(dc, &extent);
    }
    // The font must be out of the DC before EndPaint, since its owner may delete it later.
    if (previous != nullptr) {
        SelectObject(dc, previous);
    }
    EndPaint(link, &paint);
}

LRESULT HandleMessage(HWND link, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_NCCREATE:
            // Goes on to DefWindowProcW, whose result decides whether the window's creation
            // continues.
            SetWindowLongPtrW(link, 0, reinterpret_cast<LONG_PTR>(new LinkState));
            break;
        case WM_NCDESTROY:
            delete StateOf(link);
            SetWindowLongPtrW(link, 0, 0);
            break;
        case WM_SETFONT:
            StateOf(link)->font = reinterpret_cast<HFONT>(wParam);
            if (LOWORD(lParam) != 0) {
                InvalidateRect(link, nullptr, TRUE);
            }
            return 0;
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(StateOf(link)->font);
        case WM_SETTEXT: {
            // The default procedure stores the text, so the repaint is asked for after it and
            // WindowText then reads the new one.
            const LRESULT result = DefWindowProcW(link, message, wParam, lParam);
            InvalidateRect(link, nullptr, TRUE);
            return result;
        }
        case WM_PAINT:
            Paint(link);
            return 0;
        case WM_ERASEBKGND:
            return 1;  // painted whole in WM_PAINT
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            InvalidateRect(link, nullptr, TRUE);
            return 0;
        case WM_SETCURSOR:
            SetCursor(LoadCursorW(nullptr, IDC_HAND));
            return TRUE;
        case WM_LBUTTONDOWN:
            StateOf(link)->pressed = true;
            // With the capture, the button's release reaches the link even when the pointer has
            // left it.
            SetCapture(link);
            return 0;
        case WM_LBUTTONUP: {
            // Read before ReleaseCapture, which sends WM_CAPTURECHANGED and so clears the flag.
            const bool pressed = StateOf(link)->pressed;
            StateOf(link)->pressed = false;
            if (GetCapture() == link) {
                ReleaseCapture();
            }
            RECT area;
            GetClientRect(link, &area);
            // The coordinates are signed: with the capture held, a release 5 pixels left of the
            // link arrives as 0xFFFB, which must be read as -5 and not 65531.
            const POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
            if (pressed && PtInRect(&area, at)) {
                // Comes last, because the parent's handler runs inside this call; by then the
                // capture and the flag are already cleared.
                Clicked(link);
            }
            return 0;
        }
        case WM_CAPTURECHANGED:
            // Losing the capture to another window drops the press, so a later release does not
            // count as a click.
            StateOf(link)->pressed = false;
            return 0;
        case WM_GETDLGCODE: {
            // Enter comes to the link rather than to its window's navigation.
            const auto* key = reinterpret_cast<const MSG*>(lParam);
            if (key != nullptr && key->message == WM_KEYDOWN && key->wParam == VK_RETURN) {
                return DLGC_WANTMESSAGE;
            }
            return DLGC_WANTCHARS;
        }
        case WM_KEYDOWN:
            if (wParam == VK_RETURN || wParam == VK_SPACE) {
                // Bit 30 is set when the key was already down, so holding Enter clicks once and
                // the repeats are swallowed.
                if ((lParam & (1 << 30)) == 0) {  // not a key held down
                    Clicked(link);
                }
                return 0;
            }
            break;
        case WM_CHAR:
            return 0;
        case WM_GETOBJECT:
            if (const LRESULT object = LinkAccessibleObject(link, wParam, lParam)) {
                return object;
            }
            break;
        default:
            break;
    }
    return DefWindowProcW(link, message, wParam, lParam);
}

LRESULT CALLBACK WindowProc(HWND link, UINT message, WPARAM wParam, LPARAM lParam) {
    return Guarded([&] { return HandleMessage(link, message, wParam, lParam); });
}

}  // namespace

void RegisterLinkLabelClass(HINSTANCE instance) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = WindowProc;
    // Room for the one pointer that StateOf reads at offset 0.
    windowClass.cbWndExtra = sizeof(LinkState*);
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_HAND);
    windowClass.lpszClassName = kLinkLabelClass;
    RegisterClassExW(&windowClass);
}

}  // namespace win
