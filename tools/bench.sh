#!/usr/bin/env bash
# Builds and runs the benchmarks; each prints its ratios against the
# standard library equivalents at the end.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/setup.sh build bench

cmake --preset bench >/dev/null
cmake --build --preset bench -j "$(nproc)"
./build/bench/bench/calc_bench --benchmark_min_time=0.5 "$@"
