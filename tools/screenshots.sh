#!/usr/bin/env bash
# Pictures of the windows as a user sees them: runs the windows under Xvfb in a German locale,
# chooses "Karpfen", answers row 2 with a length of 50, tabs to the colour scale, opens Info and
# the terms, and writes hauptfenster.png, hauptfenster-bildfokus.png, info.png and bedingungen.png
# to the directory given (build/screenshots by default), then the same under a dark desktop colour
# scheme as *-dunkel.png. Needs xvfb and xauth; not part of the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
ziel=${1:-build/screenshots}
mkdir -p "$ziel"
ziel=$(cd "$ziel" && pwd)

for befehl in xvfb-run xauth; do
    command -v "$befehl" >/dev/null || { echo "$befehl fehlt (Debian: xvfb, xauth)" >&2; exit 1; }
done

cmake --preset default >/dev/null
cmake --build --preset default --target taxelwert_bildschirmfotos -j "$(nproc)"

# No window manager runs under Xvfb, so the pictures show the client areas without frames.
for schema in hell dunkel; do
    LC_ALL=de_DE.UTF-8 QT_QPA_PLATFORM=xcb \
        xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" \
        build/default/ui/taxelwert_bildschirmfotos "$ziel" "$schema"
done
ls -l "$ziel"/hauptfenster*.png "$ziel"/info*.png "$ziel"/bedingungen*.png
