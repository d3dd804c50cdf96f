#!/usr/bin/env bash
# The cross-built program's window (arm64, run under the emulator) is the
# build machine's, pixel for pixel: both programs run side by side in one X
# server (Xvfb, no window manager, the same fonts), both are given the same
# calculation with the Russian separator, and their windows are captured with
# xwd until both captures stay as they are and are the same.
# Usage: dbus-run-session -- window_pixels_test.sh NATIVE-tl494 CROSS-tl494 OUTPUT-FOLDER
# EMULATOR runs the cross-built program; OUTPUT-FOLDER keeps the last captures
# (native.xwd, cross.xwd: `xwud -in FILE` shows one).
set -euo pipefail
native=$(readlink -f "${1:?usage: window_pixels_test.sh NATIVE-tl494 CROSS-tl494 OUTPUT-FOLDER}")
cross=$(readlink -f "${2:?}")
output=${3:?}
cross_emulator=${EMULATOR:?EMULATOR must name the program that runs the cross-built one}
: "${XWD:=xwd}"
source "$(dirname "$0")/lib.sh"
start_x
mkdir -p "$output"

# The keys typed go to the window holding the X input focus, and with no
# window manager a program takes it only once it has handled a click: the
# second program, slow under the emulator, would leave them to the first.
# So the window of the program driven gets the focus before anything else.
calculate() {
    "$XDOTOOL" windowfocus --sync "$main"
    click "radio button" "Нанофарады"
    replace_text "R =" "4,7"
    replace_text "C =" "10"
    click "push button" "Рассчитать"
    expect_text "F =" "23404,2553191489"
}

EMULATOR="" start_app "$native" ru_RU.UTF-8
calculate
native_window=$main
# Out of the way of the other window, which opens where its layout puts it.
"$XDOTOOL" windowmove --sync "$native_window" 600 221
EMULATOR=$cross_emulator start_app "$cross" ru_RU.UTF-8
calculate
cross_window=$main
ok "both windows show 23404,2553191489"

# The same state for both: the pointer over neither, the keyboard focus on
# the screen's root, so neither window is active or shows a hovered control.
"$XDOTOOL" mousemove --sync 0 0
"$XDOTOOL" windowfocus "$("$XWININFO" -root | awk '/Window id:/ {print $4}')"

# capture WINDOW NAME: $work/NAME.xwd, and $work/NAME.pixels with the
# window's size on its first line and then its pixels. An XWD file is a
# header of big-endian 32-bit fields (its size, ..., the image's width and
# height 5th and 6th, the bytes per line 13th, the number of colours 20th),
# the window's name, a colour map of 12 bytes per colour, and the pixels.
capture() {
    local file=$work/$2.xwd
    local -a field
    "$XWD" -silent -id "$1" -out "$file"
    field=($(od -An -v -tu4 --endian=big -N 100 "$file"))
    {
        echo "${field[4]} x ${field[5]}"
        tail -c +$((field[0] + field[19] * 12 + 1)) "$file"
    } >"$work/$2.pixels"
}
same() { cmp -s "$work/$1.pixels" "$work/$2.pixels"; }

deadline=$((SECONDS + wait_seconds))
capture "$native_window" native
capture "$cross_window" cross
while :; do
    cp "$work/native.pixels" "$work/native-before.pixels"
    cp "$work/cross.pixels" "$work/cross-before.pixels"
    sleep 0.2
    capture "$native_window" native
    capture "$cross_window" cross
    same native native-before && same cross cross-before && same native cross && break
    ((SECONDS < deadline)) && continue
    cp "$work/native.xwd" "$work/cross.xwd" "$output/"
    read -r size_native <"$work/native.pixels"
    read -r size_cross <"$work/cross.pixels"
    if [[ "$size_native" != "$size_cross" ]]; then
        fail "after $wait_seconds s the windows differ in size: $size_native natively, $size_cross cross-built"
    fi
    if ! same native native-before || ! same cross cross-before; then
        fail "after $wait_seconds s a window still changes from one capture to the next (captures in $output)"
    fi
    bytes=$(($(od -An -tu4 --endian=big -j 44 -N 4 "$work/native.xwd") / 8))  # per pixel
    differing=$({ cmp -l "$work/native.pixels" "$work/cross.pixels" || true; } |
                awk -v skip=$((${#size_native} + 1)) -v bytes="$bytes" \
                    '{print int(($1 - skip - 1) / bytes)}' | uniq | wc -l)
    fail "after $wait_seconds s, $differing pixels of the $size_native window still differ (captures in $output)"
done
cp "$work/native.xwd" "$work/cross.xwd" "$output/"
read -r size <"$work/cross.pixels"
ok "the cross-built window is the native one, pixel for pixel ($size)"
