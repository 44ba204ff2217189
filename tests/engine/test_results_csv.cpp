// The results file: its bytes, and what a failure leaves behind.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/resource.h>

#include "output/results_csv.h"
#include "platform/errors.h"

using namespace lexiquant;

namespace {
// Saves tables to a temporary folder and compares the files byte for byte with a fixed header
// followed by the expected rows. The failure tests provoke real errors from the system, by bad
// paths, a full device and a file size limit, and check the code in the exception and what is left
// on disk. The last two tests need no file: they check how error codes become messages and how a
// message is finished for the error box.
const QByteArray kHeader =
    "Zuri Davoviv Results.\r\n---------------------\r\nWords,Count,Percentage\r\n";

// Returns a marker when the file can't be opened, so that a missing file isn't mistaken for an
// empty one in a comparison.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}
} // namespace

class TestResultsCsv : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void emptyTableIsTheHeaderAlone() {
        const QString path = dir.filePath("empty.csv");
        SaveResultsCsv({}, path.toStdString());
        QCOMPARE(ReadAll(path), kHeader);
        // Two lines of 21 characters and one of 22, each with CR LF: 23 + 23 + 24 = 70 bytes.
        QCOMPARE(kHeader.size(), 70);
    }

    // The comma in "33,33%" goes out as it is, so that line has four comma-separated parts instead
    // of three. An empty word leaves a line that begins with a comma.
    void rowsAsShownWithoutQuoting() {
        const QString path = dir.filePath("rows.csv");
        SaveResultsCsv(
            {{"dog", "2", "   40.00%"}, {"caf\xc3\xa9", "1", "   33,33%"}, {"", "3", "x"}},
            path.toStdString());
        QCOMPARE(ReadAll(path), kHeader + "dog,2,   40.00%\r\ncaf\xc3\xa9,1,   33,33%\r\n,3,x\r\n");
    }

    // The new content is 70 + 15 = 85 bytes long. If the old file weren't cut to length, the rest
    // of its 4000 bytes would still follow.
    void replacesALongerFile() {
        const QString path = dir.filePath("old.csv");
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(4000, 'o'));
        old.close();
        SaveResultsCsv({{"a", "1", "  100.00%"}}, path.toStdString());
        QCOMPARE(ReadAll(path), kHeader + "a,1,  100.00%\r\n");
    }

    void failures_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing folder") << dir.filePath("none/x.csv") << 3 << "Invalid filename";
        QTest::newRow("path through a file") << "/etc/hostname/x.csv" << 3 << "Invalid filename";
        QTest::newRow("a folder") << dir.path() << 5 << "File access denied";
        // This path can be opened, and the error comes when data is written to it. The test
        // therefore also requires that a late write error reaches the caller.
        QTest::newRow("full device") << "/dev/full" << 112 << "I/O error 112";
        // Common Linux file systems allow 255 bytes in a name, so 300 are refused.
        QTest::newRow("name too long") << dir.filePath(QString(300, 'n')) << 206 << "I/O error 206";
    }
    void failures() {
        QFETCH(QString, path);
        QFETCH(int, code);
        QFETCH(QString, message);
        try {
            SaveResultsCsv({{"a", "1", "  100.00%"}}, path.toStdString());
            QFAIL("no error");
        } catch (const FileError& error) {
            QCOMPARE(error.code(), code);
            QCOMPARE(QString(error.what()), message);
        }
    }

    // A write that fails part-way leaves the file with what reached it. A file size limit
    // stands in for a disk that fills up.
    void partialFileStaysWhenAWriteFails() {
        const QString path = dir.filePath("partial.csv");
        // Each row takes 18 bytes with its CR LF, so the whole file would need 70 + 20000 × 18 =
        // 360070 bytes, well over the limit. The limit falls 12 bytes into a row, after 5551 full
        // ones, so the file ends in the middle of a line.
        std::vector<ResultRow> rows(20000, ResultRow{"word", "1", "    0.01%"});
        QByteArray expected = kHeader;
        for (const ResultRow& row : rows)
            expected += QByteArray::fromStdString(row.word + "," + row.count + "," +
                                                  row.percentage + "\r\n");

        constexpr rlim_t kLimit = 100000;
        struct rlimit old {};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
        struct rlimit limited = old;
        // Only the soft limit is lowered; the hard limit stays, so the process may raise the soft
        // one again afterwards.
        limited.rlim_cur = kLimit;
        // By default this signal ends the process when a write passes the limit. Ignored, it lets
        // the write fail with EFBIG instead.
        auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
        int code = 0;
        try {
            SaveResultsCsv(rows, path.toStdString());
        } catch (const FileError& error) {
            code = error.code();
        }
        // The limit and the signal handler belong to the whole process, so they are restored
        // before the checks below, which leave the function when they fail.
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);

        QCOMPARE(code, EFBIG);
        const QByteArray written = ReadAll(path);
        QCOMPARE(written.size(), qsizetype(kLimit));
        QVERIFY(expected.startsWith(written));
    }

    void failedCreateLeavesTheOldFile() {
        // Nothing can be created inside a file; the file itself stays as it was.
        const QString path = dir.filePath("kept.csv");
        SaveResultsCsv({{"kept", "1", "  100.00%"}}, path.toStdString());
        QVERIFY_THROWS_EXCEPTION(FileError, SaveResultsCsv({}, (path + "/x").toStdString()));
        QCOMPARE(ReadAll(path), kHeader + "kept,1,  100.00%\r\n");
    }

    // A full stop is added when the last character has a higher code than the full stop itself, as
    // letters and digits do. The exclamation mark, the double quote and the comma have lower
    // codes, so those messages stay as they are.
    void errorBoxFullStopRule_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("exclamation mark kept") << "No text to count!"
                                               << "No text to count!";
        QTest::newRow("letter gets a full stop") << "File not found"
                                                 << "File not found.";
        QTest::newRow("digit gets a full stop") << "I/O error 112"
                                                << "I/O error 112.";
        QTest::newRow("full stop kept") << "Done."
                                        << "Done.";
        QTest::newRow("empty stays empty") << ""
                                           << "";
        QTest::newRow("closing quote sorts below") << "Cannot open \"x\""
                                                   << "Cannot open \"x\"";
        QTest::newRow("comma below the full stop") << "a,"
                                                   << "a,";
    }
    void errorBoxFullStopRule() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(QString::fromStdString(ErrorBoxText(message.toStdString())), shown);
    }

    void codeMessages_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::newRow("2") << 2 << "File not found";
        QTest::newRow("3") << 3 << "Invalid filename";
        QTest::newRow("4") << 4 << "Too many open files";
        QTest::newRow("5") << 5 << "File access denied";
        QTest::newRow("100") << 100 << "Read beyond end of file";
        QTest::newRow("101") << 101 << "Disk full";
        QTest::newRow("106") << 106 << "Invalid numeric input";
        // A code without a text of its own is shown by its number.
        QTest::newRow("32") << 32 << "I/O error 32";
    }
    void codeMessages() {
        QFETCH(int, code);
        QFETCH(QString, message);
        QCOMPARE(QString::fromStdString(InOutErrorMessage(code)), message);
    }
};

QTEST_GUILESS_MAIN(TestResultsCsv)
#include "test_results_csv.moc"
