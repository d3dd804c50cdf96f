#!/usr/bin/env bash
# Takes the screenshots in docs/: the calculator with a result, About and
# Help, each in its window manager's frame (openbox, under Xvfb), with the
# usual light colours and with a dark colour scheme (KDE's Breeze Dark, read
# by Qt from a kdeglobals of its own).
# Usage: tools/screenshots.sh [BUILD-FOLDER]   (default build/ci)
set -euo pipefail
cd "$(dirname "$0")/.."
exe=$(readlink -f "${1:-build/ci}/app/tl494")
command -v import >/dev/null || { echo "screenshots: ImageMagick's import is needed" >&2; exit 1; }
if [[ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]]; then
    exec dbus-run-session -- bash "$0" "$@"
fi
source tests/e2e/lib.sh
start_x --window-manager

# The window with its frame, as a PNG.
shoot() {  # WINDOW FILE
    local x y w h
    read -r x y w h < <(frame_geometry "$1")
    sleep 0.3  # the last paint
    import -window root -crop "${w}x$h+$x+$y" +repage "$2"
    echo "screenshots: $2"
}

mkdir -p "$work/dark"
cat >"$work/dark/kdeglobals" <<'COLOURS'
[Colors:Window]
BackgroundNormal=49,54,59
ForegroundNormal=239,240,241
ForegroundInactive=161,169,177
[Colors:View]
BackgroundNormal=35,38,41
ForegroundNormal=239,240,241
ForegroundInactive=161,169,177
[Colors:Button]
BackgroundNormal=49,54,59
ForegroundNormal=239,240,241
ForegroundInactive=161,169,177
[Colors:Selection]
BackgroundNormal=61,174,233
ForegroundNormal=252,252,252
[Colors:Tooltip]
BackgroundNormal=49,54,59
ForegroundNormal=239,240,241
COLOURS

for scheme in light dark; do
    suffix=""
    environment=()
    if [[ $scheme == dark ]]; then
        suffix="-dark"
        environment=(XDG_CONFIG_HOME="$work/dark" XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5)
    fi
    start_app "$exe" ru_RU.UTF-8 "${environment[@]}"
    click "radio button" "Нанофарады"
    replace_text "R =" "4,7"
    replace_text "C =" "10"
    click "push button" "Рассчитать"
    expect_text "F =" "23404,2553191489"
    shoot "$main" "docs/main-window$suffix.png"
    for entry in "О программе:Form3:about" "Справка:Справка:help"; do
        IFS=: read -r caption title name <<<"$entry"
        open_menu_entry "$caption"
        dialog=$(window_named "$app" "$title") || fail "no $title"
        shoot "$dialog" "docs/$name-window$suffix.png"
        "$XDOTOOL" key Escape
        gone "$dialog" || fail "Escape did not close $title"
    done
    kill "$app"
    wait "$app" 2>/dev/null || true
done
