#!/usr/bin/env bash
# Builds every artefact of this version afresh into build/release/, with a SHA256SUMS over them.
# Each comes from the preset that builds it for everyday use, through a workflow preset release-*
# that only moves its build below build/release/ (tools/windows.sh builds the static Qt for
# Windows first when it is not cached). The same commit gives the same bytes on any machine and
# in any folder: every time in the artefacts is SOURCE_DATE_EPOCH, the time of the last commit
# (outside git, the date of the newest changelog entry), and the builder's umask, time zone and
# locale are set aside. tools/release-check.sh proves it. Beside SHA256SUMS, BUILDINFO names the
# versions of the packages that decide the bytes, for a rebuild to compare with.
set -euo pipefail
shopt -s inherit_errexit
cd "$(dirname "$0")/.."
source tools/lib.sh
tools/install-deps.sh program package web windows

if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    if [ "$(git rev-parse --show-toplevel 2>/dev/null)" -ef . ]; then
        SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
    else
        SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l packaging/linux/changelog -S Timestamp)
    fi
fi
export SOURCE_DATE_EPOCH
umask 022
export TZ=UTC LC_ALL=C.UTF-8 LANGUAGE=
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
qt_fuer_windows
# The page's glue is shrunk by npm's closure compiler, which must be there before it builds.
web_werkzeuge

rm -rf build/release
# The version is CMake's project version, as the configured build states it.
cmake --preset release-linux >/dev/null
version=$(<build/release/linux/VERSION)
# What a release holds: the workflow preset that builds an artefact, and where its build leaves
# it below build/release/. One line per artefact; each preset runs once, in the order of the list.
artefakte=(
    "release-linux    linux/taxelwert_${version}_amd64.deb"
    "release-windows  windows/Taxelwert.exe"
    "release-windows  windows/Taxelwert-${version}-win64.zip"
    "release-windows  windows/Taxelwert-${version}-setup.exe"
    "release-web      web/Taxelwert-${version}-web.zip"
)

gebaut=" "
for zeile in "${artefakte[@]}"; do
    read -r preset _ <<<"$zeile"
    case $gebaut in *" $preset "*) continue ;; esac
    cmake --workflow --preset "$preset"
    gebaut+="$preset "
done

namen=()
for zeile in "${artefakte[@]}"; do
    read -r _ datei <<<"$zeile"
    cp "build/release/$datei" build/release/
    namen+=("${datei##*/}")
done
(cd build/release && sha256sum "${namen[@]}" >SHA256SUMS && cat SHA256SUMS)

# The Debian packages whose versions decide the released bytes: each target's compilers, binutils
# and C and C++ libraries, the Linux Qt that the program is built against and whose libraries'
# symbols set the package's dependencies, what goes into Taxelwert.exe besides (Qt's German texts,
# the faces), and the tools that write the files (CMake with CPack, Ninja, gzip, NSIS, Emscripten
# with its LLVM, Binaryen and node, Perl for the static Qt's build, zlib behind the zips).
pakete=(
    gcc-12 g++-12 cpp-12 binutils-x86-64-linux-gnu libc6-dev libstdc++-12-dev libgcc-12-dev
    libc6 libstdc++6 libgcc-s1 qt6-base-dev qt6-base-dev-tools libqt6core6 libqt6gui6
    libqt6widgets6 dpkg-dev
    gcc-mingw-w64-x86-64-posix g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix-runtime
    gcc-mingw-w64-base binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev mingw-w64-common
    qt6-translations-l10n fonts-liberation2 nsis nsis-common perl
    emscripten clang-14 llvm-14 lld-14 binaryen nodejs
    cmake ninja-build gzip zlib1g libarchive13
)
# The zips are written by the Python that CMake found, which need not be Debian's.
python=$(sed -n 's/^_\{0,1\}Python3_EXECUTABLE:[A-Z]*=//p' build/release/windows/CMakeCache.txt)
python=${python%%$'\n'*}
qt_liste=$(sha256sum <"$TAXELWERT_QT_WINDOWS/.sha256" | cut -c1-64)
{
    echo "Taxelwert $version, built by tools/release.sh on Debian $(dpkg --print-architecture)"
    if [ "$(git rev-parse --show-toplevel 2>/dev/null)" -ef . ]; then
        echo "commit $(git rev-parse HEAD)"
    fi
    echo "SOURCE_DATE_EPOCH $SOURCE_DATE_EPOCH"
    echo "static Qt for Windows $(basename "$TAXELWERT_QT_WINDOWS")," \
        "sha256 of its files' list $qt_liste"
    "$python" -c 'import sys, zlib
print("Python", sys.version.split()[0], "with zlib", zlib.ZLIB_RUNTIME_VERSION)'
    echo "Debian packages:"
    for paket in "${pakete[@]}"; do
        stand=$(dpkg-query -W -f='${Version}' "$paket" 2>/dev/null || echo '(not installed)')
        echo "$paket $stand"
    done | LC_ALL=C sort
} >build/release/BUILDINFO
