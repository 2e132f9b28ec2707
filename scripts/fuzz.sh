#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the libFuzzer targets with clang under AddressSanitizer and UBSan and
# runs each for a while from its seed corpus in tests/fuzz/corpus. A crash, a
# leak or a wrong verdict fails the run; the input that found it is written
# into the corpus, to be kept there.
# Usage: scripts/fuzz.sh [SECONDS]   (each target, 60 by default)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

./scripts/install-deps.sh fuzz
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

status=0
for target in verify arguments; do
    corpus=tests/fuzz/corpus/$target
    found=$(mktemp -d) # what the run adds besides the seeds stays out of the tree
    echo "fuzzing $target for $seconds s"
    if ! "build/fuzz/tests/fuzz/${target}_fuzz" -max_total_time="$seconds" -max_len=4096 -timeout=10 \
        -rss_limit_mb=2048 -artifact_prefix="$corpus/" -print_final_stats=1 "$found" "$corpus" 2>"$found.log"; then
        tail -n 40 "$found.log"
        echo "fuzzing $target found a failure; the input is in $corpus"
        status=1
    else
        grep -E '^stat::number_of_executed_units|^Done' "$found.log" || true
    fi
    rm -rf "$found" "$found.log"
done
exit "$status"
