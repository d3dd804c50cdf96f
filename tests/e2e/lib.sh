# Sourced by the end-to-end tests: an X server of their own, optionally a
# window manager, the program started and its own windows found, and its
# controls found through its accessibility interface so that clicks land on
# them whatever the font. The tools come from the environment (CMake finds
# them); every wait polls, none sleeps a fixed time.
#
# A test never ends without a word: `fail` and every wait that runs out say
# what was awaited, and any other command that stops the test under `set -e`
# is named with where it was called; each time the logs of the program, the
# window manager and the X server follow.
#
# Run each test under its own D-Bus session (dbus-run-session), which the
# accessibility bus needs.

: "${XVFB:=Xvfb}" "${XDOTOOL:=xdotool}" "${XCLIP:=xclip}" "${XWININFO:=xwininfo}"
: "${XPROP:=xprop}" "${XDPYINFO:=xdpyinfo}" "${OPENBOX:=openbox}" "${ATSPI_PYTHON:=/usr/bin/python3}"
: "${DBUS_UPDATE_ACTIVATION_ENVIRONMENT:=dbus-update-activation-environment}"
here=$(dirname "${BASH_SOURCE[0]}")

work=$(mktemp -d)
pids=()
window_manager=""
# How long a wait lasts before it gives up. Long enough for a loaded machine;
# a wait that succeeds ends at once.
wait_seconds=20

show_logs() {
    local log
    for log in app openbox xvfb; do
        [[ -s "$work/$log.log" ]] || continue
        echo "---- $log.log (the last 40 lines)" >&2
        tail -n 40 "$work/$log.log" >&2
    done
}
fail() {
    echo "FAIL: $*" >&2
    show_logs
    touch "$work/failed"  # said once, even from a subshell
    exit 1
}
ok() { echo "ok: $*"; }

# The command that stopped the test under `set -e`, and the calls it was in.
set -o errtrace
stopped_at=""
note_stop() {  # STATUS COMMAND
    local i
    stopped_at="'$2' (status $1)"
    for ((i = 1; i < ${#FUNCNAME[@]}; i++)); do
        stopped_at+=" in ${FUNCNAME[i]} at ${BASH_SOURCE[i]##*/}:${BASH_LINENO[i - 1]}"
    done
}
trap 'note_stop $? "$BASH_COMMAND"' ERR
finish() {
    local status=$? pid
    if ((status != 0)) && [[ ! -e "$work/failed" ]]; then
        echo "FAIL: stopped by ${stopped_at:-status $status}" >&2
        show_logs
    fi
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap finish EXIT

# Polls `command...` every 50 ms until it succeeds, for up to wait_seconds;
# when it runs out, says what it waited for and returns 1.
wait_until() {
    local deadline=$((SECONDS + wait_seconds))
    while ((SECONDS < deadline)); do
        "$@" && return 0
        sleep 0.05
    done
    "$@" && return 0
    echo "waited $wait_seconds s in vain for: $*" >&2
    return 1
}

# An X server of our own (Xvfb), and with --window-manager openbox on it.
# openbox counts as ready when it runs its start-up command, just before its
# event loop: a window mapped while it still adopts the existing ones can be
# left unmapped for good.
start_x() {  # [--window-manager]
    source "$here/../support/xvfb.sh"
    start_xvfb "$work/xvfb.log" || fail "Xvfb did not start"
    pids+=("$XVFB_PID")
    export XDG_RUNTIME_DIR=$work/runtime
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    # The services the session bus starts, the accessibility bus among them,
    # see this display and runtime folder too. Without them the accessibility
    # bus puts its socket in ~/.cache/at-spi/bus, one path for every test on
    # the machine: a test running beside another would find the other's bus.
    "$DBUS_UPDATE_ACTIVATION_ENVIRONMENT" DISPLAY XDG_RUNTIME_DIR ||
        fail "the session bus did not take DISPLAY and XDG_RUNTIME_DIR (run under dbus-run-session)"
    if [[ "${1:-}" == --window-manager ]]; then
        "$OPENBOX" --sm-disable --startup "touch $work/openbox-ready" >"$work/openbox.log" 2>&1 &
        window_manager=$!
        pids+=("$window_manager")
        wait_until openbox_ready_or_gone || fail "openbox did not run its start-up command"
        [[ -e "$work/openbox-ready" ]] || fail "openbox ended before it was ready"
    fi
}
openbox_ready_or_gone() { [[ -e "$work/openbox-ready" ]] || ! kill -0 "$window_manager" 2>/dev/null; }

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
# The frame's borders, "left right top bottom" (_NET_FRAME_EXTENTS), once the
# window manager has set them; 0 0 0 0 without a window manager.
# The numbers in window $1's property $2, separated by spaces; fails when the
# window has no such property.
property_now() {
    "$XPROP" -id "$1" "$2" 2>/dev/null |
        awk -F' = ' 'NF == 2 {gsub(",", "", $2); print $2; found = 1} END {exit !found}'
}
frame_extents_now() { property_now "$1" _NET_FRAME_EXTENTS; }
frame_extents() {
    [[ -n "$window_manager" ]] || { echo 0 0 0 0; return; }
    wait_until frame_extents_now "$1" || fail "window $1 has no frame extents"
}
# The frame's outer top-left corner: the client's less the frame's left and
# top borders.
frame_position() {
    local x y w h left right top bottom
    read -r x y w h < <(client_geometry "$1")
    read -r left right top bottom < <(frame_extents "$1")
    echo "$((x - left)) $((y - top))"
}
# The frame's outer geometry: "x y width height".
frame_geometry() {
    local x y w h left right top bottom
    read -r x y w h < <(client_geometry "$1")
    read -r left right top bottom < <(frame_extents "$1")
    echo "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))"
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
# sets app (its pid) and main (its window). Its output goes to app.log.
shown_or_gone() { window_named_now "$app" TL494 >/dev/null || ! kill -0 "$app" 2>/dev/null; }
start_app() {
    local exe=$1 locale=$2 status=0
    shift 2
    env LC_ALL="$locale" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@" "$exe" >"$work/app.log" 2>&1 &
    app=$!
    pids+=("$app")
    wait_until shown_or_gone || fail "$exe showed no window TL494"
    main=$(window_named_now "$app" TL494) && return 0
    wait "$app" || status=$?
    fail "$exe ended with status $status before its window TL494 appeared"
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
