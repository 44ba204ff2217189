// The Word reader: the body's paragraphs, tables cell by cell and text boxes where they are
// anchored, then the footnotes and the endnotes; runs joined inline; tabs, breaks and hyphens;
// deleted text, field instructions, fallbacks, comments, headers and footers left out; the main
// part found as Word finds it. Each fixture is a zip written here around a few lines of XML that
// show one rule; one document made by python-docx shows them together.
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <string>
#include <vector>

#include "analysis/documents/document_error.h"
#include "analysis/documents/document_readers.h"
#include "zip_fixture.h"

using namespace lexiquant;

namespace {

// Starts with a blank because it is pasted straight after an element's name. The same declarations
// serve the document, the notes, the header and the comments, so any fixture can use any of the
// prefixes.
const std::string kNamespaces =
    R"( xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main")"
    R"( xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships")"
    R"( xmlns:mc="http://schemas.openxmlformats.org/markup-compatibility/2006")"
    R"( xmlns:wp="http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing")"
    R"( xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main")"
    R"( xmlns:wps="http://schemas.microsoft.com/office/word/2010/wordprocessingShape")"
    R"( xmlns:v="urn:schemas-microsoft-com:vml")";

// Always declares word/document.xml as the main part, even in the fixture that keeps its main part
// elsewhere; there the relationships have to win.
const std::string kContentTypes =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
    R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
    R"(<Default Extension="xml" ContentType="application/xml"/>)"
    R"(<Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/>)"
    R"(</Types>)";

// Builds a .rels part from short type names: {"styles", "styles.xml"} becomes a full type address
// ending in /styles. Targets are pasted in unescaped, so a caller writes them as they should stand
// in the XML, with %20 for a blank.
std::string Relationships(const std::vector<std::pair<std::string, std::string>>& typeAndTarget) {
    std::string xml =
        R"(<?xml version="1.0" encoding="UTF-8"?>)"
        R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)";
    // Ids run rId1, rId2 and so on, because they must be unique within a part.
    int id = 1;
    for (const auto& [type, target] : typeAndTarget)
        xml += "<Relationship Id=\"rId" + std::to_string(id++) +
               "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/" +
               type + "\" Target=\"" + target + "\"/>";
    return xml + "</Relationships>";
}

/// word/document.xml with `body` as the body's content.
std::string WordDocument(const std::string& body) {
    // The body is pasted in as raw XML and must be well formed. The section properties at its end
    // are in every fixture made here, so they are also shown to add no text.
    return R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
           "<w:document" +
           kNamespaces + "><w:body>" + body + "<w:sectPr/></w:body></w:document>";
}

/// A paragraph of one run holding `text`.
std::string Paragraph(const std::string& text) {
    // The text isn't escaped: a caller may pass entities, and must pass "&amp;" for an ampersand.
    // xml:space keeps blanks at either end, which matter where a fixture begins a note or run with
    // one.
    return "<w:p><w:r><w:t xml:space=\"preserve\">" + text + "</w:t></w:r></w:p>";
}

/// A .docx as Word writes one: the content types, the package's relationships to the main
/// part and the parts given.
std::string Docx(std::vector<test::ZipEntry> parts) {
    // These two entries come first and the caller's follow in the order given. A test that needs
    // other package relationships, or none, calls MakeZip itself.
    std::vector<test::ZipEntry> entries{
        {"[Content_Types].xml", kContentTypes},
        {"_rels/.rels", Relationships({{"officeDocument", "word/document.xml"}})}};
    entries.insert(entries.end(), parts.begin(), parts.end());
    return test::MakeZip(entries);
}

// The smallest package most rows need: no relationships of the document, hence no notes, styles or
// link targets.
std::string DocxOfBody(const std::string& body) {
    return Docx({{"word/document.xml", WordDocument(body)}});
}

// Returns a QByteArray so that QCOMPARE prints both texts when they differ. The other two members
// of the input stay empty, as these tests set no options.
QByteArray Text(const std::string& docx) {
    return QByteArray::fromStdString(ReadDocxText(DocumentInput{docx, {}, {}}));
}

