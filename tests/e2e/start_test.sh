#!/usr/bin/env bash
# Started with no display, or with one that cannot be reached, the program
# prints one line naming what is missing and exits with code 1 (not Qt's
# abort with its advice to reinstall). When the display platform cannot be
# started for another reason, it says so and shows what Qt said, which names
# the real problem, and exits with code 1.
# Usage: start_test.sh PATH-TO-tl494
set -euo pipefail
exe=$(readlink -f "${1:?usage: start_test.sh PATH-TO-tl494}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Runs the program (or $program) without any display but the environment
# given; sets output and status.
program=$exe
run() {  # ENVIRONMENT...
    status=0
    output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE "$@" "$program" 2>&1) || status=$?
}

expect_one_line() {  # WHAT EXPECTED-PATTERN ENVIRONMENT...
    local what=$1 pattern=$2
    shift 2
    run "$@"
    [[ $status -eq 1 ]] || fail "$what: exit code $status, not 1"
    [[ $(printf '%s\n' "$output" | wc -l) -eq 1 ]] || fail "$what: more than one line: $output"
    [[ "$output" =~ $pattern ]] || fail "$what: '$output' does not match '$pattern'"
    echo "ok: $what: $output"
}

# The first line, then Qt's messages: the one naming the problem among them,
# and its fatal message last; nothing said of an X server.
expect_what_qt_said() {  # WHAT FIRST-LINE-PATTERN QT-MESSAGE-PATTERN ENVIRONMENT...
    local what=$1 first=$2 said=$3
    shift 3
    run "$@"
    [[ $status -eq 1 ]] || fail "$what: exit code $status, not 1"
    [[ "$(head -n 1 <<<"$output")" =~ $first ]] || fail "$what: the first line of '$output' does not match '$first'"
    grep -qE "^  $said" <<<"$output" || fail "$what: Qt's message '$said' is not in '$output'"
    [[ "$(tail -n 1 <<<"$output")" =~ ^"  Available platform plugins"|"no Qt platform plugin could be initialized" ]] ||
        fail "$what: Qt's fatal message does not end '$output'"
    if grep -q "X server" <<<"$output"; then
        fail "$what: the display is blamed: $output"
    fi
    echo "ok: $what:"
    printf '%s\n' "$output"
}

expect_one_line "no display" '^tl494: no display .*DISPLAY.*WAYLAND_DISPLAY'
# A display number no server is listening on.
n=$(shuf -i 5000-5999 -n 1)
while [[ -e /tmp/.X11-unix/X$n ]]; do n=$((n + 1)); done
expect_one_line "an unreachable X display" "^tl494: cannot open the X display \":$n\" \\(DISPLAY\\)" \
    DISPLAY=":$n"
expect_one_line "only a Wayland display, which cannot be reached" \
    '^tl494: cannot open the Wayland display "wayland-tl494-none" \(WAYLAND_DISPLAY\)' \
    WAYLAND_DISPLAY=wayland-tl494-none XDG_RUNTIME_DIR="$work"
expect_what_qt_said "an unknown platform" \
    '^tl494: the display platform "nowhere" \(QT_QPA_PLATFORM\) could not be started' \
    'qt.qpa.plugin: Could not find the Qt platform plugin "nowhere"' QT_QPA_PLATFORM=nowhere

# A Qt without its X platform plugin: a copy of the program whose qt.conf
# puts Qt's plugins in an empty folder. That the display cannot be reached
# either is not what stops it.
mkdir -p "$work/bin" "$work/no-plugins"
cp "$exe" "$work/bin/tl494"
printf '[Paths]\nPlugins = %s\n' "$work/no-plugins" >"$work/bin/qt.conf"
program=$work/bin/tl494
expect_what_qt_said "no X platform plugin" '^tl494: the display platform could not be started' \
    'qt.qpa.plugin: Could not find the Qt platform plugin "xcb"' DISPLAY=":$n"
