// Which reader a file gets: its signature first (a PDF, a zip that names its format), then its
// extension; everything else, standard input included, is plain text.
#include <QTest>

#include "analysis/documents/document_error.h"
#include "analysis/documents/document_format.h"
#include "analysis/documents/document_module.h"
#include "analysis/documents/document_text.h"

using lexiquant::DocumentFormat;

// Allows the format as a column type in the tables below.
Q_DECLARE_METATYPE(lexiquant::DocumentFormat)

class TestDocumentFormat : public QObject {
    Q_OBJECT
private slots:
    // The rows go from the strongest evidence to the weakest: the first bytes, what the zip's
    // entries name, the extension, and plain text if nothing fits.
    void detect_data() {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("zipNames"); // what the zip's entries name, if it is one
        QTest::addColumn<DocumentFormat>("format");
        // Text is the callback's way of saying that the zip names no format, so it doubles as the
        // filler in rows that are no zip.
        const int none = static_cast<int>(DocumentFormat::Text);
        QTest::newRow("plain text")
            << QByteArray("hello") << "notes.txt" << none << DocumentFormat::Text;
        QTest::newRow("standard input")
            << QByteArray("hello") << "" << none << DocumentFormat::Text;
        QTest::newRow("PDF by its signature, whatever its name")
            << QByteArray("%PDF-1.7\n") << "scan.txt" << none << DocumentFormat::Pdf;
        // The mark, the space and the line end before the signature are skipped; without that the
        // file would be read as text.
        QTest::newRow("PDF after a byte-order mark and blanks")
            << QByteArray("\xEF\xBB\xBF \r\n%PDF-1.4") << "" << none << DocumentFormat::Pdf;
        // The hyphen after "%PDF" is part of the signature.
        QTest::newRow("not quite a PDF")
            << QByteArray("%PDF1.4") << "a.log" << none << DocumentFormat::Text;
        QTest::newRow("zip that names EPUB, called .zip")
            << QByteArray("PK\x03\x04rest", 8) << "book.zip"
            << static_cast<int>(DocumentFormat::Epub) << DocumentFormat::Epub;
        // The capitals show that the extension is compared without regard to case. It is consulted
        // because the zip's own entries settled nothing.
        QTest::newRow("zip that names nothing: by its extension")
            << QByteArray("PK\x03\x04rest", 8) << "report.DOCX" << none << DocumentFormat::Docx;
        QTest::newRow("zip that names nothing, no known extension")
            << QByteArray("PK\x03\x04rest", 8) << "data.zip" << none << DocumentFormat::Text;
        QTest::newRow("HTML by extension")
            << QByteArray("<p>") << "page.HTM" << none << DocumentFormat::Html;
        // An XML declaration is no signature here, so the extension decides. The dot in the folder
        // "b.c" must not be taken for its start.
        QTest::newRow("XHTML") << QByteArray("<?xml") << "a/b.c/page.xhtml" << none
                               << DocumentFormat::Html;
        QTest::newRow("Markdown") << QByteArray("# Title") << "README.markdown" << none
                                  << DocumentFormat::Markdown;
        // The extension is sought after the last slash; "md/notes" is not one.
        QTest::newRow("a dot in the folder only")
            << QByteArray("x") << "some.md/notes" << none << DocumentFormat::Text;
        // A dot at the start of the name belongs to the name, so there is no extension.
        QTest::newRow("a hidden file's name")
            << QByteArray("x") << ".md" << none << DocumentFormat::Text;
    }
    void detect() {
        QFETCH(QByteArray, head);
        QFETCH(QString, path);
        QFETCH(int, zipNames);
        QFETCH(DocumentFormat, format);
        // Records whether the callback ran. It must run for the zip signature, even when the
        // extension is known, and must not run for anything else.
        bool asked = false;
        const DocumentFormat found = lexiquant::DetectFormat(
            std::string_view(head.constData(), static_cast<std::size_t>(head.size())),
            path.toStdString(), [&] {
                asked = true;
                return static_cast<DocumentFormat>(zipNames);
            });
        QCOMPARE(found, format);
        QCOMPARE(asked, head.startsWith("PK\x03\x04"));
    }

