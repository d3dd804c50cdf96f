#!/usr/bin/env bash
# Installs what is missing, builds the calculator and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/setup.sh build run

cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
echo "Built the calculation library (build/release). The window comes with the application."
