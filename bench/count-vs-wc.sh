#!/usr/bin/env bash
# lexiquant-count against `wc -w` on the same English-like text, in the same run, then CountWords
# alone (Google Benchmark), then lexiquant-count -j 2 against -j 1 on the King James Bible
# repeated to 43 MB, then -j 1 and -j 2 against `wc -w` (C.UTF-8) on the Bible repeated to
# 434 MB (ROUNDS_LARGE=0 leaves that out). Usage: bench/count-vs-wc.sh [MB]
# KJV names the Bible's text (default: shared/data/kjvbible.txt beside the work tree).
set -euo pipefail
source "$(dirname "$0")/timing.sh"
kjv=${KJV:-$(dirname "$0")/../../shared/data/kjvbible.txt}
kjv=$(realpath "$kjv")
cd "$(dirname "$0")/.."
megabytes=${1:-40}
build=${BUILD:-build}
cmake --build "$build" --target lexiquant-count make_text count_bench >/dev/null
text=$(mktemp --suffix=.txt)
bible=$(mktemp --suffix=.txt)
large=$(mktemp --suffix=.txt)
trap 'rm -f "$text" "$bible" "$large"' EXIT
"$build/bin/make_text" "$megabytes" >"$text"

# The three commands take turns, seven rounds, and each keeps its best wall time.
count_ms=() wc_c_ms=() wc_utf8_ms=()
for _ in 1 2 3 4 5 6 7; do
    count_ms+=("$(millis "$build/bin/lexiquant-count" -j 1 "$text")")
    wc_c_ms+=("$(LC_ALL=C millis wc -w "$text")")
    wc_utf8_ms+=("$(LC_ALL=C.UTF-8 millis wc -w "$text")")
done
count=$(smallest "${count_ms[@]}")

size=$(stat -c %s "$text")
echo "text: $((size / 1048576)) MB"
echo "lexiquant-count -j 1: ${count} ms ($((size / 1048576 * 1000 / count)) MB/s)"
echo "wc -w (LC_ALL=C):       $(smallest "${wc_c_ms[@]}") ms"
echo "wc -w (LC_ALL=C.UTF-8): $(smallest "${wc_utf8_ms[@]}") ms"
"$build/bin/count_bench" --benchmark_filter=CountWords 2>/dev/null | grep CountWords

# Threads: -j 1 and -j 2 take turns on the same 43 MB, eleven rounds; each round's ratio is
# taken from that round's pair, so that the machine's drift meets both alike.
for _ in 1 2 3 4 5 6 7 8 9 10; do cat "$kjv"; done >"$bible"
one=() two=() ratios=()
for _ in 1 2 3 4 5 6 7 8 9 10 11; do
    a=$(millis "$build/bin/lexiquant-count" -j 1 "$bible")
    b=$(millis "$build/bin/lexiquant-count" -j 2 "$bible")
    one+=("$a") two+=("$b") ratios+=("$(ratio "$a" "$b" 3)")
done
echo "King James Bible x10: $(($(stat -c %s "$bible") / 1000000)) MB, $(nproc) processors"
echo "lexiquant-count -j 1:   median $(median "${one[@]}") ms"
echo "lexiquant-count -j 2:   median $(median "${two[@]}") ms"
echo "-j 1 / -j 2, pair by pair: median $(median "${ratios[@]}") (min $(smallest "${ratios[@]}"), max $(largest "${ratios[@]}"))"

# The Bible x100: one thread and two against wc -w, in turns; each round's ratios come from that
# round's times.
rounds_large=${ROUNDS_LARGE:-5}
[ "$rounds_large" -gt 0 ] || exit 0
for _ in 1 2 3 4 5 6 7 8 9 10; do cat "$bible"; done >"$large"
wc_ms=() one=() two=() one_ratios=() two_ratios=()
for ((round = 0; round < rounds_large; round++)); do
    w=$(LC_ALL=C.UTF-8 millis wc -w "$large")
    a=$(LC_ALL=C.UTF-8 millis "$build/bin/lexiquant-count" -j 1 "$large")
    b=$(LC_ALL=C.UTF-8 millis "$build/bin/lexiquant-count" -j 2 "$large")
    wc_ms+=("$w") one+=("$a") two+=("$b")
    one_ratios+=("$(ratio "$a" "$w" 3)") two_ratios+=("$(ratio "$b" "$w" 3)")
done
echo "King James Bible x100: $(($(stat -c %s "$large") / 1000000)) MB (C.UTF-8)"
echo "wc -w:                  median $(median "${wc_ms[@]}") ms"
echo "lexiquant-count -j 1:   median $(median "${one[@]}") ms"
echo "lexiquant-count -j 2:   median $(median "${two[@]}") ms"
echo "-j 1 / wc -w, pair by pair: median $(median "${one_ratios[@]}") (min $(smallest "${one_ratios[@]}"), max $(largest "${one_ratios[@]}"))"
echo "-j 2 / wc -w, pair by pair: median $(median "${two_ratios[@]}") (min $(smallest "${two_ratios[@]}"), max $(largest "${two_ratios[@]}"))"
