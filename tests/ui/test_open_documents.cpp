// Documents and web pages in the window: Open File, a drop, the command line and File › Open
// Address give the editor the document's text, which Count Words then counts; a document that
// cannot be read, or a page that cannot be fetched, leaves the editor as it was; a fetch takes
// Escape as a load does.
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>

#include "platform/errors.h"
#include "tests/engine/local_web_server.h"
#include "tests/engine/zip_fixture.h"
#include "tests/ui/held_work.h"
#include "ui/Startup.h"
#include "ui/common/LongOperation.h"
#include "ui/editor/AdvMemo.h"
#include "ui/main/ResultsModel.h"
#include "ui/main/StatusProgressBar.h"
#include "ui/main/Unit1.h"

using namespace std::chrono_literals;

namespace {

// Builds small documents in memory, stores them in a temporary folder or fetches pages from a
// local server, and runs the window's open commands with the dialogs replaced by lambdas. Each
// test gets fresh windows from init and loses them in cleanup. A successful load is judged by
// comparing the editor's rows; tests of a failed or cancelled load first call typeKeptText and
// afterwards checkKeptText, so text, caret and undo must all survive. Failures reach the tests as
// lexiquant::Error thrown out of the command. Bytes passes the length along because zip archives
// hold zero bytes, at which a plain C string would end.
QByteArray Bytes(const std::string& bytes) {
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// The first paragraph is cut into three runs, "Word ", "para" and "graph", which must join into
// "Word paragraph" with no added blanks. The second paragraph must start a new row.
QByteArray Docx() {
    return Bytes(lexiquant::test::MakeZip(
        {{"[Content_Types].xml",
          "<Types><Override PartName=\"/word/document.xml\" ContentType=\"application/"
          "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/></Types>"},
         {"word/document.xml",
          "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/"
          "main\"><w:body><w:p><w:r><w:t>Word </w:t></w:r><w:r><w:t>para</w:t></w:r><w:r>"
          "<w:t>graph</w:t></w:r></w:p><w:p><w:r><w:t>second</w:t></w:r></w:p></w:body>"
          "</w:document>"}}));
}

// The heading and the paragraph become a row each. The text:s element with a count of 2 stands for
// two blanks, so the second row is "a", two blanks, "b".
QByteArray Odt() {
    return Bytes(lexiquant::test::MakeZip(
        {{"mimetype", "application/vnd.oasis.opendocument.text", true},
         {"content.xml",
          "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:"
          "office:1.0\" xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\">"
          "<office:body><office:text><text:h>Open heading</text:h><text:p>a<text:s "
          "text:c=\"2\"/>b</text:p></office:text></office:body></office:document-content>"}}));
}

// The reader has to go from the container to book.opf and from there to the chapters. The manifest
// names a before b but the spine puts b first, so the expected rows show which order was used. The
// title in chapter a must not turn into a row.
QByteArray Epub() {
    return Bytes(lexiquant::test::MakeZip(
        {{"mimetype", "application/epub+zip", true},
         {"META-INF/container.xml",
          "<container version=\"1.0\" xmlns=\"urn:oasis:names:tc:opendocument:xmlns:"
          "container\"><rootfiles><rootfile full-path=\"book.opf\" media-type=\"application/"
          "oebps-package+xml\"/></rootfiles></container>"},
         {"book.opf",
          "<package xmlns=\"http://www.idpf.org/2007/opf\" version=\"3.0\"><manifest><item "
          "id=\"a\" href=\"a.xhtml\" media-type=\"application/xhtml+xml\"/><item id=\"b\" "
          "href=\"b.xhtml\" media-type=\"application/xhtml+xml\"/></manifest><spine><itemref "
          "idref=\"b\"/><itemref idref=\"a\"/></spine></package>"},
         {"a.xhtml", "<html><head><title>No title line</title></head><body><p>chapter a</p>"
                     "</body></html>"},
         {"b.xhtml", "<html><body><p>chapter b</p></body></html>"}}));
}

/// A PDF of one page with two lines, written by Qt's own PDF writer. As pdftotext does, its
/// reader ends the lines' block with an empty line, and the page with a line end.
QByteArray Pdf(const QString& path) {
    QPdfWriter writer(path);
    QPainter painter(&writer);
    painter.setFont(QFont(QStringLiteral("Liberation Sans"), 20));
    painter.drawText(QPointF(500, 1000), QStringLiteral("Portable words"));
    painter.drawText(QPointF(500, 2000), QStringLiteral("second line"));
    // Ending the painter completes the PDF on disk. Reading the file back before this would give
    // an unfinished document.
    painter.end();
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Blank rows are kept, at the end as well, so comparisons against this list also catch surplus
// lines.
QStringList Rows(const TAdvMemo& memo) {
    QStringList rows;
    for (int i = 0; i < memo.rowCount(); ++i)
        rows << memo.row(i).text;
    return rows;
}

} // namespace

// The window set is a member so that the helpers can reach the editor, and the folder lives as
// long as the test object, so files written for one test stay until the run ends.
class TestOpenDocuments : public QObject {
    Q_OBJECT
    StartedWindows windows;
    // Borrowed from the window set: valid from init until cleanup, which destroys the form it
    // points to.
    TForm1* form = nullptr;
    QTemporaryDir dir;

    // Returns the full path of the file, which is closed by the time the caller has it. A failure
    // aborts the run through qFatal, since the checking macros cannot be used in a function that
    // returns a value.
    QString write(const QString& name, const QByteArray& bytes) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(file.fileName()));
        return file.fileName();
    }
    /// The editor holds a text of its own, with a selection and an undo step.
    void typeKeptText() {
        // Pasting counts as an edit and so leaves the undo step that checkKeptText asks for.
        form->AdvMemo1->pasteText(QStringLiteral("kept text"));
        // The selection runs from column 1 to column 4 and leaves the caret at its second end, the
        // position checked afterwards.
        form->AdvMemo1->setSelection({0, 1}, {0, 4});
    }
    // A failed comparison is recorded as a failure of the running test, but leaves just this
    // helper.
    void checkKeptText() {
        QCOMPARE(Rows(*form->AdvMemo1), QStringList{"kept text"});
        QCOMPARE(form->AdvMemo1->caretPosition(), (lexiquant::RowPosition{0, 4}));
        QVERIFY(form->AdvMemo1->canUndo());
    }

private slots:
    void init() {
        windows = StartWindows();
        form = windows.form1.get();
        QVERIFY(QTest::qWaitForWindowActive(form));
    }
    // Assigning an empty set destroys the windows, and with them the lambdas that a test gave
    // them.
    void cleanup() { windows = {}; }

