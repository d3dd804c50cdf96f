# Sourced by the end-to-end tests: an X server of their own, optionally a
# window manager, the program started and its own windows found, and its
# controls found through its accessibility interface so that clicks land on
# them whatever the font. The tools come from the environment (CMake finds
# them); every wait polls, none sleeps a fixed time.
#
# Run each test under its own D-Bus session (dbus-run-session), which the
# accessibility bus needs.

: "${XVFB:=Xvfb}" "${XDOTOOL:=xdotool}" "${XCLIP:=xclip}" "${XWININFO:=xwininfo}"
: "${XPROP:=xprop}" "${XDPYINFO:=xdpyinfo}" "${OPENBOX:=openbox}" "${ATSPI_PYTHON:=/usr/bin/python3}"
# EMULATOR: the program that runs a cross-built program (qemu-aarch64), if any.
: "${EMULATOR:=}"
here=$(dirname "${BASH_SOURCE[0]}")

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
ok() { echo "ok: $*"; }

# Polls `command...` every 50 ms until it succeeds, for up to 10 s.
wait_until() {
    local deadline=$((SECONDS + 10))
    while ((SECONDS < deadline)); do
        "$@" && return 0
        sleep 0.05
    done
    "$@"
}

start_x() {  # [--window-manager]
    source "$here/../support/xvfb.sh"
    start_xvfb "$work/xvfb.log" || fail "Xvfb did not start"
    pids+=("$XVFB_PID")
    export XDG_RUNTIME_DIR=$work/runtime
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    if [[ "${1:-}" == --window-manager ]]; then
        "$OPENBOX" --sm-disable >"$work/openbox.log" 2>&1 &
        pids+=("$!")
        wait_until "$XPROP" -root _NET_SUPPORTING_WM_CHECK >/dev/null 2>&1 ||
            fail "openbox did not start"
        wait_until sh -c "'$XPROP' -root _NET_SUPPORTING_WM_CHECK | grep -q window" ||
            fail "openbox did not take over"
    fi
}

# The visible window of process $1 whose name is exactly $2 (own windows only).
window_named_now() {
    local w
    for w in $("$XDOTOOL" search --all --onlyvisible --pid "$1" --name '.' 2>/dev/null); do
        [[ "$("$XDOTOOL" getwindowname "$w" 2>/dev/null)" == "$2" ]] && { echo "$w"; return 0; }
    done
    return 1
}
window_named() { wait_until window_named_now "$1" "$2"; }
viewable() { "$XWININFO" -id "$1" 2>/dev/null | grep -q 'IsViewable'; }
not_viewable() { ! viewable "$1"; }
gone() { wait_until not_viewable "$1"; }

# The client area's top-left corner and size on the screen: "x y width height".
client_geometry() {
    "$XWININFO" -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
                                /^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF} END {print x, y, w, h}'
}
# The frame's outer top-left corner: the client's less the frame's left and
# top borders (_NET_FRAME_EXTENTS: left, right, top, bottom).
frame_position() {
    local x y w h left right top bottom
    read -r x y w h < <(client_geometry "$1")
    read -r left right top bottom < <("$XPROP" -id "$1" _NET_FRAME_EXTENTS | tr -d ',' |
                                      awk '{print $3, $4, $5, $6}')
    echo "$((x - left)) $((y - top))"
}
active_is() { [[ "$("$XDOTOOL" getactivewindow 2>/dev/null)" == "$1" ]]; }
# The screen area windows may use: "x y width height" (_NET_WORKAREA, or the
# whole screen without a window manager).
work_area() {
    local area
    area=$("$XPROP" -root _NET_WORKAREA 2>/dev/null | tr -d ',' | awk '/=/ {print $3, $4, $5, $6}')
    [[ -n "$area" ]] && { echo "$area"; return; }
    "$XDPYINFO" | awk '/dimensions:/ {split($2, d, "x"); print 0, 0, d[1], d[2]}'
}
inside() {  # "x y w h" "x y w h": whether the first lies inside the second
    local x y w h ax ay aw ah
    read -r x y w h <<<"$1"
    read -r ax ay aw ah <<<"$2"
    ((x >= ax && y >= ay && x + w <= ax + aw && y + h <= ay + ah))
}

# Starts $1 with the locale $2 (more environment may follow as NAME=VALUE);
# sets app (its pid) and main (its window).
shown_or_gone() { window_named_now "$app" TL494 >/dev/null || ! kill -0 "$app" 2>/dev/null; }
start_app() {
    local exe=$1 locale=$2 attempt
    shift 2
    for attempt in 1 2 3; do
        env LC_ALL="$locale" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@" $EMULATOR "$exe" >"$work/app.log" 2>&1 &
        app=$!
        pids+=("$app")
        wait_until shown_or_gone
        main=$(window_named_now "$app" TL494) && return 0
        kill -0 "$app" 2>/dev/null && break  # running, but no window
        # Now and then, with the machine busy, a client's connection to Xvfb
        # is refused; the program then says so and exits. Try again, but
        # only then.
        grep -q "cannot open the X display" "$work/app.log" || break
    done
    cat "$work/app.log" >&2
    fail "no main window"
}

control() { "$ATSPI_PYTHON" "$here/controls.py" "$app" "$@"; }
click() {  # ROLE NAME
    local x y
    read -r x y < <(control centre "$1" "$2") || fail "no $1 named $2 on the screen"
    "$XDOTOOL" mousemove --sync "$x" "$y" click 1
}
text_of() { control text text "$1"; }  # the text of the box named $1 ("R =")
replace_text() {  # NAME TEXT: the box's text, typed
    click text "$1"
    "$XDOTOOL" key ctrl+a BackSpace
    "$XDOTOOL" type --delay 10 "$2"
}
paste_into() {  # NAME: pastes the clipboard into the box, over its text
    click text "$1"
    "$XDOTOOL" key ctrl+a ctrl+v
}
set_clipboard() {  # from standard input
    "$XCLIP" -selection clipboard -i >/dev/null 2>&1
}
# Waits for the box named $1 to show $2.
text_is() { [[ "$(text_of "$1")" == "$2" ]]; }
expect_text() {
    local shown
    wait_until text_is "$1" "$2" && return 0
    shown=$(text_of "$1")
    fail "$1 shows '${shown:0:80}', not '$2'"
}
open_menu_entry() {  # the entry's caption
    click "menu item" "Меню"
    click "menu item" "$1"
}
