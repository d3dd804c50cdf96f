#!/usr/bin/env bash
# The windows on a scaled screen in a real X server, with or without a window
# manager: the calculator, About and Help keep the layout's position (scaled)
# along each axis on which they fit the screen's free area there, and are moved
# just enough to lie inside it along the others; an error box lies inside it.
# Usage: dbus-run-session -- screen_test.sh PATH-TO-tl494 SETTING=VALUE WIDTHxHEIGHT [--window-manager]
#   SETTING is QT_SCALE_FACTOR (1.5, 2) or QT_FONT_DPI (144 is a scale of 1.5).
set -euo pipefail
exe=$(readlink -f "${1:?usage: screen_test.sh PATH-TO-tl494 SETTING=VALUE WIDTHxHEIGHT [--window-manager]}")
setting=${2:?the scale setting, such as QT_SCALE_FACTOR=2}
export XVFB_SCREEN="${3:?the screen size, such as 1920x1080}x24"
source "$(dirname "$0")/lib.sh"
start_x ${4:+"$4"}
source "$(dirname "$0")/scaled.sh"
scale=$(scale_of "$setting")

# Whether the frame $1 lies inside the free area $2 where the layout puts its
# corner at $3 (pixels at 96 per inch): along each axis at the scaled layout
# position when the window fits there, else with its far edge at the area's
# (within the rounding of a pixel at this scale). Says why not on standard
# error.
placed_as_expected() {
    local frame=$1 area=$2 layout=$3
    awk -v f="$frame" -v a="$area" -v l="$layout" -v s="$scale" 'BEGIN {
        split(f, fr, " "); split(a, ar, " "); split(l, la, " ")
        slack = s + 1  # a pixel at this scale, and the rounding of a device pixel
        for (axis = 1; axis <= 2; axis++) {
            at = fr[axis]; length_ = fr[axis + 2]; start = ar[axis]; end = ar[axis] + ar[axis + 2]
            wanted = la[axis] * s
            name = axis == 1 ? "x" : "y"
            if (at < start || at + length_ > end) {
                printf "it leaves the area along %s (%d to %d, the area %d to %d)\n", name, at, at + length_, start, end > "/dev/stderr"; exit 1
            }
            if (wanted + length_ <= end) {
                if (at < wanted - 1 || at > wanted + 1) {
                    printf "it fits at the layout'\''s %s = %g, but is at %d\n", name, wanted, at > "/dev/stderr"; exit 1
                }
            } else if (end - (at + length_) > slack) {
                printf "along %s it was moved %d pixels too far from the edge\n", name, end - (at + length_) > "/dev/stderr"; exit 1
            }
        }
    }'
}

placed_now() { placed_as_expected "$(frame_geometry "$1")" "$(work_area)" "$2" 2>/dev/null; }
expect_placed() {  # WINDOW "x y" (the layout's corner) WHAT
    wait_until placed_now "$1" "$2" ||
        fail "$3 at $(frame_geometry "$1") in the free area $(work_area), its layout's corner $2 at scale $scale: $(placed_as_expected "$(frame_geometry "$1")" "$(work_area)" "$2" 2>&1)"
    ok "$3 lies at $(frame_geometry "$1") in the free area $(work_area) (its layout's corner $2, scale $scale)"
}
box_inside() { inside "$(frame_geometry "$1")" "$(work_area)"; }

start_app "$exe" C.UTF-8 "$setting"
expect_placed "$main" "193 221" "the calculator"

for entry in "О программе:Form3:367 377" "Справка:Справка:210 246"; do
    IFS=: read -r caption title position <<<"$entry"
    open_menu_entry "$caption"
    dialog=$(window_named "$app" "$title") || fail "$title did not open"
    expect_placed "$dialog" "$position" "$title"
    "$XDOTOOL" key Escape
    gone "$dialog" || fail "Escape did not close $title"
done

click "radio button" "Микрофарады"
replace_text "R =" "x"
click "push button" "Рассчитать"
box=$(window_named "$app" tl494) || fail "no error box"
wait_until box_inside "$box" ||
    fail "the error box ($(frame_geometry "$box")) leaves the free area ($(work_area))"
ok "the error box lies at $(frame_geometry "$box") in the free area $(work_area)"
"$XDOTOOL" key Return
gone "$box" || fail "the error box did not close"
