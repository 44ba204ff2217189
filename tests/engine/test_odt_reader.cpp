// The OpenDocument text reader: content.xml's body, each paragraph and heading a line (list
// items and table cells too), spans and links inline, text:s, text:tab and text:line-break, the
// markup's own blanks collapsed; note citations, annotations and tracked deletions left out, and
// the notes' bodies after all of the main text. Each fixture is a zip written here around a few
// lines of XML that show one rule; one document made by odfpy shows them together.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <string>

#include "analysis/documents/document_error.h"
#include "analysis/documents/document_readers.h"
#include "zip_fixture.h"

using namespace lexiquant;

namespace {

/// content.xml with `body` as office:text's content.
std::string Content(const std::string& body) {
    // The prefixes used in the rows below are bound here, so a row that needs a new one must have
    // it declared here as well. The paragraph among the automatic styles lies outside office:text,
    // so each body test also shows that it is not read.
    return R"(<?xml version="1.0" encoding="UTF-8"?>)"
           R"(<office:document-content)"
           R"( xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0")"
           R"( xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0")"
           R"( xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0")"
           R"( xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0")"
           R"( xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0")"
           R"( xmlns:dc="http://purl.org/dc/elements/1.1/")"
           R"( xmlns:xlink="http://www.w3.org/1999/xlink" office:version="1.3">)"
           R"(<office:automatic-styles><text:p>not in the body</text:p></office:automatic-styles>)"
           "<office:body><office:text>" +
           body + "</office:text></office:body></office:document-content>";
}

// The mimetype entry comes first, as the OpenDocument package format lays down, and styles.xml is
// there as a part that adds no text.
std::string Odt(const std::string& body) {
    return test::MakeZip({{"mimetype", "application/vnd.oasis.opendocument.text", true},
                          {"content.xml", Content(body)},
                          {"styles.xml", "<office:document-styles/>"}});
}

// The result is compared as raw bytes, so blanks, tabs and the final line end all have to match
// exactly.
QByteArray Text(const std::string& odt) {
    return QByteArray::fromStdString(ReadOdtText(DocumentInput{odt, {}, {}}));
}

} // namespace

