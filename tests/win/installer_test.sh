#!/usr/bin/env bash
# The Windows packages as a user gets them, under Wine in a prefix of the
# test's own: the installer run silently (/S) installs the program and
# tl494-calc.exe into Program Files, a Start-menu shortcut and an "Apps and
# features" entry with name, version, publisher and size, in the registry
# view of its architecture; the installed program runs; a second install goes
# over the first in place; the uninstaller takes all of it away again. The
# portable zip holds the same programs, which run from wherever it is
# unpacked. Wine's menu builder stays off: nothing is written into the home
# folder.
# Usage: installer_test.sh BUILD WINE-LOADER DRIVEN-FOLDER
#   The packages are made from BUILD with cpack first.
set -euo pipefail
build=$(readlink -f "$1")
export WINE=$2
driven=$(readlink -f "$3")
source "$(dirname "$(readlink -f "$0")")/wine.sh"
begin_session
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
ok() { echo "ok - $*"; }

# The packages, made from the build as a release is.
packages=$work/packages
(cd "$build" && cpack -B "$packages" >"$work/cpack.log" 2>&1) ||
    { cat "$work/cpack.log" >&2; fail "cpack could not make the packages"; }
installer=$(ls "$packages"/tl494-*-win*.exe 2>/dev/null | head -n 1)
zip=$(ls "$packages"/tl494-*-win*.zip 2>/dev/null | head -n 1)
[[ -f "$installer" && -f "$zip" ]] || fail "cpack made no installer and zip"
case $installer in
    *-win64.exe) view=64 programs="Program Files" ;;
    *-win32.exe) view=32 programs="Program Files (x86)" ;;
esac
version=$(basename "$installer" | sed -E 's/^tl494-(.*)-win(32|64)\.exe$/\1/')

export HOME=$work/home
mkdir -p "$HOME"
make_locales "$build/locales"
export LC_ALL=en_US.UTF-8 2>/dev/null  # bash itself has not these locales
make_prefix "$work/prefix" 96
folder="$WINEPREFIX/drive_c/$programs/TL494"
shortcut="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/TL494/TL494.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\TL494'

# entry NAME: the value NAME of the uninstall entry, or nothing.
entry() {
    "$WINE" reg query "$key" /v "$1" "/reg:$view" 2>/dev/null | tr -d '\r' |
        awk -v name="$1" '$1 == name { $1 = ""; $2 = ""; sub(/^ +/, ""); print }'
}
wait_gone() {
    local what=$1 path=$2
    local deadline=$((SECONDS + 60))
    while [[ -e "$path" ]]; do
        ((SECONDS < deadline)) || fail "waited 60 s for the uninstaller to remove $what"
        sleep 0.2
    done
}

install() {
    timeout 300 "$WINE" "$(winepath_of "$installer")" /S ||
        fail "the installer did not finish within 300 s"
    for file in tl494.exe tl494-calc.exe copyright.txt Uninstall.exe; do
        [[ -f "$folder/$file" ]] || fail "no $file in $folder"
    done
    [[ -f "$shortcut" ]] || fail "no Start-menu shortcut $shortcut"
    [[ "$(entry DisplayName)" == TL494 ]] || fail "the entry's name is '$(entry DisplayName)'"
    [[ "$(entry DisplayVersion)" == "$version" ]] || fail "the entry's version is '$(entry DisplayVersion)'"
    [[ "$(entry Publisher)" == "TL494 calculator developers" ]] ||
        fail "the entry's publisher is '$(entry Publisher)'"
    local size
    size=$(entry EstimatedSize)
    [[ "$size" =~ ^0x[0-9a-f]+$ ]] && ((size > 0)) || fail "the entry's size is '$size'"
    [[ "$(entry DisplayIcon)" == *tl494.exe ]] || fail "the entry's icon is '$(entry DisplayIcon)'"
}

install
ok "the installer installs the programs, a shortcut and the entry (/reg:$view, $(($(entry EstimatedSize))) KiB)"

# The installed programs run.
answer=$("$WINE" "$folder/tl494-calc.exe" freq 4k7 10n)
[[ "$answer" == "RT = 4.7 kΩ, CT = 10 nF, constant 1.1"* ]] || fail "the installed tl494-calc: $answer"
cp "$driven"/driver.exe "$driven"/sdecimal_*.dll "$folder/"
"$WINE" "$folder/driver.exe" "$(winepath_of "$folder")" "$(winepath_of "$work/mail.txt")" \
    worked-values application-and-exit || fail "the installed program did not pass the driver's checks"
rm -f "$folder/driver.exe" "$folder"/sdecimal_*.dll
ok "the installed programs run"

# Again, over the first.
install
entries=$("$WINE" reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' "/reg:$view" 2>/dev/null |
          tr -d '\r' | grep -c 'Uninstall\\TL494$' || true)
[[ "$entries" == 1 ]] || fail "$entries entries after a second install"
ok "a second install goes over the first in place"

# The uninstaller returns before it has finished: it runs a copy of itself.
timeout 300 "$WINE" "$(winepath_of "$folder/Uninstall.exe")" /S ||
    fail "the uninstaller did not start"
wait_gone "the program's folder" "$folder"
wait_gone "the shortcut" "$shortcut"
[[ -z "$(entry DisplayName)" ]] || fail "the entry is still there"
ok "the uninstaller removes the programs, the shortcut and the entry"

# Nothing in the home folder: no menu entries of Wine's.
left=$(find "$HOME" -type f | head -n 5)
[[ -z "$left" ]] || fail "files written into the home folder: $left"
ok "nothing written into the home folder"

# The portable zip: the same programs, run from where it is unpacked.
unpacked=$work/portable
mkdir -p "$unpacked"
python3 -c 'import sys, zipfile; zipfile.ZipFile(sys.argv[1]).extractall(sys.argv[2])' "$zip" "$unpacked"
top=$(ls "$unpacked")
for file in tl494.exe tl494-calc.exe copyright.txt; do
    [[ -f "$unpacked/$top/$file" ]] || fail "the zip has no $file in $top/"
done
answer=$("$WINE" "$unpacked/$top/tl494-calc.exe" freq 4k7 10n)
[[ "$answer" == "RT = 4.7 kΩ, CT = 10 nF, constant 1.1"* ]] || fail "the zip's tl494-calc: $answer"
cmp -s "$unpacked/$top/tl494.exe" "$driven/tl494.exe" && fail "the zip's tl494.exe is not stripped"
ok "the portable zip holds the programs, and they run"
