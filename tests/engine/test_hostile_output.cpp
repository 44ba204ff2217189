// Output that must not lose data: lexiquant-count writes nothing when the count fails, creates
// nothing where the output cannot be created, and keeps the part of the results file that
// reached the disk when the disk fills up.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "tests/engine/counter_process.h"

using lexiquant::test::Count;
using lexiquant::test::Launch;
using lexiquant::test::Run;

namespace {

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

} // namespace

class TestHostileOutput : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    QString write(const QString& name, const QByteArray& bytes) {
        return lexiquant::test::WriteFile(dir, name, bytes);
    }

private slots:
    // A count that fails creates no output file and leaves an existing one as it was.
    void failedCountWritesNothing_data() {
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("message");
        const QString blank = write("blank.txt", " \r\n\t\r\n");
        const QString text = write("text.txt", "some words");
        const QString missing = dir.filePath("missing.txt");
        QTest::newRow("no text") << QStringList{blank} << 1
                                 << QByteArray("lexiquant-count: No text to count!\n");
        QTest::newRow("second input missing")
            << QStringList{text, missing} << 3
            << QByteArray("lexiquant-count: Cannot open file \"" + missing.toUtf8() +
                          "\". No such file or directory.\n");
        QTest::newRow("filter file missing")
            << QStringList{"-f", missing, text} << 3
            << QByteArray("lexiquant-count: Cannot open file \"" + missing.toUtf8() +
                          "\". No such file or directory.\n");
        QTest::newRow("input is a folder")
            << QStringList{text, dir.path()} << 3
            << QByteArray("lexiquant-count: Cannot open file \"" + dir.path().toUtf8() +
                          "\". Is a directory.\n");
    }
    void failedCountWritesNothing() {
        QFETCH(QStringList, inputs);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, message);
        const QString fresh = dir.filePath("fresh.csv");
        Run run = Count(QStringList{"-o", fresh} + inputs);
        QCOMPARE(run.exitCode, exitCode);
        QCOMPARE(run.err, message);
        QVERIFY(!QFile::exists(fresh));

        const QString kept = write("kept.csv", "earlier results\r\n");
        run = Count(QStringList{"-o", kept} + inputs);
        QCOMPARE(run.exitCode, exitCode);
        QCOMPARE(ReadAll(kept), QByteArray("earlier results\r\n"));
    }

    void outputIntoMissingFolderCreatesNothing() {
        const QString folder = dir.filePath("no/such");
        Run run = Count({"-o", folder + "/out.csv", write("in.txt", "word")});
        QCOMPARE(run.exitCode, 3);
        QCOMPARE(run.err, "lexiquant-count: " + folder.toUtf8() + "/out.csv: Invalid filename.\n");
        QVERIFY(run.out.isEmpty());
        QVERIFY(!QFileInfo::exists(dir.filePath("no")));
    }

    // The disk fills up part-way: the file keeps what reached it, a prefix of the results,
    // possibly cut inside a line, and the error says so.
    void fullDiskKeepsThePartialFile() {
        QByteArray text;
        for (int i = 0; i < 30000; ++i)
            text += "word" + QByteArray::number(i) + " ";
        const QString input = write("many.txt", text);
        const QString whole = dir.filePath("whole.csv");
        QCOMPARE(Count({"-o", whole, input}).exitCode, 0);
        const QByteArray expected = ReadAll(whole);
        QVERIFY(expected.size() > 300000);

        constexpr rlim_t kLimit = 100001; // inside a line
        const QString partial = dir.filePath("partial.csv");
        Launch fillingDisk;
        fillingDisk.fileSizeLimit = kLimit;
        Run run = Count({"-o", partial, input}, {}, fillingDisk);
        QCOMPARE(run.exitCode, 3);
        QCOMPARE(run.err, "lexiquant-count: " + partial.toUtf8() + ": I/O error 27.\n"); // EFBIG
        QCOMPARE(ReadAll(partial), expected.left(kLimit));
    }

    void standardOutputOnAFullDevice() {
        Launch launch;
        launch.standardOutputFile = "/dev/full";
        Run run = Count({write("in.txt", "word")}, {}, launch);
        QCOMPARE(run.exitCode, 3);
        QCOMPARE(run.err, QByteArray("lexiquant-count: I/O error 112.\n"));
    }
};

QTEST_GUILESS_MAIN(TestHostileOutput)
#include "test_hostile_output.moc"
