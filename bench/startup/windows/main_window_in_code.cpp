// The second yardstick of the Windows start-up: the calculator's window made
// by the least code that makes it, from the same layout table: its menu and
// its controls at their places with their fonts, with the same manifest
// (the common controls 6, per-monitor DPI) and static C++ runtime; no
// application window, no subclassed boxes, no labels sized to their text, no
// scaling, no calculation. It ends on WM_CLOSE.
#include <windows.h>

#include <commctrl.h>

#include <string>

#include "desktop/layout.h"

namespace {

// Builds one top-level window from the table desktop::kForm1 and handles its messages until it is
// destroyed. The menu is made first and handed to the frame, then each control from CreationOrder
// becomes a system button, edit or static child of that frame. Wide converts the table's UTF-8
// texts to UTF-16 on the way. The class must be registered before the frame is created, and the
// frame must exist before its children.
std::wstring Wide(std::string_view utf8) {
    std::wstring text(utf8.size(), L'\0');
    // UTF-16 never needs more units than UTF-8 has bytes, so the buffer is large enough and is
    // then cut to the count written: 8 bytes of Cyrillic become 4 units.
    text.resize(static_cast<std::size_t>(
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), text.data(),
                            static_cast<int>(text.size()))));
    return text;
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // WM_CLOSE is left to DefWindowProcW, which destroys the window; the quit message posted here
    // then ends the loop in wWinMain.
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // A class background may be a system colour index plus one in place of a real brush.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"InCode";
    RegisterClassExW(&windowClass);

    const desktop::Window& layout = desktop::kForm1;
    const HMENU bar = CreateMenu();
    const HMENU entries = CreatePopupMenu();
    for (const desktop::MenuEntry& entry : layout.menu->entries) {
        // The entries can share one identifier because WindowProc acts on no command.
        AppendMenuW(entries, entry.caption == desktop::kSeparatorCaption ? MF_SEPARATOR : MF_STRING,
                    1000, Wide(entry.caption).c_str());
    }
    // With MF_POPUP the identifier argument carries the submenu's handle. The bar then owns the
    // submenu, and the window owns the bar.
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(entries),
                Wide(layout.menu->caption).c_str());
    const HWND window =
        CreateWindowExW(0, L"InCode", Wide(layout.caption).c_str(), WS_OVERLAPPEDWINDOW,
                        layout.screenPosition.x, layout.screenPosition.y, layout.outerSize.width,
                        layout.outerSize.height, nullptr, bar, instance, nullptr);
    const HFONT font = CreateFontW(desktop::kWindowFontHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE,
                                   FALSE, DEFAULT_CHARSET, 0, 0, 0, 0, L"MS Sans Serif");
    const HFONT large = CreateFontW(-19, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                    0, 0, 0, 0, L"MS Sans Serif");
    int id = 100;
    for (const desktop::Control* control : desktop::CreationOrder(layout)) {
        const wchar_t* className = WC_BUTTONW;
        DWORD style = 0;
        DWORD exStyle = 0;
        switch (control->kind) {
            case desktop::Kind::GroupBox:
                style = BS_GROUPBOX;
                break;
            case desktop::Kind::Button:
                style = BS_PUSHBUTTON | WS_TABSTOP;
                break;
            case desktop::Kind::RadioButton:
                // Not the automatic style, so a click does not move the mark by itself.
                style = BS_RADIOBUTTON;
                break;
            case desktop::Kind::Edit:
                className = WC_EDITW;
                style = ES_AUTOHSCROLL | WS_TABSTOP;
                exStyle = WS_EX_CLIENTEDGE;
                break;
            default:
                className = WC_STATICW;
                style = SS_LEFTNOWORDWRAP | SS_NOPREFIX;
                break;
        }
        int left = control->rect.left;
        int top = control->rect.top;
        // A grouped control's place is relative to its group, but its parent window is the frame,
        // so the group's origin is added: (48, 24) in a group at (8, 72) becomes (56, 96).
        if (const desktop::Control* group = desktop::Find(layout, control->parent)) {
            left += group->rect.left;
            top += group->rect.top;
        }
        const HWND made = CreateWindowExW(
            exStyle, className, Wide(control->text).c_str(), WS_CHILD | WS_VISIBLE | style, left,
            top, control->rect.width, control->rect.height, window,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id++)), instance, nullptr);
        // FALSE asks for no redraw, as the frame is not shown yet.
        SendMessageW(made, WM_SETFONT,
                     reinterpret_cast<WPARAM>(control->font.height == -19 ? large : font), FALSE);
    }
    ShowWindow(window, show);
    MSG message;
    // Stops both on WM_QUIT, which gives 0, and on an error, which gives -1.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Moves the focus between WS_TABSTOP controls on Tab. A message it has processed must not
        // be dispatched a second time.
        if (!IsDialogMessageW(window, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return 0;
}
