#!/usr/bin/env bash
# Runs the libFuzzer target for a fixed time, starting from its corpus.
# New inputs go to a scratch folder, so the repository's corpus is not
# touched; a crash leaves its input in the current folder.
# Usage: run_fuzzer.sh FUZZER CORPUS SECONDS
set -euo pipefail
fuzzer=$1 corpus=$2 seconds=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
exec "$fuzzer" -max_total_time="$seconds" -max_len=4096 -rss_limit_mb=2048 -print_final_stats=1 \
    "$scratch" "$corpus"
