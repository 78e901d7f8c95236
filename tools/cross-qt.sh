#!/usr/bin/env bash
# Builds the static Qt for Windows that Taxelwert.exe links, from the source of Debian's own
# qt6-base (the version the Linux build uses), with Debian's MinGW-w64, when it is not cached yet.
# Prints the Qt prefix on standard output, and all else on standard error. The cache lies outside
# the work tree, keyed by the Qt version and a hash of the configure line, the toolchain file and
# the versions of the compiler and binutils, so a changed line or toolchain builds anew and an old
# build directory never leaks old feature settings into a new one.
# Where the cache lives leaves no trace in the Qt: it is configured for one fixed prefix and only
# installed into the cache, the compilers map the build folder to a fixed name, and the text files
# that name either are rewritten after the install, so every builder's Qt holds the same bytes.
# That is proved on every build: the SHA-256 sums of the installed files must equal the list
# checked in for this Qt version and key, packaging/windows/qt-<version>-<key>.sha256.
# Runs started together, from one work tree or several, build each Qt once: the check of a cached
# Qt and its build hold the lock of its key, so a cold cache is only removed and built anew by the
# run that holds it, and the others then find it ready.
set -euo pipefail
shopt -s inherit_errexit
exec 3>&1 1>&2
here=$(cd "$(dirname "$0")/.." && pwd)
source "$here/tools/lib.sh"
cache=${TAXELWERT_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/taxelwert}
jobs=${TAXELWERT_JOBS:-$(nproc)}

version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
toolchain="$here/cmake/mingw-w64.cmake"

configure_options=(
    -xplatform win32-g++ -device-option CROSS_COMPILE=x86_64-w64-mingw32-
    -static -static-runtime -release -optimize-size -gc-binaries
    -qt-host-path /usr
    -nomake examples -nomake tests
    -qt-zlib -qt-libpng -qt-pcre -qt-harfbuzz -qt-freetype -qt-doubleconversion
    -no-opengl -no-dbus -no-pkg-config -no-icu -no-zstd -no-direct2d
    -no-feature-sql -no-feature-network -no-feature-printsupport -no-feature-xml
    -no-feature-concurrent -no-feature-vulkan -no-feature-tabletevent -no-feature-jpeg
    -no-feature-androiddeployqt -no-feature-directwrite3
    -no-feature-graphicsview -no-feature-filedialog -no-feature-colordialog -no-feature-fontdialog
    -no-feature-mdiarea -no-feature-calendarwidget -no-feature-wizard -no-feature-style-stylesheet
    -no-feature-pdf -no-feature-textodfwriter -no-feature-textmarkdownreader
    -no-feature-textmarkdownwriter
    -no-feature-mimetype-database
)
# The prefix Qt is configured for and keeps in its library; the installation goes to the cache.
fixed_prefix=/opt/taxelwert/qt-mingw
fixed_source=/usr/src/taxelwert-qt
# The first line of each tool's --version; a tool that is missing or fails stops the run here,
# before a key is made without it.
versionen=
for werkzeug in x86_64-w64-mingw32-g++-posix x86_64-w64-mingw32-ld; do
    if ! ausgabe=$("$werkzeug" --version); then
        echo "cross-qt.sh: FAIL: '$werkzeug --version' failed; the cross compilers come with"
        echo "  tools/install-deps.sh windows"
        exit 1
    fi
    versionen+=${ausgabe%%$'\n'*}$'\n'
done
key=$( (printf '%s\n' "${configure_options[@]}" "$fixed_prefix" "$fixed_source"; cat "$toolchain"
        printf '%s' "$versionen") | sha256sum | cut -c1-12)
prefix="$cache/qt-$version-mingw-$key"
work="$cache/work-$version-$key"
# Beside the Qt, the sums of its files as built here; the expected ones in the repository.
summen="$prefix/.sha256"
soll_name="packaging/windows/qt-$version-$key.sha256"
soll="$here/$soll_name"

# Text files written while Qt configures and builds name the source, the build tree and the cache:
# qmake's .prl and .pri files, its wrapper scripts and target_qt.conf, the chained toolchain in
# qt.toolchain.cmake, the build internals. Nothing of them goes into a program, but they would
# make each builder's Qt differ, so they name the fixed places the compilers name instead (the map
# of -ffile-prefix-map, and the prefix the Qt is configured for). The windows preset uses the Qt
# through CMake, whose package files find the prefix relative to themselves, and names the
# chained toolchain where it lies (cmake/windows.cmake); qmake is never used on this Qt.
fest_machen() {
    local dateien
    dateien=$(grep -rlI -F -e "$work" -e "$prefix" "$prefix" || true)
    [ -n "$dateien" ] || return 0
    printf '%s\n' "$dateien" | while IFS= read -r datei; do
        sed -i -e "s|$(woertlich "$work")|$fixed_source|g" \
            -e "s|$(woertlich "$prefix")|$fixed_prefix|g" "$datei"
    done
}
# A path as a sed pattern that matches only itself.
woertlich() {
    printf '%s' "$1" | sed 's/[][\\.*^$|]/\\&/g'
}

