#!/usr/bin/env bash
# Installs what is missing of what the program needs (the package group `programm`), builds the
# program alone (preset `programm`: no tests, no benchmarks) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh programm
cmake --preset programm
cmake --build --preset programm -j "$(nproc)" --target taxelwert
exec build/programm/ui/taxelwert
