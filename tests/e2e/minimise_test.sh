#!/usr/bin/env bash
# Minimising while About or Help is open, under a window manager (openbox) in
# a real X server: minimising the dialog, or the calculator under it,
# minimises both, so that no window is left on the screen ignoring its input;
# activating the calculator (as its task bar button does) brings both back,
# the dialog on top of it and active; once the dialog closes, the calculator
# takes input again.
# Usage: dbus-run-session -- minimise_test.sh PATH-TO-tl494
set -euo pipefail
exe=$(readlink -f "${1:?usage: minimise_test.sh PATH-TO-tl494}")
source "$(dirname "$0")/lib.sh"
start_x --window-manager

state_of() { "$XPROP" -id "$1" WM_STATE 2>/dev/null | awk '/window state:/ {print $3}'; }
state_is() { [[ "$(state_of "$1")" == "$2" ]]; }
expect_state() {  # WINDOW STATE WHAT
    wait_until state_is "$1" "$2" || fail "$3 is $(state_of "$1"), not $2"
}
# Whether window $1 is stacked above window $2 (_NET_CLIENT_LIST_STACKING
# lists the managed windows from the bottom up).
above() {
    "$XPROP" -root _NET_CLIENT_LIST_STACKING | tr ',' ' ' |
        awk -v a="$(printf '0x%x' "$1")" -v b="$(printf '0x%x' "$2")" '{
            for (i = 1; i <= NF; i++) { if ($i == a) at = i; if ($i == b) bt = i }
        } END { exit !(at && bt && at > bt) }'
}

start_app "$exe" C.UTF-8
for entry in "О программе:Form3:the dialog" "Справка:Справка:the dialog" \
             "О программе:Form3:the calculator"; do
    IFS=: read -r caption title minimised <<<"$entry"
    click text "C ="
    "$XDOTOOL" type "12"
    open_menu_entry "$caption"
    dialog=$(window_named "$app" "$title") || fail "$title did not open"
    wait_until active_is "$dialog" || fail "$title is not active"

    target=$dialog
    [[ $minimised == "the calculator" ]] && target=$main
    "$XDOTOOL" windowminimize "$target"
    expect_state "$dialog" Iconic "$title, after minimising $minimised,"
    expect_state "$main" Iconic "the calculator, after minimising $minimised under $title,"

    "$XDOTOOL" windowactivate "$main"
    expect_state "$main" Normal "the calculator, activated,"
    expect_state "$dialog" Normal "$title, after activating the calculator,"
    wait_until viewable "$dialog" || fail "$title is not on the screen again"
    wait_until active_is "$dialog" || fail "$title is not the active window again"
    wait_until above "$dialog" "$main" || fail "$title is not on top of the calculator"

    "$XDOTOOL" key Escape
    gone "$dialog" || fail "Escape did not close $title"
    wait_until active_is "$main" || fail "the calculator is not active after $title"
    "$XDOTOOL" type "3"
    expect_text "C =" "123"
    replace_text "C =" ""
    ok "minimising $minimised while $title is open minimises both; activating the calculator brings $title back on top, active"
done