// Makes a whole notes part. The root is the kind with an "s": "footnote" gives w:footnotes.
std::string Notes(const std::string& kind, const std::string& notes) {
    return R"(<?xml version="1.0" encoding="UTF-8"?>)"
           "<w:" +
           kind + "s" + kNamespaces + ">" + notes + "</w:" + kind + "s>";
}

// `attributes` is glued to the element's name and so has to begin with a blank, as in "
// w:id=\"2\"".
std::string Note(const std::string& kind, const std::string& attributes, const std::string& body) {
    return "<w:" + kind + attributes + ">" + body + "</w:" + kind + ">";
}

} // namespace

// Fixtures are built in memory and read in the same process; the last test alone needs a file on
// disk and Python. Expected texts are compared whole, so a stray blank or line end counts as a
// failure.
class TestDocxReader : public QObject {
    Q_OBJECT

private slots:
    // Each row shows one rule of the body's text, with `body` as the XML between the w:body tags.
    void bodyText_data() {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QByteArray>("text");
        // The empty paragraph ends a block in which nothing was written, and that adds no line;
        // otherwise the text would be "One\n\nTwo\n".
        QTest::newRow("paragraphs, each a line, an empty one adding no blank line")
            << QString::fromStdString(Paragraph("One") + "<w:p/>" + Paragraph("Two"))
            << QByteArray("One\nTwo\n");
        // Word splits runs wherever formatting or spelling marks change, so a run's end must not
        // separate words. The one blank comes from the text " wor" itself.
        QTest::newRow("a word split over formatting runs stays one word")
            << "<w:p><w:r><w:t>Hel</w:t></w:r><w:r><w:rPr><w:b/></w:rPr><w:t>lo</w:t></w:r>"
               "<w:r><w:t xml:space=\"preserve\"> wor</w:t></w:r><w:proofErr "
               "w:type=\"spellStart\"/>"
               "<w:r><w:rPr><w:i/></w:rPr><w:t>ld</w:t></w:r></w:p>"
            << QByteArray("Hello world\n");
        // Character data counts within w:t alone. Taking the indentation as well would split "ab"
        // and add blank lines.
        QTest::newRow("markup's own blanks between elements are no text")
            << "<w:p>\n  <w:r>\n    <w:t>a</w:t>\n  </w:r>\n  <w:r><w:t>b</w:t></w:r>\n</w:p>\n"
            << QByteArray("ab\n");
        // w:tab means a tab character inside a run but a tab stop inside w:tabs, so the parent
        // decides and not the element's name. w:ptab, a tab to a fixed position, counts as a tab
        // as well.
        QTest::newRow("a tab in a run; a tab stop of the paragraph is none")
            << "<w:p><w:pPr><w:tabs><w:tab w:val=\"left\" w:pos=\"720\"/></w:tabs></w:pPr>"
               "<w:r><w:t>a</w:t><w:tab/><w:t>b</w:t></w:r><w:r><w:ptab w:alignment=\"right\"/>"
               "<w:t>c</w:t></w:r></w:p>"
            << QByteArray("a\tb\tc\n");
        // w:br, w:cr and a page break each end one line. After "b" two of them follow each other,
        // and the second leaves the blank line.
        QTest::newRow("breaks end a line, two of them leave a blank one")
            << "<w:p><w:r><w:t>a</w:t><w:br/><w:t>b</w:t><w:cr/><w:br w:type=\"page\"/>"
               "<w:t>c</w:t></w:r></w:p>"
            << QByteArray("a\nb\n\nc\n");
        // The visible hyphen becomes a plain "-", so "co-op" can be counted like a typed one. The
        // soft hyphen marks a possible break, and keeping it would split "reenter".
        QTest::newRow("a non-breaking hyphen is one, a soft hyphen nothing")
            << "<w:p><w:r><w:t>co</w:t><w:noBreakHyphen/><w:t>op re</w:t><w:softHyphen/>"
               "<w:t>enter</w:t></w:r></w:p>"
            << QByteArray("co-op reenter\n");
        // Text is dropped for either of two reasons: it is w:delText, like "gone" outside any
        // w:del, or it lies within w:del or w:moveFrom, like the ordinary w:t "stale". Without the
        // second rule, text moved within a document would be counted twice.
        QTest::newRow("tracked changes: deleted text left out, inserted text kept")
            << "<w:p><w:r><w:t xml:space=\"preserve\">The </w:t></w:r>"
               "<w:del w:id=\"1\" w:author=\"A\"><w:r><w:delText>old</w:delText></w:r>"
               "<w:r><w:t>stale</w:t></w:r></w:del>"
               "<w:ins w:id=\"2\" w:author=\"A\"><w:r><w:t>new</w:t></w:r></w:ins>"
               "<w:r><w:delText>gone</w:delText><w:t xml:space=\"preserve\"> text</w:t></w:r>"
               "<w:moveFrom w:id=\"3\"><w:r><w:t>moved away</w:t></w:r></w:moveFrom></w:p>"
            << QByteArray("The new text\n");
        // From "begin" to "separate" runs the instruction, and from there to "end" the result,
        // here the 7. w:fldSimple carries its instruction in an attribute, so its content is all
        // result.
        QTest::newRow("a field shows its result, never its instruction")
            << "<w:p><w:r><w:t xml:space=\"preserve\">Page </w:t></w:r>"
               "<w:r><w:fldChar w:fldCharType=\"begin\"/></w:r>"
               "<w:r><w:instrText xml:space=\"preserve\"> PAGE </w:instrText></w:r>"
               "<w:r><w:fldChar w:fldCharType=\"separate\"/></w:r>"
               "<w:r><w:t>7</w:t></w:r><w:r><w:fldChar w:fldCharType=\"end\"/></w:r>"
               "<w:r><w:t xml:space=\"preserve\"> of </w:t></w:r>"
               "<w:fldSimple w:instr=\" NUMPAGES \"><w:r><w:t>9</w:t></w:r></w:fldSimple></w:p>"
            << QByteArray("Page 7 of 9\n");
        // The inner field lies before the outer "separate", so even its result is part of the
        // outer instruction. The state has to be kept for each level: with a single flag the inner
        // "separate" would switch the text on and "inner" would appear.
        QTest::newRow("a field nested in another's instruction is instruction too")
            << "<w:p><w:r><w:fldChar w:fldCharType=\"begin\"/></w:r>"
               "<w:r><w:instrText>IF </w:instrText></w:r>"
               "<w:r><w:fldChar w:fldCharType=\"begin\"/></w:r>"
               "<w:r><w:instrText>MERGEFIELD x</w:instrText></w:r>"
               "<w:r><w:fldChar w:fldCharType=\"separate\"/></w:r><w:r><w:t>inner</w:t></w:r>"
               "<w:r><w:fldChar w:fldCharType=\"end\"/></w:r>"
               "<w:r><w:fldChar w:fldCharType=\"separate\"/></w:r><w:r><w:t>shown</w:t></w:r>"
               "<w:r><w:fldChar w:fldCharType=\"end\"/></w:r></w:p>"
            << QByteArray("shown\n");
        // The box's first paragraph ends the line "Before", and "after" starts a new line though
        // it belongs to the same outer paragraph. The fallback normally repeats the box for older
        // programs, so reading both would count its words twice. "second choice" shows that one
        // alternative is taken even when more are offered.
        QTest::newRow("a text box where it is anchored: the first choice, never the fallback")
            << "<w:p><w:r><w:t>Before</w:t></w:r><w:r><mc:AlternateContent>"
               "<mc:Choice Requires=\"wps\"><w:drawing><wp:anchor><a:graphic><a:graphicData>"
               "<wps:wsp><wps:txbx><w:txbxContent>" +
                   QString::fromStdString(Paragraph("Boxed") + Paragraph("text")) +
                   "</w:txbxContent></wps:txbx></wps:wsp></a:graphicData></a:graphic>"
                   "</wp:anchor></w:drawing></mc:Choice>"
                   "<mc:Choice Requires=\"w14\"><w:t>second choice</w:t></mc:Choice>"
                   "<mc:Fallback><w:pict><v:shape><v:textbox><w:txbxContent>" +
                   QString::fromStdString(Paragraph("Boxed fallback")) +
                   "</w:txbxContent></v:textbox></v:shape></w:pict></mc:Fallback>"
                   "</mc:AlternateContent></w:r><w:r><w:t>after</w:t></w:r></w:p>"
            << QByteArray("Before\nBoxed\ntext\nafter\n");
        // The same markup as in the fallback above, but here it is the one copy of the text and
        // must be read. The paragraph around it has no text of its own and adds no line.
        QTest::newRow("an old text box without alternatives")
            << "<w:p><w:r><w:pict><v:shape><v:textbox><w:txbxContent>" +
                   QString::fromStdString(Paragraph("In the box")) +
                   "</w:txbxContent></v:textbox></v:shape></w:pict></w:r></w:p>"
            << QByteArray("In the box\n");
        // Cells are read along the row, then row by row. A cell with two paragraphs gives two
        // lines, and the nested table follows the text that comes before it in its cell.
        QTest::newRow("a table cell by cell, each paragraph a line")
            << "<w:tbl><w:tblPr/><w:tr><w:tc><w:tcPr/>" +
                   QString::fromStdString(Paragraph("A1") + Paragraph("A1, more")) +
                   "</w:tc><w:tc>" + QString::fromStdString(Paragraph("B1")) +
                   "</w:tc></w:tr><w:tr><w:tc><w:p><w:r><w:t>A2</w:t></w:r></w:p>"
                   "<w:tbl><w:tr><w:tc>" +
                   QString::fromStdString(Paragraph("nested")) +
                   "</w:tc></w:tr></w:tbl></w:tc></w:tr></w:tbl>" +
                   QString::fromStdString(Paragraph("after"))
            << QByteArray("A1\nA1, more\nB1\nA2\nnested\nafter\n");
        // "link" and "ed" join into one word across a hyperlink and a content control, whose name
        // "Name" is a property and no text. The package has no relationship rId9, no comments and
        // no notes, so the references must be passed over and not looked up with an error.
        QTest::newRow("links, content controls and comment marks are inline")
            << "<w:p><w:commentRangeStart w:id=\"0\"/><w:hyperlink r:id=\"rId9\"><w:r>"
               "<w:t>link</w:t></w:r></w:hyperlink><w:commentRangeEnd w:id=\"0\"/>"
               "<w:r><w:commentReference w:id=\"0\"/></w:r><w:sdt><w:sdtPr><w:alias "
               "w:val=\"Name\"/></w:sdtPr><w:sdtContent><w:r><w:t>ed</w:t></w:r></w:sdtContent>"
               "</w:sdt><w:r><w:footnoteReference w:id=\"1\"/></w:r></w:p>"
            << QByteArray("linked\n");
        // The literal is split before the "e", which would otherwise be read as a further digit of
        // the \x9F escape. Entities and the numeric reference are resolved by the reader: &#x263A;
        // becomes three bytes of UTF-8.
        QTest::newRow("escaped characters and letters beyond ASCII")
            << QString::fromStdString(Paragraph("Gr\xC3\xBC\xC3\x9F"
                                                "e &amp; &lt;tags&gt; &#x263A;"))
            << QByteArray("Gr\xC3\xBC\xC3\x9F"
                          "e & <tags> \xE2\x98\xBA\n");
    }
    void bodyText() {
        QFETCH(QString, body);
        QFETCH(QByteArray, text);
        QCOMPARE(Text(DocxOfBody(body.toStdString())), text);
    }

