#!/usr/bin/env bash
# Installs what is missing, builds the calculator and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

# --web: the browser edition instead, served on http://127.0.0.1:8494/ until Ctrl+C.
if [[ "${1:-}" == "--web" ]]; then
    bash tools/setup.sh web
    cmake --preset web >/dev/null
    cmake --build --preset web -j "$(nproc)" --target tl494_site
    exec python3 web/serve.py --host 127.0.0.1 --port 8494 build/web/web/site
fi

bash tools/setup.sh build run

cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
if [[ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
    echo "No display: set DISPLAY (an X server) or WAYLAND_DISPLAY to see the calculator." >&2
    exit 1
fi
exec ./build/release/app/tl494
