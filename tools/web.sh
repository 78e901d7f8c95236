#!/usr/bin/env bash
# The browser page. Without options: builds it into build/web/site (the core in WebAssembly with
# Emscripten, the page's files, the service worker with the site's file list and version).
#   --serve [port]  builds it and serves build/web/site on 127.0.0.1 (default port 8080)
#   --test          builds everything of the preset and runs the web tests: the core suite under
#                   node, the differential run native against WebAssembly, the page tests in
#                   headless Chromium (with axe-core), and the common ones in Firefox ESR and
#                   WebKit too
#   --figures       builds it and measures: transfer size, Lighthouse, first paint and first result
#                   against the floor; the sample sheet with 10,000 fish (a paste, a key press, the
#                   kept sheet reopened), at full speed and with the CPU slowed 4×; writes the pictures of the page at 360 px in each engine to
#                   build/web/fotos, and Chromium's after the first results to docs/web.png
set -euo pipefail
shopt -s inherit_errexit
cd "$(dirname "$0")/.."
art=${1:-}

# What each use needs, as the web stage of tools/test.sh installs it: the build (the compiler and
# CMake of the group program, Emscripten, node and the browsers of the group web), and for --test
# the native half of the differential run (the group suite). Emscripten's link step needs
# Debian's node modules (acorn); the preset sets NODE_PATH.
source tools/lib.sh
if [ "$art" = --test ]; then
    tools/install-deps.sh program suite web
else
    tools/install-deps.sh program web
fi
web_werkzeuge

cmake --preset web >/dev/null
jobs=$(nproc)
case "$art" in
"")
    cmake --build --preset web -j "$jobs" --target taxelwert_web
    echo "build/web/site"
    ;;
--serve)
    cmake --build --preset web -j "$jobs" --target taxelwert_web
    exec node web/test/server.mjs build/web/site "${2:-8080}" 127.0.0.1
    ;;
--test)
    cmake --build --preset web -j "$jobs"
    ctest --preset web
    # The same seeded inputs through the native core and the WebAssembly one: every line (number
    # conversions, sentences, rows) must be the same byte for byte.
    cmake --preset default >/dev/null
    cmake --build --preset default -j "$jobs" --target taxelwert_vergleichslauf
    vergleich=$(mktemp -d)
    trap 'rm -rf "$vergleich"' EXIT
    for saat in 17 4711; do
        build/default/tests/web/taxelwert_vergleichslauf "$saat" >"$vergleich/nativ.txt"
        node build/web/tests/web/taxelwert_vergleichslauf.js "$saat" >"$vergleich/wasm.txt"
        if ! cmp -s "$vergleich/nativ.txt" "$vergleich/wasm.txt"; then
            echo "Native and WebAssembly differ (seed $saat):" >&2
            diff "$vergleich/nativ.txt" "$vergleich/wasm.txt" >"$vergleich/diff.txt" || true
            head -n 20 "$vergleich/diff.txt" >&2
            exit 1
        fi
        echo "seed $saat: $(wc -l <"$vergleich/nativ.txt") lines identical," \
            "sha256 $(sha256sum <"$vergleich/nativ.txt" | cut -c1-16)"
    done
    (cd web/test && TAXELWERT_SITE="$PWD/../../build/web/site" npm test)
    ;;
--figures)
    cmake --build --preset web -j "$jobs" --target taxelwert_web
    (cd web/test && CHROME_PATH=/usr/bin/chromium node kennzahlen.mjs "$PWD/../../build/web/site")
    (cd web/test && CHROME_PATH=/usr/bin/chromium node blattzeiten.mjs "$PWD/../../build/web/site")
    (cd web/test && node fotos.mjs "$PWD/../../build/web/site" "$PWD/../../build/web/fotos")
    # The README shows one of them: Chromium's, light, after the first results.
    cp build/web/fotos/chromium-360-hell-ergebnis.png docs/web.png
    ;;
*)
    echo "usage: tools/web.sh [--serve [port] | --test | --figures]" >&2
    exit 2
    ;;
esac