    void footnotesAndEndnotesFollowTheBody() {
        // Word stores its separator lines as notes too. They have to be told apart by w:type and
        // not by number: the notice has the id 1, which below is the id of a real endnote.
        const std::string separators =
            Note("footnote", " w:type=\"separator\" w:id=\"-1\"",
                 "<w:p><w:r><w:separator/><w:t>sep</w:t></w:r></w:p>") +
            Note("footnote", " w:type=\"continuationSeparator\" w:id=\"0\"",
                 "<w:p><w:r><w:continuationSeparator/><w:t>cont</w:t></w:r></w:p>") +
            Note("footnote", " w:type=\"continuationNotice\" w:id=\"1\"", Paragraph("notice"));
        // The mark w:footnoteRef gives no text, but the blank that follows it is kept, hence the
        // line " First note" in the result. A note's second paragraph is a line of its own.
        const std::string footnotes =
            separators +
            Note("footnote", " w:id=\"2\"",
                 "<w:p><w:r><w:footnoteRef/></w:r><w:r><w:t xml:space=\"preserve\"> First "
                 "note</w:t></w:r></w:p>" +
                     Paragraph("its second paragraph")) +
            Note("footnote", " w:id=\"3\"", Paragraph("Second note"));
        const std::string endnotes =
            Note("endnote", " w:type=\"separator\" w:id=\"-1\"", Paragraph("sep")) +
            Note("endnote", " w:id=\"1\"", Paragraph("An endnote"));
        // The relationships list endnotes before footnotes, yet the footnotes must come first in
        // the text. The header and the comments are both named and present, so their absence from
        // the text is a choice by type. styles.xml is named but not in the zip, which must not
        // matter, as the text doesn't need it.
        const std::string docx = Docx(
            {{"word/document.xml",
              WordDocument(Paragraph("Body") +
                           "<w:p><w:r><w:t>text</w:t></w:r><w:r><w:footnoteReference "
                           "w:id=\"2\"/></w:r></w:p>")},
             {"word/_rels/document.xml.rels", Relationships({{"styles", "styles.xml"},
                                                             {"endnotes", "endnotes.xml"},
                                                             {"footnotes", "footnotes.xml"},
                                                             {"header", "header1.xml"},
                                                             {"comments", "comments.xml"}})},
             {"word/footnotes.xml", Notes("footnote", footnotes)},
             {"word/endnotes.xml", Notes("endnote", endnotes)},
             {"word/header1.xml", "<w:hdr" + kNamespaces + ">" + Paragraph("Header") + "</w:hdr>"},
             {"word/comments.xml", "<w:comments" + kNamespaces + "><w:comment w:id=\"0\">" +
                                       Paragraph("A comment") + "</w:comment></w:comments>"}});
        // The notes stand after the whole body; the reference in "text" leaves neither a number
        // nor a gap.
        QCOMPARE(Text(docx),
                 QByteArray("Body\ntext\n First note\nits second paragraph\nSecond note\n"
                            "An endnote\n"));
    }

