#!/usr/bin/env bash
# Text as people really paste it, in a real X server through the real
# clipboard: a value copied with its line end, a paste longer than 32,767
# characters, and a megabyte of text whose error box must still fit the
# screen with OK in reach. Also: a click anywhere across a unit button.
# Usage: dbus-run-session -- paste_test.sh PATH-TO-tl494
set -euo pipefail
exe=$(readlink -f "${1:?usage: paste_test.sh PATH-TO-tl494}")
source "$(dirname "$0")/lib.sh"
start_x --window-manager
start_app "$exe" C.UTF-8

# The unit buttons are 113 pixels wide (at 96 per inch); the caption ends
# well before that. A click near the right edge checks the button.
read -r x y w h < <(control extents "radio button" "Нанофарады") || fail "no Нанофарады on the screen"
"$XDOTOOL" mousemove --sync "$((x + 110))" "$((y + h / 2))" click 1
wait_until eval '[[ "$(control checked "radio button" "Нанофарады")" == 1 ]]' ||
    fail "a click 110 pixels into Нанофарады did not check it"
ok "a click 110 pixels into a unit button checks it"

printf '4.7\n' | set_clipboard
paste_into "R ="
replace_text "C =" "10"
expect_text "R =" "4.7"
click "push button" "Рассчитать"
expect_text "F =" "23404.2553191489"
ok "4.7 pasted with its line end calculates as 4.7"

printf '4.7\r\n10\r\n' | set_clipboard
paste_into "R ="
expect_text "R =" "4.7"
ok "two spreadsheet cells pasted keep the first"

# 32,764 zeros and 5e-3: 0.005 kOhm with 1 uF gives 220000 Hz; cut at
# 32,767 characters it would read 0.5 kOhm and give 2200.
click "radio button" "Микрофарады"
{ head -c 32764 /dev/zero | tr '\0' 0; printf '5e-3'; } | set_clipboard
paste_into "R ="
replace_text "C =" "1"
click "push button" "Рассчитать"
expect_text "F =" "220000"
ok "a paste of 32,768 characters is calculated whole"

# A megabyte of text in R =: the error box quotes it shortened, stays inside
# the screen area with OK visible, and OK closes it.
huge_error_fits() {  # WHAT
    local box frame area button
    paste_into "R ="
    click "push button" "Рассчитать"
    box=$(window_named "$app" tl494) || fail "no error box for $1"
    frame=$(frame_geometry "$box")
    area=$(work_area)
    inside "$frame" "$area" || fail "the error box for $1 ($frame) leaves the screen area ($area)"
    button=$(control extents "push button" "OK") || fail "no OK on the screen in the box for $1"
    inside "$button" "$frame" || fail "OK ($button) is not inside the box for $1 ($frame)"
    click "push button" "OK"
    gone "$box" || fail "OK did not close the box for $1"
    kill -0 "$app" || fail "the program ended"
    ok "the error box for $1 fits the screen ($frame in $area) and OK closes it"
}

head -c $((1 << 20)) /dev/zero | tr '\0' 7 | set_clipboard
huge_error_fits "a megabyte of digits"

# Mixed text, right-to-left override included; its first line is the
# megabyte, the rest is left behind by the paste.
{
    for _ in $(seq 40000); do printf '12,5 Ом value\tx \u202eabc '; done
    printf '\nsecond line\n'
} | set_clipboard
huge_error_fits "a megabyte of mixed text"
