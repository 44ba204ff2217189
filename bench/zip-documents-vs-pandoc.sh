#!/usr/bin/env bash
# The Word, OpenDocument text and EPUB readers against pandoc -t plain on the King James Bible
# repeated to some 13 MB of text (books as headings, verses as paragraphs, every fifth verse with
# emphasis), each document written by pandoc from the same Markdown: document_text FILE (the
# reader alone) and lexiquant-count -j 1 FILE (reading and counting), each in turns with pandoc,
# three rounds; pandoc takes minutes on each, some ten on the OpenDocument text. First the words
# of each text are set against pandoc's: the same words in the same order, only the lines differ.
# Usage: bench/zip-documents-vs-pandoc.sh [COPIES]
# KJV names the Bible's text (default: shared/data/kjvbible.txt beside the work tree); BUILD the
# build folder (default build).
set -euo pipefail
source "$(dirname "$0")/timing.sh"
kjv=${KJV:-$(dirname "$0")/../../shared/data/kjvbible.txt}
kjv=$(realpath "$kjv")
cd "$(dirname "$0")/.."
build=${BUILD:-build}
copies=${1:-3}
cmake --build "$build" --target document_text lexiquant-count >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

/usr/bin/python3 - "$kjv" "$work/bible.md" "$copies" <<'PY'
import sys
source, target, copies = sys.argv[1], sys.argv[2], int(sys.argv[3])
paragraphs = [p.replace("\n", " ").strip()
              for p in open(source, encoding="utf-8").read().split("\n\n") if p.strip()]
out = []
for copy in range(copies):
    for number, paragraph in enumerate(paragraphs):
        if paragraph.startswith("The ") and len(paragraph) < 80 and ":" not in paragraph:
            out.append("# %s (%d)" % (paragraph, copy + 1))
            continue
        words = paragraph.split()
        if len(words) > 6 and number % 5 == 0:
            words[2] = "*" + words[2] + "*"
            words[4] = "**" + words[4] + "**"
        out.append(" ".join(words))
open(target, "w", encoding="utf-8").write("\n\n".join(out) + "\n")
PY
# Without a title, which pandoc -t plain would leave out (EPUB warns of it and names the book
# after its file).
for format in docx odt epub; do
    pandoc "$work/bible.md" -o "$work/bible.$format" 2>/dev/null
done

words() { tr -s ' \n\t' '\n\n\n'; }
against_pandoc() {
    local document=$1 label=$2 ours=() theirs=() ratios=() a b
    shift 2
    for _ in 1 2 3; do
        a=$(millis "$@")
        b=$(millis pandoc -t plain "$document")
        ours+=("$a") theirs+=("$b") ratios+=("$(ratio "$a" "$b" 4)")
    done
    echo "  $label: median $(median "${ours[@]}") ms, pandoc -t plain $(median "${theirs[@]}") ms," \
        "ratio pair by pair: median $(median "${ratios[@]}")"
}

for format in docx odt epub; do
    document="$work/bible.$format"
    "$build/bin/document_text" "$document" >"$work/ours.txt"
    pandoc -t plain "$document" >"$work/pandoc.txt"
    same=different
    cmp -s <(words <"$work/ours.txt") <(words <"$work/pandoc.txt") && same=same
    echo "$format: $(($(stat -c %s "$document") / 1048576)) MB," \
        "its text $(($(stat -c %s "$work/ours.txt") / 1048576)) MB," \
        "$(wc -w <"$work/ours.txt") words ($same words as pandoc's $(wc -w <"$work/pandoc.txt"))"
    against_pandoc "$document" "document_text (the reader)" "$build/bin/document_text" "$document"
    if "$build/bin/lexiquant-count" --help | grep -q -- '--input-format'; then
        against_pandoc "$document" "lexiquant-count -j 1" "$build/bin/lexiquant-count" -j 1 \
            "$document"
    fi
done
