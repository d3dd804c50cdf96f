# Sourced after lib.sh by what drives the program on a scaled screen
# (QT_SCALE_FACTOR, or QT_FONT_DPI above 96).

# The scale a setting such as QT_SCALE_FACTOR=1.5 or QT_FONT_DPI=144 gives
# (1 for anything else).
scale_of() {
    case $1 in
        QT_SCALE_FACTOR=*) echo "${1#*=}" ;;
        QT_FONT_DPI=*) awk -v dpi="${1#*=}" 'BEGIN {print dpi / 96}' ;;
        *) echo 1 ;;
    esac
}
scale=${scale:-1}

# Qt 6.4 tells the accessibility interface where its controls are in unscaled
# pixels: a click goes to that place times $scale.
click() {  # ROLE NAME
    local x y
    read -r x y < <(control centre "$1" "$2") || fail "no $1 named $2 on the screen"
    read -r x y < <(awk -v x="$x" -v y="$y" -v s="$scale" 'BEGIN {printf "%d %d\n", x * s, y * s}')
    "$XDOTOOL" mousemove --sync "$x" "$y" click 1
}
