#!/usr/bin/env bash
# tl494-calc where the shell matters: a full output device, a locale that is
# not UTF-8, bash completion, and the options its help lists all in the
# manual page and the completion.
# Usage: shell_test.sh TL494_CALC BUILT_DIR [EMULATOR]
# BUILT_DIR holds the manual page and the completion the build configured.
# With EMULATOR (qemu-aarch64 for a cross build), tl494-calc runs through it,
# behind a command of the same name that every case below starts as it is.
set -uo pipefail
calc=$1
built=$2
failures=0

if [[ -n "${3:-}" ]]; then
    wrapper=$(mktemp -d)
    trap 'rm -rf "$wrapper"' EXIT
    printf '#!/bin/sh\nexec "%s" "%s" "$@"\n' "$3" "$calc" >"$wrapper/tl494-calc"
    chmod +x "$wrapper/tl494-calc"
    calc=$wrapper/tl494-calc
fi

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# expect NAME STATUS PATTERN COMMAND...: the command's exit status, and a
# fixed text in its standard and error output together.
expect() {
    local name=$1 status=$2 pattern=$3
    shift 3
    local output got=0
    output=$("$@" 2>&1) || got=$?
    [[ $got -eq $status ]] || fail "$name: exit status $got, not $status: $output"
    grep -qF -- "$pattern" <<<"$output" || fail "$name: no '$pattern' in: $output"
}

# A write that fails is an error, whatever was printed.
expect "full device" 1 "tl494-calc: write error: No space left on device" \
    bash -c '"$0" freq 4k7 10n >/dev/full' "$calc"
expect "full device, JSON" 1 "tl494-calc: write error" \
    bash -c '"$0" solve 20k --json >/dev/full' "$calc"
expect "full device, help" 1 "tl494-calc: write error" bash -c '"$0" --help >/dev/full' "$calc"

# Outside UTF-8, Ω and µ are words and letters, and quotes are shortened with
# three dots: nothing but ASCII.
export LC_ALL=C
expect "C locale" 0 "RT = 4.7 kOhm, CT = 2.2 uF" "$calc" freq 4k7 2u2
expect "C locale, long" 2 "...00000000000001e400' (5004 characters) is longer than 64" "$calc" freq "$(printf '%05000d' 1)e400" 10n
for arguments in "freq 4k7 2u2 --ct-tol 5 --ic-spread 3 --push-pull" "solve 20k --rt 1k" \
    "solve 20k" "freq 1 1 --rt-tol 1" "freq $(printf '%05000d' 1)e400 10n" "freq x 1" \
    "deadtime --r1 9k1 --r2 1k --rt 10k --ct 1n --css 1u" "deadtime --r2 1k --soft-start 10m"; do
    # shellcheck disable=SC2086  # the arguments are words
    output=$("$calc" $arguments 2>&1)
    if LC_ALL=C.UTF-8 grep -qP '[^\x00-\x7F]' <<<"$output"; then
        fail "C locale: not ASCII for $arguments: $output"
    fi
done
export LC_ALL=C.UTF-8
expect "UTF-8 locale" 0 "RT = 4.7 kΩ, CT = 2.2 µF" "$calc" freq 4k7 2u2

# Completion: COMP_WORDS as bash splits them ("=" is a word of its own).
# complete EXPECTED WORD...: the completions of the last word.
complete_words() {
    local expected=$1
    shift
    local got
    got=$(bash -c 'source "$0"; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _tl494_calc
        echo "${COMPREPLY[*]}"' "$built/tl494-calc.bash-completion" "$@")
    [[ "$got" == "$expected" ]] || fail "completion of '$*': '$got', not '$expected'"
}
complete_words "freq solve deadtime -h --help --version" tl494-calc ""
complete_words "-h --help --version" tl494-calc -
complete_words "E6 E12 E24 E48 E96 E192" tl494-calc solve 20k --series = ""
complete_words "E12 E192" tl494-calc solve 20k --series = E1
complete_words "E12 E192" tl494-calc solve 20k --series E1
complete_words "E6 E12 E24 E48 E96 E192" tl494-calc solve 20k --rt-series ""
complete_words "E6 E12 E24 E48 E96 E192" tl494-calc solve 20k --ct-series = ""
complete_words "1.1 1.0" tl494-calc freq 4k7 10n --constant ""
complete_words "" tl494-calc solve 20k --ct ""
complete_words "" tl494-calc freq 4k7 10n --rt-tol ""
complete_words "--ct --ct-series --count --ct-min --ct-max --constant --ct-tol" tl494-calc solve 20k --c
complete_words "--ct-series --constant --ct-tol" tl494-calc solve 20k --rt 10k --c
complete_words "--constant --ct-tol" tl494-calc solve 20k --ct 1n --c
complete_words "--rt-series --rt-tol" tl494-calc solve 20k --ct 1n --r
complete_words "--constant --ct-tol" tl494-calc solve 20k --ct = 1n --c
complete_words "--rt-tol" tl494-calc freq 4k7 10n --r
complete_words "--ic-spread" tl494-calc freq 4k7 10n --i
complete_words "-h" tl494-calc solve 20k -h
complete_words "--rt-max" tl494-calc solve 20k --rt-min 1k --rt-m

# The build filled in every figure the engine gives them.
for file in tl494-calc.1 tl494-calc.bash-completion; do
    ! grep -n '@[A-Z_]*@' "$built/$file" || fail "$file has a figure left unfilled"
done

# Every option the help lists is in the manual page and the completion.
for command in freq solve deadtime; do
    for option in $("$calc" "$command" --help | grep -oE -- '--[a-z][a-z0-9-]*' | sort -u); do
        grep -qF -- "${option//-/\\-}" "$built/tl494-calc.1" ||
            fail "the manual page lacks $option"
        grep -qE -- "(^|[ |\"])$option([ |)\"]|$)" "$built/tl494-calc.bash-completion" ||
            fail "the completion lacks $option"
    done
done

if ((failures > 0)); then
    echo "$failures failures" >&2
    exit 1
fi
echo "ok: write errors, the C locale, completion, manual page"
