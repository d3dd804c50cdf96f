# Sourced by the start-up benchmarks, in the D-Bus session they run in: a
# folder of their own ($work, removed at the end), an Xvfb of their own
# (stopped at the end), a runtime folder and the Russian locale, as the
# program starts on a user's desktop.
work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT

source "$(dirname "${BASH_SOURCE[0]}")/../../tests/support/xvfb.sh"
start_xvfb "$work/xvfb.log" || { echo "Xvfb did not start" >&2; exit 1; }
xvfb=$XVFB_PID
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
export LC_ALL=ru_RU.UTF-8
