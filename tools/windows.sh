#!/usr/bin/env bash
# Builds Taxelwert.exe, the portable Taxelwert-1.00-win64.zip and the German setup
# Taxelwert-1.00-setup.exe into build/windows/, building the static Qt for Windows first when it
# is not cached (tools/cross-qt.sh). With --test it then runs the Windows tests under Wine on a
# virtual X display: the core and window tests, the program check, the smoke test and the setup.
# Runs in one work tree take turns: the build directory and its Wine prefix are one run's alone.
set -euo pipefail
shopt -s inherit_errexit
cd "$(dirname "$0")/.."
source tools/lib.sh
tools/install-deps.sh program windows
jobs=$(nproc)

halte_sperre build/windows.lock
qt_fuer_windows
cmake --preset windows
cmake --build --preset windows -j "$jobs"
ls -l build/windows/Taxelwert.exe build/windows/Taxelwert-*-win64.zip \
    build/windows/Taxelwert-*-setup.exe

if [ "${1:-}" = "--test" ]; then
    wine_des_builds build/windows
    xvfb-run -a -s '-screen 0 1280x1024x24' \
        bash -c 'source tools/lib.sh && wine_dienste && ctest --preset windows'
fi
