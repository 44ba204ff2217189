#!/usr/bin/env bash
# Large and hostile inputs through lexiquant-count, with wall time and peak memory from
# /usr/bin/time -v. The files are made in a scratch folder under ${TMPDIR:-/tmp} (about 1.5 GB
# at the peak) and removed at the end.
#   bench/large-inputs.sh [BUILD_DIR]     (default build; needs bin/lexiquant-count, bin/make_text)
set -euo pipefail
source "$(dirname "$0")/timing.sh"
cd "$(dirname "$0")/.."
build=${1:-build}
count="$build/bin/lexiquant-count"
make_text="$build/bin/make_text"
for exe in "$count" "$make_text"; do
    [ -x "$exe" ] || { echo "missing $exe: build it first (scripts/build $build)" >&2; exit 1; }
done
need_time

scratch=$(mktemp -d "${TMPDIR:-/tmp}/lexiquant-large.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
export LC_ALL=C.UTF-8

# measure NAME FILE-OR-- [ARGS...]: one run of the counter, its result and its figures.
measure() {
    local name=$1 input=$2
    shift 2
    local size="-"
    [ -f "$input" ] && size=$(( $(stat -c %s "$input") / 1048576 ))MiB
    local stats="$scratch/time.txt" status=0
    if [ "$input" = "-" ]; then
        timed "$stats" "$count" --totals -o "$scratch/out.csv" "$@" \
            2>"$scratch/err.txt" || status=$?
    else
        timed "$stats" "$count" --totals -o "$scratch/out.csv" "$input" "$@" \
            2>"$scratch/err.txt" || status=$?
    fi
    local rss elapsed words
    read -r elapsed rss < <(tail -n 1 "$stats")
    words=$(sed -n 's/^Total Word Count: //p; s/^lexiquant-count: //p' "$scratch/err.txt" | head -n 1)
    printf '%-44s %9s %5s %9s %8s MiB  %s\n' "$name" "$size" "$status" "$elapsed" \
        "$((rss / 1024))" "$words"
}

printf '%-44s %9s %5s %9s %12s  %s\n' case size exit time "peak memory" "words / message"

# English-like text: 64 MiB, then the same text 16 times over (1 GiB).
"$make_text" 64 > "$scratch/64m.txt"
for _ in 1 2 3 4; do cat "$scratch/64m.txt"; done > "$scratch/256m.txt"
for _ in 1 2 3 4; do cat "$scratch/256m.txt"; done > "$scratch/1g.txt"
measure "English-like text, 64 MiB" "$scratch/64m.txt"
measure "English-like text, 256 MiB" "$scratch/256m.txt"
measure "English-like text, 1 GiB" "$scratch/1g.txt"
rm -f "$scratch/256m.txt"

# The same 1 GiB with one invalid UTF-8 byte at its very end: all of it is Windows-1252.
printf '\xff' >> "$scratch/1g.txt"
measure "1 GiB, invalid UTF-8 in its last byte" "$scratch/1g.txt"
rm -f "$scratch/1g.txt"

# The same text with CR line ends only (classic Mac OS).
tr '\n' '\r' < "$scratch/64m.txt" > "$scratch/mac.txt"
measure "English-like text, 64 MiB, CR line ends" "$scratch/mac.txt"
rm -f "$scratch/mac.txt"

# Standard input is read once and held whole (the encoding is decided for the whole text).
measure "English-like text, 64 MiB, from a pipe" - < <(cat "$scratch/64m.txt")

# UTF-16 LE with a byte-order mark.
{ printf '\xff\xfe'; iconv -f UTF-8 -t UTF-16LE "$scratch/64m.txt"; } > "$scratch/utf16.txt"
measure "UTF-16 LE, from 64 MiB of text" "$scratch/utf16.txt"
rm -f "$scratch/utf16.txt"

# Five million distinct words, one per line.
seq -f 'w%.0f' 1 5000000 > "$scratch/distinct.txt"
measure "5 million distinct words" "$scratch/distinct.txt"
rm -f "$scratch/distinct.txt"

# One line of 100 MiB: words and blanks, then letters without a single blank. (yes and tr end
# on a broken pipe once head has enough.)
set +o pipefail
yes 'word' | tr '\n' ' ' | head -c 104857600 > "$scratch/line.txt"
measure "one 100 MiB line of words" "$scratch/line.txt"
head -c 104857600 /dev/zero | tr '\0' 'a' > "$scratch/line.txt"
measure "one 100 MiB line without a blank" "$scratch/line.txt"

# Line breaks only: no text to count.
head -c 104857600 /dev/zero | tr '\0' '\r' > "$scratch/cr.txt"
set -o pipefail
measure "100 MiB of CR bytes" "$scratch/cr.txt"
rm -f "$scratch/cr.txt"

# An endless device: the text ends at its first zero byte.
measure "/dev/zero" /dev/zero
