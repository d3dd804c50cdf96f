#!/usr/bin/env bash
# Builds the Debian package, checks it with lintian, installs it with apt-get
# and runs the end-to-end test against the installed program; then removes it.
# A tl494 installed before the test ran is never replaced or removed.
# Usage: package_test.sh BUILD-FOLDER E2E-SCRIPT
set -euo pipefail
build=$(readlink -f "${1:?usage: package_test.sh BUILD-FOLDER E2E-SCRIPT}")
e2e=$(readlink -f "${2:?}")
[[ $(id -u) -eq 0 ]] || { echo "SKIP: installing a package needs root"; exit 77; }

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cd "$out"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" || {
    cat "$out/cpack.log"; exit 1; }
deb=$(ls "$out"/tl494_*.deb)

lintian --fail-on error --allow-root "$deb"
echo "ok: lintian reports no errors on $(basename "$deb")"
# Built with Debian's hardening flags: even pedantic lintian finds no
# hardening tag (no fortify, relro, bind-now or PIE missing).
tags=$(lintian --pedantic -I --allow-root "$deb" || true)
if grep -q 'hardening-' <<<"$tags"; then
    echo "FAIL: lintian reports hardening tags:" >&2
    grep 'hardening-' <<<"$tags" >&2
    exit 1
fi
echo "ok: lintian --pedantic -I reports no hardening tag"

# A tl494 the machine already has is the user's: it is neither replaced nor
# removed. Unless this test installed it: a run stopped before it could
# remove the package (a time limit ends it without clean-up) leaves its mark,
# and the next run removes the package rather than skip for ever.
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
apt-get install -y -qq "$deb" >"$out/apt.log" 2>&1 || { cat "$out/apt.log"; rm -f "$mark"; exit 1; }
trap 'apt-get remove -y -qq tl494 >/dev/null 2>&1 && rm -f "$mark"; rm -rf "$out"' EXIT
for file in /usr/bin/tl494 /usr/share/applications/org.tl494.Calculator.desktop \
            /usr/share/metainfo/org.tl494.Calculator.metainfo.xml \
            /usr/share/icons/hicolor/32x32/apps/org.tl494.Calculator.png \
            /usr/share/icons/hicolor/scalable/apps/org.tl494.Calculator.svg \
            /usr/share/man/man1/tl494.1.gz /usr/share/doc/tl494/copyright \
            /usr/bin/tl494-calc /usr/share/man/man1/tl494-calc.1.gz \
            /usr/share/bash-completion/completions/tl494-calc; do
    [[ -f $file ]] || { echo "FAIL: $file is not installed" >&2; exit 1; }
done
desktop-file-validate /usr/share/applications/org.tl494.Calculator.desktop
appstreamcli validate --no-net /usr/share/metainfo/org.tl494.Calculator.metainfo.xml >/dev/null
echo "ok: installed with apt-get; the installed desktop entry and metadata validate"

out=$(/usr/bin/tl494-calc freq 4k7 10n)
grep -qF "f = 23404.2553191489 Hz (23.4043 kHz)" <<<"$out" || { echo "FAIL: tl494-calc printed: $out" >&2; exit 1; }
status=0
/usr/bin/tl494-calc freq 4,7 10n 2>/dev/null || status=$?
[[ $status -eq 2 ]] || { echo "FAIL: a usage error exited with $status, not 2" >&2; exit 1; }
completions=$(bash -c 'source /usr/share/bash-completion/completions/tl494-calc
    COMP_WORDS=(tl494-calc solve 20k --series E1); COMP_CWORD=4; _tl494_calc; echo "${COMPREPLY[*]}"')
[[ "$completions" == "E12 E192" ]] || { echo "FAIL: completions '$completions'" >&2; exit 1; }
echo "ok: the installed tl494-calc calculates, exits with 2 on a usage error, and completes in bash"

"${DBUS_RUN_SESSION:-dbus-run-session}" -- bash "$e2e" /usr/bin/tl494
