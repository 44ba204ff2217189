#!/usr/bin/env bash
# lexiquant-count -p 2 (phrases of two words) against lexiquant-count (words) on the same text,
# in the same run, then the peak memory of both for that text and for one twice as long: the
# phrase counter's memory follows the distinct phrases, not the length of the text. The text is
# the King James Bible repeated to about MB megabytes.
#   bench/phrases-vs-words.sh [MB]       (default 40)
#   KJV_TEXT=FILE   the text to repeat (default: shared/data/kjvbible.txt beside the project)
#   BUILD=DIR       the build folder (default: build)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source_text=${KJV_TEXT:-$here/../../shared/data/kjvbible.txt}
cd "$here/.."
megabytes=${1:-40}
build=${BUILD:-build}
[ -f "$source_text" ] || { echo "missing $source_text: set KJV_TEXT" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "needs /usr/bin/time (Debian package time)" >&2; exit 1; }
cmake --build "$build" --target lexiquant-count >/dev/null
count="$build/bin/lexiquant-count"

scratch=$(mktemp -d "${TMPDIR:-/tmp}/lexiquant-phrases.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
# Whole copies, so that no word or phrase is cut where the text ends.
size=$(stat -c %s "$source_text")
copies=$(((megabytes * 1048576 + size - 1) / size))
for ((i = 0; i < copies; i++)); do cat "$source_text"; done >"$scratch/text.txt"
cat "$scratch/text.txt" "$scratch/text.txt" >"$scratch/double.txt"

# The machine's speed drifts from minute to minute: the two commands take turns, seven rounds;
# each keeps its best and its median wall time in milliseconds.
millis() {
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null
    end=$(date +%s%N)
    echo $(((end - start) / 1000000))
}
words=() phrases=()
for _ in 1 2 3 4 5 6 7; do
    words+=("$(millis "$count" -j 1 "$scratch/text.txt")")
    phrases+=("$(millis "$count" -j 1 -p 2 "$scratch/text.txt")")
done
best() { printf '%s\n' "$@" | sort -n | head -n 1; }
median() { printf '%s\n' "$@" | sort -n | sed -n 4p; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

# peak MB ARGS...: the largest resident set of one run, in MiB.
peak() {
    /usr/bin/time -f %M -o "$scratch/time.txt" "$count" -j 1 "$@" >/dev/null
    echo $(($(tail -n 1 "$scratch/time.txt") / 1024))
}

mib() { echo $(($(stat -c %s "$1") / 1048576)); }
echo "text: $(mib "$scratch/text.txt") MiB ($copies copies of $(basename "$source_text"))"
printf '%-28s %8s %8s\n' "" "best ms" "median"
printf '%-28s %8s %8s\n' "words (lexiquant-count)" "$(best "${words[@]}")" "$(median "${words[@]}")"
printf '%-28s %8s %8s\n' "2-word phrases (-p 2)" "$(best "${phrases[@]}")" \
    "$(median "${phrases[@]}")"
echo "phrases / words: $(ratio "$(best "${phrases[@]}")" "$(best "${words[@]}")") (best)," \
    "$(ratio "$(median "${phrases[@]}")" "$(median "${words[@]}")") (median)"
echo "peak memory, words:   $(peak "$scratch/text.txt") MiB at $(mib "$scratch/text.txt") MiB," \
    "$(peak "$scratch/double.txt") MiB at $(mib "$scratch/double.txt") MiB"
echo "peak memory, -p 2:    $(peak -p 2 "$scratch/text.txt") MiB at $(mib "$scratch/text.txt") MiB," \
    "$(peak -p 2 "$scratch/double.txt") MiB at $(mib "$scratch/double.txt") MiB"
