#!/usr/bin/env bash
# Drives the real calculator in a real X server (Xvfb) with real input
# (xdotool): a calculation with the Russian separator, an error box and its
# caption, the About window from the menu, and "Выход" ending the process
# with code 0. Usage: e2e_test.sh PATH-TO-tl494
set -euo pipefail

exe=$(readlink -f "${1:?usage: e2e_test.sh PATH-TO-tl494}")
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

source "$(dirname "$0")/../support/xvfb.sh"
start_xvfb "$work/xvfb.log" || fail "Xvfb did not start"
pids+=("$XVFB_PID")
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

# The visible window of process $1 named exactly $2, waiting up to 10 s.
window_named() {
    local pid=$1 name=$2 w
    for _ in $(seq 200); do
        for w in $(xdotool search --onlyvisible --pid "$pid" --name '.' 2>/dev/null); do
            [[ "$(xdotool getwindowname "$w")" == "$name" ]] && { echo "$w"; return 0; }
        done
        sleep 0.05
    done
    return 1
}
gone() {  # waits until window $1 is no longer viewable
    for _ in $(seq 200); do
        xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable' || return 0
        sleep 0.05
    done
    return 1
}

# Points inside the main window's controls, relative to its top-left corner.
# The menu bar's height depends on the font; every point lies inside its
# control for a menu bar from 9 to 27 pixels high.
menu=20
click_at() { xdotool mousemove --window "$main" "$1" "$2" click 1; sleep 0.2; }
radio_micro() { click_at 56 $((menu + 24)); }
radio_nano() { click_at 56 $((menu + 40)); }
edit1() { click_at 86 $((menu + 106)); }
edit2() { click_at 86 $((menu + 138)); }
calculate() { click_at 101 $((menu + 196)); }
edit3_text() {
    click_at 96 $((menu + 258))
    xdotool key ctrl+a ctrl+c
    sleep 0.2
    xclip -o -selection clipboard
}
replace_text() { xdotool key ctrl+a BackSpace; xdotool type --delay 15 "$1"; }
open_menu_entry() {  # $1: how many times Down to press in the open menu
    click_at 15 9
    for _ in $(seq "$1"); do xdotool key Down; done
    xdotool key Return
}

start() {  # $1: executable, then the environment's locale
    local copy=$1 locale=$2 attempt
    for attempt in 1 2 3; do
        LC_ALL=$locale "$copy" >"$work/app.log" 2>&1 &
        app=$!
        pids+=("$app")
        if main=$(window_named "$app" TL494); then
            xdotool windowfocus --sync "$main"
            return 0
        fi
        # Now and then a start cannot connect to Xvfb; try again, but only then.
        kill -0 "$app" 2>/dev/null && break
    done
    cat "$work/app.log" >&2
    fail "no main window"
}

# 1. A copy named CALC.V2.EXE with Russian regional settings.
cp "$exe" "$work/CALC.V2.EXE"
start "$work/CALC.V2.EXE" ru_RU.UTF-8
edit1; replace_text "4,7"
edit2; replace_text "10"
radio_nano
calculate
result=$(edit3_text)
[[ "$result" == "23404,2553191489" ]] || fail "result was '$result'"
echo "ok: 4,7 kOhm and 10 nF give $result Hz"

edit1; replace_text "4.7"
calculate
box=$(window_named "$app" Calc) || fail "no error box captioned Calc"
xdotool windowfocus --sync "$box" key Return
gone "$box" || fail "the error box did not close"
kill -0 "$app" || fail "the program ended after the error"
result=$(edit3_text)
[[ "$result" == "23404,2553191489" ]] || fail "the result changed to '$result' after the error"
echo "ok: 4.7 is rejected in a box captioned Calc; the result is kept"

xdotool windowfocus --sync "$main"
open_menu_entry 1
about=$(window_named "$app" Form3) || fail "the About window did not open"
xdotool windowfocus --sync "$about" key Return
gone "$about" || fail "Enter did not close the About window"
echo "ok: the About window opens from the menu and closes with Enter"

xdotool windowfocus --sync "$main"
open_menu_entry 3
status=0
timeout 10 tail --pid="$app" -f /dev/null || fail "Выход did not end the program"
wait "$app" || status=$?
[[ $status -eq 0 ]] || fail "exit code $status after Выход"
echo "ok: Выход ends the program with exit code 0"

# 2. A copy with a Cyrillic name, C locale: the separator is ".", and the
# box is captioned with the name before its first dot.
cp "$exe" "$work/КАЛЬКУЛЯТОР.bin"
start "$work/КАЛЬКУЛЯТОР.bin" C.UTF-8
radio_micro
edit1; replace_text "abc"
calculate
box=$(window_named "$app" "Калькулятор") || fail "no error box captioned Калькулятор"
xdotool windowfocus --sync "$box" key Return
gone "$box" || fail "the error box did not close"
edit1; replace_text "1"
edit2; replace_text "3"
calculate
result=$(edit3_text)
[[ "$result" == "366.666666666667" ]] || fail "result was '$result'"
echo "ok: a Cyrillic file name gives the caption Калькулятор; 1 and 3 uF give $result Hz"
kill "$app"

echo "1 passed, 0 failed"
