#!/usr/bin/env bash
# lexiquant-count against `wc -w` on the same English-like text, in the same run, then CountWords
# alone (Google Benchmark). Usage: bench/count-vs-wc.sh [MB]
set -euo pipefail
cd "$(dirname "$0")/.."
megabytes=${1:-40}
build=${BUILD:-build}
cmake --build "$build" --target lexiquant-count make_text count_bench >/dev/null
text=$(mktemp --suffix=.txt)
trap 'rm -f "$text"' EXIT
"$build/bin/make_text" "$megabytes" >"$text"

# The machine's speed drifts from minute to minute: the three commands take turns, seven rounds,
# and each keeps its best wall time in milliseconds.
millis() {
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null
    end=$(date +%s%N)
    echo $(((end - start) / 1000000))
}
count=999999 wc_c=999999 wc_utf8=999999
for _ in 1 2 3 4 5 6 7; do
    ms=$(millis "$build/bin/lexiquant-count" "$text")
    ((ms < count)) && count=$ms
    ms=$(LC_ALL=C millis wc -w "$text")
    ((ms < wc_c)) && wc_c=$ms
    ms=$(LC_ALL=C.UTF-8 millis wc -w "$text")
    ((ms < wc_utf8)) && wc_utf8=$ms
done

size=$(stat -c %s "$text")
echo "text: $((size / 1048576)) MB"
echo "lexiquant-count:   ${count} ms ($((size / 1048576 * 1000 / count)) MB/s)"
echo "wc -w (LC_ALL=C):       ${wc_c} ms"
echo "wc -w (LC_ALL=C.UTF-8): ${wc_utf8} ms"
"$build/bin/count_bench" --benchmark_filter=CountWords 2>/dev/null | grep CountWords
