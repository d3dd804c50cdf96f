// The one place where what the windows' handlers throw is shown.
//
// A C++ exception must not cross a window procedure (the system's frames
// between it and the event loop cannot be unwound), so every window procedure
// of the program runs its work through Guarded: what a handler throws stops
// at the procedure's edge and is shown by ShowErrorBox, and the event loop
// carries on. Handlers themselves catch nothing.
#pragma once

#include <windows.h>

#include <exception>
#include <string>
#include <vector>

#include "desktop/error_report.h"

namespace win {

// Shows one error: a message box (MB_OK | MB_ICONERROR) owned by the
// application's window and captioned with its title, with the text of the
// error box's rules (design/text/error_text.h), the program's other windows
// disabled meanwhile; Ctrl+C in it copies the whole message, where the box
// may show a long quote shortened. Afterwards the window that was active
// and the control that had the keyboard focus get them back.
void ShowErrorBox(const desktop::ErrorReport& report);

// Shows what a handler threw in the error box; never throws.
void ShowHandlerError(const std::exception_ptr& error) noexcept;

// Runs `handler` and returns what it returns; when it throws, shows that and
// returns `otherwise`.
template <typename Handler>
LRESULT Guarded(Handler&& handler, LRESULT otherwise = 0) noexcept {
    try {
        return handler();
    } catch (...) {
        ShowHandlerError(std::current_exception());
        return otherwise;
    }
}

// Disables the thread's visible, enabled top-level windows but `except` and
// the application's own, and gives back those it disabled, for EnableAgain.
std::vector<HWND> DisableThreadWindows(HWND except);
void EnableAgain(const std::vector<HWND>& windows);

}  // namespace win