// Most cases go through bodyText, where a snippet of XML is wrapped by Content, zipped by Odt,
// read by Text and compared with the exact bytes expected. The others cover input that has to be
// refused and a file made by another program.
class TestOdtReader : public QObject {
    Q_OBJECT

private slots:
    void bodyText_data() {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("headings and paragraphs, each a line; an empty one adds none")
            << "<text:h text:outline-level=\"1\">Title</text:h><text:p/>"
               "<text:p text:style-name=\"P1\">Body</text:p>"
            << QByteArray("Title\nBody\n");
        // The pieces Hel, lo, the blank, wor and ld are joined with nothing between them, at
        // whatever depth they stand, and the link's address does not appear.
        QTest::newRow("spans and links are inline")
            << "<text:p>Hel<text:span text:style-name=\"T1\">lo</text:span> <text:a "
               "xlink:href=\"https://example.org/\">wor<text:span>ld</text:span></text:a></text:p>"
            << QByteArray("Hello world\n");
        // Blanks from text:s do not collapse with those around them: after c the ordinary blank
        // and the two from text:s make three.
        QTest::newRow("text:s is as many blanks as its text:c, one by default")
            << "<text:p>a<text:s text:c=\"3\"/>b<text:s/>c <text:s text:c=\"2\"/>d</text:p>"
            << QByteArray("a   b c   d\n");
        // Line breaks and tabs in the markup count as blanks here. The run before one and the run
        // after three vanish, and each run between words becomes a single blank.
        QTest::newRow("the markup's blanks collapse to one, none at a line's start or end")
            << "<text:p>\n   one   two\n\tthree  </text:p>" << QByteArray("one two three\n");
        // Two breaks in a row leave an empty line in the result, unlike an empty paragraph, which
        // adds none.
        QTest::newRow("text:tab is a tab, text:line-break ends a line")
            << "<text:p>a<text:tab/>b<text:line-break/>c<text:line-break/><text:line-break/>"
               "d</text:p>"
            << QByteArray("a\tb\nc\n\nd\n");
        // An inner list's item follows its parent's text as a line of its own, with no bullet,
        // number or indent.
        QTest::newRow("list items, each a line")
            << "<text:list><text:list-item><text:p>one</text:p></text:list-item>"
               "<text:list-item><text:p>two</text:p><text:list><text:list-item><text:p>two, "
               "inner</text:p></text:list-item></text:list></text:list-item></text:list>"
            << QByteArray("one\ntwo\ntwo, inner\n");
        // A cell with two paragraphs gives two lines. The covered cell and the repeated column
        // hold no text and add nothing, and the end of a row leaves no mark of its own.
        QTest::newRow("a table cell by cell")
            << "<table:table><table:table-column table:number-columns-repeated=\"2\"/>"
               "<table:table-row><table:table-cell><text:p>A1</text:p><text:p>A1, more</text:p>"
               "</table:table-cell><table:table-cell><text:p>B1</text:p></table:table-cell>"
               "</table:table-row><table:table-row><table:covered-table-cell/>"
               "<table:table-cell><text:p>B2</text:p></table:table-cell></table:table-row>"
               "</table:table><text:p>after</text:p>"
            << QByteArray("A1\nA1, more\nB1\nB2\nafter\n");
        // The note stands in the middle of a paragraph, yet "Main" and " text" must join into one
        // line, so its body has to be set aside while the paragraph goes on. Footnotes and
        // endnotes share one sequence, in the order in which they are met.
        QTest::newRow("notes: the citation is no text, the bodies follow all the main text")
            << "<text:p>Main<text:note text:id=\"n1\" text:note-class=\"footnote\">"
               "<text:note-citation>1</text:note-citation><text:note-body><text:p>Note one"
               "</text:p><text:p>its second paragraph</text:p></text:note-body></text:note> "
               "text</text:p><text:p>More<text:note text:note-class=\"endnote\">"
               "<text:note-citation text:label=\"*\">*</text:note-citation><text:note-body>"
               "<text:p>Note two</text:p></text:note-body></text:note></text:p>"
            << QByteArray("Main text\nMore\nNote one\nits second paragraph\nNote two\n");
        // The comment holds a paragraph of its own, which must not break the line: the words on
        // both sides of it stay together.
        QTest::newRow("annotations are no text")
            << "<text:p>Kept<office:annotation><dc:creator>A</dc:creator><dc:date>2024-01-01"
               "</dc:date><text:p>A comment</text:p></office:annotation> words"
               "<office:annotation-end/></text:p>"
            << QByteArray("Kept words\n");
        // The deleted words are kept in a block before the body's own paragraphs, and the body has
        // just an empty mark at their place. Inserted words stand in the body between two marks
        // and are read like other text.
        QTest::newRow("tracked deletions are no text")
            << "<text:tracked-changes><text:changed-region text:id=\"ct1\"><text:deletion>"
               "<office:change-info><dc:creator>A</dc:creator></office:change-info>"
               "<text:p>deleted words</text:p></text:deletion></text:changed-region>"
               "<text:changed-region text:id=\"ct2\"><text:insertion><office:change-info>"
               "<dc:creator>A</dc:creator></office:change-info></text:insertion>"
               "</text:changed-region></text:tracked-changes>"
               "<text:p>Kept<text:change text:change-id=\"ct1\"/> and <text:change-start "
               "text:change-id=\"ct2\"/>inserted<text:change-end text:change-id=\"ct2\"/>"
               "</text:p>"
            << QByteArray("Kept and inserted\n");
        // A paragraph inside a paragraph ends the line that is open. Before is closed, Boxed gets
        // its own line, and the rest of the outer paragraph starts a new one.
        QTest::newRow("a text box where it is anchored, its picture's title no text")
            << "<text:p>Before<draw:frame><svg:title>A title</svg:title><svg:desc>A "
               "description</svg:desc><draw:text-box><text:p>Boxed</text:p></draw:text-box>"
               "</draw:frame>after</text:p>"
            << QByteArray("Before\nBoxed\nafter\n");
        // The template sits in the index's source element, which is skipped whole, while the
        // index's body is read like ordinary paragraphs, with its tab kept.
        QTest::newRow("an index shows its body, never its template")
            << "<text:table-of-content><text:table-of-content-source><text:index-title-template>"
               "Template</text:index-title-template></text:table-of-content-source>"
               "<text:index-body><text:p>Chapter 1<text:tab/>3</text:p></text:index-body>"
               "</text:table-of-content>"
            << QByteArray("Chapter 1\t3\n");
        // The number is stored as text inside the heading, so it is part of the line, and the
        // section around it adds nothing.
        QTest::newRow("sections and headings' numbers")
            << "<text:section><text:h><text:number>1.</text:number> First</text:h></text:section>"
            << QByteArray("1. First\n");
    }
    void bodyText() {
        QFETCH(QString, body);
        QFETCH(QByteArray, text);
        QCOMPARE(Text(Odt(body.toStdString())), text);
    }

