#!/usr/bin/env bash
# What every user meets, in a real X server: a screen reader hears each box's
# unit (the capacitance's following the choice); a result wider than its box
# shows whole in a tool tip; the mail link in Help is reached with Tab, is a
# link to assistive technology, and Enter and Space hand its address to the
# desktop's opener, leaving the window open; and on a dark colour scheme the
# circles of the unit buttons stand out at 3 : 1 or more, checked or not.
# Usage: dbus-run-session -- access_test.sh PATH-TO-tl494
set -euo pipefail
exe=$(readlink -f "${1:?usage: access_test.sh PATH-TO-tl494}")
here=$(dirname "$0")
source "$here/lib.sh"
start_x

# The desktop's opener (xdg-open, which Qt runs for a "mailto:" address)
# stands in here by one that writes down what it was asked to open.
mkdir "$work/bin"
printf '#!/bin/sh\nprintf "%%s\\n" "$*" >>"%s/opened"\n' "$work" >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
opened() { [[ -f "$work/opened" ]] && wc -l <"$work/opened" || echo 0; }

start_app "$exe" ru_RU.UTF-8 PATH="$work/bin:$PATH"

described_as() { [[ "$(control description text "$1")" == "$2" ]]; }
expect_description() {  # BOX DESCRIPTION
    wait_until described_as "$1" "$2" ||
        fail "the box $1 is described as '$(control description text "$1")', not '$2'"
}
expect_description "R =" "кОм"
expect_description "C =" "мкФ"
expect_description "F =" "Гц"
for entry in "Нанофарады:нФ" "Пикофарады:пФ" "Микрофарады:мкФ"; do
    IFS=: read -r unit spoken <<<"$entry"
    click "radio button" "$unit"
    expect_description "C =" "$spoken"
done
ok "a screen reader hears R = кОм, C = мкФ, нФ or пФ as chosen, F = Гц"

click "radio button" "Нанофарады"
replace_text "R =" "4,7"
replace_text "C =" "10"
click "push button" "Рассчитать"
expect_text "F =" "23404,2553191489"
read -r x y < <(control centre text "F =")
# The tip shows once the pointer rests on the box and hides after some
# seconds, which a loaded machine can spend looking for it: each try moves the
# pointer by a pixel within the box, which shows it anew.
nudge=0
tip_over_result() {
    nudge=$((1 - nudge))
    "$XDOTOOL" mousemove --sync "$x" "$((y + nudge))"
    control extents "tool tip" "23404,2553191489" >/dev/null 2>&1
}
wait_until tip_over_result || fail "no tool tip with 23404,2553191489 over the result"
"$XDOTOOL" mousemove --sync 0 0
ok "the result 23404,2553191489, wider than its box, shows whole in a tool tip"

open_menu_entry "Справка"
help=$(window_named "$app" "Справка") || fail "Help did not open"
address=$(control name link "*") || fail "Help has no control with the role of a link"
focused_is() { [[ "$(control focused "$1" "$2")" == 1 ]]; }
wait_until focused_is "push button" "Закрыть" || fail "Закрыть does not have the focus in Help"
"$XDOTOOL" key Tab
wait_until focused_is link "$address" || fail "Tab from Закрыть does not reach the mail link"
"$XDOTOOL" key Return
wait_until eval '[[ $(opened) -eq 1 ]]' || fail "Enter on the link opened $(opened) addresses, not 1"
"$XDOTOOL" key space
wait_until eval '[[ $(opened) -eq 2 ]]' || fail "Space on the link opened $(opened) addresses in all, not 2"
while read -r asked; do
    [[ "$asked" == "mailto:$address" ]] || fail "the link asked the opener for '$asked'"
done <"$work/opened"
viewable "$help" || fail "Help closed when its link was opened"
"$XDOTOOL" key Tab Return
gone "$help" || fail "Tab and Enter from the link did not press Закрыть"
ok "the mail link $address is a link reached by Tab; Enter and Space open mailto:$address"

kill "$app"
wait "$app" 2>/dev/null || true

cp -r "$here/../support/dark-scheme" "$work/dark"
start_app "$exe" ru_RU.UTF-8 XDG_CONFIG_HOME="$work/dark" XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5
expect_circles() {  # WHEN
    local unit extents
    for unit in Микрофарады Нанофарады Пикофарады; do
        extents=$(control extents "radio button" "$unit")
        # shellcheck disable=SC2086  # x y width height
        wait_until "$ATSPI_PYTHON" "$here/indicator_contrast.py" $extents >/dev/null ||
            fail "the circle of $unit $1: $("$ATSPI_PYTHON" "$here/indicator_contrast.py" $extents 2>&1)"
        ok "the circle of $unit $1: $("$ATSPI_PYTHON" "$here/indicator_contrast.py" $extents)"
    done
}
expect_circles "before a choice"
click "radio button" "Пикофарады"
wait_until eval '[[ "$(control checked "radio button" "Пикофарады")" == 1 ]]' ||
    fail "Пикофарады was not checked"
expect_circles "with Пикофарады checked"
