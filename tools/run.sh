#!/usr/bin/env bash
# Installs what is missing, builds the calculator and starts it.
# Usage: tools/run.sh [--web]
set -euo pipefail
cd "$(dirname "$0")/.."

# --web: the browser edition instead, served on http://127.0.0.1:8494/ until Ctrl+C.
if [[ "${1:-}" == "--web" ]]; then
    bash tools/setup.sh web
    cmake --preset web >/dev/null
    cmake --build --preset web -j "$(nproc)" --target tl494_site
    exec python3 web/serve.py --host 127.0.0.1 --port 8494 build/web/web/site
fi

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
