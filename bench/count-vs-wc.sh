#!/usr/bin/env bash
# lexiquant-count against `wc -w` on the same English-like text, in the same run: the best of
# five runs of each, then CountWords alone (Google Benchmark). Usage: bench/count-vs-wc.sh [MB]
set -euo pipefail
cd "$(dirname "$0")/.."
megabytes=${1:-40}
build=${BUILD:-build}
cmake --build "$build" --target lexiquant-count make_text count_bench >/dev/null
text=$(mktemp --suffix=.txt)
trap 'rm -f "$text"' EXIT
"$build/bin/make_text" "$megabytes" >"$text"

best() { # best wall time in milliseconds of five runs of a command
    local best=999999999
    for _ in 1 2 3 4 5; do
        local start end
        start=$(date +%s%N)
        "$@" >/dev/null
        end=$(date +%s%N)
        local ms=$(((end - start) / 1000000))
        ((ms < best)) && best=$ms
    done
    echo "$best"
}

size=$(stat -c %s "$text")
count=$(best "$build/bin/lexiquant-count" "$text")
wc_c=$(LC_ALL=C best wc -w "$text")
wc_utf8=$(LC_ALL=C.UTF-8 best wc -w "$text")
echo "text: $((size / 1048576)) MB"
echo "lexiquant-count:   ${count} ms ($((size / 1048576 * 1000 / count)) MB/s)"
echo "wc -w (LC_ALL=C):       ${wc_c} ms"
echo "wc -w (LC_ALL=C.UTF-8): ${wc_utf8} ms"
"$build/bin/count_bench" --benchmark_filter=CountWords 2>/dev/null | grep CountWords
