#!/usr/bin/env bash
# The Markdown reader against pandoc -t plain on the King James Bible marked up as Markdown and
# repeated to some 13 MB (books as headings, verses as paragraphs with emphasis, links, code
# spans and entities, every tenth chapter a list and a table): document_text FILE.md (the reader
# alone) and, once the counter reads Markdown, lexiquant-count -j 1 FILE.md, each in turns with
# pandoc, five rounds. Usage: bench/markdown-vs-pandoc.sh [COPIES]
# KJV names the Bible's text (default: shared/data/kjvbible.txt beside the work tree); BUILD the
# build folder (default build).
set -euo pipefail
kjv=${KJV:-$(dirname "$0")/../../shared/data/kjvbible.txt}
kjv=$(realpath "$kjv")
cd "$(dirname "$0")/.."
build=${BUILD:-build}
copies=${1:-3}
cmake --build "$build" --target document_text lexiquant-count >/dev/null
markdown=$(mktemp --suffix=.md)
trap 'rm -f "$markdown"' EXIT

/usr/bin/python3 - "$kjv" "$markdown" "$copies" <<'PY'
import re, sys
source, target, copies = sys.argv[1], sys.argv[2], int(sys.argv[3])
paragraphs = [p.replace("\n", " ") for p in open(source, encoding="utf-8").read().split("\n\n") if p.strip()]
out = []
for copy in range(copies):
    for number, paragraph in enumerate(paragraphs):
        if paragraph.startswith("The Book of") or paragraph.startswith("The ") and len(paragraph) < 60:
            out.append("# " + paragraph.strip())
            continue
        words = paragraph.split()
        if len(words) > 6:
            words[2] = "*" + words[2] + "*"
            words[4] = "**" + words[4] + "**"
            words[5] = "[" + words[5] + "](https://example.org/v/%d)" % number
            words[-1] = "`" + words[-1] + "` &amp; &#x2014;"
        out.append(" ".join(words))
        if number % 300 == 0:
            out.append("- first %d\n- second\n  - nested" % number)
            out.append("| verse | text |\n|---|---|\n| %d | %s |" % (number, " ".join(words[:5])))
open(target, "w", encoding="utf-8").write("\n\n".join(out) + "\n")
PY

millis() {
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null
    end=$(date +%s%N)
    echo $(((end - start) / 1000000))
}
median() { printf '%s\n' "$@" | sort -n | sed -n "$((($# + 1) / 2))p"; }
against_pandoc() {
    local label=$1 ours=() theirs=() ratios=() a b
    shift
    for _ in 1 2 3 4 5; do
        a=$(millis "$@")
        b=$(millis pandoc -t plain "$markdown")
        ours+=("$a") theirs+=("$b")
        ratios+=("$(awk -v a="$a" -v b="$b" 'BEGIN { printf "%.4f", a / b }')")
    done
    echo "$label: median $(median "${ours[@]}") ms, pandoc -t plain $(median "${theirs[@]}") ms," \
        "ratio pair by pair: median $(median "${ratios[@]}")"
}

echo "Markdown: $(($(stat -c %s "$markdown") / 1048576)) MB," \
    "its text $(($("$build/bin/document_text" "$markdown" | wc -c) / 1048576)) MB"
against_pandoc "document_text (the reader)" "$build/bin/document_text" "$markdown"
if "$build/bin/lexiquant-count" --help | grep -q -- '--input-format'; then
    against_pandoc "lexiquant-count -j 1" "$build/bin/lexiquant-count" -j 1 "$markdown"
fi
