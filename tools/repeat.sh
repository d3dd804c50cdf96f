#!/usr/bin/env bash
# Runs tests many times in a row on a loaded machine and counts how often each
# passed: a test that fails now and then shows here rather than in CI.
# Usage: tools/repeat.sh [--runs N] [--load stress|build|none] [--parallel]
#                        [--build FOLDER] TEST...
#   TEST        a ctest name in FOLDER (default build/ci), e.g. e2e_x11 wm_x11
#               paste_x11 debian_package; or installed_e2e: the package test's
#               drive of the installed program alone (the package built once,
#               then each run installs it, runs the end-to-end test against
#               /usr/bin/tl494 and removes it)
#   --runs      runs of each test (default 30)
#   --load      what loads the machine meanwhile: stress (default) two CPU
#               workers of stress-ng; build a parallel build of the dev preset
#               from scratch, again and again; none nothing
#   --parallel  the tests' loops side by side rather than one after another
# The output of every run that did not pass is kept in FOLDER/repeat/. A run
# that installs the package holds /tmp/tl494-package.lock meanwhile.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=30 load=stress build=build/ci parallel=0
while [[ $# -gt 0 ]]; do
    case $1 in
        --runs) runs=$2; shift 2 ;;
        --load) load=$2; shift 2 ;;
        --build) build=$2; shift 2 ;;
        --parallel) parallel=1; shift ;;
        -*) echo "repeat: unknown option $1" >&2; exit 2 ;;
        *) break ;;
    esac
done
[[ $# -gt 0 ]] || { sed -n '4,17p' "$0" >&2; exit 2; }
[[ -f "$build/CTestTestfile.cmake" ]] || { echo "repeat: no tests in $build; build it first" >&2; exit 2; }
build=$(readlink -f "$build")
out=$build/repeat
mkdir -p "$out"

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
        set -m
        (while true; do
            rm -rf "$out/load-build"
            cmake --preset dev -B "$out/load-build" >/dev/null 2>&1
            cmake --build "$out/load-build" -j 2 >/dev/null 2>&1 || true
        done) &
        loader=$!
        set +m
        ;;
    none) ;;
    *) echo "repeat: --load is stress, build or none" >&2; exit 2 ;;
esac

# The environment CMake found for the end-to-end tests (the tools' paths).
e2e_environment() {
    ctest --test-dir "$build" -R '^e2e_x11$' --show-only=json-v1 |
        /usr/bin/python3 -c 'import json, sys
for p in json.load(sys.stdin)["tests"][0]["properties"]:
    if p["name"] == "ENVIRONMENT":
        print("\n".join(p["value"]))'
}

# One run of the installed program's drive: install, drive, remove.
installed_e2e_run() {
    local deb status=0 mark=/var/tmp/tl494-package-test.installed  # as the package test's
    deb=$(ls "$out"/package/tl494_*.deb)
    if dpkg-query -W -f='${Status}' tl494 2>/dev/null | grep -q "install ok installed"; then
        echo "***Skipped: a tl494 package is installed already"
        return 0
    fi
    touch "$mark"
    apt-get -o DPkg::Lock::Timeout=900 install -y -qq "$deb" || return 1
    mapfile -t environment < <(e2e_environment)
    env "${environment[@]}" dbus-run-session -- bash tests/e2e/e2e_test.sh /usr/bin/tl494 || status=$?
    apt-get -o DPkg::Lock::Timeout=900 remove -y -qq tl494 && rm -f "$mark" || status=1
    ((status == 0)) && echo "100% tests passed, 0 tests failed out of 1"
    return "$status"
}

installed_e2e_locked() { (flock 9 && installed_e2e_run) 9>>/tmp/tl494-package.lock; }

# Runs TEST `runs` times; prints each run and writes the counts to
# $out/TEST.counts.
repeat_test() {
    local test=$1 run passed=0 failed=0 skipped=0 log start status outcome
    local command=(ctest --test-dir "$build" -R "^$test\$" --output-on-failure)
    case $test in
        debian_package) command=(flock /tmp/tl494-package.lock "${command[@]}") ;;
        installed_e2e)
            rm -rf "$out/package"
            cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out/package" >"$out/cpack.log" 2>&1 ||
                { echo "repeat: cpack failed, see $out/cpack.log" >&2; return 1; }
            command=(installed_e2e_locked)
            ;;
    esac
    for ((run = 1; run <= runs; run++)); do
        log=$out/$test-$run.log
        start=$SECONDS
        status=0
        "${command[@]}" >"$log" 2>&1 || status=$?
        if grep -q -- '\*\*\*Skipped' "$log"; then
            outcome=skipped
            skipped=$((skipped + 1))
        elif ((status == 0)) && grep -q "100% tests passed, 0 tests failed out of 1" "$log"; then
            outcome=passed
            passed=$((passed + 1))
            rm -f "$log"
        else
            outcome=failed
            failed=$((failed + 1))
        fi
        echo "repeat: $test run $run $outcome ($((SECONDS - start)) s)$([[ $outcome == passed ]] ||
                                                                       echo ", its output in $log")"
    done
    echo "$test: $passed of $runs passed, $failed failed, $skipped skipped (load: $load)" \
        >"$out/$test.counts"
}

for test in "$@"; do rm -f "$out/$test.counts"; done
if ((parallel)); then
    loops=()
    for test in "$@"; do
        repeat_test "$test" &
        loops+=($!)
    done
    for loop in "${loops[@]}"; do wait "$loop" || true; done
else
    for test in "$@"; do repeat_test "$test" || true; done
fi
stop_load
verdict=0
for test in "$@"; do
    if [[ -f "$out/$test.counts" ]]; then
        echo "repeat: $(cat "$out/$test.counts")"
        grep -q " 0 failed, 0 skipped" "$out/$test.counts" || verdict=1
    else
        echo "repeat: $test: did not run"
        verdict=1
    fi
done
exit "$verdict"