    void notesWithoutRelationshipsAreFoundByName() {
        // Without word/_rels/document.xml.rels the notes are looked for under their usual names
        // beside the document. The endnotes are stored first in the zip to show that its order
        // doesn't decide the order of the text.
        const std::string docx =
            Docx({{"word/document.xml", WordDocument(Paragraph("Body"))},
                  {"word/endnotes.xml",
                   Notes("endnote", Note("endnote", " w:id=\"1\"", Paragraph("End")))},
                  {"word/footnotes.xml",
                   Notes("footnote", Note("footnote", " w:id=\"1\"", Paragraph("Foot")))}});
        QCOMPARE(Text(docx), QByteArray("Body\nFoot\nEnd\n"));
    }

    void mainPartIsFoundAsWordFindsIt() {
        // The package's relationship names the main part, wherever it lies; its own
        // relationships name its notes, relative to its folder.
        const std::string docx = test::MakeZip(
            {{"[Content_Types].xml", kContentTypes},
             {"_rels/.rels", Relationships({{"extended-properties", "docProps/app.xml"},
                                            {"officeDocument", "/text/main%20part.xml"}})},
             {"word/document.xml", WordDocument(Paragraph("not this one"))},
             {"text/main part.xml", WordDocument(Paragraph("Main"))},
             {"text/_rels/main part.xml.rels", Relationships({{"footnotes", "../notes/f.xml"}})},
             {"notes/f.xml",
              Notes("footnote", Note("footnote", " w:id=\"1\"", Paragraph("Note")))}});
        // "/text/main%20part.xml" is taken from the package's root and decoded to the entry
        // "text/main part.xml". "../notes/f.xml" starts from the folder text and leads to
        // notes/f.xml. The word/document.xml in the zip is a decoy that would show up if the usual
        // name were tried first.
        QCOMPARE(Text(docx), QByteArray("Main\nNote\n"));

        // Strict Office Open XML: another namespace, the same text.
        std::string strict = WordDocument(Paragraph("Strict"));
        // Must match the w namespace in kNamespaces exactly: if it isn't found, the position
        // passed to replace is npos and replace throws.
        const std::string transitional =
            "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
        // Swaps the first occurrence alone, which is the declaration of the w prefix; the
        // package's relationships stay in the transitional form.
        strict.replace(strict.find(transitional), transitional.size(),
                       "http://purl.oclc.org/ooxml/wordprocessingml/main");
        QCOMPARE(Text(Docx({{"word/document.xml", strict}})), QByteArray("Strict\n"));
    }

