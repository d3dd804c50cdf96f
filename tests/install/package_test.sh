#!/usr/bin/env bash
# Builds the Debian package, checks it with lintian, installs it with apt-get
# and runs the end-to-end test against the installed program; then removes it.
# A tl494 installed before the test ran is never replaced or removed.
# With EMULATOR set (qemu-aarch64), the package is a cross build's, for
# another architecture: it is unpacked into a folder instead, and its programs
# are run from there under the emulator, with the libraries multiarch
# installed for that architecture.
# Usage: package_test.sh BUILD-FOLDER E2E-SCRIPT
set -euo pipefail
build=$(readlink -f "${1:?usage: package_test.sh BUILD-FOLDER E2E-SCRIPT}")
e2e=$(readlink -f "${2:?}")
: "${EMULATOR:=}"
[[ -n "$EMULATOR" || $(id -u) -eq 0 ]] || { echo "SKIP: installing a package needs root"; exit 77; }

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cd "$out"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" || {
    cat "$out/cpack.log"; exit 1; }
deb=$(ls "$out"/tl494_*.deb)

# No error; and built with Debian's hardening flags, even pedantic lintian
# finds no hardening tag (no fortify, relro, bind-now or PIE missing).
status=0
tags=$(lintian --fail-on error --pedantic -I --allow-root "$deb") || status=$?
[[ -z "$tags" ]] || echo "$tags"
[[ $status -eq 0 ]] || { echo "FAIL: lintian exited with $status on $(basename "$deb")" >&2; exit 1; }
echo "ok: lintian reports no errors on $(basename "$deb")"
if grep -q 'hardening-' <<<"$tags"; then
    echo "FAIL: lintian reports hardening tags:" >&2
    grep 'hardening-' <<<"$tags" >&2
    exit 1
fi
echo "ok: lintian --pedantic -I reports no hardening tag"

# Every library the programs are linked with belongs to a package that the
# package depends on, for the package's architecture.
dpkg-deb -x "$deb" "$out/unpacked"
multiarch=$(dpkg-architecture -a"$(dpkg-deb -f "$deb" Architecture)" -qDEB_HOST_MULTIARCH)
depends=", $(dpkg-deb -f "$deb" Depends)"
for program in tl494 tl494-calc; do
    for library in $(readelf -d "$out/unpacked/usr/bin/$program" |
                     sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
        found=""
        for owner in $(dpkg -S "$multiarch/$library" 2>/dev/null | cut -d: -f1 | sort -u); do
            [[ "$depends" == *", $owner "* || "$depends" == *", $owner" ]] && found=$owner
        done
        [[ -n "$found" ]] || { echo "FAIL: no dependency gives $program its $library" >&2; exit 1; }
    done
done
echo "ok: the dependencies give every library the programs need ($multiarch)"

root=""
if [[ -n "$EMULATOR" ]]; then
    root=$out/unpacked
    echo "ok: unpacked into a folder, to run under $EMULATOR"
else
    # A tl494 the machine already has is the user's: it is neither replaced
    # nor removed. Unless this test installed it: a run stopped before it
    # could remove the package (a time limit ends it without clean-up) leaves
    # its mark, and the next run removes the package rather than skip for ever.
    # The package is installed system-wide, so one test at a time on the
    # machine installs it (tools/repeat.sh's loops take the same lock). What
    # runs while it is held gets no copy of the lock's descriptor, so nothing
    # that outlives this script can keep it.
    exec 9>>/tmp/tl494-package.lock
    flock 9

    mark=/var/tmp/tl494-package-test.installed
    installed() { dpkg-query -W -f='${Status}' tl494 2>/dev/null | grep -q "install ok installed"; }
    if installed && [[ -e $mark ]]; then
        echo "note: removing the tl494 package an earlier run of this test left installed"
        apt-get remove -y -qq tl494 >"$out/apt.log" 2>&1 || { cat "$out/apt.log"; exit 1; }
    fi
    rm -f "$mark"
    if installed; then
        echo "SKIP: a tl494 package is installed already; it is left as it is"
        exit 77
    fi

    touch "$mark"
    apt-get install -y -qq "$deb" >"$out/apt.log" 2>&1 9>&- || { cat "$out/apt.log"; rm -f "$mark"; exit 1; }
    trap 'apt-get remove -y -qq tl494 >/dev/null 2>&1 && rm -f "$mark"; rm -rf "$out"' EXIT
fi
for file in /usr/bin/tl494 /usr/share/applications/org.tl494.Calculator.desktop \
            /usr/share/metainfo/org.tl494.Calculator.metainfo.xml \
            /usr/share/icons/hicolor/32x32/apps/org.tl494.Calculator.png \
            /usr/share/icons/hicolor/scalable/apps/org.tl494.Calculator.svg \
            /usr/share/man/man1/tl494.1.gz /usr/share/doc/tl494/copyright \
            /usr/bin/tl494-calc /usr/share/man/man1/tl494-calc.1.gz \
            /usr/share/bash-completion/completions/tl494-calc; do
    [[ -f $root$file ]] || { echo "FAIL: $file is not installed" >&2; exit 1; }
done
desktop-file-validate "$root/usr/share/applications/org.tl494.Calculator.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.tl494.Calculator.metainfo.xml" >/dev/null
echo "ok: every file is in place; the installed desktop entry and metadata validate"

calc=("$root/usr/bin/tl494-calc")
[[ -z "$EMULATOR" ]] || calc=("$EMULATOR" "${calc[@]}")
printed=$("${calc[@]}" freq 4k7 10n)
grep -qF "f = 23404.2553191489 Hz (23.4043 kHz)" <<<"$printed" || { echo "FAIL: tl494-calc printed: $printed" >&2; exit 1; }
status=0
"${calc[@]}" freq 4,7 10n 2>/dev/null || status=$?
[[ $status -eq 2 ]] || { echo "FAIL: a usage error exited with $status, not 2" >&2; exit 1; }
completions=$(bash -c 'source "$1/usr/share/bash-completion/completions/tl494-calc"
    COMP_WORDS=(tl494-calc solve 20k --series E1); COMP_CWORD=4; _tl494_calc; echo "${COMPREPLY[*]}"' \
    bash "$root")
[[ "$completions" == "E12 E192" ]] || { echo "FAIL: completions '$completions'" >&2; exit 1; }
echo "ok: the installed tl494-calc calculates, exits with 2 on a usage error, and completes in bash"

"${DBUS_RUN_SESSION:-dbus-run-session}" -- bash "$e2e" "$root/usr/bin/tl494" 9>&-
