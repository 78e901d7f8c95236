#!/usr/bin/env bash
# Builds the release of the last commit twice, from two fresh clones in different folders, as two
# different builders (umask, time zone, locale and home folder), and fails unless both
# SHA256SUMS are the same; for each file that differs it shows what differs with diffoscope.
# Then checks the released files as the tests check the builds: lintian on the package, and the
# Windows program check, the smoke test and the setup under Wine on Taxelwert.exe and the setup.
# Both builders share the static Qt for Windows: where its cache lies leaves no trace in it, and
# each build of it is checked against the list of its files checked in (see tools/cross-qt.sh).
# With --qt each builder first builds its own Qt as well, the second with one job, later and
# under its own umask and home, and the two Qt builds must give the same files: for when the Qt's
# configuration changes, whose new list it then offers (an hour or more on two CPUs).
# Usage: tools/release-check.sh [--qt]   (works in build/release-check/)
set -euo pipefail
shopt -s inherit_errexit
cd "$(dirname "$0")/.."
source tools/lib.sh
wurzel=$PWD
commit=$(git rev-parse HEAD)
arbeit=$wurzel/build/release-check
export TAXELWERT_CACHE_DIR=${TAXELWERT_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/taxelwert}
qt_bauen=false
[ "${1:-}" = "--qt" ] && qt_bauen=true

fail() {
    echo "release-check: FAIL: $*" >&2
    exit 1
}

# baue FOLDER UMASK TZ LOCALE JOBS: one builder's release, its log in FOLDER.log; with --qt its
# own static Qt first, in FOLDER.qt with JOBS jobs.
baue() {
    local ordner=$1 anfang
    mkdir -p "$ordner.home"
    git clone -q --no-checkout "$wurzel" "$ordner"
    git -C "$ordner" checkout -q --detach "$commit"
    echo "release-check: building in $ordner (umask $2, TZ=$3, LC_ALL=$4)"
    anfang=$SECONDS
    if $qt_bauen; then
        export TAXELWERT_CACHE_DIR=$ordner.qt
        if ! (cd "$ordner" && umask "$2" && env HOME="$ordner.home" TZ="$3" LC_ALL="$4" LANG="$4" \
            TAXELWERT_JOBS="$5" nice -n 10 tools/cross-qt.sh) >"$ordner.qt.log" 2>&1; then
            tail -n 40 "$ordner.qt.log"
            fail "tools/cross-qt.sh failed in $ordner (log: $ordner.qt.log)"
        fi
        echo "release-check: its Qt built in $((SECONDS - anfang)) s"
    fi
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
baue "$a" 0022 UTC C.UTF-8 "$(nproc)"
baue "$b" 0002 Pacific/Chatham de_DE.UTF-8 1

if $qt_bauen; then
    # The two Qt builds, file by file; diffoscope shows each file that differs.
    qt_a=$(echo "$a.qt"/qt-*)
    qt_b=$(echo "$b.qt"/qt-*)
    if ! cmp -s "$qt_a/.sha256" "$qt_b/.sha256"; then
        diff "$qt_a/.sha256" "$qt_b/.sha256" || true
        diff "$qt_a/.sha256" "$qt_b/.sha256" | sed -n 's/^[<>] [0-9a-f]*  //p' | sort -u |
            while IFS= read -r datei; do
                echo "release-check: Qt file $datei differs:"
                diffoscope --no-progress --max-report-size 2000000 \
                    "$qt_a/$datei" "$qt_b/$datei" || true
            done
        fail "the two builds of the static Qt differ"
    fi
    echo "release-check: both builds of the static Qt give the same $(wc -l <"$qt_a/.sha256") files"
    soll=packaging/windows/$(basename "$qt_a" | sed 's/^qt-\(.*\)-mingw-\(.*\)$/qt-\1-\2/').sha256
    if ! cmp -s "$qt_a/.sha256" "$soll"; then
        echo "release-check: the list of this Qt's files is not checked in yet; to do so:"
        echo "    cp $qt_a/.sha256 $soll"
    fi
    # The Windows tests below use the first builder's Qt, not a third one.
    export TAXELWERT_CACHE_DIR=$a.qt
fi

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
# The same packages must give the same list of their versions too.
if ! cmp -s "$a/build/release/BUILDINFO" "$b/build/release/BUILDINFO"; then
    diff "$a/build/release/BUILDINFO" "$b/build/release/BUILDINFO" || true
    fail "the two builds' BUILDINFO differ"
fi
echo "release-check: both builds give the same bytes:"
cat "$a/build/release/SHA256SUMS"

release=$a/build/release
version=$(<"$release/linux/VERSION")
lintian --display-info --fail-on error,warning "$release/taxelwert_${version}_amd64.deb" ||
    fail "lintian reports errors or warnings on the released package"
# The setup test drives registry commands and the program's windows through a small Windows
# helper, which only the test build of the windows preset makes; its configuration also writes
# what the checks expect of the Windows files. The build directory is shared with tools/windows.sh.
halte_sperre build/windows.lock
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
xvfb-run -a -s '-screen 0 1280x1024x24' bash -c '
    source tools/lib.sh && wine_dienste &&
        bash tests/packaging/windows_smoke.sh "$1/Taxelwert.exe" &&
        bash tests/packaging/windows_setup.sh "$1/Taxelwert-$2-setup.exe" "$1/Taxelwert.exe" \
            "$4" "$3" "$5"' _ "$release" "$version" "$arbeit" "$helfer" "$werte" ||
    fail "the Windows tests fail on the released files"
echo "release-check: the released files pass lintian and the Windows tests"
