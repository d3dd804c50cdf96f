#pragma once

#include <windows.h>

namespace win {

// What a link label answers WM_GETOBJECT with: for its client area, the
// system's accessible object for the window with the role of a link, its
// text as its name, and a default action that clicks it; 0 for any other
// object (the caller then leaves the message to DefWindowProc).
LRESULT LinkAccessibleObject(HWND link, WPARAM wParam, LPARAM lParam);

}  // namespace win
