#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the calculation at
# -O3, under AddressSanitizer and UndefinedBehaviorSanitizer, with clang and a
# fixed time of fuzzing; the Windows programs and their packages cross-built
# for 64-bit and 32-bit Windows and tested under Wine (the calculator driven
# in Xvfb, tl494-calc.exe, the installer); for WebAssembly (under Node) with the
# browser edition's tests in headless chromium; the whole program at -O2 with
# warnings as errors; then the whole program cross-built for 64-bit ARM, its
# tests and its package's programs run under qemu-user, its window compared
# with the one just built for this machine. A test of the source tree rather
# than of a build (the label "once") runs in ci alone. The portable 128-bit
# arithmetic is tested in every build (tests/calc/wide_test.cpp), so its
# preset is left for the compilers that need it.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc)
run_presets() {
    for preset in "$@"; do
        echo "== $preset"
        cmake --preset "$preset" >/dev/null
        cmake --build --preset "$preset" -j "$jobs"
        ctest --preset "$preset" -j "$jobs"
    done
}

bash tools/setup.sh build run test cross
# The packages of the browser edition and of the arm64 cross build (on a
# fresh machine some seven minutes of installing, mostly the arm64 Qt and
# what it pulls in) install while the first presets build and run.
installs=$(mktemp)
trap 'rm -f "$installs"' EXIT
bash tools/setup.sh arm64 web >"$installs" 2>&1 &
installer=$!
run_presets o3 asan fuzz windows windows32
status=0
wait "$installer" || status=$?
cat "$installs"
if ((status != 0)); then
    echo "test: installing the packages of the arm64 and web groups failed" >&2
    exit "$status"
fi
run_presets web ci arm64
