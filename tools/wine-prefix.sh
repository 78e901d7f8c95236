#!/usr/bin/env bash
# Makes the Wine prefix $WINEPREFIX ready for Taxelwert's Windows tests, once: 64-bit, no Mono or
# Gecko installer asking for downloads, and Wine's own fonts in the prefix's Fonts folder, where
# Windows programs look (Wine does not offer them from its data folder by itself).
set -euo pipefail
: "${WINEPREFIX:?set WINEPREFIX}"
export WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
if [ ! -f "$WINEPREFIX/.taxelwert" ]; then
    mkdir -p "$WINEPREFIX"
    wineboot --init
    wineserver -w
    cp -n /usr/share/wine/fonts/*.tt? "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true
    touch "$WINEPREFIX/.taxelwert"
fi
