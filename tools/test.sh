#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: the release suite, the browser page's
# tests (the core in WebAssembly under node, native against WebAssembly, the page in headless
# Chromium; see tools/web.sh), the same suite under AddressSanitizer + UndefinedBehaviorSanitizer,
# a short run of each fuzz target, and the Windows program's tests under Wine (the first run
# builds the static Qt for Windows, see tools/windows.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
jobs=$(nproc)

cmake --preset default
cmake --build --preset default -j "$jobs"
ctest --preset default -j "$jobs"
tools/package-check.sh build/default

tools/web.sh --test

cmake --preset asan
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"

tools/fuzz.sh 60

tools/windows.sh --test
