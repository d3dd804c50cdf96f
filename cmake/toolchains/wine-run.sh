#!/bin/sh
# The Windows toolchains' emulator: runs a program of a cross build under
# Wine in the build's own prefix, which the first program makes (under a
# lock, so that tests started together make it once, with Mono, Gecko and
# the menu builder off), and whose server stays up for 30 s after the last
# program, so that each starts in a tenth of a second rather than a second.
# Usage: wine-run.sh LOADER PREFIX PROGRAM [ARGUMENT...]
loader=$1
prefix=$2
shift 2
export WINEPREFIX="$prefix"
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
if [ ! -f "$prefix/system.reg" ]; then
    mkdir -p "$prefix"
    flock -o "$prefix/.making" sh -c '[ -f "$1/system.reg" ] || timeout 300 "$2" wineboot -i' \
        make "$prefix" "$loader" >/dev/null 2>&1
fi
# A new server (the last one has gone): its session's services started here,
# with no output of the caller's to hold open for as long as they run.
exec 9>"$prefix/.session"
flock 9
# (Neither the server nor the services keep the lock's descriptor: they
# would hold the lock for as long as they run.)
if /usr/lib/wine/wineserver -p30 </dev/null >/dev/null 2>&1 9>&-; then
    "$loader" wineboot </dev/null >/dev/null 2>&1 9>&-
fi
exec 9>&-
exec "$loader" "$@"