# The sums of the installed files, in sha256sum's format with paths relative to the prefix, in a
# fixed order. Left out are only the two files that mark this cache, .fertig and the list itself.
summen_schreiben() {
    (cd "$prefix" &&
        find . \( -type f -o -type l \) ! -path ./.fertig ! -path './.sha256*' -printf '%P\0' |
        LC_ALL=C sort -z | xargs -0 sha256sum) >"$summen.$$"
    mv "$summen.$$" "$summen"
}

# Compares the sums with the expected list; fails naming every file that differs.
pruefen() {
    if [ ! -f "$soll" ]; then
        echo "cross-qt.sh: NOTE: no list of this Qt's files is checked in ($soll_name), so nothing"
        echo "  proves that this Qt is the one other builders build. tools/release-check.sh --qt"
        echo "  builds it twice as two builders and, if both agree, says how to check in the list."
        return 0
    fi
    cmp -s "$soll" "$summen" && return 0
    echo "cross-qt.sh: FAIL: the Qt in $prefix is not the one this commit expects ($soll_name)."
    echo "  Taxelwert.exe linked against it would not have the released bytes. Files that differ:"
    local liste erste
    liste=$(awk 'NR == FNR { soll[substr($0, 67)] = $1; next }
         { ist[substr($0, 67)] = $1 }
         END {
             for (f in ist) if ((f in soll) && ist[f] != soll[f]) print "different bytes: " f
             for (f in soll) if (!(f in ist)) print "missing here:    " f
             for (f in ist) if (!(f in soll)) print "not expected:    " f
         }' "$soll" "$summen" | LC_ALL=C sort)
    printf '%s\n' "$liste" | sed 's/^/    /'
    erste=$(sed -n '1s/^[^:]*: *//p' <<<"$liste")
    echo "  Differing package versions are the likely cause: the packages that decide the bytes are"
    echo "  listed in docs/release.md and, for each release, in its BUILDINFO. To see what differs,"
    echo "  build the same Qt where the list was made and compare a file with diffoscope, e.g."
    echo "    diffoscope OTHER-QT/$erste $prefix/$erste"
    echo "  (tools/release-check.sh --qt builds it twice on this machine and compares the two)."
    echo "  If the change is intended, check in this list as $soll_name:"
    echo "    cp $summen $soll_name"
    exit 1
}

halte_sperre "$cache/qt-$version-$key.lock"
if [ -f "$prefix/.fertig" ]; then
    # A cache filled before the list was kept gets the rewrite now, once. The files are summed
    # again on every use (a second for the 3,000 files), so a cache changed since is found too.
    [ -f "$summen" ] || fest_machen
    summen_schreiben
    pruefen
    echo "$prefix" >&3
    exit 0
fi

rm -rf "$work" "$prefix"
mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$work/apt/sources"

# The source comes from the Debian archive the machine already uses: its binary sources are
# repeated as source entries in a private apt configuration, leaving the system's untouched.
: >"$work/apt/empty.list"
for f in /etc/apt/sources.list.d/*.sources; do
    [ -e "$f" ] || continue
    sed -e 's/^Types:.*$/Types: deb-src/' "$f" >"$work/apt/sources/$(basename "$f")"
done
if [ -f /etc/apt/sources.list ]; then
    sed -n -e 's/^deb[[:space:]]/deb-src /p' /etc/apt/sources.list >"$work/apt/sources/system.list"
fi
apt_options=(
    -o Dir::Etc::SourceList="$work/apt/empty.list"
    -o Dir::Etc::SourceParts="$work/apt/sources"
    -o Dir::State::Lists="$work/apt/lists"
    -o Dir::Cache="$work/apt/cache"
)
apt-get "${apt_options[@]}" update
(cd "$work" && apt-get "${apt_options[@]}" source --download-only "qt6-base=$version")
# apt has checked every file against the archive's signed index; the maintainer's own signature on
# the .dsc would need the Debian keyring, which adds nothing to that.
dsc=$(ls "$work"/qt6-base_*.dsc)
dpkg-source --no-check -x "$dsc" "$work/src" >/dev/null
rm -f "$work"/qt6-base_*

# Qt's generated toolchain file keeps the path of the chained one: it lives beside the Qt.
mkdir -p "$prefix"
cp "$toolchain" "$prefix/mingw-w64.cmake"

mkdir -p "$work/build"
cd "$work/build"
map="-ffile-prefix-map=$work=$fixed_source"
"$work/src/configure" -prefix "$fixed_prefix" "${configure_options[@]}" -- \
    -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$prefix/mingw-w64.cmake" \
    -DCMAKE_C_FLAGS="$map" -DCMAKE_CXX_FLAGS="$map" \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
cmake --build . --parallel "$jobs"
cmake --install . --prefix "$prefix"
cd /
fest_machen
summen_schreiben
rm -rf "$work"
touch "$prefix/.fertig"
pruefen
echo "$prefix" >&3
