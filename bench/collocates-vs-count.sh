#!/usr/bin/env bash
# lexiquant-count --collocates against counting the words of the same text, one thread each, in
# the same run: the King James Bible ten times over, the collocates of its commonest word "the"
# (some 640,000 spans), the same stopping at line ends, of the phrase "the lord", and of a node
# that is every word of a text of that length; then the peak memory of --collocates the for the
# text and for one twice as long: the spans are tallied as the words go by, so memory follows
# the distinct words, not the length of the text.
#   bench/collocates-vs-count.sh [COPIES]   (default 10)
#   KJV_TEXT=FILE   the text to repeat (default: shared/data/kjvbible.txt beside the project)
#   BUILD=DIR       the build folder (default: build)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/timing.sh"
source_text=${KJV_TEXT:-$here/../../shared/data/kjvbible.txt}
cd "$here/.."
copies=${1:-10}
build=${BUILD:-build}
[ -f "$source_text" ] || { echo "missing $source_text: set KJV_TEXT" >&2; exit 1; }
need_time
cmake --build "$build" --target lexiquant-count >/dev/null
count="$build/bin/lexiquant-count"

scratch=$(mktemp -d "${TMPDIR:-/tmp}/lexiquant-collocates.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
for ((i = 0; i < copies; i++)); do cat "$source_text"; done >"$scratch/text.txt"
cat "$scratch/text.txt" "$scratch/text.txt" >"$scratch/double.txt"
# As many words as the text has, every one of them "a", twenty to a line.
words=$("$count" -j 1 --stats "$scratch/text.txt" | sed -n 's/^Total Word Count: //p')
awk -v words="$words" 'BEGIN { for (i = 0; i < words; i += 20) print "a a a a a a a a a a a a a a a a a a a a" }' \
    >"$scratch/every.txt"

# The commands take turns, seven rounds; each keeps its best and its median wall time.
counted=() the=() stopped=() phrase=() every=()
for _ in 1 2 3 4 5 6 7; do
    counted+=("$(millis "$count" -j 1 "$scratch/text.txt")")
    the+=("$(millis "$count" -j 1 --collocates the "$scratch/text.txt")")
    stopped+=("$(millis "$count" -j 1 --collocates the --stop-at-line-ends "$scratch/text.txt")")
    phrase+=("$(millis "$count" -j 1 -p 2 --collocates "the lord" "$scratch/text.txt")")
    every+=("$(millis "$count" -j 1 --collocates a "$scratch/every.txt")")
done
# peak FILE: the largest resident set of --collocates the on FILE, in MiB.
peak() {
    local wall kib
    timed "$scratch/time.txt" "$count" -j 1 --collocates the "$1" >/dev/null
    read -r wall kib < <(tail -n 1 "$scratch/time.txt")
    echo $((kib / 1024))
}
mib() { echo $(($(stat -c %s "$1") / 1048576)); }
row() { printf '%-40s %8s %8s %8s\n' "$1" "$(smallest "${@:2}")" "$(median "${@:2}")" \
    "$(ratio "$(median "${@:2}")" "$(median "${counted[@]}")")"; }

echo "text: $(mib "$scratch/text.txt") MiB ($copies copies of $(basename "$source_text")), $words words"
printf '%-40s %8s %8s %8s\n' "" "best ms" "median" "/ count"
row "words (lexiquant-count -j 1)" "${counted[@]}"
row "--collocates the" "${the[@]}"
row "--collocates the --stop-at-line-ends" "${stopped[@]}"
row "-p 2 --collocates \"the lord\"" "${phrase[@]}"
row "--collocates a, every word a" "${every[@]}"
echo "peak memory of --collocates the: $(peak "$scratch/text.txt") MiB at $(mib "$scratch/text.txt") MiB," \
    "$(peak "$scratch/double.txt") MiB at $(mib "$scratch/double.txt") MiB"
