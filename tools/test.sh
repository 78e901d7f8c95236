#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: the release suite, the Debian package
# (tools/package-check.sh), the same suite under AddressSanitizer + UndefinedBehaviorSanitizer, a
# short run of each fuzz target, the Windows program's tests under Wine (the first run builds the
# static Qt for Windows, see tools/windows.sh), and the release built twice from two clones, which
# must give the same bytes (tools/release-check.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
jobs=$(nproc)
export CMAKE_BUILD_PARALLEL_LEVEL=$jobs

CTEST_PARALLEL_LEVEL=$jobs cmake --workflow --preset default
tools/package-check.sh build/default
CTEST_PARALLEL_LEVEL=$jobs cmake --workflow --preset asan
tools/fuzz.sh 60
tools/windows.sh --test
tools/release-check.sh
