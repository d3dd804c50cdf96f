#!/usr/bin/env bash
# Builds and runs the benchmarks: the number conversions against the standard
# library's equivalents, then the start-up of the calculator against a Qt
# window with one label and the main window built in plain Qt code (beside an
# empty Qt window, and galculator and SpeedCrunch when installed), under Xvfb.
# Each prints its ratios at the end.
set -euo pipefail
cd "$(dirname "$0")/.."

# --web: the browser edition's benchmark instead (bench/web/web_bench.mjs):
# page weight of each language's page, time to ready against a
# plain-JavaScript yardstick page, and one calculation in the page; then
# Lighthouse's scores of each page, mobile and desktop
# (bench/web/lighthouse.mjs). ROUNDS may follow (default 31), then
# Lighthouse's runs of each (default 3).
if [[ "${1:-}" == "--web" ]]; then
    bash tools/setup.sh web
    cmake --preset web >/dev/null
    cmake --build --preset web -j 4 --target tl494_site
    node bench/web/web_bench.mjs "${2:-31}"
    echo
    exec node bench/web/lighthouse.mjs "${3:-3}"
fi

# --windows: the Windows calculator's start-up under Wine instead
# (bench/startup/windows/startup_bench.sh) against an empty Win32 window and
# its own window made by the least code; ROUNDS may follow (default 41).
if [[ "${1:-}" == "--windows" ]]; then
    bash tools/setup.sh build test cross
    cmake --preset windows >/dev/null
    cmake --build --preset windows -j "$(nproc)" --target tl494 main_window_in_code minimal_window startup_probe
    exec bash bench/startup/windows/startup_bench.sh build/windows "${2:-41}"
fi

bash tools/setup.sh build run bench

cmake --preset bench >/dev/null
cmake --build --preset bench -j "$(nproc)"
# Repetitions run interleaved in random order, so that each pair of ratios
# was measured at about the same time; the spread of the ratios is printed.
./build/bench/bench/calc_bench --benchmark_min_time=0.3 --benchmark_repetitions=9 \
    --benchmark_enable_random_interleaving=true
echo
bash bench/startup/startup_bench.sh build/bench 51
