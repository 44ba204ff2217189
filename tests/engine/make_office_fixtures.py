#!/usr/bin/python3
"""Writes a document as an office program's library writes one, for the Word and OpenDocument
readers' tests: make_office_fixtures.py docx|odt PATH
  docx  by python-docx: a heading, a paragraph of runs in several formats, a line break and a
        tab, a bulleted list, a table of two by two cells and a last paragraph
  odt   by odfpy: the same, with a note whose body follows the main text, runs of spaces and a
        comment (an annotation), which is no text
"""
import sys


def docx(path):
    from docx import Document

    document = Document()
    document.add_heading("A Heading", level=1)
    paragraph = document.add_paragraph("The first paragraph, with ")
    paragraph.add_run("bold").bold = True
    paragraph.add_run(" and ")
    paragraph.add_run("ital").italic = True
    paragraph.add_run("ic").italic = False
    paragraph.add_run(" words.")
    paragraph = document.add_paragraph("a line")
    run = paragraph.add_run()
    run.add_break()
    run.add_text("broken\tand tabbed")
    document.add_paragraph("First item", style="List Bullet")
    document.add_paragraph("Second item", style="List Bullet")
    table = document.add_table(rows=2, cols=2)
    for row, texts in zip(table.rows, (("cell one", "cell two"), ("cell three", "cell four"))):
        for cell, text in zip(row.cells, texts):
            cell.text = text
    document.add_paragraph("The last paragraph.")
    document.save(path)


def odt(path):
    from odf.opendocument import OpenDocumentText
    from odf.office import Annotation
    from odf.dc import Creator
    from odf import teletype
    from odf.text import H, P, Span, List, ListItem, Note, NoteCitation, NoteBody, LineBreak
    from odf.table import Table, TableColumn, TableRow, TableCell
    from odf.style import Style, TextProperties

    document = OpenDocumentText()
    bold = Style(name="Bold", family="text")
    bold.addElement(TextProperties(fontweight="bold"))
    document.automaticstyles.addElement(bold)
    body = document.text

    body.addElement(H(outlinelevel=1, text="A Heading"))
    paragraph = P(text="The first paragraph, with ")
    paragraph.addElement(Span(stylename=bold, text="bold"))
    paragraph.addText(" and ital")
    paragraph.addElement(Span(stylename=bold, text="ic"))
    paragraph.addText(" words.")
    note = Note(id="ftn1", noteclass="footnote")
    note.addElement(NoteCitation(text="1"))
    note_body = NoteBody()
    note_body.addElement(P(text="The note's text."))
    note.addElement(note_body)
    paragraph.addElement(note)
    annotation = Annotation()
    annotation.addElement(Creator(text="A reviewer"))
    annotation.addElement(P(text="A comment, not text."))
    paragraph.addElement(annotation)
    body.addElement(paragraph)

    paragraph = P()
    teletype.addTextToElement(paragraph, "spaced   out\tand tabbed")
    paragraph.addElement(LineBreak())
    paragraph.addText("after a break")
    body.addElement(paragraph)

    items = List()
    for text in ("First item", "Second item"):
        item = ListItem()
        item.addElement(P(text=text))
        items.addElement(item)
    body.addElement(items)

    table = Table(name="Table1")
    table.addElement(TableColumn(numbercolumnsrepeated=2))
    for texts in (("cell one", "cell two"), ("cell three", "cell four")):
        row = TableRow()
        for text in texts:
            cell = TableCell()
            cell.addElement(P(text=text))
            row.addElement(cell)
        table.addElement(row)
    body.addElement(table)
    body.addElement(P(text="The last paragraph."))
    document.save(path)


if __name__ == "__main__":
    {"docx": docx, "odt": odt}[sys.argv[1]](sys.argv[2])
