#!/usr/bin/env bash
# Installs the Debian packages the calculator needs, only those missing; for
# the browser edition (web) also the npm packages its tests use, as
# package-lock.json pins them. A service that a package brings (nginx's, on
# port 80) is neither started by its install nor left enabled: setup starts
# its own servers where it needs them.
# Usage: tools/setup.sh GROUP...   where GROUP is build, run, test, cross, arm64, bench,
# web, load (what tools/repeat.sh loads the machine with) or docs (what
# tools/screenshots.sh needs besides the test tools).
# A package named PACKAGE:ARCH is another architecture's (Debian's multiarch):
# that architecture is added to dpkg first, once. Nothing is ever removed: if
# apt would remove a package to install these, setup stops and says which.
set -euo pipefail

declare -A groups=(
    [build]="g++ cmake ninja-build pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev libcli11-dev nlohmann-json3-dev dpkg-dev"
    [run]="fonts-liberation fonts-dejavu-core"
    [test]="libgtest-dev googletest libmpfr-dev python3 clang-format-14 git librsvg2-bin xvfb xauth xdotool xclip x11-utils x11-apps openbox dbus at-spi2-core python3-pyatspi desktop-file-utils appstream lintian dpkg-dev binutils-mingw-w64-x86-64"
    [cross]="g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix wine64 wine32:i386 fonts-wine nsis clang-14 libclang-rt-14-dev"
    [arm64]="g++-aarch64-linux-gnu qemu-user qt6-base-dev:arm64"
    [bench]="libbenchmark-dev libxcb1-dev libxcb-damage0-dev xvfb xauth x11-utils dbus"
    [web]="cmake ninja-build python3 nodejs emscripten esbuild brotli chromium firefox-esr fonts-dejavu-core googletest nginx libnginx-mod-http-brotli-static"
    [load]="stress-ng"
    [docs]="imagemagick"
)
# The system services that these packages install, by package.
declare -A services=(
    [nginx]="nginx"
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

# Whether PACKAGE (the build machine's architecture, or all) or PACKAGE:ARCH
# is installed; a package may be installed for several architectures.
native=$(dpkg --print-architecture)
installed() {
    local name=${1%%:*} architecture=$native
    [[ "$1" != *:* ]] || architecture=${1#*:}
    dpkg-query -W -f='${Architecture} ${Status}\n' "$name" 2>/dev/null |
        grep -qE "^($architecture|all) install ok installed$"
}
missing=()
for package in "${wanted[@]}"; do
    installed "$package" || missing+=("$package")
done
if [[ ${#missing[@]} -gt 0 ]]; then
    sudo=""
    [[ $(id -u) -eq 0 ]] || sudo="sudo"
    export DEBIAN_FRONTEND=noninteractive
    # An installation cut off half-way (a killed apt, a lost session) leaves dpkg
    # refusing every further one until it is finished.
    if [[ -n "$(dpkg --audit 2>/dev/null)" ]]; then
        echo "setup: finishing an interrupted installation first"
        $sudo dpkg --configure -a >/dev/null
    fi
    for package in "${missing[@]}"; do
        [[ "$package" == *:* ]] || continue
        architecture=${package#*:}
        if ! dpkg --print-foreign-architectures | grep -qx "$architecture"; then
            echo "setup: adding the architecture $architecture"
            $sudo dpkg --add-architecture "$architecture"
        fi
    done
    echo "setup: installing ${missing[*]}"
    # Another apt on the machine holds the lock for a while; wait for it.
    apt=($sudo apt-get -o DPkg::Lock::Timeout=900)
    "${apt[@]}" update -qq
    removed=$("${apt[@]}" install -s --no-install-recommends "${missing[@]}" | awk '/^Remv/ {print $2}')
    if [[ -n "$removed" ]]; then
        echo "setup: installing them would remove" $removed "; nothing is installed" >&2
        exit 1
    fi
    # Debian starts a service as its package installs unless policy-rc.d says
    # no (exit 101): where there is none, one says it while these install.
    # The services installed now are then disabled.
    new_services=()
    for package in "${missing[@]}"; do
        [[ -z "${services[$package]:-}" ]] || new_services+=("${services[$package]}")
    done
    policy=/usr/sbin/policy-rc.d
    own_policy=false
    if [[ ${#new_services[@]} -gt 0 && ! -e "$policy" ]]; then
        own_policy=true
        trap 'if $own_policy; then $sudo rm -f "$policy"; fi' EXIT
        trap 'exit 130' INT
        trap 'exit 143' TERM
        printf '#!/bin/sh\n# tools/setup.sh: no service starts while it installs packages.\nexit 101\n' |
            $sudo tee "$policy" >/dev/null
        $sudo chmod 755 "$policy"
    fi
    "${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
    if $own_policy; then
        $sudo rm -f "$policy"
        own_policy=false
    fi
    for service in "${new_services[@]}"; do
        echo "setup: disabling the system service $service, just installed"
        $sudo update-rc.d "$service" disable >/dev/null
        if [[ -d /run/systemd/system ]]; then
            $sudo systemctl disable --quiet "$service"
        fi
    done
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
