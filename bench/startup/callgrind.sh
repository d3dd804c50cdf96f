#!/usr/bin/env bash
# Start-up work counted in instructions, which callgrind counts the same
# whatever else the machine is doing. Each program runs under
# valgrind --tool=callgrind in an X server of its own (Xvfb, no window
# manager), all under one private D-Bus session, in the environment of
# startup_bench.sh, until its first paint is on the screen: callgrind writes
# the counts so far when the program's first QBackingStore::flush returns,
# and the program is then ended. The programs run in turn, RUNS times each
# (default 3). Printed: each program's instructions to that point, the lowest
# and highest of its runs (they differ by a few tenths of a percent with the
# order in which the X server's events arrive), and tl494's lowest against
# each yardstick's. --top N adds the N functions of tl494's own code, and the
# proxy styles and accessibility Qt calls through it, with the most
# instructions (their own and those of what they called) in its last run;
# --keep FOLDER keeps each program's last counts for callgrind_annotate.
# Usage: callgrind.sh BUILD-FOLDER [RUNS] [--top N] [--keep FOLDER]
set -euo pipefail
command -v valgrind >/dev/null || { echo "callgrind.sh: valgrind is needed (apt-get install valgrind)" >&2; exit 1; }
build=$(readlink -f "${1:?usage: callgrind.sh BUILD-FOLDER [RUNS] [--top N] [--keep FOLDER]}")
runs=${2:-3}
shift $(($# >= 2 ? 2 : 1))
top=0 keep=""
while [[ $# -gt 0 ]]; do
    case $1 in
        --top) top=$2; shift 2 ;;
        --keep) keep=$(readlink -f "$2"); shift 2 ;;
        *) echo "callgrind.sh: unknown argument $1" >&2; exit 2 ;;
    esac
done
if [[ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]]; then
    exec dbus-run-session -- bash "$0" "$build" "$runs" --top "$top" ${keep:+--keep "$keep"}
fi
source "$(dirname "$0")/session.sh"
# Qt lays its hash tables out anew at each start unless told otherwise; told
# to keep one layout, their work is the same from run to run.
export QT_HASH_SEED=0

programs=("tl494=$build/app/tl494" "widgets=$build/bench/main_window_in_code"
          "label=$build/bench/one_label_window")

# Runs $2 under callgrind; prints the instructions to the end of its first
# flush. The counts of that run are left in $work/$1.out.1.
count() {  # NAME COMMAND
    local name=$1 exe=$2 out=$work/$1.out pid i
    rm -f "$out" "$out".*
    valgrind --tool=callgrind --callgrind-out-file="$out" --dump-after='QBackingStore::flush*' \
        --dump-instr=no --compress-strings=no "$exe" >"$work/$name.log" 2>&1 &
    pid=$!
    # Callgrind writes part 1 when the first flush returns; the program is
    # ended once that file is complete (its totals line is its last).
    for ((i = 0; i < 1200; i++)); do
        if [[ -s "$out.1" ]] && grep -q '^totals:' "$out.1"; then
            break
        fi
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    if ! grep -q '^totals:' "$out.1" 2>/dev/null; then
        echo "callgrind.sh: $name showed no first paint; its log:" >&2
        cat "$work/$name.log" >&2
        exit 1
    fi
    awk '/^totals:/ {print $2}' "$out.1"
}

declare -A lowest highest
for ((run = 1; run <= runs; run++)); do
    for program in "${programs[@]}"; do
        name=${program%%=*}
        n=$(count "$name" "${program#*=}")
        echo "run $run: $name $n" >&2
        if [[ -z "${lowest[$name]:-}" ]] || ((n < ${lowest[$name]})); then
            lowest[$name]=$n
        fi
        if [[ -z "${highest[$name]:-}" ]] || ((n > ${highest[$name]})); then
            highest[$name]=$n
        fi
    done
done

echo "instructions to the first paint in $runs runs (callgrind): the lowest [the highest]"
for program in "${programs[@]}"; do
    name=${program%%=*}
    printf '%-10s %12d [%d]\n' "$name" "${lowest[$name]}" "${highest[$name]}"
done
for yardstick in widgets label; do
    awk -v ours="${lowest[tl494]}" -v theirs="${lowest[$yardstick]}" -v name="$yardstick" \
        'BEGIN {printf "tl494 against %s (the lowest counts): %.4f (%+.2f %%)\n", name,
                       ours / theirs, 100 * (ours / theirs - 1)}'
done
if [[ -n "$keep" ]]; then
    mkdir -p "$keep"
    cp "$work"/*.out.1 "$keep"/
fi
if ((top > 0)); then
    echo
    echo "tl494's own code, inclusive instructions (last run):"
    callgrind_annotate --inclusive=yes --threshold=100 "$work/tl494.out.1" 2>/dev/null |
        grep -E "app::|TForm|Unit[0-9]|LayoutDialog|LinkLabel|ResultEdit|SingleLineEdit|QProxyStyle|Q[A-Za-z]*Accessib" |
        head -n "$top" || true
fi
