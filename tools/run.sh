#!/usr/bin/env bash
# Installs what is missing, builds the calculator and starts it.
# Usage: tools/run.sh [--web [--host ADDRESS] [--port PORT]]
set -euo pipefail
cd "$(dirname "$0")/.."

# --web: the browser edition instead, served by nginx with the project's
# configuration (web/nginx.conf.in) on http://127.0.0.1:8494/ (or ADDRESS and
# PORT; an IPv6 address such as ::1 too) until Ctrl+C. Its configuration,
# logs, pid and temporary files are in build/web/nginx/.
if [[ "${1:-}" == "--web" ]]; then
    shift
    host=127.0.0.1 port=8494
    while [[ $# -gt 0 ]]; do
        case $1 in
            --host) host=$2; shift 2 ;;
            --port) port=$2; shift 2 ;;
            *) echo "run: unknown option $1 (--web takes --host ADDRESS and --port PORT)" >&2; exit 2 ;;
        esac
    done
    # They go into nginx's configuration: an address or a host name, and a
    # port number, nothing else.
    [[ "$host" =~ ^[A-Za-z0-9.:-]+$ ]] ||
        { echo "run: --host '$host' is no address (letters, digits, '.', ':' and '-' only)" >&2; exit 2; }
    [[ "$port" =~ ^[0-9]{1,5}$ ]] && ((10#$port >= 1 && 10#$port <= 65535)) ||
        { echo "run: --port '$port' is no port (1 to 65535)" >&2; exit 2; }
    listen=$host:$((10#$port))
    [[ "$host" != *:* ]] || listen="[$host]:$((10#$port))"
    bash tools/setup.sh web
    cmake --preset web >/dev/null
    cmake --build --preset web -j "$(nproc)" --target tl494_site
    prefix=$PWD/build/web/nginx
    mkdir -p "$prefix/logs"
    cmake -DOUTPUT="$prefix/nginx.conf" -DSITE=build/web/web/site -DLISTEN="$listen" \
          -DPOLICY_HEADER=build/web/web/nginx/content-security-policy.conf -P web/nginx.cmake
    nginx=$(PATH=$PATH:/usr/sbin command -v nginx)
    echo "run: nginx serves the page on http://$listen/ (Ctrl+C stops it; its log is in $prefix/logs)"
    exec "$nginx" -p "$prefix/" -c "$prefix/nginx.conf" -g 'daemon off;'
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
