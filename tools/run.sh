#!/usr/bin/env bash
# Installs what is missing, builds the calculator and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/setup.sh build run

cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
if [[ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
    echo "No display: set DISPLAY (an X server) or WAYLAND_DISPLAY to see the calculator." >&2
    exit 1
fi
exec ./build/release/app/tl494