    // Problems are compared word for word and name the part at fault. They hold no file name,
    // since the reader is given bytes.
    void refused_data() {
        QTest::addColumn<QByteArray>("docx");
        QTest::addColumn<QString>("problem");
        const auto bytes = [](const std::string& zip) { return QByteArray::fromStdString(zip); };
        // With no package relationships the usual name word/document.xml is assumed, and that is
        // the part reported as missing.
        QTest::newRow("no word/document.xml")
            << bytes(test::MakeZip(
                   {{"[Content_Types].xml", kContentTypes}, {"word/styles.xml", "<styles/>"}}))
            << "is damaged: word/document.xml is missing";
        QTest::newRow("a main part that its relationship names, missing")
            << bytes(test::MakeZip(
                   {{"_rels/.rels", Relationships({{"officeDocument", "word/document2.xml"}})},
                    {"word/document.xml", WordDocument(Paragraph("x"))}}))
            << "is damaged: word/document2.xml is missing";
        // The part exists and is well-formed XML, so the file isn't called damaged; it is merely
        // of another kind.
        QTest::newRow("a spreadsheet's main part")
            << bytes(test::MakeZip(
                   {{"_rels/.rels", Relationships({{"officeDocument", "xl/workbook.xml"}})},
                    {"xl/workbook.xml", "<workbook/>"}}))
            << "is not a Word document: its main part xl/workbook.xml holds no Word text";
    }
    // A try block is used in place of QVERIFY_THROWS_EXCEPTION because the message has to be
    // checked as well as the type. QFAIL is reached when the reader returns normally; another type
    // of exception isn't caught here.
    void refused() {
        QFETCH(QByteArray, docx);
        QFETCH(QString, problem);
        try {
            ReadDocxText(DocumentInput{docx.toStdString(), {}, {}});
            QFAIL("read without an error");
        } catch (const DocumentError& error) {
            QCOMPARE(QString::fromStdString(error.problem()), problem);
        }
    }

