#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the whole program at
# -O2 with warnings as errors, then the calculation at -O3 and under
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/setup.sh build run test

jobs=$(nproc)
for preset in o3 asan ci; do
    echo "== $preset"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$jobs"
    ctest --preset "$preset" -j "$jobs"
done
