#!/usr/bin/env bash
# Started with no display, or with one that cannot be reached, the program
# prints one line naming what is missing and exits with code 1 (not Qt's
# abort with its advice to reinstall).
# Usage: start_test.sh PATH-TO-tl494
set -euo pipefail
exe=$(readlink -f "${1:?usage: start_test.sh PATH-TO-tl494}")
fail() { echo "FAIL: $*" >&2; exit 1; }

expect_one_line() {  # WHAT EXPECTED-PATTERN ENVIRONMENT...
    local what=$1 pattern=$2 output status=0
    shift 2
    output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$exe" 2>&1) || status=$?
    [[ $status -eq 1 ]] || fail "$what: exit code $status, not 1"
    [[ $(printf '%s\n' "$output" | wc -l) -eq 1 ]] || fail "$what: more than one line: $output"
    [[ "$output" =~ $pattern ]] || fail "$what: '$output' does not match '$pattern'"
    echo "ok: $what: $output"
}

expect_one_line "no display" '^tl494: no display .*DISPLAY.*WAYLAND_DISPLAY'
# A display number no server is listening on.
n=$(shuf -i 5000-5999 -n 1)
while [[ -e /tmp/.X11-unix/X$n ]]; do n=$((n + 1)); done
expect_one_line "an unreachable X display" "^tl494: cannot open the X display \":$n\" \\(DISPLAY\\)" \
    DISPLAY=":$n"
expect_one_line "an unknown platform" '^tl494: the display platform "nowhere" \(QT_QPA_PLATFORM\)' \
    QT_QPA_PLATFORM=nowhere
