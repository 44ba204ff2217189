#!/usr/bin/env bash
# The comparisons of texts against the counts they stand on, in the same run:
#  - lexiquant-count --by-text over 10 files against lexiquant-count over the same files
#    together (the files: the King James Bible, each starting a tenth further on);
#  - lexiquant-count --keywords of the King James Bible against the partial count of the Bible
#    x100 (434 MB of text, counted once with --format counts) against counting the Bible, then
#    --merge of that partial count: what the keywords cannot do with less.
# Both with -j 1. Each pair takes turns, seven rounds; each command keeps its best and its
# median wall time.
#   bench/compare-texts.sh [COPIES]    (the reference's copies of the Bible, default 100)
#   KJV_TEXT=FILE   the Bible (default: shared/data/kjvbible.txt beside the project)
#   BUILD=DIR       the build folder (default: build)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/timing.sh"
source_text=${KJV_TEXT:-$here/../../shared/data/kjvbible.txt}
cd "$here/.."
copies=${1:-100}
build=${BUILD:-build}
[ -f "$source_text" ] || { echo "missing $source_text: set KJV_TEXT" >&2; exit 1; }
cmake --build "$build" --target lexiquant-count >/dev/null
count="$build/bin/lexiquant-count"

scratch=$(mktemp -d "${TMPDIR:-/tmp}/lexiquant-compare.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
# Ten texts of the same words met in ten orders: the Bible from a tenth of its lines on, then
# its start.
lines=$(wc -l <"$source_text")
files=()
for ((i = 0; i < 10; i++)); do
    from=$((i * lines / 10))
    { tail -n +"$((from + 1))" "$source_text"; head -n "$from" "$source_text"; } >"$scratch/part$i.txt"
    files+=("$scratch/part$i.txt")
done
# The reference: the Bible x COPIES, counted once into a partial count.
for ((i = 0; i < copies; i++)); do cat "$source_text"; done >"$scratch/reference.txt"
"$count" --format counts -o "$scratch/reference.counts" "$scratch/reference.txt"
reference_mb=$(($(stat -c %s "$scratch/reference.txt") / 1000000))
rm "$scratch/reference.txt"

together=() by_text=() baseline=() keywords=()
for _ in 1 2 3 4 5 6 7; do
    together+=("$(millis "$count" -j 1 "${files[@]}")")
    by_text+=("$(millis "$count" -j 1 --by-text "${files[@]}")")
    baseline+=("$(millis sh -c "\"\$0\" -j 1 \"\$1\" && \"\$0\" -j 1 --merge \"\$2\"" \
        "$count" "$source_text" "$scratch/reference.counts")")
    keywords+=("$(millis "$count" -j 1 --keywords --negative --reference \
        "$scratch/reference.counts" "$source_text")")
done

row() { printf '%-52s %8s %8s\n' "$1" "$(smallest "${@:2}")" "$(median "${@:2}")"; }
printf '%-52s %8s %8s\n' "" "best ms" "median"
row "10 files together (-j 1)" "${together[@]}"
row "--by-text over the 10 files (-j 1)" "${by_text[@]}"
row "the Bible, then --merge of the x$copies count ($reference_mb MB)" "${baseline[@]}"
row "--keywords of the Bible against the x$copies count" "${keywords[@]}"
echo "--by-text / together: $(ratio "$(smallest "${by_text[@]}")" "$(smallest "${together[@]}")")" \
    "(best), $(ratio "$(median "${by_text[@]}")" "$(median "${together[@]}")") (median)"
echo "--keywords / count + merge: $(ratio "$(smallest "${keywords[@]}")" \
    "$(smallest "${baseline[@]}")") (best), $(ratio "$(median "${keywords[@]}")" \
    "$(median "${baseline[@]}")") (median)"
