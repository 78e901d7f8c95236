#!/usr/bin/env bash
# Builds the release of the last commit twice, from two fresh clones in different folders, as two
# different builders (umask, time zone, locale and home folder), and fails unless both
# SHA256SUMS are the same; for each file that differs it shows what differs with diffoscope.
# Then checks the released files as the tests check the builds: lintian on the package, and the
# Windows program check, the smoke test and the setup under Wine on Taxelwert.exe and the setup.
# Both builders share the static Qt for Windows: where its cache lies leaves no trace in it (see
# tools/cross-qt.sh), and building it twice would take half an hour.
# Usage: tools/release-check.sh   (works in build/release-check/)
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/lib.sh
wurzel=$PWD
commit=$(git rev-parse HEAD)
arbeit=$wurzel/build/release-check
export TAXELWERT_CACHE_DIR=${TAXELWERT_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/taxelwert}

fail() {
    echo "release-check: FAIL: $*" >&2
    exit 1
}

# baue FOLDER UMASK TZ LOCALE: one builder's release, its log in FOLDER.log.
baue() {
    local ordner=$1 anfang
    mkdir -p "$ordner.home"
    git clone -q --no-checkout "$wurzel" "$ordner"
    git -C "$ordner" checkout -q --detach "$commit"
    echo "release-check: building in $ordner (umask $2, TZ=$3, LC_ALL=$4)"
    anfang=$SECONDS
    if ! (cd "$ordner" && umask "$2" &&
        env HOME="$ordner.home" TZ="$3" LC_ALL="$4" LANG="$4" tools/release.sh) >"$ordner.log" 2>&1; then
        tail -n 40 "$ordner.log"
        fail "tools/release.sh failed in $ordner (log: $ordner.log)"
    fi
    echo "release-check: built in $((SECONDS - anfang)) s"
}

git diff --quiet HEAD || echo "release-check: changes not committed are not part of the check"
rm -rf "$arbeit"
mkdir -p "$arbeit"
a=$arbeit/a
b=$arbeit/ein/anderer/ordner
baue "$a" 0022 UTC C.UTF-8
baue "$b" 0002 Pacific/Chatham de_DE.UTF-8

if ! cmp -s "$a/build/release/SHA256SUMS" "$b/build/release/SHA256SUMS"; then
    diff "$a/build/release/SHA256SUMS" "$b/build/release/SHA256SUMS" || true
    while read -r _ datei; do
        cmp -s "$a/build/release/$datei" "$b/build/release/$datei" && continue
        echo "release-check: $datei differs:"
        diffoscope --no-progress --max-report-size 2000000 \
            "$a/build/release/$datei" "$b/build/release/$datei" || true
    done <"$a/build/release/SHA256SUMS"
    fail "the two builds differ"
fi
echo "release-check: both builds give the same bytes:"
cat "$a/build/release/SHA256SUMS"

release=$a/build/release
version=$(<"$release/linux/VERSION")
lintian --display-info --fail-on error,warning "$release/taxelwert_${version}_amd64.deb" ||
    fail "lintian reports errors or warnings on the released package"
# The setup test drives registry commands and the program's windows through a small Windows
# helper, which only the test build of the windows preset makes; its configuration also writes
# what the checks expect of the Windows files.
qt_fuer_windows
cmake --preset windows >/dev/null
cmake --build --preset windows --target windows_helfer
helfer=$wurzel/build/windows/tests/packaging/windows_helfer.exe
werte=$wurzel/build/windows/packaging/taxelwert-werte.json
python3 tests/packaging/check_windows_program.py --objdump x86_64-w64-mingw32-objdump \
    --werte "$werte" "$release/Taxelwert.exe"
python3 tests/packaging/check_windows_resources.py --werte "$werte" \
    "$release/Taxelwert-$version-setup.exe"
wine_umgebung "$arbeit/wine"
# As in tools/windows.sh: Wine's services start first, with their output elsewhere.
xvfb-run -a -s '-screen 0 1280x1024x24' bash -c '
    wine cmd /c exit </dev/null >/dev/null 2>&1
    code=0
    bash tests/packaging/windows_smoke.sh "$1/Taxelwert.exe" &&
        bash tests/packaging/windows_setup.sh "$1/Taxelwert-$2-setup.exe" "$1/Taxelwert.exe" \
            "$4" "$3" "$5" ||
        code=$?
    wineserver -k || true
    exit $code' _ "$release" "$version" "$arbeit" "$helfer" "$werte" || fail "the Windows tests fail on the released files"
echo "release-check: the released files pass lintian and the Windows tests"
