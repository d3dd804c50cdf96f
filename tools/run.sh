#!/usr/bin/env bash
# Installs what is missing, builds the calculator and starts it.
# Usage: tools/run.sh
set -euo pipefail
cd "$(dirname "$0")/.."

# The windows need a display; without one, say so before installing or
# building anything.
if [[ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]]; then
    echo "run: no display to show the calculator on: neither DISPLAY (an X server) nor" \
         "WAYLAND_DISPLAY (a Wayland compositor) is set; nothing was installed or built" >&2
    exit 1
fi

bash tools/setup.sh build run
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
exec ./build/release/app/tl494
