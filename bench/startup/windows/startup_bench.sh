#!/usr/bin/env bash
# Start-up of the Windows calculator under Wine, side by side with the least
# a Win32 program with a window does (minimal_window.exe) and with the
# calculator's window made by the least code (main_window_in_code.exe), on
# Wine's virtual
# desktop in an Xvfb of its own, in a prefix of the benchmark's own with its
# server kept up (a warm start, as a user's second start is).
# Usage: startup_bench.sh BUILD-FOLDER [ROUNDS]   (a Windows build)
set -euo pipefail
build=$(readlink -f "${1:?usage: startup_bench.sh BUILD-FOLDER [ROUNDS]}")
rounds=${2:-41}
here=$(dirname "$(readlink -f "$0")")
case $(sed -n 's/^CMAKE_SIZEOF_VOID_P:INTERNAL=//p' "$build/CMakeCache.txt") in
    4) export WINE=/usr/lib/wine/wine ;;
    *) export WINE=/usr/lib/wine/wine64 ;;
esac
source "$here/../../../tests/win/wine.sh"
make_locales "$build/locales"
export LC_ALL=ru_RU.UTF-8 2>/dev/null  # bash itself has not this locale
export WINEPREFIX=$build/wine-bench
[[ -d "$WINEPREFIX" ]] && stop_prefix
begin_session
make_prefix "$WINEPREFIX" 96
echo "tl494.exe: $(stat -c %s "$build/win/tl494.exe") bytes as built; stripped:" \
     "$("$(sed -n 's/^CMAKE_STRIP:FILEPATH=//p' "$build/CMakeCache.txt")" -o "$work/s.exe" \
        "$build/win/tl494.exe" && stat -c %s "$work/s.exe") bytes"
"$WINE" "$build/bench/startup_probe.exe" "$rounds" minimal,in-code \
    "tl494=$(winepath_of "$build/win/tl494.exe")" \
    "in-code=$(winepath_of "$build/bench/main_window_in_code.exe")" \
    "minimal=$(winepath_of "$build/bench/minimal_window.exe")"