    void withoutContentIsRefused() {
        // The archive itself is sound and has its mimetype, so the error must come from the
        // missing part and not from the zip.
        const std::string odt =
            test::MakeZip({{"mimetype", "application/vnd.oasis.opendocument.text", true},
                           {"styles.xml", "<office:document-styles/>"}});
        try {
            ReadOdtText(DocumentInput{odt, {}, {}});
            QFAIL("read without an error");
        } catch (const DocumentError& error) {
            QCOMPARE(QString::fromStdString(error.problem()),
                     QStringLiteral("is damaged: content.xml is missing"));
        }
    }

    void blanksBeyondTheLimitAreRefused() {
        // A few bytes that stand for 4 GB of blanks meet the limit of the text, and no more
        // blanks are written than that.
        try {
            // The count is larger than a signed 32-bit number can hold, so it also shows that the
            // value is neither cut off nor turned negative on its way to the limit.
            ReadOdtText(
                DocumentInput{Odt("<text:p>a<text:s text:c=\"4000000000\"/>b</text:p>"), {}, {}});
            QFAIL("read without an error");
        } catch (const DocumentError& error) {
            // Just the beginning is compared, which leaves the rest of the message free to change.
            QVERIFY2(error.problem().starts_with("is too large"), error.problem().c_str());
        }
    }

    void documentMadeByOdfpy() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath("made.odt");
        QProcess maker;
        // The interpreter is named by its full path, so the search path plays no part, and it
        // needs odfpy installed. The arguments go as a list without a shell, so a folder name with
        // blanks needs no quoting.
        maker.start("/usr/bin/python3",
                    {LEXIQUANT_SOURCE_DIR "/tests/engine/make_office_fixtures.py", "odt", path});
        // This is false when the script cannot be started as well as when it takes longer than a
        // minute, so both stop the test here.
        QVERIFY(maker.waitForFinished(60000));
        // The way the process ended is checked before its exit code, because the code means
        // nothing after a crash. The script's error output becomes the failure text.
        QVERIFY2(maker.exitStatus() == QProcess::NormalExit && maker.exitCode() == 0,
                 maker.readAllStandardError().constData());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The note's text comes after the last paragraph, which shows the rule for notes on a
        // complete document. The temporary folder and the file in it are removed when the function
        // ends.
        QCOMPARE(Text(file.readAll().toStdString()),
                 QByteArray("A Heading\n"
                            "The first paragraph, with bold and italic words.\n"
                            "spaced   out\tand tabbed\nafter a break\n"
                            "First item\nSecond item\n"
                            "cell one\ncell two\ncell three\ncell four\n"
                            "The last paragraph.\n"
                            "The note's text.\n"));
    }
};

QTEST_GUILESS_MAIN(TestOdtReader)
#include "test_odt_reader.moc"
