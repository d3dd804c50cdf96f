#!/usr/bin/env bash
# The same bytes from the same sources: tl494.exe and tl494-calc.exe built
# again from a copy of the sources in another folder into another build
# folder, with the toolchain and build type of BUILD, and stripped, are the
# build's own stripped programs byte for byte. (The linker writes no time
# stamp, and no path of either folder is kept: cmake/Tl494Windows.cmake.)
# Usage: reproducible_test.sh SOURCE BUILD
set -euo pipefail
source=$(readlink -f "$1")
build=$(readlink -f "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cache() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
toolchain=$(cache CMAKE_TOOLCHAIN_FILE)
strip=$(cache CMAKE_STRIP)
[[ -n "$toolchain" && -x "$strip" ]] || { echo "FAIL: $build is no Windows build" >&2; exit 1; }

# The sources as they are now, tracked files only, elsewhere.
mkdir -p "$work/elsewhere/tl494"
(cd "$source" && git ls-files -z | xargs -0 cp --parents -t "$work/elsewhere/tl494")
cmake -S "$work/elsewhere/tl494" -B "$work/other-build" -G Ninja \
      -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE="$(cache CMAKE_BUILD_TYPE)" \
      -DTL494_BUILD_GUI=OFF -DTL494_BUILD_WIN32=ON -DTL494_BUILD_CLI=ON -DTL494_BUILD_TESTS=OFF \
      -DTL494_AUTHOR_ICQ="$(cache TL494_AUTHOR_ICQ)" -DTL494_AUTHOR_EMAIL="$(cache TL494_AUTHOR_EMAIL)" \
      >"$work/configure.log" 2>&1 || { cat "$work/configure.log" >&2; exit 1; }
cmake --build "$work/other-build" --target tl494 tl494-calc >"$work/build.log" 2>&1 ||
    { tail -n 30 "$work/build.log" >&2; exit 1; }

# strip writes the time it runs into the PE header (so two strips a second
# apart differ) unless SOURCE_DATE_EPOCH gives it one.
failed=0
for program in win/tl494.exe cli/tl494-calc.exe; do
    SOURCE_DATE_EPOCH=0 "$strip" -o "$work/ours.exe" "$build/$program"
    SOURCE_DATE_EPOCH=0 "$strip" -o "$work/theirs.exe" "$work/other-build/$program"
    if cmp -s "$work/ours.exe" "$work/theirs.exe"; then
        echo "ok - $(basename "$program"): the same $(stat -c %s "$work/ours.exe") bytes from both folders"
    else
        echo "FAIL - $(basename "$program") differs between the two builds:" >&2
        cmp -l "$work/ours.exe" "$work/theirs.exe" | head -n 5 >&2
        failed=1
    fi
done
exit "$failed"
