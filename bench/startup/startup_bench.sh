#!/usr/bin/env bash
# Start-up of the calculator against a minimal Qt 6 Widgets window, side by
# side in one run under Xvfb: the time from starting the program to its main
# window being mapped, and its peak resident memory. Prints the medians of
# RUNS runs of each (alternating) and the ratios.
# Usage: startup_bench.sh TL494 MINIMAL-WINDOW [RUNS]
set -euo pipefail
calculator=$(readlink -f "$1")
minimal=$(readlink -f "$2")
runs=${3:-15}
work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT

source "$(dirname "$0")/../../tests/support/xvfb.sh"
start_xvfb "$work/xvfb.log" || { echo "Xvfb did not start" >&2; exit 1; }
xvfb=$XVFB_PID
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

# One run: milliseconds to a mapped window titled $2, and peak RSS in KiB.
# A start whose X connection failed (seen now and then under Xvfb while the
# server is polled) is tried again.
measure() {
    local program=$1 title=$2 start end pid attempt
    for attempt in 1 2 3; do
        start=$(date +%s%N)
        /usr/bin/time -f '%M' -o "$work/rss" "$program" >"$work/program.log" 2>&1 &
        pid=$!
        end=
        while kill -0 "$pid" 2>/dev/null; do
            if xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1; then
                end=$(date +%s%N)
                break
            fi
            if (( $(date +%s%N) - start > 10000000000 )); then
                break
            fi
            sleep 0.005  # each look is a new X client; leave the server room
        done
        if [[ -n $end ]]; then
            sleep 0.3  # let it settle before reading its memory
            pkill -TERM -P "$pid" 2>/dev/null || true
            wait "$pid" 2>/dev/null || true
            echo "$(( (end - start) / 1000000 )) $(tail -n 1 "$work/rss")"
            return 0
        fi
        pkill -TERM -P "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    echo "$program showed no window titled $title:" >&2
    cat "$work/program.log" >&2
    exit 1
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

measure "$minimal" MinimalWindow >/dev/null  # warm the caches once
for _ in $(seq "$runs"); do
    measure "$calculator" TL494 >>"$work/calculator"
    measure "$minimal" MinimalWindow >>"$work/minimal"
done

ct=$(cut -d' ' -f1 "$work/calculator" | median); cm=$(cut -d' ' -f2 "$work/calculator" | median)
mt=$(cut -d' ' -f1 "$work/minimal" | median); mm=$(cut -d' ' -f2 "$work/minimal" | median)
printf '%-16s %12s %14s\n' "" "start (ms)" "peak RSS (KiB)"
printf '%-16s %12s %14s\n' "tl494" "$ct" "$cm" "minimal window" "$mt" "$mm"
awk -v ct="$ct" -v mt="$mt" -v cm="$cm" -v mm="$mm" -v runs="$runs" 'BEGIN {
    printf "medians of %d runs each; ratios tl494 / minimal: time %.2f (target <= 1.15), memory %.2f (target <= 1.10)\n",
           runs, ct / mt, cm / mm }'
