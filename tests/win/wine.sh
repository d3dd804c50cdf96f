# Sourced by the tests that run Windows programs under Wine: a prefix of the
# test's own, made once and kept (a stamp says for which settings), and what
# the programs find in it.
#
#   WINE         the loader: /usr/lib/wine/wine64 or, for 32-bit programs,
#                /usr/lib/wine/wine (set before sourcing, or taken from
#                the first argument of make_prefix)
#   make_prefix FOLDER [DPI]
#                makes the prefix FOLDER if it is not there yet (wineboot -i,
#                with Mono, Gecko and the menu builder off), with Wine's own
#                TrueType fonts copied into it (without them the title bars'
#                buttons are letters), every program on one virtual desktop
#                of 1024 x 768 (with no window manager each close would wait
#                2 s), and DPI pixels per inch (96 unless given); exports
#                WINEPREFIX, and starts its wineserver persistent (-p), so
#                that a program starts in a tenth of a second
#   make_locales FOLDER
#                generates ru_RU.UTF-8 and en_US.UTF-8 into FOLDER (the
#                machine has neither) and exports LOCPATH
#   stop_prefix  ends the prefix's wineserver and every program in it
#   begin_session
#                a folder of the run's own ($work) and an Xvfb of its own
#                (tests/support/xvfb.sh); when the script exits, the prefix's
#                programs stopped (before the X server they are shown on),
#                the X server stopped and the folder removed
set -o pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb.sh"
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
: "${WINE:=/usr/lib/wine/wine64}"
WINESERVER=/usr/lib/wine/wineserver

# Runs a registry file into the prefix.
import_registry() {
    local file=$1
    "$WINE" regedit /S "$(winepath_of "$file")" >/dev/null 2>&1
}

# A Unix path as the prefix's Z: drive names it.
winepath_of() {
    local path
    path=$(readlink -f "$1")
    printf 'Z:%s' "${path//\//\\}"
}

make_prefix() {
    local folder=$1 dpi=${2:-96}
    export WINEPREFIX=$folder
    local stamp="$folder/.tl494-prefix" wanted="fonts desktop 1024x768 dpi $dpi"
    if [[ -f "$stamp" && "$(cat "$stamp")" == "$wanted" ]]; then
        "$WINESERVER" -p 2>/dev/null || true
        return 0
    fi
    if [[ ! -f "$folder/system.reg" ]]; then
        mkdir -p "$folder"
        timeout 300 "$WINE" wineboot -i >/dev/null 2>&1 ||
            { echo "wineboot -i did not make the prefix $folder within 300 s" >&2; return 1; }
        "$WINESERVER" -w
    fi
    mkdir -p "$folder/drive_c/windows/Fonts"
    cp /usr/share/wine/fonts/*.ttf "$folder/drive_c/windows/Fonts/"
    local registry
    registry=$(mktemp --suffix=.reg)
    printf 'REGEDIT4\r\n\r\n' >"$registry"
    printf '[HKEY_CURRENT_USER\\Software\\Wine\\Explorer]\r\n"Desktop"="Default"\r\n\r\n' >>"$registry"
    printf '[HKEY_CURRENT_USER\\Software\\Wine\\Explorer\\Desktops]\r\n"Default"="1024x768"\r\n\r\n' >>"$registry"
    printf '[HKEY_CURRENT_USER\\Control Panel\\Desktop]\r\n"LogPixels"=dword:%08x\r\n\r\n' "$dpi" >>"$registry"
    printf '[HKEY_LOCAL_MACHINE\\System\\CurrentControlSet\\Hardware Profiles\\Current\\Software\\Fonts]\r\n"LogPixels"=dword:%08x\r\n\r\n' "$dpi" >>"$registry"
    printf '[HKEY_CURRENT_USER\\Software\\Wine\\DllOverrides]\r\n"winemenubuilder.exe"=""\r\n\r\n' >>"$registry"
    import_registry "$registry"
    rm -f "$registry"
    "$WINESERVER" -w
    echo "$wanted" >"$stamp"
    "$WINESERVER" -p 2>/dev/null || true
}

make_locales() {
    local folder=$1
    export LOCPATH=$folder
    local locale
    for locale in ru_RU en_US; do
        [[ -d "$folder/$locale.UTF-8" ]] && continue
        mkdir -p "$folder"
        localedef -i "$locale" -f UTF-8 "$folder/$locale.UTF-8" 2>/dev/null ||
            [[ -d "$folder/$locale.UTF-8" ]] ||
            { echo "localedef could not make $locale.UTF-8" >&2; return 1; }
    done
}

stop_prefix() {
    "$WINESERVER" -k 2>/dev/null || true
    "$WINESERVER" -w 2>/dev/null || true
}

begin_session() {
    work=$(mktemp -d)
    trap end_session EXIT
    start_xvfb "$work/xvfb.log"
}

end_session() {
    [[ -n "${WINEPREFIX:-}" ]] && stop_prefix
    [[ -n "${XVFB_PID:-}" ]] && kill "$XVFB_PID" 2>/dev/null
    rm -rf "$work"
}
