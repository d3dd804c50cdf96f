#!/usr/bin/env bash
# Compiles the Windows resource script with MinGW's windres and checks that
# it holds the icon MAINICON (one 32 x 32, 16-colour image) and the manifest
# (type 24, id 1) asking for the common controls 6.
set -euo pipefail
res=$(readlink -f "${1:?usage: windows_resources_test.sh RES-FOLDER}")
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

x86_64-w64-mingw32-windres --preprocessor=cpp -I "$res" "$res/tl494.rc" -O coff -o "$out/res.o"
x86_64-w64-mingw32-windres -i "$out/res.o" -O rc >"$out/listing.rc"

check() { grep -q -- "$1" "$out/listing.rc" || { echo "FAIL: $2" >&2; exit 1; }; }
check '"MAINICON" 14' "no group icon named MAINICON"
check '"\\040\\040\\020\\000", 1, 4,' "MAINICON is not one 32 x 32 image in 16 colours"
check '^1 24' "no manifest resource of type 24 with id 1"
for text in 'type="win32"' 'version="1.0.0.0"' 'processorArchitecture="\*"' \
            'Microsoft.Windows.Common-Controls' 'version="6.0.0.0"' 'language="\*"' \
            'publicKeyToken="6595b64144ccf1df"'; do
    grep -q -- "$text" "$res/tl494.manifest" || { echo "FAIL: manifest lacks $text" >&2; exit 1; }
done
echo "1 passed, 0 failed"
