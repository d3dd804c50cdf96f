#pragma once

#include <windows.h>

namespace win {

// Makes `edit` (an EDIT control) a one-line box as the calculator's are: no
// length limit cuts a long paste short (the control's default stops at
// 32,767 characters), and text pasted with line breaks keeps only its first
// line, by the engine's one set of line breaks (desktop/paste.h).
//
// A text longer than desktop::kLongestShown is kept whole but the box shows
// its desktop::Excerpt, read-only, as one unit: WM_GETTEXT gives the whole
// text, copying copies it, and typing, pasting, Delete and Backspace replace
// all of it. (Wine's EDIT control lays out its whole line on every change:
// a pasted megabyte would take it minutes.)
void MakeSingleLineEdit(HWND edit);

}  // namespace win
