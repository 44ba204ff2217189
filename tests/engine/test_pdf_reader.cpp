// The PDF reader: the text of each page as pdftotext prints it by default (the program itself is
// the oracle, its page-ending form feeds read as line ends), copy restrictions ignored, a
// password document, a damaged or cut one and one whose text outgrows its limit refused in
// words, within the time and memory that a bad document may take; poppler's own complaints
// kept off standard error; the progress asked once per page.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/mman.h>

#include <string>
#include <vector>

#include "analysis/documents/document_error.h"
#include "analysis/documents/document_readers.h"
#include "bounded_child.h"
#include "platform/operation_progress.h"

using namespace lexiquant;

namespace {

QByteArrayList Lines(QByteArray text) {
    QByteArrayList lines = text.split('\n');
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast(); // the last line end
    return lines;
}

/// The outcomes that a reader run in a child reports by its exit status.
enum ChildStatus {
    kRefusedAsExpected = 0,
    kReadWithoutError = 1,
    kOtherProblem = 2,
    kOtherError = 3
};

} // namespace

class TestPdfReader : public QObject {
    Q_OBJECT

private:
    QTemporaryDir fixtures_;

    std::string fixture(const QString& name) {
        QFile file(fixtures_.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QByteArray bytes = file.readAll();
        return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    }

private slots:
    void initTestCase() {
        QVERIFY(fixtures_.isValid());
        QProcess maker;
        maker.start(QStringLiteral("/usr/bin/python3"),
                    {QStringLiteral(LEXIQUANT_SOURCE_DIR "/tests/engine/make_pdf_fixtures.py"),
                     fixtures_.path()});
        QVERIFY(maker.waitForFinished(120000));
        QVERIFY2(maker.exitStatus() == QProcess::NormalExit && maker.exitCode() == 0,
                 maker.readAllStandardError().constData());
    }

    void matchesPdftotext_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("pdftotextOptions");
        QTest::addColumn<QByteArray>("someLine");
        QTest::newRow("a heading over two columns")
            << "columns.pdf" << QStringList() << QByteArray("Two Columns of Text");
        QTest::newRow("pages: an empty one, a turned one, flowing text")
            << "pages.pdf" << QStringList()
            << QByteArray("text on a page turned by ninety degrees");
        QTest::newRow("typeset by groff, made a PDF by Ghostscript")
            << "typeset.pdf" << QStringList() << QByteArray("An option with a hanging tag.");
        // pdftotext honours the ban on copying unless it has the owner's password; the reader
        // only counts the text and ignores it.
        QTest::newRow("copying and printing forbidden")
            << "restricted.pdf" << QStringList{"-opw", "owner-secret"}
            << QByteArray("the text behind the protection");
    }
    void matchesPdftotext() {
        QFETCH(QString, name);
        QFETCH(QStringList, pdftotextOptions);
        QFETCH(QByteArray, someLine);
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"),
                        pdftotextOptions + QStringList{fixtures_.filePath(name), "-"});
        QVERIFY(pdftotext.waitForFinished(60000));
        QCOMPARE(pdftotext.exitCode(), 0);
        QByteArray expected = pdftotext.readAllStandardOutput();
        expected.replace('\f', '\n');

        const std::string bytes = fixture(name);
        const std::string text = ReadPdfText(DocumentInput{bytes, {}, {}});
        const QByteArrayList lines = Lines(QByteArray::fromStdString(text));
        QVERIFY(lines.contains(someLine));
        QCOMPARE(lines, Lines(expected));
        QCOMPARE(QByteArray::fromStdString(text), expected);
    }

    void pageEndsAreLineEnds() {
        // Four pages, the second one empty: each page's end is a line end of its own.
        const std::string bytes = fixture("pages.pdf");
        const QByteArrayList lines = Lines(QByteArray::fromStdString(ReadPdfText({bytes, {}, {}})));
        const qsizetype footer = lines.indexOf("footer 1");
        QVERIFY(footer >= 0);
        QCOMPARE(lines.mid(footer, 5),
                 QByteArrayList({"footer 1", "", "", "", "a line near the turned page's edge"}));
    }

    void refused_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("problem");
        const QString unreadable = QStringLiteral("is not a readable PDF document");
        QTest::newRow("password") << "password.pdf" << QByteArray()
                                  << QStringLiteral("is protected by a password");
        QTest::newRow("cut in half") << "cut.pdf" << QByteArray() << unreadable;
        QTest::newRow("damaged") << "damaged.pdf" << QByteArray() << unreadable;
        QTest::newRow("empty") << QString() << QByteArray() << unreadable;
        QTest::newRow("a header alone") << QString() << QByteArray("%PDF-1.7\n") << unreadable;
        QTest::newRow("text outgrowing its limit")
            << "multiplied.pdf" << QByteArray()
            << QStringLiteral("is too large: its text would be more than 1 MiB, far more than a "
                              "document of its size holds");
    }
    void refused() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, problem);
        const std::string document = name.isEmpty() ? bytes.toStdString() : fixture(name);
        QTemporaryDir scratch;
        const std::string errors = scratch.filePath("stderr").toStdString();
        const test::ChildEnd end = test::RunBounded(
            [&] {
                try {
                    ReadPdfText(DocumentInput{document, {}, {}});
                    return int{kReadWithoutError};
                } catch (const DocumentError& error) {
                    return error.problem() == problem.toStdString() ? int{kRefusedAsExpected}
                                                                    : int{kOtherProblem};
                } catch (...) {
                    return int{kOtherError};
                }
            },
            rlim_t{2} << 30, 20, errors);
        QVERIFY2(
            end.exited,
            qPrintable(
                QStringLiteral("ended by signal %1 after %2 s").arg(end.status).arg(end.seconds)));
        QCOMPARE(end.status, int{kRefusedAsExpected});
        // poppler's diagnostics of a damaged document stay off standard error.
        QFile written(scratch.filePath("stderr"));
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), QByteArray());
    }

    void documentOf2GiBIsRefused() {
        // Address space only: poppler never sees it, so no page of it is ever touched.
        const std::size_t size = std::size_t{1} << 31;
        void* reserved =
            mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        QVERIFY(reserved != MAP_FAILED);
        try {
            ReadPdfText(
                DocumentInput{std::string_view(static_cast<const char*>(reserved), size), {}, {}});
            QFAIL("read");
        } catch (const DocumentError& error) {
            QCOMPARE(
                QString::fromStdString(error.problem()),
                QStringLiteral("is too large: a PDF document of 2 GiB or more cannot be read"));
        }
        munmap(reserved, size);
    }

    void progressIsAskedOncePerPage() {
        const std::string bytes = fixture("pages.pdf");
        std::vector<double> asked;
        ReadPdfText(DocumentInput{bytes, {}, [&](double done) {
                                      asked.push_back(done);
                                      return true;
                                  }});
        QCOMPARE(asked, (std::vector<double>{0.0, 0.25, 0.5, 0.75}));

        int pagesRead = 0;
        QVERIFY_THROWS_EXCEPTION(
            OperationCancelled,
            ReadPdfText(DocumentInput{bytes, {}, [&](double) { return ++pagesRead < 3; }}));
        QCOMPARE(pagesRead, 3);
    }
};

QTEST_GUILESS_MAIN(TestPdfReader)
#include "test_pdf_reader.moc"
