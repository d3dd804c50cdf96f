#!/usr/bin/env bash
# The calculator under Wine, driven through window messages by driver.exe in
# a Wine prefix of the build's own, on a virtual desktop in Xvfb: every check
# at 96 dpi, then the layout again at 144 dpi (Wine's LogPixels).
# Usage: gui_test.sh BUILD WINE-LOADER FOLDER [CHECK...]
#   FOLDER holds driver.exe, tl494.exe and the DLLs the driver loads; the
#   checks named (all by default) run in LOCALE (en_US.UTF-8 by default).
set -euo pipefail
build=$(readlink -f "$1")
export WINE=$2
folder=$(readlink -f "$3")
shift 3
checks=("$@")
[[ ${#checks[@]} -gt 0 ]] || checks=(all)
source "$(dirname "$(readlink -f "$0")")/wine.sh"

prefix=$build/wine-gui
make_locales "$build/locales"
export WINEPREFIX=$prefix
[[ -d "$prefix" ]] && stop_prefix  # programs left by a run that was cut off
begin_session

# The mail program of Wine's settings: records what it was asked to open.
mailer=$work/mailer
printf '#!/bin/sh\nprintf "%%s\\n" "$@" >>"%s"\n' "$work/mail.txt" >"$mailer"
chmod +x "$mailer"

# run DPI LOCALE CHECK...: the driver's checks on a prefix at DPI pixels per
# inch, in LOCALE. Every Wine program of a run shares the driver's locale:
# the first in another would find the values of the last.
run() {
    local dpi=$1 locale=$2
    shift 2
    make_prefix "$prefix" "$dpi"
    export LC_ALL=$locale 2>/dev/null  # bash itself has not these locales
    "$WINE" reg add 'HKCU\Software\Wine\WineBrowser' /v Mailers /d "$mailer" /f >/dev/null 2>&1
    # A decimal symbol set by an earlier run's driver is not the locale's.
    "$WINE" reg delete 'HKCU\Control Panel\International' /v sDecimal /f >/dev/null 2>&1 || true
    echo "== $dpi dpi, $locale"
    local status=0
    "$WINE" "$folder/driver.exe" "$(winepath_of "$folder")" "$(winepath_of "$work/mail.txt")" \
        "$@" || status=$?
    stop_prefix
    return "$status"
}

failed=0
if [[ "${checks[*]}" == all ]]; then
    run 96 en_US.UTF-8 all || failed=$?
    run 96 ru_RU.UTF-8 all || failed=$((failed + $?))
    run 144 en_US.UTF-8 layout || failed=$((failed + $?))
else
    run 96 "${LOCALE:-en_US.UTF-8}" "${checks[@]}" || failed=$?
fi
if [[ $failed -ne 0 ]]; then
    echo "$failed check(s) failed" >&2
    exit 1
fi
