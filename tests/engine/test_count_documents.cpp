// lexiquant-count on documents: each file gets its reader by its signature, then its name, or
// the one --input-format names; a document's text counts exactly as a UTF-8 text file holding
// it; a document that cannot be read names itself and what is wrong.
#include <QTemporaryDir>
#include <QTest>

#include "tests/engine/counter_process.h"
#include "tests/engine/local_web_server.h"
#include "tests/engine/zip_fixture.h"

using lexiquant::test::Count;
using lexiquant::test::kResultsHeader;
using lexiquant::test::Launch;
using lexiquant::test::Run;
using lexiquant::test::WriteFile;

namespace {

// The page holds what must not reach the count (style, script, a hidden element) and a word broken
// by bold markup, "brown", which must stay one word. Its text has 8 words, the title's two among
// them, so a word found once is 12.50% and one found twice 25.00%.
const QByteArray kPage = "<html><head><title>Fox page</title><style>p{}</style></head>"
                         "<body><p>The quick <b>br</b>own fox</p><script>var a;</script>"
                         "<div hidden>secret</div><p>the end</p></body></html>";
/// kPage's text as a plain text file would hold it.
const QByteArray kPageText = "Fox page\nThe quick brown fox\nthe end\n";

// The size is passed on its own because a zip holds zero bytes: built from a bare C string, the
// array would end at the first of them. The bytes are copied, so the argument may be a temporary.
QByteArray Bytes(const std::string& bytes) {
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// Builds a small Word package of two parts, the content types and the main document. The body goes
// in as it stands, so callers pass well-formed markup that uses the w: prefix declared here.
QByteArray Docx(const std::string& body) {
    const std::string document =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
        "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
        "<w:body>" +
        body + "</w:body></w:document>";
    // The part name here starts with a slash and the zip entry below does not, as the package
    // format has it. Both must name the same part, or the document is no longer declared as Word's
    // main part.
    const std::string types =
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Override PartName=\"/word/document.xml\" ContentType=\"application/"
        "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/></Types>";
    return Bytes(lexiquant::test::MakeZip(
        {{"[Content_Types].xml", types}, {"word/document.xml", document}}));
}

// The text is not escaped: an ampersand or an opening angle bracket in it would make the
// document's XML malformed.
QByteArray Paragraph(const char* text) {
    return QByteArray("<w:p><w:r><w:t>") + text + "</w:t></w:r></w:p>";
}

} // namespace

// The tests share one temporary directory, which goes with the object. Files stay there between
// tests, so a new test needs a name of its own unless it means to replace a file.
class TestCountDocuments : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    QString write(const QString& name, const QByteArray& bytes) {
        return WriteFile(dir, name, bytes);
    }

private slots:
    // Every way a document is counted gives what its text, as a file, gives.
    void documentCountsAsItsText_data() {
        // The rows hold only options, no expected output: the text file counted under the same
        // options supplies it. The outputs are compared whole, so a row fits here only if its
        // output does not show the file's name, which differs between the two runs.
        QTest::addColumn<QStringList>("options");
        QTest::newRow("table") << QStringList();
        QTest::newRow("by count, report") << QStringList{"-s", "count", "--format", "report"};
        QTest::newRow("json") << QStringList{"--format", "json"};
        QTest::newRow("statistics") << QStringList{"--stats"};
        QTest::newRow("phrases") << QStringList{"-p", "2"};
        QTest::newRow("partial count") << QStringList{"--format", "counts"};
        QTest::newRow("two threads") << QStringList{"-j", "2"};
    }
    void documentCountsAsItsText() {
        QFETCH(QStringList, options);
        const QString page = write("page.html", kPage);
        const QString text = write("page-text.txt", kPageText);
        const Run fromPage = Count(options + QStringList{page});
        const Run fromText = Count(options + QStringList{text});
        // The error text is compared before the exit code because a failed QCOMPARE leaves the
        // function: the failure then shows what the program said rather than just a number.
        QCOMPARE(fromPage.err, QByteArray());
        QCOMPARE(fromPage.exitCode, 0);
        QCOMPARE(fromPage.out, fromText.out);
    }

