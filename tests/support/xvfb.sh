# Sourced by scripts that need an X server of their own (Xvfb, or the program
# XVFB names).
# start_xvfb LOG: starts Xvfb on a free display, exports DISPLAY and sets
# XVFB_PID; on failure says why (with the server's log) and returns 1.
#
# The server picks the display itself and writes its number to us once it
# accepts connections (-displayfd), so nothing is guessed or polled. It runs
# with -noreset: by default Xvfb resets whenever its last client leaves, and
# refuses connections while it does, so a short-lived client (xdotool, xprop)
# could make the next one fail.
start_xvfb() {
    local log=$1 fd number=""
    exec {fd}< <(exec "${XVFB:-Xvfb}" -displayfd 1 -noreset -screen 0 1024x768x24 \
                      -nolisten tcp 2>"$log")
    XVFB_PID=$!
    read -r -t 30 -u "$fd" number || true
    exec {fd}<&-
    if [[ ! "$number" =~ ^[0-9]+$ ]]; then
        kill "$XVFB_PID" 2>/dev/null || true
        echo "Xvfb did not report a display within 30 s; its log:" >&2
        cat "$log" >&2
        return 1
    fi
    export DISPLAY=":$number"
}
