#!/usr/bin/env bash
# Builds the static Qt for Windows that Taxelwert.exe links, from the source of Debian's own
# qt6-base (the version the Linux build uses), with Debian's MinGW-w64, when it is not cached yet.
# Prints the Qt prefix on standard output, and all else on standard error. The cache lies outside
# the work tree, keyed by the Qt version and a hash of the configure line, the toolchain file and
# the versions of the compiler and binutils, so a changed line or toolchain builds anew and an old
# build directory never leaks old feature settings into a new one.
# Where the cache lives leaves no trace in the Qt: it is configured for one fixed prefix and only
# installed into the cache, and the compilers map the build folder to a fixed name, so every
# builder's Taxelwert.exe holds the same paths.
set -euo pipefail
exec 3>&1 1>&2
here=$(cd "$(dirname "$0")/.." && pwd)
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
key=$( (printf '%s\n' "${configure_options[@]}" "$fixed_prefix" "$fixed_source"; cat "$toolchain"
        x86_64-w64-mingw32-g++-posix --version | head -n 1
        x86_64-w64-mingw32-ld --version | head -n 1) | sha256sum | cut -c1-12)
prefix="$cache/qt-$version-mingw-$key"

if [ -f "$prefix/.fertig" ]; then
    echo "$prefix" >&3
    exit 0
fi

work="$cache/work-$version-$key"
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
rm -rf "$work"
touch "$prefix/.fertig"
echo "$prefix" >&3
