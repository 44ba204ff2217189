// The PDF reader: the text of each page as pdftotext prints it by default (the program itself is
// the oracle, its page-ending form feeds read as line ends), copy restrictions ignored, a
// password document, a damaged or cut one and one whose text outgrows its limit refused in
// words, within the time and memory that a bad document may take; poppler's own complaints
// kept off standard error; the progress asked once per page. poppler runs in the reader's
// helper program: a document that would keep it busy for long is refused in time, a cancel
// kills the helper at work, a helper that dies or answers nothing gives an error, and no helper
// is left behind, not even as a zombie.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <dirent.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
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
    kOtherError = 3,
    kChildLeftBehind = 4
};

/// The processes whose parent this process is, zombies too: each one's pid and name.
QStringList Children() {
    QStringList children;
    DIR* processes = opendir("/proc");
    if (!processes)
        return {QStringLiteral("(no /proc)")};
    const std::string self = std::to_string(getpid());
    while (const dirent* entry = readdir(processes)) {
        std::ifstream stat(std::string("/proc/") + entry->d_name + "/stat");
        std::string line;
        if (!std::getline(stat, line))
            continue;
        // pid (name) state ppid ...: the name may hold blanks and parentheses.
        const std::size_t nameEnd = line.rfind(')');
        const std::size_t nameStart = line.find('(');
        if (nameEnd == std::string::npos || nameStart == std::string::npos)
            continue;
        std::istringstream rest(line.substr(nameEnd + 1));
        std::string state, parent;
        rest >> state >> parent;
        if (parent == self)
            children << QString::fromStdString(line.substr(0, nameStart) +
                                               line.substr(nameStart, nameEnd + 1 - nameStart));
    }
    closedir(processes);
    return children;
}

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

    void costlyDocumentIsRefusedInTime() {
        // poppler would take some 40 s and 2 GB on its one page: the helper is killed when the
        // document's time is up, and the reader refuses it in words.
        const std::string document = fixture("costly.pdf");
        QVERIFY(!document.empty());
        QTemporaryDir scratch;
        const test::ChildEnd end = test::RunBounded(
            [&] {
                try {
                    ReadPdfText(DocumentInput{document, {}, {}});
                    return int{kReadWithoutError};
                } catch (const DocumentError& error) {
                    if (!Children().isEmpty())
                        return int{kChildLeftBehind};
                    return error.problem() ==
                                   "is too costly to read: its pages take more than 15 seconds"
                               ? int{kRefusedAsExpected}
                               : int{kOtherProblem};
                } catch (...) {
                    return int{kOtherError};
                }
            },
            rlim_t{2} << 30, 20, scratch.filePath("stderr").toStdString());
        QVERIFY2(
            end.exited,
            qPrintable(
                QStringLiteral("ended by signal %1 after %2 s").arg(end.status).arg(end.seconds)));
        QCOMPARE(end.status, int{kRefusedAsExpected});
        QFile written(scratch.filePath("stderr"));
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), QByteArray());
    }

    void cancelKillsTheHelperAtWork() {
        // The progress is asked again while poppler is busy with the costly page; the second
        // time it says stop, and the helper is killed and reaped before the reader returns.
        const std::string bytes = fixture("costly.pdf");
        QStringList atWork;
        int asked = 0;
        QVERIFY_THROWS_EXCEPTION(OperationCancelled,
                                 ReadPdfText(DocumentInput{bytes, {}, [&](double) {
                                                               if (++asked < 2)
                                                                   return true;
                                                               atWork = Children();
                                                               return false;
                                                           }}));
        QCOMPARE(asked, 2);
        QCOMPARE(atWork.size(), 1);
        QVERIFY2(atWork.front().contains("(lexiquant-pdf-t"), qPrintable(atWork.front()));
        QCOMPARE(Children(), QStringList());
    }

    void helperThatFailsGivesAnError_data() {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<bool>("documentError");
        QTest::addColumn<QString>("message");
        // The helper's part of an answer: the document is open and has 2 pages.
        const QByteArray opened = R"(printf 'O\004\000\000\000\002\000\000\000')";
        QTest::newRow("killed by a signal")
            << QByteArray("kill -KILL $$") << true
            << "cannot be read: the PDF reader stopped on signal 9 (Killed)";
        QTest::newRow("killed after the first record")
            << opened + "; kill -TERM $$" << true
            << "cannot be read: the PDF reader stopped on signal 15 (Terminated)";
        QTest::newRow("ends without an answer")
            << QByteArray("exit 3") << false
            << "The PDF reader's helper %1 ended without an answer (exit status 3)";
        QTest::newRow("ends partway through a record")
            << opened + R"(; printf 'T\377\000\000\000some')" << false
            << "The PDF reader's helper %1 ended without an answer (exit status 0)";
        QTest::newRow("writes what is no answer")
            << QByteArray("echo nonsense; exec sleep 60") << false
            << "The PDF reader's helper wrote what is not a record of its answer";
        QTest::newRow("answers out of order")
            << QByteArray(R"(printf 'D\000\000\000\000'; exec sleep 60)") << false
            << "The PDF reader's helper %1 answered out of order";
        QTest::newRow("missing") << QByteArray() << false
                                 << "The helper program %1 cannot be started (No such file or "
                                    "directory)";
    }
    void helperThatFailsGivesAnError() {
        QFETCH(QByteArray, script);
        QFETCH(bool, documentError);
        QFETCH(QString, message);
        QTemporaryDir scratch;
        const QString helper = scratch.filePath("lexiquant-pdf-text");
        if (!script.isEmpty()) {
            QFile file(helper);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("#!/bin/sh\n" + script + "\n");
            file.close();
            QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::ExeOwner));
        }
        const std::string expected =
            (message.contains("%1") ? message.arg(helper) : message).toStdString();
        const std::string bytes = fixture("pages.pdf");
        const test::ChildEnd end = test::RunBounded([&] {
            setenv("LEXIQUANT_PDF_TEXT_HELPER", helper.toUtf8().constData(), 1);
            int status = kOtherError;
            try {
                ReadPdfText(DocumentInput{bytes, {}, {}});
                status = kReadWithoutError;
            } catch (const DocumentError& error) {
                status = documentError && error.problem() == expected ? kRefusedAsExpected
                                                                      : kOtherProblem;
            } catch (const Error& error) {
                status =
                    !documentError && error.what() == expected ? kRefusedAsExpected : kOtherProblem;
            } catch (...) {
            }
            return Children().isEmpty() ? status : int{kChildLeftBehind};
        });
        QVERIFY2(
            end.exited,
            qPrintable(
                QStringLiteral("ended by signal %1 after %2 s").arg(end.status).arg(end.seconds)));
        QCOMPARE(end.status, int{kRefusedAsExpected});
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
