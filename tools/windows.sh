#!/usr/bin/env bash
# Builds Taxelwert.exe, the portable Taxelwert-1.00-win64.zip and the German setup
# Taxelwert-1.00-setup.exe into build/windows/, building the static Qt for Windows first when it
# is not cached (tools/cross-qt.sh). With --test it then runs the Windows tests under Wine on a
# virtual X display: the core and window tests, the program check, the smoke test and the setup.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/lib.sh
tools/install-deps.sh program windows
jobs=$(nproc)

qt_fuer_windows
cmake --preset windows
cmake --build --preset windows -j "$jobs"
ls -l build/windows/Taxelwert.exe build/windows/Taxelwert-*-win64.zip \
    build/windows/Taxelwert-*-setup.exe

if [ "${1:-}" = "--test" ]; then
    wine_des_builds build/windows
    # Wine's own services and its desktop start with the first program and outlive it. Started
    # here with their output elsewhere, they hold no test's output open, which CTest would wait
    # for. The tests run one at a time: they share the prefix, and with it the regional settings
    # in its registry, which each program rewrites from its locale as it starts.
    xvfb-run -a -s '-screen 0 1280x1024x24' bash -c '
        wine cmd /c exit </dev/null >/dev/null 2>&1
        code=0
        ctest --preset windows || code=$?
        wineserver -k || true
        exit $code'
fi
