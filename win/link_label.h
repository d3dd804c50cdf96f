#pragma once

#include <windows.h>

namespace win {

// The window class of a label that is a link (the Help window's mail
// address): drawn as a label in its font and the colour its parent gives it
// (WM_CTLCOLORSTATIC), with the hand cursor; a left-button click on it, or
// Enter or Space while it has the keyboard focus, sends its parent
// WM_COMMAND with BN_CLICKED. Tab reaches it, and it shows the focus with a
// focus rectangle. Assistive technology sees a link named by its text whose
// default action opens it.
inline constexpr wchar_t kLinkLabelClass[] = L"TL494Link";
void RegisterLinkLabelClass(HINSTANCE instance);

}  // namespace win
