#!/usr/bin/python3
"""Writes the PDF reader's test documents into the folder given (ReportLab, and for the two
that cost far more than their size, PDFs written by hand):
  columns.pdf     a heading over two columns of text
  pages.pdf       several pages: lines and paragraphs, an empty page, a page turned by 90
                  degrees, accented letters and typographic marks, justified flowing text
  password.pdf    opens only with a password
  restricted.pdf  opens without one, but forbids copying and printing its text
  typeset.pdf     a manual page set by groff and made a PDF by Ghostscript: embedded fonts,
                  ligatures, justified and hyphenated lines, two columns side by side
  cut.pdf         the first half of a PDF
  damaged.pdf     a PDF header before bytes that are no PDF
  multiplied.pdf  one small compressed page drawn as 4 pages of 400 KB of text each
  costly.pdf      3 KB whose one page draws a form ten times, which draws another ten times,
                  five forms deep: a line of text drawn 100,000 times, which takes poppler
                  some 40 seconds and 2 GB
"""
import os
import subprocess
import sys
import zlib

from reportlab.lib.pagesizes import A4, landscape
from reportlab.lib.styles import getSampleStyleSheet
from reportlab.lib.enums import TA_JUSTIFY
from reportlab.lib import pdfencrypt
from reportlab.pdfgen import canvas
from reportlab.platypus import Paragraph, Frame

out = sys.argv[1]
path = lambda name: os.path.join(out, name)
WORDS = ("the quick brown fox jumps over the lazy dog while seven wizards quietly "
         "hex every jolly bishop and the sphinx of black quartz judges my vow").split()


def words(start, count):
    return " ".join(WORDS[(start + i) % len(WORDS)] for i in range(count))


def columns():
    c = canvas.Canvas(path("columns.pdf"), pagesize=A4, invariant=1)
    width, height = A4
    c.setFont("Helvetica-Bold", 18)
    c.drawCentredString(width / 2, height - 60, "Two Columns of Text")
    for column, left in enumerate((60, width / 2 + 20)):
        text = c.beginText(left, height - 100)
        text.setFont("Helvetica", 10)
        for line in range(40):
            text.textLine(words(column * 40 + line, 6))
        c.drawText(text)
    c.showPage()
    c.save()


def pages():
    c = canvas.Canvas(path("pages.pdf"), pagesize=A4, invariant=1)
    width, height = A4
    # 1: lines, a paragraph further down, a footer
    c.setFont("Times-Roman", 12)
    c.drawString(72, height - 72, "Caf\u00e9 na\u00efve \u2014 \u201cquoted\u201d, dash\u2013range, 50\u00a0%")
    c.drawString(72, height - 88, "second line of the first page")
    c.drawString(72, height - 200, "a line after a gap")
    c.drawString(width / 2, 40, "footer 1")
    c.showPage()
    # 2: empty
    c.showPage()
    # 3: turned by 90 degrees; its last line lies where the page's rectangle taken before the
    # turn does not reach
    c.setPageSize(landscape(A4))
    c.setPageRotation(90)
    c.setFont("Helvetica", 14)
    c.drawString(72, 500, "text on a page turned by ninety degrees")
    c.drawString(72, 480, "and its second line")
    c.drawString(72, 700, "a line near the turned page's edge")
    c.showPage()
    # 4: justified flowing text in a frame, with a heading
    c.setPageRotation(0)
    c.setPageSize(A4)
    styles = getSampleStyleSheet()
    body = styles["BodyText"].clone("justified", alignment=TA_JUSTIFY)
    story = [Paragraph("A Heading in a Frame", styles["Heading1"])]
    story += [Paragraph(words(i * 7, 60) + ".", body) for i in range(5)]
    Frame(72, 72, width - 144, height - 144, showBoundary=0).addFromList(story, c)
    c.showPage()
    c.save()


TYPESET = r""".TH TYPESET 1 "2027" "Fixture" "Test Documents"
.SH NAME
typeset \- a document set by troff, with ligatures and hyphenation
.SH DESCRIPTION
The first paragraph is filled and justified, with ligatures in words such as office,
difficult and final, and hyphenation where the line wants it: establishment,
internationalization, characteristically.
.PP
A second paragraph follows, with \fBbold\fR and \fIitalic\fR words.
.TP
.B \-x
An option with a hanging tag.
.SH COLUMNS
.mk
.ll 2.5i
Text in the left column runs on and on, long enough to fill several lines and to make
the column long, the quick brown fox jumps over the lazy dog.
.br
.rt
.in 3.5i
.ll 6i
Text of the right column beside it, the sphinx of black quartz judges my vow, and seven
wizards quietly hex every jolly bishop.
.br
.in 0
"""


