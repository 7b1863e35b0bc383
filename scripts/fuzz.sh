#!/usr/bin/env bash
# Builds the fuzz targets with the "fuzz" preset and runs each for a given time, a few at once.
#
#     scripts/fuzz.sh [SECONDS] [TARGET...]
#
# SECONDS is each target's time (default 600); the targets are the names after fuzz_ (default: all). FUZZ_JOBS sets
# how many run at once (default 3). Each target first runs every input of fuzz/seeds/<target>, then grows its corpus
# in build-fuzz/fuzzing/corpus/<target> from them, and leaves the input of a fault in
# build-fuzz/fuzzing/faults/<target>. The script fails when a target does not build, finds a fault, or ends without
# having run (a target that cannot start). .ci/run calls it with a few seconds a target.
set -euo pipefail
cd "$(dirname "$0")/.."

readonly seconds=${1:-600}
shift || true
readonly jobs=${FUZZ_JOBS:-3}
readonly bin=build-fuzz/bin
readonly work=build-fuzz/fuzzing

scripts/setup.sh
cmake --preset fuzz --log-level=WARNING
cmake --build --preset fuzz -j "$jobs"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for program in "$bin"/fuzz_*; do
        targets+=("${program##*/fuzz_}")
    done
fi

run() {
    local target=$1
    mkdir -p "$work/corpus/$target" "$work/faults/$target"
    local seeds=fuzz/seeds/$target
    [ -d "$seeds" ] || seeds=
    if "$bin/fuzz_$target" -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=4096 \
        -artifact_prefix="$work/faults/$target/" "$work/corpus/$target" $seeds >"$work/$target.log" 2>&1 &&
        grep -q 'Done [0-9]* runs' "$work/$target.log"; then
        echo "$target: no fault in ${seconds}s ($(grep -o 'cov: [0-9]*' "$work/$target.log" | tail -1))"
    else
        echo "$target: FAULT, see $work/$target.log and $work/faults/$target/"
        return 1
    fi
}

mkdir -p "$work"
failed=0
running=0
for target in "${targets[@]}"; do
    run "$target" &
    running=$((running + 1))
    if [ "$running" -ge "$jobs" ]; then
        wait -n || failed=1
        running=$((running - 1))
    fi
done
while [ "$running" -gt 0 ]; do
    wait -n || failed=1
    running=$((running - 1))
done
exit "$failed"
