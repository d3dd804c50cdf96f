#!/usr/bin/env bash
# Installs the Debian packages the calculator needs, only those missing; for
# the browser edition (web) also the npm packages its tests use, as
# package-lock.json pins them.
# Usage: tools/setup.sh GROUP...   where GROUP is build, run, test, cross, bench, web or
# load (what tools/repeat.sh loads the machine with).
set -euo pipefail

declare -A groups=(
    [build]="g++ cmake ninja-build pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev libcli11-dev nlohmann-json3-dev dpkg-dev"
    [run]="fonts-liberation fonts-dejavu-core"
    [test]="libgtest-dev googletest libmpfr-dev python3 xvfb xauth xdotool xclip x11-utils openbox dbus at-spi2-core python3-pyatspi desktop-file-utils appstream lintian dpkg-dev binutils-mingw-w64-x86-64"
    [cross]="g++-aarch64-linux-gnu qemu-user g++-mingw-w64-x86-64-posix wine64 clang-14 libclang-rt-14-dev"
    [bench]="libbenchmark-dev libxcb1-dev libxcb-damage0-dev xvfb xauth x11-utils dbus"
    [web]="cmake ninja-build python3 nodejs emscripten chromium fonts-dejavu-core googletest"
    [load]="stress-ng"
)

wanted=()
for group in "$@"; do
    [[ -n "${groups[$group]:-}" ]] || { echo "setup: unknown group '$group'" >&2; exit 2; }
    read -r -a packages <<<"${groups[$group]}"
    wanted+=("${packages[@]}")
done

web=false
for group in "$@"; do
    [[ "$group" == web ]] && web=true
done
# Debian's npm, unless the installed Node brings its own.
if $web && ! command -v npm >/dev/null; then
    wanted+=(npm)
fi

missing=()
for package in "${wanted[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
if [[ ${#missing[@]} -gt 0 ]]; then
    sudo=""
    [[ $(id -u) -eq 0 ]] || sudo="sudo"
    echo "setup: installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    # An installation cut off half-way (a killed apt, a lost session) leaves
    # dpkg refusing every further one until it is finished.
    if [[ -n "$(dpkg --audit 2>/dev/null)" ]]; then
        echo "setup: finishing an interrupted installation first"
        $sudo dpkg --configure -a >/dev/null
    fi
    # Another apt on the machine holds the lock for a while; wait for it.
    apt=($sudo apt-get -o DPkg::Lock::Timeout=900)
    "${apt[@]}" update -qq
    "${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# The npm packages, again only when package-lock.json changed since the last
# install.
if $web; then
    cd "$(dirname "$0")/.."
    stamp=node_modules/.tl494-installed
    lock=$(sha256sum package-lock.json)
    if [[ ! -f "$stamp" || "$(cat "$stamp")" != "$lock" ]]; then
        echo "setup: installing the npm packages of package-lock.json"
        npm ci --no-audit --no-fund --loglevel=error
        echo "$lock" >"$stamp"
    fi
fi
