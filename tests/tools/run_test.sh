#!/usr/bin/env bash
# tools/run.sh without a display: one line naming what is missing, exit code
# 1, and nothing installed or built on the way (stand-ins for the package
# tools and cmake record any call).
# Usage: run_test.sh SOURCE-FOLDER
set -euo pipefail
source=$(readlink -f "${1:?usage: run_test.sh SOURCE-FOLDER}")
fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir "$work/bin"
for tool in dpkg-query apt-get sudo cmake; do
    printf '#!/bin/sh\necho %s >>"%s/called"\n' "$tool" "$work" >"$work/bin/$tool"
    chmod +x "$work/bin/$tool"
done

status=0
output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM PATH="$work/bin:$PATH" \
    bash "$source/tools/run.sh" 2>&1) || status=$?
[[ $status -eq 1 ]] || fail "exit code $status, not 1: $output"
[[ $(printf '%s\n' "$output" | wc -l) -eq 1 ]] || fail "more than one line: $output"
[[ "$output" =~ ^run:\ no\ display.*DISPLAY.*WAYLAND_DISPLAY ]] || fail "'$output' names no display"
[[ ! -e "$work/called" ]] || fail "it ran $(sort -u "$work/called" | tr '\n' ' ')before finding no display"
echo "ok: $output"

# --web's address and port go into nginx's configuration: anything but an
# address or a port is refused, before anything is installed or built.
refused=(--host '127.0.0.1;evil' --host 'a}b' --host 'x y' --host '' --port '80;' --port 0
         --port 65536 --port 12a)
for ((i = 0; i < ${#refused[@]}; i += 2)); do
    option=${refused[i]} value=${refused[i + 1]}
    rm -f "$work/called"
    status=0
    output=$(PATH="$work/bin:$PATH" bash "$source/tools/run.sh" --web "$option" "$value" 2>&1) ||
        status=$?
    [[ $status -eq 2 ]] || fail "--web $option '$value': exit code $status, not 2: $output"
    [[ "$output" =~ ^run:\ $option ]] || fail "--web $option '$value': '$output'"
    [[ ! -e "$work/called" ]] ||
        fail "--web $option '$value' ran $(sort -u "$work/called" | tr '\n' ' ')"
done
echo "ok: --web refuses an address or port that is none"