def typeset():
    postscript = subprocess.run(["groff", "-man", "-Tps"], input=TYPESET.encode(), check=True,
                                capture_output=True).stdout
    subprocess.run(["ps2pdf", "-", path("typeset.pdf")], input=postscript, check=True)


def encrypted(name, user, owner, **permissions):
    encryption = pdfencrypt.StandardEncryption(user, owner, **permissions)
    c = canvas.Canvas(path(name), encrypt=encryption, invariant=1)
    c.setFont("Helvetica", 12)
    c.drawString(72, 700, "the text behind the protection")
    c.showPage()
    c.save()


def broken():
    c = canvas.Canvas(path("whole.pdf"), invariant=1)
    for page in range(3):
        c.drawString(72, 700, "page %d of a document that is cut" % page)
        c.showPage()
    c.save()
    with open(path("whole.pdf"), "rb") as whole:
        data = whole.read()
    os.remove(path("whole.pdf"))
    with open(path("cut.pdf"), "wb") as cut:
        cut.write(data[: len(data) // 2])
    with open(path("damaged.pdf"), "wb") as damaged:
        damaged.write(b"%PDF-1.4\n" + bytes((i * 37 + 11) % 256 for i in range(3000)))


def written_by_hand(name, objects):
    """A PDF of the objects given, numbered from 1, the first one its catalog."""
    data = b"%PDF-1.4\n"
    offsets = []
    for number, body in enumerate(objects, 1):
        offsets.append(len(data))
        data += b"%d 0 obj\n" % number + body + b"\nendobj\n"
    xref = len(data)
    data += b"xref\n0 %d\n0000000000 65535 f \n" % (len(objects) + 1)
    data += b"".join(b"%010d 00000 n \n" % offset for offset in offsets)
    data += b"trailer\n<< /Size %d /Root 1 0 R >>\nstartxref\n%d\n%%%%EOF\n" % (len(objects) + 1, xref)
    with open(path(name), "wb") as pdf:
        pdf.write(data)


def multiplied():
    """Four large pages that share one content stream of 400 KB of text, compressed to 2 KB.
    The letters are large enough that poppler keeps them all (it drops most very small ones)."""
    lines = ["(%s) Tj 0 15 Td" % words(start, 14) for start in range(20)]
    blocks = ["BT /F1 14 Tf %d 5 Td\n" % (10 + 650 * column) + "\n".join(lines * 24) + "\nET"
              for column in range(11)]
    content = zlib.compress("\n".join(blocks).encode("latin-1"), 9)
    page_count = 4
    objects = [
        b"<< /Type /Catalog /Pages 2 0 R >>",
        b"<< /Type /Pages /Kids [" + b" ".join(b"%d 0 R" % (5 + i) for i in range(page_count))
        + b"] /Count %d >>" % page_count,
        b"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
        b"<< /Length %d /Filter /FlateDecode >>\nstream\n" % len(content) + content + b"\nendstream",
    ]
    for _ in range(page_count):
        objects.append(b"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 7200 7200] "
                       b"/Resources << /Font << /F1 3 0 R >> >> /Contents 4 0 R >>")
    written_by_hand("multiplied.pdf", objects)


def costly(levels=5, draws=10):
    """Form 5 holds a line of text; each form after it draws the one before it `draws` times,
    moved a little each time; the page draws the last one."""
    line = b"BT /F1 10 Tf 0 0 Td (the quick brown fox jumps over the lazy dog) Tj ET"
    forms = [b"<< /Type /XObject /Subtype /Form /BBox [0 0 600 800] "
             b"/Resources << /Font << /F1 3 0 R >> >> /Length %d >>\nstream\n" % len(line)
             + line + b"\nendstream"]
    for level in range(levels):
        body = b" ".join(b"q 1 0 0 1 %d %d cm /X Do Q" % (3 * i, 5 * i) for i in range(draws))
        forms.append(b"<< /Type /XObject /Subtype /Form /BBox [0 0 600 800] "
                     b"/Resources << /XObject << /X %d 0 R >> >> /Length %d >>\nstream\n"
                     % (5 + level, len(body)) + body + b"\nendstream")
    last = 5 + levels
    content = b"/X Do"
    written_by_hand("costly.pdf", [
        b"<< /Type /Catalog /Pages 2 0 R >>",
        b"<< /Type /Pages /Kids [4 0 R] /Count 1 >>",
        b"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
        b"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 600 800] "
        b"/Resources << /XObject << /X %d 0 R >> >> /Contents %d 0 R >>" % (last, last + 1),
    ] + forms + [b"<< /Length %d >>\nstream\n" % len(content) + content + b"\nendstream"])


columns()
pages()
typeset()
encrypted("password.pdf", "secret", "owner-secret")
encrypted("restricted.pdf", "", "owner-secret", canPrint=0, canModify=0, canCopy=0, canAnnotate=0)
broken()
multiplied()
costly()
