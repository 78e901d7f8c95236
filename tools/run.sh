#!/usr/bin/env bash
# Installs what is missing of what the program needs (the package group `program`), builds the
# program alone (preset `program`: no tests, no benchmarks) and starts it.
set -euo pipefail
shopt -s inherit_errexit
cd "$(dirname "$0")/.."
tools/install-deps.sh program
cmake --preset program
cmake --build --preset program -j "$(nproc)" --target taxelwert
exec build/program/ui/taxelwert