    void openFileShowsTheDocumentsText() {
        // The bold tag inside a word must not split it, list items take a row each, and the
        // script's text must not appear.
        const QString page =
            write("page.html", "<title>Title line</title><p>First <b>para</b>graph</p>"
                               "<ul><li>one</li><li>two</li></ul><script>no()</script>");
        // Stands in for the file dialog, which would wait for a user. The path is captured by
        // value, so the stored function does not depend on the test's locals.
        form->AdvMemo1->setFileChooser([page](QWidget*) { return page; });
        form->ToolButton1Click();
        QCOMPARE(Rows(*form->AdvMemo1),
                 (QStringList{"Title line", "First paragraph", "one", "two"}));
        form->ToolButton9Click();
        // Two words in the title, two in the paragraph and one in each list item make 6.
        QCOMPARE(form->Label4->text(), QString("Total Word Count: 6"));
    }

    // One document of each kind, opened as the user opens a file.
    void eachKindOfDocument_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("Word") << "a.docx" << Docx() << QStringList{"Word paragraph", "second"};
        QTest::newRow("OpenDocument") << "b.odt" << Odt() << QStringList{"Open heading", "a  b"};
        QTest::newRow("EPUB, in spine order")
            << "c.epub" << Epub() << QStringList{"chapter b", "chapter a"};
        // Made while the rows are being set up, before init has run; that works because the folder
        // is a member that exists from the start.
        QTest::newRow("PDF") << "d.pdf" << Pdf(dir.filePath("made.pdf"))
                             << QStringList{"Portable words", "second line", "", ""};
    }
    void eachKindOfDocument() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, rows);
        const QString path = write(name, bytes);
        form->AdvMemo1->setFileChooser([path](QWidget*) { return path; });
        form->ToolButton1Click();
        QCOMPARE(Rows(*form->AdvMemo1), rows);
    }

    void commandLineTakesDocuments() {
        // The heading mark, the stars and the blank line between the paragraphs belong to the
        // markup, so two rows of plain text remain.
        const QString markdown = write("notes.md", "# Heading\n\nSome *marked* text.\n");
        form->openFiles({markdown});
        QCOMPARE(Rows(*form->AdvMemo1), (QStringList{"Heading", "Some marked text."}));
    }

    void badDocumentLeavesTheTextAsItWas() {
        typeKeptText();
        // Starts with the signature of a zip archive, but no archive follows.
        const QString damaged = write("damaged.docx", "PK\x03\x04 this is no zip at all");
        form->AdvMemo1->setFileChooser([damaged](QWidget*) { return damaged; });
        try {
            form->ToolButton1Click();
            // Reached only if the command returned without throwing.
            QFAIL("a damaged document was read");
        } catch (const lexiquant::Error& error) {
            // The message must open with the file's full path in quotation marks, so that the user
            // can tell which document failed.
            QVERIFY2(QString::fromUtf8(error.what()).startsWith('"' + damaged + "\" "),
                     error.what());
        }
        checkKeptText();
    }

    void openAddressLoadsTheWebPage() {
        lexiquant::test::LocalServer server;
        QVERIFY2(server.start(QStringLiteral("http")), "python3 must be on the path");
        // The local server sends back the body given in the query, here one paragraph holding
        // "Fetched words", as a page of type text/html.
        const QString page = QString::fromStdString(
            server.at(QStringLiteral("/page?type=text/html&body=%3Cp%3EFetched%20words%3C/p%3E")));
        QStringList proposed;
        // Stands in for the address dialog and notes the address it is offered as a proposal.
        form->chooseAddress = [&](const QString& last) {
            proposed << last;
            return QStringLiteral("  ") + page; // blanks around a pasted address are dropped
        };
        form->OpenAddress1Click();
        QCOMPARE(Rows(*form->AdvMemo1), QStringList{"Fetched words"});
        form->OpenAddress1Click();
        // The first time nothing is proposed, the second time the address just opened, already
        // without its leading blanks.
        QCOMPARE(proposed, (QStringList{QString(), page}));
    }

    void addressThatFailsLeavesTheTextAsItWas_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("reason");
        QTest::newRow("404") << "/status?code=404"
                             << ": the server answered 404 Not Found";
    }
    void addressThatFailsLeavesTheTextAsItWas() {
        QFETCH(QString, path);
        QFETCH(QString, reason);
        lexiquant::test::LocalServer server;
        QVERIFY2(server.start(QStringLiteral("http")), "python3 must be on the path");
        const QString address = QString::fromStdString(server.at(path));
        typeKeptText();
        form->chooseAddress = [&](const QString&) { return address; };
        try {
            form->OpenAddress1Click();
            QFAIL("the page was opened");
        } catch (const lexiquant::Error& error) {
            // The whole message is compared: the address as it was entered, followed by the reason
            // from the row.
            QCOMPARE(QString::fromUtf8(error.what()), "Cannot open " + address + reason);
        }
        checkKeptText();
    }

    void notAnAddressIsRefused() {
        typeKeptText();
        // There is no scheme in front of the host, and the command must refuse that with an error
        // rather than guess one.
        form->chooseAddress = [](const QString&) { return QStringLiteral("example.org/page"); };
        QVERIFY_THROWS_EXCEPTION(lexiquant::Error, form->OpenAddress1Click());
        checkKeptText();
        // An empty answer stands for a dialog that was cancelled: no error is thrown and nothing
        // changes.
        form->chooseAddress = [](const QString&) { return QString(); }; // cancelled
        form->OpenAddress1Click();
        checkKeptText();
    }

    // A server that sends nothing: the progress bar shows and Escape cancels the fetch.
    void escapeCancelsAFetch() {
        lexiquant::test::LocalServer server;
        QVERIFY2(server.start(QStringLiteral("http")), "python3 must be on the path");
        const QString address = QString::fromStdString(server.at(QStringLiteral("/mute")));
        typeKeptText();
        // Without a delay the bar appears as soon as the fetch starts, which is the moment the key
        // press below waits for.
        form->longOperation->setProgressDelay(0ms);
        form->chooseAddress = [&](const QString&) { return address; };
        // Set up before the command, because that call does not return until the fetch has ended.
        HeldWork::OnceTheBarShows(form->ProgressBar1, [] {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        });
        // Returns normally: a fetch cancelled by the user is not reported as an error, unlike one
        // that fails.
        form->OpenAddress1Click();
        checkKeptText();
        QVERIFY(!form->ProgressBar1->isVisible());
    }
};

// A second test program with its own main and QApplication, separate from the main window's tests.
QTEST_MAIN(TestOpenDocuments)
#include "test_open_documents.moc"
