#!/usr/bin/env bash
# The HTML reader against pandoc -t plain on the King James Bible as a web page, repeated to
# some 40 MB of text (books as <h1>, chapters as <h2> in a <section>, verses as paragraphs with
# their numbers in a <span>, a word in <b> and one in <i>, every tenth a link, entities, a comment
# and a script, every fiftieth chapter a table): document_text FILE.html (the reader alone) and
# lexiquant-count -j 1 FILE.html, each in turns with pandoc, three rounds; each round's ratio is
# taken from that round's pair. Pandoc takes some 2 GB for each copy of the Bible: every run of
# it has at most PANDOC_HEAP of heap (default 8g) and PANDOC_SECONDS (default 300) and, where
# that is not enough for the whole, the pairs are timed on one copy and ours alone on the whole.
# A run that fails stops the script: a page refused or a pandoc out of heap or time has no time.
# Usage: bench/html-vs-pandoc.sh [COPIES]
# KJV names the Bible's text (default: shared/data/kjvbible.txt beside the work tree); BUILD the
# build folder (default build).
set -euo pipefail
source "$(dirname "$0")/timing.sh"
kjv=${KJV:-$(dirname "$0")/../../shared/data/kjvbible.txt}
kjv=$(realpath "$kjv")
cd "$(dirname "$0")/.."
build=${BUILD:-build}
copies=${1:-10}
cmake --build "$build" --target document_text lexiquant-count >/dev/null
html=$(mktemp --suffix=.html)
one=$(mktemp --suffix=.html)
stats=$(mktemp)
trap 'rm -f "$html" "$one" "$stats"' EXIT
pandoc_heap=${PANDOC_HEAP:-8g}
pandoc_seconds=${PANDOC_SECONDS:-300}

# make_page COPIES FILE
make_page() {
/usr/bin/python3 - "$kjv" "$2" "$1" <<'PY'
import html, re, sys
source, target, copies = sys.argv[1], sys.argv[2], int(sys.argv[3])
paragraphs = [" ".join(p.split()) for p in open(source, encoding="utf-8").read().split("\n\n")]
paragraphs = [p for p in paragraphs if p]
verse = re.compile(r"^(\d+):(\d+) (.*)$")
with open(target, "w", encoding="utf-8") as out:
    out.write('<!DOCTYPE html>\n<html lang="en"><head><meta charset="utf-8">\n'
              '<title>The King James Bible</title>\n<style>.v { color: gray }</style>\n'
              '<script>var verses = 0;</script></head>\n<body>\n')
    for copy in range(copies):
        chapter, chapters, open_section = None, 0, False
        for number, paragraph in enumerate(paragraphs):
            found = verse.match(paragraph)
            if not found:
                if open_section:
                    out.write("</section>\n")
                    open_section = False
                out.write("<h1>%s</h1>\n" % html.escape(paragraph))
                chapter = None
                continue
            if found.group(1) != chapter:
                if open_section:
                    out.write("</section>\n")
                chapter, chapters = found.group(1), chapters + 1
                out.write('<section id="c%d"><h2>Chapter %s</h2>\n' % (chapters, chapter))
                open_section = True
                if chapters % 50 == 0:
                    out.write("<table><tr><th>Chapter</th><th>Copy</th></tr>"
                              "<tr><td>%d</td><td>%d</td></tr></table>\n" % (chapters, copy))
            words = html.escape(found.group(3)).split()
            if len(words) > 6:
                words[1] = "<b>" + words[1] + "</b>"
                words[3] = "<i>" + words[3] + "</i>"
                if number % 10 == 0:
                    words[5] = '<a href="#v%d" title="verse">%s</a>' % (number, words[5])
            if number % 40 == 0:
                words.append("&mdash; &amp; &#x2014;<!-- note -->")
            out.write('<p><span class="v">%s:%s</span> %s</p>\n'
                      % (found.group(1), found.group(2), " ".join(words)))
        if open_section:
            out.write("</section>\n")
    out.write("</body></html>\n")
PY
}
make_page "$copies" "$html"
make_page 1 "$one"

pandoc_plain() {
    timeout "$pandoc_seconds" pandoc +RTS -M"$pandoc_heap" -RTS -f html -t plain "$1"
}
# timed_run COMMAND...: millis COMMAND, or the script stops, naming COMMAND.
timed_run() {
    millis "$@" || {
        echo "failed (exit status $?): $*" >&2
        exit 1
    }
}

# against_pandoc LABEL PAGE COMMAND...: runs COMMAND and pandoc on PAGE in turns; prints the
# medians and the median ratio of the pairs.
against_pandoc() {
    local label=$1 page=$2 ours=() theirs=() ratios=() a b
    shift 2
    for _ in 1 2 3; do
        a=$(timed_run "$@")
        b=$(timed_run pandoc_plain "$page")
        ours+=("$a") theirs+=("$b")
        ratios+=("$(ratio "$a" "$b" 4)")
    done
    echo "$label: median $(median "${ours[@]}") ms, pandoc -t plain $(median "${theirs[@]}") ms," \
        "ratio pair by pair: median $(median "${ratios[@]}")" \
        "(min $(smallest "${ratios[@]}"), max $(largest "${ratios[@]}"))"
}
# alone LABEL COMMAND...: the median of three runs.
alone() {
    local label=$1 times=()
    shift
    for _ in 1 2 3; do times+=("$(timed_run "$@")"); done
    echo "$label: median $(median "${times[@]}") ms"
}
for page in "$one" "$html"; do
    echo "HTML: $(($(stat -c %s "$page") / 1048576)) MB," \
        "its text $(($("$build/bin/document_text" "$page" | wc -c) / 1048576)) MB"
    if timed "$stats" timeout "$pandoc_seconds" pandoc +RTS -M"$pandoc_heap" -RTS -f html \
        -t plain "$page" >/dev/null 2>&1; then
        against_pandoc "document_text (the reader)" "$page" "$build/bin/document_text" "$page"
        against_pandoc "lexiquant-count -j 1" "$page" "$build/bin/lexiquant-count" -j 1 "$page"
    else
        read -r wall kib < <(tail -n 1 "$stats")
        echo "pandoc -t plain: no text after $wall at $((kib / 1024)) MB (its heap of" \
            "$pandoc_heap or its $pandoc_seconds s ran out)"
        alone "document_text (the reader)" "$build/bin/document_text" "$page"
        alone "lexiquant-count -j 1" "$build/bin/lexiquant-count" -j 1 "$page"
    fi
done
