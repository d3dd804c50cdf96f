#!/usr/bin/env bash
# Runs tests many times in a row on a loaded machine and counts how often each
# passed: a test that fails now and then shows here rather than in CI.
# Usage: tools/repeat.sh [--runs N] [--load stress|build|none] [--build FOLDER] TEST...
#   TEST      a ctest name in FOLDER (default build/ci), e.g. e2e_x11 wm_x11
#             paste_x11 debian_package
#   --runs    runs of each test (default 30)
#   --load    what loads the machine meanwhile: stress (default) two CPU
#             workers of stress-ng; build a parallel build of the dev preset
#             from scratch, again and again; none nothing
# The output of every failed run is kept in FOLDER/repeat/. The package test
# installs system-wide, so each of its runs holds /tmp/tl494-package.lock.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=30 load=stress build=build/ci
while [[ $# -gt 0 ]]; do
    case $1 in
        --runs) runs=$2; shift 2 ;;
        --load) load=$2; shift 2 ;;
        --build) build=$2; shift 2 ;;
        -*) echo "repeat: unknown option $1" >&2; exit 2 ;;
        *) break ;;
    esac
done
[[ $# -gt 0 ]] || { sed -n '4,12p' "$0" >&2; exit 2; }
[[ -f "$build/CTestTestfile.cmake" ]] || { echo "repeat: no tests in $build; build it first" >&2; exit 2; }
build=$(readlink -f "$build")

loader=""
stop_load() {
    [[ -n "$loader" ]] || return 0
    kill -- -"$loader" 2>/dev/null || true
    wait "$loader" 2>/dev/null || true
    loader=""
}
trap stop_load EXIT
case $load in
    stress)
        bash tools/setup.sh load
        set -m  # the load in a process group of its own, ended as one
        stress-ng --cpu 2 --quiet >/dev/null 2>&1 &
        loader=$!
        set +m
        ;;
    build)
        scratch=$build/repeat/load-build
        set -m
        (while true; do
            rm -rf "$scratch"
            cmake -S . -B "$scratch" -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null 2>&1
            cmake --build "$scratch" -j 2 >/dev/null 2>&1 || true
        done) &
        loader=$!
        set +m
        ;;
    none) ;;
    *) echo "repeat: --load is stress, build or none" >&2; exit 2 ;;
esac

mkdir -p "$build/repeat"
summary=()
for test in "$@"; do
    passed=0 failed=0 skipped=0
    for ((run = 1; run <= runs; run++)); do
        command=(ctest --test-dir "$build" -R "^$test\$" --output-on-failure)
        [[ $test == debian_package ]] && command=(flock /tmp/tl494-package.lock "${command[@]}")
        log=$build/repeat/$test-$run.log
        start=$SECONDS
        status=0
        "${command[@]}" >"$log" 2>&1 || status=$?
        if grep -q -- '\*\*\*Skipped' "$log"; then
            outcome=skipped
        elif ((status == 0)) && grep -q "100% tests passed, 0 tests failed out of 1" "$log"; then
            outcome=passed
        else
            outcome=failed
        fi
        declare "$outcome=$((${!outcome} + 1))"
        if [[ $outcome == passed ]]; then
            rm -f "$log"
            echo "repeat: $test run $run passed ($((SECONDS - start)) s)"
        else
            echo "repeat: $test run $run $outcome ($((SECONDS - start)) s), its output in $log"
        fi
    done
    summary+=("$test: $passed of $runs passed, $failed failed, $skipped skipped (load: $load)")
done
stop_load
printf 'repeat: %s\n' "${summary[@]}"
for line in "${summary[@]}"; do [[ $line == *" 0 failed, 0 skipped"* ]] || exit 1; done
