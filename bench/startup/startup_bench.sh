#!/usr/bin/env bash
# Start-up of the calculator, exactly, side by side with two yardsticks: a Qt
# window with one label (the least a Qt program with text can do) and the
# calculator's main window built in plain Qt code (the least a Qt program
# with this interface can do); also an empty Qt window, and galculator and
# SpeedCrunch when they are installed (for information). Runs startup_probe in an X server of its own (Xvfb, no window
# manager), all programs under one private D-Bus session.
# Usage: startup_bench.sh BUILD-FOLDER [ROUNDS] [NAME=COMMAND ...]
set -euo pipefail
build=$(readlink -f "${1:?usage: startup_bench.sh BUILD-FOLDER [ROUNDS] [NAME=COMMAND ...]}")
rounds=${2:-21}
shift $(($# >= 2 ? 2 : 1))
if [[ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]]; then
    exec dbus-run-session -- bash "$0" "$build" "$rounds" "$@"
fi
source "$(dirname "$0")/session.sh"

programs=("tl494=$build/app/tl494" "label=$build/bench/one_label_window"
          "widgets=$build/bench/main_window_in_code" "empty=$build/bench/minimal_window")
for other in galculator speedcrunch; do
    if command -v "$other" >/dev/null; then
        programs+=("$other=$(command -v "$other")")
    fi
done
"$build/bench/startup_probe" "$rounds" label,widgets "${programs[@]}" "$@"