    // The expected rows leave out the header, which the test puts in front. Each row ends in a
    // carriage return and a line feed, and the percentage is padded on the left to nine
    // characters, so 100.00% gets two spaces and 12.50% three.
    void readerByNameOrSignatureOrChoice_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QByteArray>("rows");
        QTest::newRow("HTML by its name") << "a.htm" << kPage << QStringList()
                                          << QByteArray("brown,1,   12.50%\r\nend,1,   12.50%\r\n"
                                                        "Fox,2,   25.00%\r\npage,1,   12.50%\r\n"
                                                        "quick,1,   12.50%\r\nThe,2,   25.00%\r\n");
        // Read as text, the markup's letters are words too: p, a and p, so p is 2 of 3, or 66.67%.
        // The next two rows use the same bytes to show that the option wins over the name in both
        // directions.
        QTest::newRow("HTML named .txt is text")
            << "b.txt" << QByteArray("<p>a</p>") << QStringList()
            << QByteArray("a,1,   33.33%\r\np,2,   66.67%\r\n");
        QTest::newRow("HTML named .txt, read as HTML")
            << "c.txt" << QByteArray("<p>a</p>") << QStringList{"--input-format", "html"}
            << QByteArray("a,1,  100.00%\r\n");
        QTest::newRow("an HTML file read as text")
            << "d.html" << QByteArray("<p>a</p>") << QStringList{"--input-format", "text"}
            << QByteArray("a,1,   33.33%\r\np,2,   66.67%\r\n");
        // The name says nothing about the format here, so only the first bytes can lead to the
        // Word reader.
        QTest::newRow("Word by its signature, named .dat")
            << "e.dat" << Docx(Paragraph("Word text").toStdString()) << QStringList()
            << QByteArray("text,1,   50.00%\r\nWord,1,   50.00%\r\n");
        // The heading mark, the asterisks and the link's address must not be counted. That leaves
        // four words at 25.00% each; a counted address would change every percentage.
        QTest::newRow("Markdown") << "f.md" << QByteArray("# Head\n\nsome *text* [link](http://x)")
                                  << QStringList()
                                  << QByteArray("Head,1,   25.00%\r\nlink,1,   25.00%\r\n"
                                                "some,1,   25.00%\r\ntext,1,   25.00%\r\n");
    }
    void readerByNameOrSignatureOrChoice() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, options);
        QFETCH(QByteArray, rows);
        const Run run = Count(options + QStringList{write(name, bytes)});
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, kResultsHeader + rows);
    }

    // Standard input is plain text unless its first bytes say otherwise, or a reader is asked.
    void standardInput() {
        // Input without a file name leaves only the first bytes or the option to choose a reader.
        // These bytes carry no signature, so they count as text, p and a, until HTML is asked for.
        QCOMPARE(Count({}, "<p>a</p>").out, kResultsHeader + "a,1,   33.33%\r\np,2,   66.67%\r\n");
        QCOMPARE(Count({"--input-format", "html"}, "<p>a</p>").out,
                 kResultsHeader + "a,1,  100.00%\r\n");
        const QByteArray docx = Docx(Paragraph("piped").toStdString());
        QCOMPARE(Count({"-"}, docx).out, kResultsHeader + "piped,1,  100.00%\r\n");
        Launch redirected;
        // The shell puts the program in its own place with exec and opens the file as its standard
        // input, so the program reads a regular file it can seek in. The quotes around %1 keep a
        // path with spaces in one piece.
        redirected.shellCommand =
            QStringLiteral("exec \"$0\" \"$@\" < \"%1\"").arg(write("stdin.docx", docx));
        QCOMPARE(Count({}, {}, redirected).out, kResultsHeader + "piped,1,  100.00%\r\n");
    }

    // --context names the document as given and counts its lines and columns in its text.
    void contextInADocument() {
        const QString page = write("context.html", kPage);
        const Run run = Count({"--context", "fox", page});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, page.toUtf8() + "\t1\t1\t\tFox\t page\n" + page.toUtf8() +
                              "\t2\t17\tThe quick brown \tfox\t\n");
    }

    // A long document counts with several threads to the same bytes.
    void threadsOnALongDocument() {
        // Each paragraph has six words. Five are the same throughout and the sixth runs through
        // 977 numbers, so the 240,000 words make 982 different rows, enough for a wrong merge of
        // the threads' counts to show.
        QByteArray page = "<html><body>";
        for (int i = 0; i < 40000; ++i)
            page += "<p>line " + QByteArray::number(i % 977) + " of many words here</p>";
        page += "</body></html>";
        const QString path = write("long.html", page);
        const Run one = Count({"-j", "1", path});
        const Run four = Count({"-j", "4", path});
        QCOMPARE(one.exitCode, 0);
        // Guards the comparison below, which two empty or very short outputs would also pass.
        QVERIFY(one.out.size() > 10000);
        QCOMPARE(four.out, one.out);
    }

    // An address is fetched and read by its content type; one that cannot be fetched is named.
    void webAddresses() {
        lexiquant::test::LocalServer server;
        QVERIFY2(server.start(QStringLiteral("http")), "python3 must be on the path");
        // The byte E9 is "é" in ISO-8859-1 but is not valid UTF-8 here, so the expected C3 A9
        // appears only if the charset in the content type is obeyed. Percent-encoding the bytes
        // carries them through the address unchanged.
        const QString page = QString::fromStdString(server.at(
            QStringLiteral("/page?type=text/html;%20charset=ISO-8859-1&body=") +
            QString::fromLatin1(
                QByteArray("<title>caf\xe9</title><p>Caf\xe9 <i>ok</i></p>").toPercentEncoding())));
        const Run run = Count({page});
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.out, kResultsHeader + "caf\xc3\xa9,2,   66.67%\r\nok,1,   33.33%\r\n");
        // The body looks like HTML, but the content type says plain text and decides: p and a are
        // both words, half of the count each.
        const QString plain = QString::fromStdString(
            server.at(QStringLiteral("/page?type=text/plain&body=%3Cp%3Ea")));
        QCOMPARE(Count({plain}).out, kResultsHeader + "a,1,   50.00%\r\np,1,   50.00%\r\n");
        const QString missing =
            QString::fromStdString(server.at(QStringLiteral("/status?code=404")));
        const Run failed = Count({missing});
        QCOMPARE(failed.exitCode, 3);
        QCOMPARE(failed.err, "lexiquant-count: Cannot open " + missing.toUtf8() +
                                 ": the server answered 404 Not Found.\n");
    }

    void badDocuments_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("problem");
        // The first 60 bytes keep the zip signature but not the directory, which lies at a zip's
        // end. The file is thus still taken for a document and then fails to open.
        QTest::newRow("cut zip") << "cut.docx" << Docx(Paragraph("x").toStdString()).left(60)
                                 << QByteArray("is ");
        // This zip is sound and fails one step later: the message has to name the part that was
        // looked for.
        QTest::newRow("no document part")
            << "empty.docx" << Bytes(lexiquant::test::MakeZip({{"a.txt", "x"}}))
            << QByteArray("word/document.xml");
        QTest::newRow("not a PDF")
            << "bad.pdf" << QByteArray("%PDF-1.7\nnothing else") << QByteArray("PDF");
    }
    void badDocuments() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, problem);
        const QString path = write(name, bytes);
        const Run run = Count({"-o", dir.filePath(name + ".csv"), path});
        QCOMPARE(run.exitCode, 3);
        // After the quoted path comes a space and then the problem, of which each row gives only a
        // fragment.
        QVERIFY2(run.err.startsWith("lexiquant-count: \"" + path.toUtf8() + "\" "), run.err);
        QVERIFY2(run.err.contains(problem), run.err);
        QVERIFY(run.out.isEmpty());
        QVERIFY(!QFile::exists(dir.filePath(name + ".csv"))); // no partial results
    }

    void usage_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("unknown reader")
            << QStringList{"--input-format", "rtf"}
            << QByteArray("lexiquant-count: invalid input format 'rtf' (auto, text, html, pdf, "
                          "docx, odt, epub or markdown)\n");
        // No test here creates a file "x", so the refusal has to come from the options alone.
        // Wrong usage exits with 2, an input that cannot be read with 3.
        QTest::newRow("merging counts")
            << QStringList{"--merge", "--input-format", "html", "x"}
            << QByteArray("lexiquant-count: option '--merge' reads partial counts: it takes no "
                          "'--input-format'\n");
    }
    void usage() {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, message);
        const Run run = Count(args);
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.err, message + lexiquant::test::kTryHelp);
    }
};

// A core application is enough, so the tests run without a display. The moc file is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestCountDocuments)
#include "test_count_documents.moc"
