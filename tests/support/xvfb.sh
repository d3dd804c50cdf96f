# Sourced by scripts that need an X server of their own (Xvfb and xdpyinfo,
# or the programs XVFB and XDPYINFO name).
# start_xvfb LOG: starts Xvfb on a free display, exports DISPLAY and sets
# XVFB_PID. The screen is XVFB_SCREEN (width x height x depth), by default
# 1024x768x24. A display counts as free when neither its socket nor its lock
# exists and our own server stays up on it.
start_xvfb() {
    local log=$1 n
    for n in $(shuf -i 100-999 -n 40); do
        [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] && continue
        "${XVFB:-Xvfb}" ":$n" -screen 0 "${XVFB_SCREEN:-1024x768x24}" -nolisten tcp >"$log" 2>&1 &
        XVFB_PID=$!
        for _ in $(seq 100); do
            kill -0 "$XVFB_PID" 2>/dev/null || break
            if DISPLAY=":$n" "${XDPYINFO:-xdpyinfo}" >/dev/null 2>&1; then
                export DISPLAY=":$n"
                return 0
            fi
            sleep 0.05
        done
        kill "$XVFB_PID" 2>/dev/null || true
    done
    return 1
}
