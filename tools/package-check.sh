#!/usr/bin/env bash
# Builds the Debian package, checks it with lintian, installs it with apt-get, starts the
# installed program, checks the desktop files, then purges the package and checks that none of
# its files is left.
# Usage: tools/package-check.sh [build-dir]   (without one, the workflow preset `package` builds
# the package in build/program; a build directory given is reused as it is). Needs root or sudo.
set -euo pipefail
shopt -s inherit_errexit
cd "$(dirname "$0")/.."
build=${1:-}
source tools/lib.sh

fail() {
    echo "package-check: FAIL: $*" >&2
    exit 1
}

installed() {
    [ "$(dpkg-query -W -f='${Status}' taxelwert 2>/dev/null || true)" = "install ok installed" ]
}

if installed; then
    fail "taxelwert is installed already; remove it first (apt-get purge taxelwert)"
fi

if [ -z "$build" ]; then
    build=build/program
    rm -f "$build"/taxelwert_*.deb
    CMAKE_BUILD_PARALLEL_LEVEL=$(nproc) cmake --workflow --preset package
else
    rm -f "$build"/taxelwert_*.deb
    cmake --build "$build" -j "$(nproc)"
    (cd "$build" && cpack -G DEB)
fi
debs=("$build"/taxelwert_*.deb)
[ -f "${debs[0]}" ] || fail "cpack made no taxelwert_*.deb"
deb=$(realpath "${debs[0]}")
echo "package-check: built $deb"
# The app id as the build defines it.
app_id=$(python3 -c 'import json, sys; print(json.load(open(sys.argv[1], encoding="utf-8"))["app_id"])' \
    "$build/packaging/taxelwert-werte.json")

# Debian's own checker: any error or warning fails the check (infos on German words taken for
# English misspellings are shown but do not count).
lintian --display-info --fail-on error,warning "$deb" || fail "lintian reports errors or warnings"
echo "package-check: lintian accepts the package"

depends=$(dpkg-deb -f "$deb" Depends)
echo "package-check: Depends: $depends"
names=$(tr ',|' '\n\n' <<<"$depends" | awk '{print $1}')
for wanted in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 fonts-liberation2 \
    qt6-translations-l10n; do
    grep -qxF "$wanted" <<<"$names" || fail "Depends lacks $wanted"
done

apt_als_root install -y "$deb"
trap 'apt_als_root purge -y taxelwert >/dev/null 2>&1 || true' EXIT
mapfile -t files < <(dpkg -L taxelwert | while read -r f; do [ -f "$f" ] && echo "$f"; done)

[ -x /usr/bin/taxelwert ] || fail "/usr/bin/taxelwert missing"
# ldd's whole output first: grep -q at the end of a pipe can end ldd with SIGPIPE.
bibliotheken=$(ldd /usr/bin/taxelwert)
if grep -q 'not found' <<<"$bibliotheken"; then
    echo "$bibliotheken"
    fail "unresolved libraries"
fi
# Started means still running (showing its window) when timeout ends it after 3 s.
status=0
timeout 3 env QT_QPA_PLATFORM=offscreen /usr/bin/taxelwert || status=$?
[ "$status" -eq 124 ] || fail "/usr/bin/taxelwert ended with status $status within 3 s"
echo "package-check: /usr/bin/taxelwert started"

desktop=/usr/share/applications/$app_id.desktop
[ -f "$desktop" ] || fail "$desktop missing"
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
grep -qx 'Name\[de\]=Taxelwert' "$desktop" || fail "$desktop has no German name"
[ -f "/usr/share/metainfo/$app_id.metainfo.xml" ] || fail "metainfo missing"
for size in 16 22 24 32 48 64 128 256; do
    [ -f "/usr/share/icons/hicolor/${size}x${size}/apps/taxelwert.png" ] || fail "icon $size missing"
done
[ -f /usr/share/icons/hicolor/scalable/apps/taxelwert.svg ] || fail "scalable icon missing"
for doc in doc/taxelwert/copyright doc/taxelwert/changelog.gz man/man1/taxelwert.1.gz; do
    [ -f "/usr/share/$doc" ] || fail "/usr/share/$doc missing"
done

trap - EXIT
apt_als_root purge -y taxelwert
if installed; then
    fail "taxelwert still installed after purge"
fi
for f in "${files[@]}"; do
    [ ! -e "$f" ] || fail "$f left behind after purge"
done
echo "package-check: installed, started and purged cleanly (${#files[@]} files)"
