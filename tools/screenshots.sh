#!/usr/bin/env bash
# Takes the screenshots in docs/: the calculator with a result, About and
# Help, each in its window manager's frame (openbox, under Xvfb on a
# 1920 x 1080 screen), with the usual light colours and with a dark colour
# scheme (KDE's Breeze Dark, read by Qt from tests/support/dark-scheme), at
# scale 1 and, for high-resolution screens, 1.5 and 2 (QT_SCALE_FACTOR;
# "-1.5x" and "-2x" in their names).
# Usage: tools/screenshots.sh [BUILD-FOLDER]   (default build/ci)
#
# With --windows [BUILD-FOLDER] (default build/windows), the Windows
# program's instead: the calculator with a result, About, Help and an error
# box, each with Wine's frame on its virtual desktop at 96 dpi, taken by the
# test driver (tests/win/driver.cpp) into docs/windows-*.png.
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ "${1:-}" == --windows ]]; then
    build=$(readlink -f "${2:-build/windows}")
    command -v convert >/dev/null ||
        { echo "screenshots: ImageMagick's convert is needed (bash tools/setup.sh docs)" >&2; exit 1; }
    driven=$build/tests/win/driven
    rm -rf "$driven/shots"
    LOCALE=ru_RU.UTF-8 bash tests/win/gui_test.sh "$build" /usr/lib/wine/wine64 "$driven" screenshots
    for shot in "$driven"/shots/*.bmp; do
        convert "$shot" "docs/windows-$(basename "$shot" .bmp).png"
        echo "screenshots: docs/windows-$(basename "$shot" .bmp).png"
    done
    exit 0
fi
exe=$(readlink -f "${1:-build/ci}/app/tl494")
command -v import >/dev/null ||
    { echo "screenshots: ImageMagick's import is needed (bash tools/setup.sh docs)" >&2; exit 1; }
if [[ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]]; then
    exec dbus-run-session -- bash "$0" "$@"
fi
export XVFB_SCREEN=1920x1080x24
source tests/e2e/lib.sh
source tests/e2e/scaled.sh
start_x --window-manager

# The window with its frame, as a PNG.
shoot() {  # WINDOW FILE
    local x y w h
    read -r x y w h < <(frame_geometry "$1")
    sleep 0.3  # the last paint
    import -window root -crop "${w}x$h+$x+$y" +repage "$2"
    echo "screenshots: $2"
}

for scale in 1 1.5 2; do
    for scheme in light dark; do
        suffix=""
        [[ $scale != 1 ]] && suffix="-${scale}x"
        environment=(QT_SCALE_FACTOR="$scale")
        if [[ $scheme == dark ]]; then
            suffix+="-dark"
            environment+=(XDG_CONFIG_HOME="$PWD/tests/support/dark-scheme" XDG_CURRENT_DESKTOP=KDE
                          KDE_SESSION_VERSION=5)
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
done
