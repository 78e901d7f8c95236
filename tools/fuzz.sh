#!/usr/bin/env bash
# Builds the libFuzzer targets (preset `fuzz`) and runs each for the given number of seconds.
# Each target works on its own corpus under build/fuzz/run/<target>/, seeded from
# fuzz/corpus/<target>/, so the repository's seeds stay untouched and later runs go on from what
# earlier ones found. Prints executions, speed, coverage and corpus size per target; exits
# non-zero if any target found a crash, a broken property or a hang (the input is kept in
# build/fuzz/run/<target>/artifacts/).
# Usage: tools/fuzz.sh [--parallel] SECONDS [TARGET...]
set -euo pipefail
shopt -s inherit_errexit
cd "$(dirname "$0")/.."

parallel=0
if [ "${1:-}" = "--parallel" ]; then
    parallel=1
    shift
fi
seconds=${1:?usage: tools/fuzz.sh [--parallel] SECONDS [TARGET...]}
shift
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(fuzz_zahlentext fuzz_hauptform fuzz_einfuegen)

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)" --target "${targets[@]}"

run() {
    local target=$1 work=build/fuzz/run/$1
    mkdir -p "$work/corpus" "$work/artifacts"
    rm -f "$work"/artifacts/*
    for seed in fuzz/corpus/"$target"/*; do
        [ -e "$work/corpus/${seed##*/}" ] || cp "$seed" "$work/corpus/"
    done
    # -timeout: one input taking this long counts as a hang.
    build/fuzz/fuzz/"$target" "$work/corpus" \
        -dict=fuzz/zahlentext.dict \
        -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$work/artifacts/" -print_final_stats=1 \
        >"$work/log.txt" 2>&1
}

report() {
    local target=$1 status=$2 work=build/fuzz/run/$1
    local execs speed done_line fehler
    execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log.txt" | tail -n 1)
    speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$work/log.txt" | tail -n 1)
    done_line=$(grep -E '^#[0-9]+[[:space:]]+DONE' "$work/log.txt" | tail -n 1 || true)
    local cov ft corp
    cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$done_line")
    ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$done_line")
    corp=$(sed -n 's/.* corp: \([^ ]*\).*/\1/p' <<<"$done_line")
    printf '%-16s %s s: %s executions, %s exec/s, cov %s, ft %s, corpus %s\n' \
        "$target" "$seconds" "${execs:-?}" "${speed:-?}" "${cov:-?}" "${ft:-?}" "${corp:-?}"
    if [ "$status" -ne 0 ]; then
        echo "$target FAILED (exit $status); log: $work/log.txt"
        fehler=$(grep -E -A 30 \
            'broken property|ERROR: (AddressSanitizer|libFuzzer|LeakSanitizer)|runtime error' \
            "$work/log.txt" || true)
        if [ -n "$fehler" ]; then
            head -n 60 <<<"$fehler"
        else
            tail -n 40 "$work/log.txt"
        fi
        for a in "$work"/artifacts/*; do
            [ -e "$a" ] || continue
            echo "reproducer $a:"
            head -c 320 "$a" | od -An -c
        done
    fi
}

# In parallel all targets start at once and are reported in order as they are waited for;
# otherwise each runs in turn.
declare -A pids
if [ "$parallel" -eq 1 ]; then
    for t in "${targets[@]}"; do
        run "$t" &
        pids[$t]=$!
    done
fi
failed=0
for t in "${targets[@]}"; do
    status=0
    if [ "$parallel" -eq 1 ]; then
        wait "${pids[$t]}" || status=$?
    else
        run "$t" || status=$?
    fi
    report "$t" "$status"
    [ "$status" -eq 0 ] || failed=1
done
exit "$failed"
