/*
 * Shows an error in a message box that blocks the program's other windows, and puts activation and
 * focus back afterwards. ShowHandlerError turns a caught exception into a report for ShowErrorBox,
 * which disables the thread's windows, hooks the box's own message loop for Ctrl+C and undoes both
 * when the box closes. The disabling and enabling are a pair other modal windows can use too: the
 * list returned by the first must be handed to the second.
 */
#include "win/error_box.h"

#include "design/text/error_text.h"
#include "win/application.h"
#include "win/clipboard.h"
#include "win/text.h"

namespace win {
namespace {

// While the box is shown, Ctrl+C copies the whole message rather than the
// box's text, which may leave the middle of a long quote out.
class CopyWholeOnCtrlC {
public:
    // Keeps a reference to the text, not a copy, so the string must outlive this object.
    explicit CopyWholeOnCtrlC(const std::wstring& whole) : whole_(whole) {
        active_ = this;
        hook_ = SetWindowsHookExW(WH_MSGFILTER, Filter, nullptr, GetCurrentThreadId());
    }
    ~CopyWholeOnCtrlC() {
        if (hook_ != nullptr) {
            UnhookWindowsHookEx(hook_);
        }
        active_ = previous_;
    }
    CopyWholeOnCtrlC(const CopyWholeOnCtrlC&) = delete;
    CopyWholeOnCtrlC& operator=(const CopyWholeOnCtrlC&) = delete;

private:
    // A message filter hook sees what the box's modal loop has fetched before it is dispatched. A
    // result other than 0 means the message is dealt with, so the box's own copying does not
    // follow; if the clipboard cannot be opened, the key goes on to the box.
    static LRESULT CALLBACK Filter(int code, WPARAM wParam, LPARAM lParam) {
        const auto* message = reinterpret_cast<const MSG*>(lParam);
        if (code == MSGF_DIALOGBOX && active_ != nullptr && message->message == WM_KEYDOWN &&
            message->wParam == 'C' && (GetKeyState(VK_CONTROL) & 0x8000) != 0 &&
            active_->Copy(message->hwnd)) {
            return 1;
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    bool Copy(HWND owner) const { return PutOnClipboard(owner, whole_); }

    static inline CopyWholeOnCtrlC* active_ = nullptr;
    // Set before the constructor's body replaces active_, so nested boxes restore the outer one's
    // text.
    CopyWholeOnCtrlC* previous_ = active_;
    const std::wstring& whole_;
    HHOOK hook_ = nullptr;
};

BOOL CALLBACK CollectEnabled(HWND window, LPARAM collected) {
    auto* windows = reinterpret_cast<std::vector<HWND>*>(collected);
    // The application's window stays enabled: its taskbar button restores
    // the program while a window or a box is open.
    if (window != windows->front() && window != Application::Instance().handle() &&
        IsWindowVisible(window) && IsWindowEnabled(window)) {
        windows->push_back(window);
    }
    return TRUE;
}

}  // namespace

// The first element only carries `except` to the callback and is removed before anything is
// disabled.
std::vector<HWND> DisableThreadWindows(HWND except) {
    std::vector<HWND> windows{except};
    EnumThreadWindows(GetCurrentThreadId(), CollectEnabled, reinterpret_cast<LPARAM>(&windows));
    windows.erase(windows.begin());
    for (HWND window : windows) {
        EnableWindow(window, FALSE);
    }
    return windows;
}

void EnableAgain(const std::vector<HWND>& windows) {
    for (HWND window : windows) {
        // A window may have been destroyed while the box was open.
        if (IsWindow(window)) {
            EnableWindow(window, TRUE);
        }
    }
}

void ShowErrorBox(const desktop::ErrorReport& report) {
    const design::ErrorDisplay display =
        design::DisplayError(report.message, report.quotedAt, report.quotedLength);
    const std::wstring shown = Wide(display.shown);
    const std::wstring whole = Wide(display.whole);
    Application& application = Application::Instance();
    const HWND active = GetActiveWindow();
    const HWND focus = GetFocus();
    const std::vector<HWND> disabled = DisableThreadWindows(application.handle());
    {
        const CopyWholeOnCtrlC copy(whole);
        MessageBoxW(application.handle(), shown.c_str(), application.title().c_str(),
                    MB_OK | MB_ICONERROR);
    }
    // Comes before the activation and focus below, as a disabled window cannot take the keyboard
    // focus.
    EnableAgain(disabled);
    if (active != nullptr && IsWindow(active)) {
        SetActiveWindow(active);
    }
    if (focus != nullptr && IsWindow(focus)) {
        SetFocus(focus);
    }
}

void ShowHandlerError(const std::exception_ptr& error) noexcept {
    try {
        ShowErrorBox(desktop::ReportOf(error));
    } catch (...) {
        // Nothing more can be shown; the program carries on.
    }
}

}  // namespace win
