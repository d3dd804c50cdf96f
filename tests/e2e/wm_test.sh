#!/usr/bin/env bash
# The windows under a window manager (openbox) in a real X server: where they
# open, their frames, About and Help reopening where the user left them, and
# the main window active again, its focus where it was, after About, Help and
# an error box.
# Usage: dbus-run-session -- wm_test.sh PATH-TO-tl494
set -euo pipefail
exe=$(readlink -f "${1:?usage: wm_test.sh PATH-TO-tl494}")
source "$(dirname "$0")/lib.sh"
start_x --window-manager

expect_position() {  # WINDOW "x y" WHAT
    local at
    at=$(frame_position "$1")
    [[ "$at" == "$2" ]] || fail "$3 opens at $at, not at $2"
}
# An ordinary frame: the Motif hints ask for minimise and maximise (their
# functions 8 and 16, their buttons 0x20 and 0x40) as well as the rest.
expect_ordinary_frame() {  # WINDOW WHAT
    local flags=0 functions=0 decorations=0 hints
    if hints=$(property_now "$1" _MOTIF_WM_HINTS); then
        read -r flags functions decorations _ <<<"$hints"
    fi
    ((flags == 0 || ((functions & 0x18) == 0x18 && (decorations & 0x60) == 0x60))) ||
        fail "$2 has no minimise or maximise box (Motif hints $flags $functions $decorations)"
}

start_app "$exe" C.UTF-8
expect_position "$main" "193 221" "the main window"
expect_ordinary_frame "$main" "the main window"
ok "the main window opens with its outer corner at 193, 221"

for entry in "О программе:Form3:367 377" "Справка:Справка:210 246"; do
    IFS=: read -r caption title position <<<"$entry"
    click text "C ="
    "$XDOTOOL" type "12"
    open_menu_entry "$caption"
    dialog=$(window_named "$app" "$title") || fail "$title did not open"
    expect_position "$dialog" "$position" "$title"
    expect_ordinary_frame "$dialog" "$title"

    # The user moves and resizes it through the window manager, and closes it.
    "$XDOTOOL" windowmove --sync "$dialog" 420 90
    "$XDOTOOL" windowsize --sync "$dialog" 320 260
    wait_until eval '[[ "$(client_geometry "$dialog" | cut -d" " -f3-)" == "320 260" ]]' ||
        fail "$title was not resized"
    left=$(client_geometry "$dialog")
    "$XDOTOOL" key Escape
    gone "$dialog" || fail "Escape did not close $title"
    wait_until active_is "$main" || fail "the main window is not active after $title"
    "$XDOTOOL" type "3"
    expect_text "C =" "123"
    replace_text "C =" ""

    open_menu_entry "$caption"
    dialog=$(window_named "$app" "$title") || fail "$title did not open again"
    again=$(client_geometry "$dialog")
    [[ "$again" == "$left" ]] || fail "$title reopened at $again, not where it was left ($left)"
    "$XDOTOOL" key Escape
    gone "$dialog" || fail "Escape did not close $title again"
    ok "$title opens at $position with an ordinary frame, reopens where it was left, and gives the focus back"
done

click "radio button" "Микрофарады"
replace_text "R =" "x"
click text "C ="
"$XDOTOOL" key Tab Tab space  # from C = to Рассчитать, pressed
box=$(window_named "$app" tl494) || fail "no error box"
"$XDOTOOL" key Return
gone "$box" || fail "the error box did not close"
wait_until active_is "$main" || fail "the main window is not active after the error box"
"$XDOTOOL" key space
box=$(window_named "$app" tl494) || fail "the focus was not back on Рассчитать"
"$XDOTOOL" key Return
gone "$box" || fail "the second error box did not close"
ok "after an error box the main window is active, the focus on Рассчитать"
