#!/usr/bin/env bash
# Pictures of the windows as a user sees them: runs the windows under Xvfb in a German locale,
# chooses "Karpfen", answers row 2 with a length of 50, tabs to the colour scale, answers row 1
# for a carp inside, below and above its band with the marker's tool tip open, fills the rows with
# numbers too long for their boxes, opens Info and the terms, and writes hauptfenster.png,
# hauptfenster-bildfokus.png, lage_innerhalb.png, lage_darunter.png, lage_darueber.png,
# hauptfenster-lang.png, info.png, bedingungen.png and stichprobe.png (the sample sheet with 50
# fish) to the directory given
# (build/screenshots by default), then the same under a dark desktop colour scheme as
# *-dunkel.png. Needs xvfb and xauth; not part of the tests. With --windows the same pictures
# come from the Windows build under Wine (build it first with tools/windows.sh), into
# build/screenshots-windows by default.
set -euo pipefail
shopt -s inherit_errexit
cd "$(dirname "$0")/.."
source tools/lib.sh
windows=""
if [ "${1:-}" = "--windows" ]; then
    windows=1
    shift
fi
ziel=${1:-build/screenshots${windows:+-windows}}
mkdir -p "$ziel"
ziel=$(cd "$ziel" && pwd)

for befehl in xvfb-run xauth; do
    command -v "$befehl" >/dev/null || { echo "$befehl fehlt (Debian: xvfb, xauth)" >&2; exit 1; }
done

if [ -n "$windows" ]; then
    halte_sperre build/windows.lock
    wine_des_builds build/windows
    for schema in hell dunkel; do
        LC_ALL=de_DE.UTF-8 xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" bash -c '
            source tools/lib.sh && wine_dienste && wine "$@"' _ \
            build/windows/tools/bildschirmfotos/taxelwert_bildschirmfotos.exe "Z:$ziel" "$schema"
    done
    ls -l "$ziel"/hauptfenster*.png "$ziel"/lage_*.png "$ziel"/info*.png "$ziel"/bedingungen*.png "$ziel"/stichprobe*.png
    exit 0
fi

cmake --preset default >/dev/null
cmake --build --preset default --target taxelwert_bildschirmfotos -j "$(nproc)"

# No window manager runs under Xvfb, so the pictures show the client areas without frames.
for schema in hell dunkel; do
    LC_ALL=de_DE.UTF-8 QT_QPA_PLATFORM=xcb \
        xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" \
        build/default/tools/bildschirmfotos/taxelwert_bildschirmfotos "$ziel" "$schema"
done
ls -l "$ziel"/hauptfenster*.png "$ziel"/lage_*.png "$ziel"/info*.png "$ziel"/bedingungen*.png \
    "$ziel"/stichprobe*.png
