#!/usr/bin/env bash
# Builds every artefact of this version afresh into build/release/, with a SHA256SUMS over them.
# Each comes from the preset that builds it for everyday use, through a workflow preset release-*
# that only moves its build below build/release/ (tools/windows.sh builds the static Qt for
# Windows first when it is not cached). The same commit gives the same bytes on any machine and
# in any folder: every time in the artefacts is SOURCE_DATE_EPOCH, the time of the last commit
# (outside git, the date of the newest changelog entry), and the builder's umask, time zone and
# locale are set aside. tools/release-check.sh proves it.
set -euo pipefail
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
