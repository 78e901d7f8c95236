#!/usr/bin/env bash
# Start-up benchmark: builds taxelwert_startbench (the program's main window) and
# taxelwert_startbaseline (a bare Qt window of the same size) in Release, runs them in turn under
# the offscreen platform and under Xvfb, and prints the medians of the wall time to the first
# frame, of the time from main() to the first frame and of the peak resident memory, with the
# ratios program / baseline. A third program in the same rotation, the baseline window with one
# line of text, shows which part of the difference any window with text pays.
#
#   bench/startup/run.sh [runs]        runs per program and platform, default 15
#   BUILD_DIR=...                      build directory, default build/startup
#   PLATFORMS="offscreen xcb"          which platforms to measure
#   HYPERFINE=1                        also let hyperfine time both (offscreen)
set -euo pipefail
shopt -s inherit_errexit
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
runs=${1:-15}
build=${BUILD_DIR:-$repo/build/startup}
platforms=${PLATFORMS:-offscreen xcb}

if [ "${TAXELWERT_STARTUP_INNER:-}" = "" ]; then
    (cd "$repo" && cmake --preset startup -B "$build" >/dev/null)
    cmake --build "$build" -j "$(nproc)" --target taxelwert_startbench taxelwert_startbaseline \
        >/dev/null
fi
bench=$(find "$build" -type f -name taxelwert_startbench -perm -u+x -print -quit)
base=$(find "$build" -type f -name taxelwert_startbaseline -perm -u+x -print -quit)

# The programs run in the German locale; the script's own arithmetic in C.
export LC_ALL=C
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 700 "$XDG_RUNTIME_DIR"

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else printf "%.3f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# One run: wall ms (bash clock around /usr/bin/time), ms from main() to first frame, peak RSS KiB,
# CPU ms until the first frame.
einmal() {
    local prog=$1 platform=$2 arg=${3:-} t0 t1 out rss
    local rssfile
    rssfile=$(mktemp)
    t0=$EPOCHREALTIME
    out=$(LC_ALL=de_DE.UTF-8 QT_QPA_PLATFORM=$platform /usr/bin/time -f '%M' -o "$rssfile" "$prog" $arg 2>/dev/null)
    t1=$EPOCHREALTIME
    rss=$(tail -n 1 "$rssfile")
    rm -f "$rssfile"
    awk -v a="$t0" -v b="$t1" -v o="$out" -v r="$rss" \
        'BEGIN { split(o, t, " "); printf "%.3f %.3f %s %.3f\n", (b - a) * 1000, t[1] / 1000, r, t[2] / 1000 }'
}

zeile() {
    local name=$1 platform=$2 datei=$3 bezug=$4
    local w m r c bw bm br bc
    c=$(cut -d' ' -f4 "$datei" | median)
    bc=$(cut -d' ' -f4 "$bezug" | median)
    w=$(cut -d' ' -f1 "$datei" | median)
    m=$(cut -d' ' -f2 "$datei" | median)
    r=$(cut -d' ' -f3 "$datei" | median)
    bw=$(cut -d' ' -f1 "$bezug" | median)
    bm=$(cut -d' ' -f2 "$bezug" | median)
    br=$(cut -d' ' -f3 "$bezug" | median)
    awk -v pl="$platform" -v na="$name" -v n="$runs" -v w="$w" -v m="$m" -v r="$r" \
        -v bw="$bw" -v bm="$bm" -v br="$br" -v c="$c" -v bc="$bc" 'BEGIN {
        printf "%-9s %-14s %3d | %7.1f ms  x%.3f | %6.2f ms  x%.3f | %6.2f ms  x%.3f | %6.1f MiB  x%.3f\n",
            pl, na, n, w, w / bw, m, m / bm, c, c / bc, r / 1024, r / br
    }'
}

messe() {
    local platform=$1 dir
    dir=$(mktemp -d)
    # Warm the page cache and the font cache first.
    for _ in 1 2 3; do
        einmal "$bench" "$platform" >/dev/null
        einmal "$base" "$platform" >/dev/null
        einmal "$base" "$platform" text >/dev/null
    done
    for ((i = 0; i < runs; i++)); do
        # Rotate the order, so drift of the machine's load hits all three alike.
        case $((i % 3)) in
        0)
            einmal "$bench" "$platform" >>"$dir/program"
            einmal "$base" "$platform" >>"$dir/baseline"
            einmal "$base" "$platform" text >>"$dir/text"
            ;;
        1)
            einmal "$base" "$platform" >>"$dir/baseline"
            einmal "$base" "$platform" text >>"$dir/text"
            einmal "$bench" "$platform" >>"$dir/program"
            ;;
        *)
            einmal "$base" "$platform" text >>"$dir/text"
            einmal "$bench" "$platform" >>"$dir/program"
            einmal "$base" "$platform" >>"$dir/baseline"
            ;;
        esac
    done
    zeile program "$platform" "$dir/program" "$dir/baseline"
    zeile baseline "$platform" "$dir/baseline" "$dir/baseline"
    zeile baseline+text "$platform" "$dir/text" "$dir/baseline"
    zeile program/text "$platform" "$dir/program" "$dir/text"
    if [ "${KEEP_RAW:-}" != "" ]; then
        for f in program baseline text; do cp "$dir/$f" "$KEEP_RAW.$platform.$f"; done
    fi
    rm -rf "$dir"
}

if [ "${TAXELWERT_STARTUP_INNER:-}" != "" ]; then
    messe "$TAXELWERT_STARTUP_INNER"
    exit 0
fi

echo "medians; $(nproc) CPUs, load $(cut -d' ' -f1-3 /proc/loadavg)"
echo "platform  window         runs | first frame (wall) | main() to frame    | CPU to frame       | peak RSS"
echo "          (x: ratio to the bare baseline; last line: program / baseline+text)"
for platform in $platforms; do
    case $platform in
    xcb)
        # One X server for all runs: starting one per run would swamp what is measured.
        TAXELWERT_STARTUP_INNER=xcb BUILD_DIR="$build" \
            xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$0" "$runs"
        ;;
    *)
        messe "$platform"
        ;;
    esac
done

if [ "${HYPERFINE:-}" != "" ] && command -v hyperfine >/dev/null; then
    LC_ALL=de_DE.UTF-8 QT_QPA_PLATFORM=offscreen hyperfine -N --warmup 3 --runs "$runs" "$bench" "$base" "$base text"
fi
