#!/usr/bin/env bash
# Runs a program of the Windows build under Wine: in $WINEPREFIX when the caller chose one, else
# in the prefix of the build directory that holds the program (the nearest folder above it with a
# CMakeCache.txt). The `windows` preset names this script as the emulator through which CTest
# starts the tests.
# Usage: tools/wine.sh PROGRAM.exe [ARGUMENT...]
set -euo pipefail
shopt -s inherit_errexit
source "$(dirname "$0")/lib.sh"
if [ -n "${WINEPREFIX:-}" ]; then
    wine_umgebung "$WINEPREFIX"
else
    build=$(cd "$(dirname "$1")" && pwd)
    until [ -f "$build/CMakeCache.txt" ]; do
        [ "$build" != / ] || { echo "wine.sh: $1 lies in no build directory" >&2; exit 1; }
        build=$(dirname "$build")
    done
    wine_des_builds "$build"
fi
exec wine "$@"