    // The same function takes the bare type that EPUB and OpenDocument files declare and the XML
    // list of content types of an Office package.
    void mimetypes_data() {
        QTest::addColumn<QByteArray>("declared");
        QTest::addColumn<DocumentFormat>("format");
        QTest::newRow("OpenDocument text")
            << QByteArray("application/vnd.oasis.opendocument.text") << DocumentFormat::Odt;
        // The literal is split after the mark because the "a" of "application" is a hexadecimal
        // digit and would be read as part of the \xBF escape.
        QTest::newRow("EPUB after a byte-order mark, with a line end")
            << QByteArray("\xEF\xBB\xBF"
                          "application/epub+zip\n")
            << DocumentFormat::Epub;
        // The type shares a long beginning with OpenDocument text, so matching by that prefix
        // would pick the wrong reader.
        QTest::newRow("OpenDocument spreadsheet")
            << QByteArray("application/vnd.oasis.opendocument.spreadsheet") << DocumentFormat::Text;
        // The main part's type is found inside the XML; the string doesn't have to equal it.
        QTest::newRow("Word's content types")
            << QByteArray("<Types><Override PartName=\"/word/document.xml\" ContentType=\""
                          "application/vnd.openxmlformats-officedocument.wordprocessingml."
                          "document.main+xml\"/></Types>")
            << DocumentFormat::Docx;
    }
    void mimetypes() {
        QFETCH(QByteArray, declared);
        QFETCH(DocumentFormat, format);
        QCOMPARE(lexiquant::FormatOfMimetype(declared.toStdString()), format);
    }

    // Each name must survive the trip to a format and back. Names are case-sensitive, unlike
    // extensions, and "auto" is no format.
    void namesOfTheFormats() {
        for (const char* name : {"text", "html", "pdf", "docx", "odt", "epub", "markdown"})
            QCOMPARE(lexiquant::FormatName(*lexiquant::FormatNamed(name)), std::string_view(name));
        QVERIFY(!lexiquant::FormatNamed("auto"));
        QVERIFY(!lexiquant::FormatNamed("HTML"));
    }

    // The text is built up as "hyphen" and "ab" on one line, since append adds no break of its
    // own. The first endBlock ends that line, endLine leaves a blank one, and take closes "last"
    // with a newline.
    void documentTextLeavesOutSoftHyphensAndZeros() {
        lexiquant::DocumentText text(1000);
        text.append("hy\xC2\xAD"
                    "phen");
        // The length is given because a view made from the bare literal would stop at the zero
        // byte.
        text.append(std::string_view("a\0b", 3));
        text.endBlock();
        text.endBlock(); // a block's end adds no blank line
        text.endLine();  // a line end does
        text.append("last");
        QCOMPARE(text.take(), std::string("hyphenab\n\nlast\n"));
    }

    // Five bytes fit; six more would make 11 against a limit of 10, so the second append throws.
    // The limit for a file is 256 times its size, 1000 giving 256000, until the fixed maximum caps
    // it, as it does for 2^40.
    void documentTextStopsAtItsLimit() {
        lexiquant::DocumentText text(10);
        text.append("12345");
        QVERIFY_THROWS_EXCEPTION(lexiquant::DocumentError, text.append("678901"));
        QCOMPARE(lexiquant::DocumentTextLimit(1000), std::uint64_t(256'000));
        QCOMPARE(lexiquant::DocumentTextLimit(std::uint64_t{1} << 40), lexiquant::kMaxDocumentText);
    }

    // The readers are loaded from their module the first time one is needed.
    void theModuleLoads() {
        // Bytes that are no zip give Text, not an exception, so the call tests the loading without
        // needing an archive.
        QCOMPARE(lexiquant::ZipArchiveFormatOnDemand("not a zip"), DocumentFormat::Text);
    }
};

QTEST_GUILESS_MAIN(TestDocumentFormat)
#include "test_document_format.moc"
