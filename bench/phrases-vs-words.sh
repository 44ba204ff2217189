#!/usr/bin/env bash
# lexiquant-count -p 2 (phrases of two words) against lexiquant-count (words) on the same text,
# in the same run, then the peak memory of both for that text and for one twice as long: the
# phrase counter's memory follows the distinct phrases, not the length of the text. Then -p 5
# against words, and -p 2 and -p 5 with two threads against one, with their peak memory. The
# text is the King James Bible repeated to about MB megabytes; all but the last lines count
# with one thread.
#   bench/phrases-vs-words.sh [MB]       (default 40)
#   KJV_TEXT=FILE   the text to repeat (default: shared/data/kjvbible.txt beside the project)
#   BUILD=DIR       the build folder (default: build)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/timing.sh"
source_text=${KJV_TEXT:-$here/../../shared/data/kjvbible.txt}
cd "$here/.."
megabytes=${1:-40}
build=${BUILD:-build}
[ -f "$source_text" ] || { echo "missing $source_text: set KJV_TEXT" >&2; exit 1; }
need_time
cmake --build "$build" --target lexiquant-count >/dev/null
count="$build/bin/lexiquant-count"

scratch=$(mktemp -d "${TMPDIR:-/tmp}/lexiquant-phrases.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
# Whole copies, so that no word or phrase is cut where the text ends.
size=$(stat -c %s "$source_text")
copies=$(((megabytes * 1048576 + size - 1) / size))
for ((i = 0; i < copies; i++)); do cat "$source_text"; done >"$scratch/text.txt"
cat "$scratch/text.txt" "$scratch/text.txt" >"$scratch/double.txt"

# The two commands take turns, seven rounds; each keeps its best and its median wall time.
words=() phrases=()
for _ in 1 2 3 4 5 6 7; do
    words+=("$(millis "$count" -j 1 "$scratch/text.txt")")
    phrases+=("$(millis "$count" -j 1 -p 2 "$scratch/text.txt")")
done
# peak MB ARGS...: the largest resident set of one run, in MiB.
peak() {
    local wall kib
    timed "$scratch/time.txt" "$count" -j 1 "$@" >/dev/null
    read -r wall kib < <(tail -n 1 "$scratch/time.txt")
    echo $((kib / 1024))
}

mib() { echo $(($(stat -c %s "$1") / 1048576)); }
echo "text: $(mib "$scratch/text.txt") MiB ($copies copies of $(basename "$source_text"))"
printf '%-28s %8s %8s\n' "" "best ms" "median"
printf '%-28s %8s %8s\n' "words (lexiquant-count)" "$(smallest "${words[@]}")" "$(median "${words[@]}")"
printf '%-28s %8s %8s\n' "2-word phrases (-p 2)" "$(smallest "${phrases[@]}")" \
    "$(median "${phrases[@]}")"
echo "phrases / words: $(ratio "$(smallest "${phrases[@]}")" "$(smallest "${words[@]}")") (best)," \
    "$(ratio "$(median "${phrases[@]}")" "$(median "${words[@]}")") (median)"
echo "peak memory, words:   $(peak "$scratch/text.txt") MiB at $(mib "$scratch/text.txt") MiB," \
    "$(peak "$scratch/double.txt") MiB at $(mib "$scratch/double.txt") MiB"
echo "peak memory, -p 2:    $(peak -p 2 "$scratch/text.txt") MiB at $(mib "$scratch/text.txt") MiB," \
    "$(peak -p 2 "$scratch/double.txt") MiB at $(mib "$scratch/double.txt") MiB"

# -p 5 against words, and two threads against one, in turns; ratios pair by pair.
words=() five=() five_ratios=()
for _ in 1 2 3 4 5 6 7; do
    a=$(millis "$count" -j 1 "$scratch/text.txt")
    b=$(millis "$count" -j 1 -p 5 "$scratch/text.txt")
    words+=("$a") five+=("$b") five_ratios+=("$(ratio "$b" "$a")")
done
printf '%-28s %8s %8s\n' "5-word phrases (-p 5)" "$(smallest "${five[@]}")" "$(median "${five[@]}")"
echo "-p 5 / words, pair by pair: median $(median "${five_ratios[@]}")"
for length in 2 5; do
    one=() two=() ratios=()
    for _ in 1 2 3 4 5 6 7; do
        a=$(millis "$count" -j 1 -p "$length" "$scratch/text.txt")
        b=$(millis "$count" -j 2 -p "$length" "$scratch/text.txt")
        one+=("$a") two+=("$b") ratios+=("$(ratio "$a" "$b")")
    done
    echo "-p $length, -j 1 / -j 2, pair by pair: median $(median "${ratios[@]}")" \
        "($(median "${one[@]}") against $(median "${two[@]}") ms);" \
        "peak memory $(peak -p "$length" "$scratch/text.txt") MiB against" \
        "$(peak -p "$length" -j 2 "$scratch/text.txt") MiB"
done
