#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the calculation at
# -O3, under AddressSanitizer and UndefinedBehaviorSanitizer, with the portable
# 128-bit arithmetic, with clang and a fixed time of fuzzing, cross-built for
# 64-bit Windows (under Wine), and for WebAssembly (under Node) with the
# browser edition's tests in headless chromium; the whole program at -O2 with
# warnings as errors; then the whole program cross-built for 64-bit ARM, its
# tests and its package's programs run under qemu-user, its window compared
# with the one just built for this machine.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/setup.sh build run test cross arm64 web

jobs=$(nproc)
for preset in o3 asan portable fuzz windows web ci arm64; do
    echo "== $preset"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$jobs"
    ctest --preset "$preset" -j "$jobs"
done
