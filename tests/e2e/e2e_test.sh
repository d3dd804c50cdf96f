#!/usr/bin/env bash
# Drives the real calculator in a real X server (Xvfb, no window manager) with
# real input (xdotool): a calculation with the Russian separator, an error box
# and its caption, the focus given back after it, the About window from the
# menu, and "Выход" ending the process with code 0.
# Usage: dbus-run-session -- e2e_test.sh PATH-TO-tl494
set -euo pipefail
exe=$(readlink -f "${1:?usage: e2e_test.sh PATH-TO-tl494}")
source "$(dirname "$0")/lib.sh"
start_x

# 1. A copy named CALC.V2.EXE with Russian regional settings.
cp "$exe" "$work/CALC.V2.EXE"
start_app "$work/CALC.V2.EXE" ru_RU.UTF-8
replace_text "R =" "4,7"
replace_text "C =" "10"
click "radio button" "Нанофарады"
click "push button" "Рассчитать"
expect_text "F =" "23404,2553191489"
ok "4,7 kOhm and 10 nF give 23404,2553191489 Hz"

replace_text "R =" "4.7"
click "push button" "Рассчитать"
box=$(window_named "$app" Calc) || fail "no error box captioned Calc"
"$XDOTOOL" key Return
gone "$box" || fail "the error box did not close"
kill -0 "$app" || fail "the program ended after the error"
expect_text "F =" "23404,2553191489"
ok "4.7 is rejected in a box captioned Calc; the result is kept"

# The focus went back to "Рассчитать", which had it, in the main window:
# Space presses it again, and the same error comes back.
"$XDOTOOL" key space
box=$(window_named "$app" Calc) || fail "Space did not press Рассчитать after the box"
"$XDOTOOL" key Return
gone "$box" || fail "the second error box did not close"
ok "after the box the focus is back on Рассчитать, with no window manager"

click text "R ="
open_menu_entry "О программе"
about=$(window_named "$app" Form3) || fail "the About window did not open"
"$XDOTOOL" key Return
gone "$about" || fail "Enter did not close the About window"
"$XDOTOOL" type "5"
expect_text "R =" "4.75"
ok "the About window opens from the menu, closes with Enter, and gives the focus back to R ="

open_menu_entry "Выход"
status=0
timeout "$wait_seconds" tail --pid="$app" -f /dev/null ||
    fail "Выход did not end the program within $wait_seconds s"
wait "$app" || status=$?
[[ $status -eq 0 ]] || fail "exit code $status after Выход"
ok "Выход ends the program with exit code 0"

# 2. A copy with a Cyrillic name, C locale: the separator is ".", and the
# box is captioned with the name before its first dot.
cp "$exe" "$work/КАЛЬКУЛЯТОР.bin"
start_app "$work/КАЛЬКУЛЯТОР.bin" C.UTF-8
click "radio button" "Микрофарады"
replace_text "R =" "abc"
click "push button" "Рассчитать"
box=$(window_named "$app" "Калькулятор") || fail "no error box captioned Калькулятор"
"$XDOTOOL" key Return
gone "$box" || fail "the error box did not close"
replace_text "R =" "1"
replace_text "C =" "3"
click "push button" "Рассчитать"
expect_text "F =" "366.666666666667"
ok "a Cyrillic file name gives the caption Калькулятор; 1 and 3 uF give 366.666666666667 Hz"
