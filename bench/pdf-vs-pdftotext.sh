#!/usr/bin/env bash
# The PDF reader against pdftotext on the King James Bible set as a PDF of some 1,400 pages
# (ReportLab): document_text FILE.pdf (the reader alone) and, once the counter reads PDF,
# lexiquant-count -j 1 FILE.pdf, each in turns with pdftotext FILE.pdf -, eleven rounds; each
# round's ratio is taken from that round's pair. Usage: bench/pdf-vs-pdftotext.sh
# KJV names the Bible's text (default: shared/data/kjvbible.txt beside the work tree); BUILD the
# build folder (default build).
set -euo pipefail
kjv=${KJV:-$(dirname "$0")/../../shared/data/kjvbible.txt}
kjv=$(realpath "$kjv")
cd "$(dirname "$0")/.."
build=${BUILD:-build}
cmake --build "$build" --target document_text lexiquant-count >/dev/null
pdf=$(mktemp --suffix=.pdf)
trap 'rm -f "$pdf"' EXIT

/usr/bin/python3 - "$kjv" "$pdf" <<'PY'
import sys, textwrap
from reportlab.lib.pagesizes import A4
from reportlab.pdfgen import canvas
source, target = sys.argv[1], sys.argv[2]
c = canvas.Canvas(target, pagesize=A4, invariant=1)
width, height = A4
rows = []
for line in open(source, encoding="utf-8", errors="replace"):
    rows += textwrap.wrap(line.strip(), 95) or [""]
for start in range(0, len(rows), 64):
    text = c.beginText(50, height - 50)
    text.setFont("Times-Roman", 10)
    for row in rows[start:start + 64]:
        text.textLine(row)
    c.drawText(text)
    c.showPage()
c.save()
PY
pages=$(pdfinfo "$pdf" | sed -n 's/^Pages: *//p')

millis() {
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null
    end=$(date +%s%N)
    echo $(((end - start) / 1000000))
}
median() { printf '%s\n' "$@" | sort -n | sed -n "$((($# + 1) / 2))p"; }
# Runs "$@" and pdftotext in turns; prints the medians and the median ratio of the pairs.
against_pdftotext() {
    local label=$1 ours=() theirs=() ratios=() a b
    shift
    for _ in 1 2 3 4 5 6 7 8 9 10 11; do
        a=$(millis "$@")
        b=$(millis pdftotext "$pdf" -)
        ours+=("$a") theirs+=("$b")
        ratios+=("$(awk -v a="$a" -v b="$b" 'BEGIN { printf "%.3f", a / b }')")
    done
    echo "$label: median $(median "${ours[@]}") ms, pdftotext $(median "${theirs[@]}") ms," \
        "ratio pair by pair: median $(median "${ratios[@]}")" \
        "(min $(printf '%s\n' "${ratios[@]}" | sort -n | head -1), max $(printf '%s\n' "${ratios[@]}" | sort -n | tail -1))"
}

echo "PDF: $pages pages, $(($(stat -c %s "$pdf") / 1024)) KiB"
cmp -s <("$build/bin/document_text" "$pdf") <(pdftotext "$pdf" - | tr '\f' '\n') ||
    echo "warning: the reader's text differs from pdftotext's" >&2
against_pdftotext "document_text (the reader)" "$build/bin/document_text" "$pdf"
# The counter reads the PDF's text only once it knows documents; before that it counts its bytes.
if "$build/bin/lexiquant-count" --help | grep -q -- '--input-format'; then
    against_pdftotext "lexiquant-count -j 1" "$build/bin/lexiquant-count" -j 1 "$pdf"
fi
