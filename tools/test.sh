#!/usr/bin/env bash
# Installs what is missing, builds and runs the tests, in named stages that also run alone; each
# stage installs the package groups of tools/debian-packages.txt it needs before it runs:
#   format   clang-format --dry-run --Werror over every tracked C++ file, first, to fail in seconds
#   suite    the release suite (core, window, monkey, packaging checks), warnings as errors
#   calc     the sample sheet's copy-out read back by LibreOffice Calc in a German and an English
#            locale: every number arrives as a number (tests/calc/check_calc_import.py)
#   package  the Debian package: lintian, installed, started and purged (tools/package-check.sh)
#   web      the browser page's tests: the core in WebAssembly under node, native against
#            WebAssembly, the page in the browsers (tools/web.sh --test)
#   asan     the release suite again under AddressSanitizer + UndefinedBehaviorSanitizer
#   fuzz     each fuzz target for 60 s (tools/fuzz.sh)
#   windows  the Windows program's tests under Wine (tools/windows.sh --test; the first run
#            builds the static Qt for Windows)
#   release  the release built twice from two clones, which must give the same bytes
#            (tools/release-check.sh)
# Usage: tools/test.sh             every stage, in the order above (what CI runs)
#        tools/test.sh STAGE...    only those, in the order above
#        tools/test.sh --list      the stages, one a line; installs and builds nothing
set -euo pipefail
shopt -s inherit_errexit
cd "$(dirname "$0")/.."

# A stage, then the package groups it needs.
stufen=(
    "format   format"
    "suite    program suite"
    "calc     program suite calc"
    "package  program package"
    "web      program suite web"
    "asan     program suite"
    "fuzz     program fuzz"
    "windows  program windows"
    "release  program package web windows release"
)
namen=()
for zeile in "${stufen[@]}"; do
    read -r name _ <<<"$zeile"
    namen+=("$name")
done

if [ "${1:-}" = "--list" ]; then
    printf '%s\n' "${namen[@]}"
    exit 0
fi
for gewaehlt in "$@"; do
    case " ${namen[*]} " in
    *" $gewaehlt "*) ;;
    *)
        echo "test.sh: no stage '$gewaehlt'; the stages: ${namen[*]}" >&2
        exit 2
        ;;
    esac
done

jobs=$(nproc)
export CMAKE_BUILD_PARALLEL_LEVEL=$jobs

stufe_format() {
    git ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
}
stufe_suite() {
    CTEST_PARALLEL_LEVEL=$jobs cmake --workflow --preset default
}
stufe_calc() {
    # Only the one helper program of the suite's build; after the suite, nothing is built again.
    cmake --preset default
    cmake --build build/default --target taxelwert_tabellenkopie
    python3 tests/calc/check_calc_import.py build/default/tests/calc/taxelwert_tabellenkopie
}
stufe_package() {
    # The suite's build holds the program already; alone, the stage builds the package's own.
    if [ -n "${gelaufen[suite]:-}" ]; then
        tools/package-check.sh build/default
    else
        tools/package-check.sh
    fi
}
stufe_web() {
    tools/web.sh --test
}
stufe_asan() {
    CTEST_PARALLEL_LEVEL=$jobs cmake --workflow --preset asan
}
stufe_fuzz() {
    tools/fuzz.sh 60
}
stufe_windows() {
    tools/windows.sh --test
}
stufe_release() {
    tools/release-check.sh
}

declare -A gelaufen
bericht=()
for zeile in "${stufen[@]}"; do
    read -r name gruppen <<<"$zeile"
    if [ $# -gt 0 ]; then
        case " $* " in *" $name "*) ;; *) continue ;; esac
    fi
    echo "test.sh: stage $name"
    anfang=$SECONDS
    # shellcheck disable=SC2086
    tools/install-deps.sh $gruppen
    "stufe_$name"
    gelaufen[$name]=1
    bericht+=("$(printf '%-8s passed in %4d s' "$name" $((SECONDS - anfang)))")
    echo "test.sh: stage $name passed in $((SECONDS - anfang)) s"
done
echo "test.sh: every stage asked for passed:"
printf '  %s\n' "${bericht[@]}"