    // A check against a document that wasn't written by this file's helpers, with the styles,
    // settings and other parts a real producer adds. It needs /usr/bin/python3 with python-docx.
    void documentMadeByPythonDocx() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath("made.docx");
        QProcess maker;
        // LEXIQUANT_SOURCE_DIR has to be a string literal set by the build, since it is joined to
        // the script's path at compile time.
        maker.start("/usr/bin/python3",
                    {LEXIQUANT_SOURCE_DIR "/tests/engine/make_office_fixtures.py", "docx", path});
        // Also false if Python couldn't be started at all, so a missing interpreter fails here and
        // not later on a missing file.
        QVERIFY(maker.waitForFinished(60000));
        // The exit status is looked at first because the exit code means nothing after a crash.
        // What the script wrote to stderr becomes the failure message.
        QVERIFY2(maker.exitStatus() == QProcess::NormalExit && maker.exitCode() == 0,
                 maker.readAllStandardError().constData());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The break and the tab lie in one paragraph, which therefore spans two lines. The list
        // items come without bullet or number, as those belong to the formatting and not to the
        // text.
        QCOMPARE(Text(file.readAll().toStdString()),
                 QByteArray("A Heading\n"
                            "The first paragraph, with bold and italic words.\n"
                            "a line\nbroken\tand tabbed\n"
                            "First item\nSecond item\n"
                            "cell one\ncell two\ncell three\ncell four\n"
                            "The last paragraph.\n"));
    }
};

QTEST_GUILESS_MAIN(TestDocxReader)
#include "test_docx_reader.moc"
