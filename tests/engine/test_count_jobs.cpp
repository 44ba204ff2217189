// lexiquant-count -j N against -j 1 from the outside: the same bytes, errors and exit status for
// every format, order, filter and phrase length, over files larger than several pieces, a line
// longer than a piece, UTF-16 and files smaller than the number of threads.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "tests/engine/counter_process.h"

using lexiquant::test::Count;
using lexiquant::test::Launch;
using lexiquant::test::Run;

namespace {

/// About `size` bytes of words of varied spelling and script between blanks, commas, sentence
/// ends, colons, tabs and all three line ends; some words too long for a row.
QByteArray MixedText(int size, quint32 seed) {
    static const char* const kWords[] = {
        "the",    "The",       "THE", "cat", "Cat", "sat", "on", "mat", "r\xc3\xa9sum\xc3\xa9",
        "RESUME", "\xc3\xb6l", "zon", "7th"};
    static const char* const kGaps[] = {" ", " ",  " ",   " ",  ", ",   ". ", "; ",
                                        ":", "\t", " - ", "\n", "\r\n", "\r"};
    QByteArray text;
    quint32 state = seed;
    auto next = [&state](quint32 n) {
        state = state * 1103515245u + 12345u;
        return (state >> 8) % n;
    };
    while (text.size() < size) {
        text += next(300) == 0 ? QByteArray(81 + int(next(100)), 'w')
                               : QByteArray(kWords[next(std::size(kWords))]);
        text += kGaps[next(100) < 3 ? 10 + next(3) : next(10)];
    }
    return text;
}

QByteArray Utf16LE(const QByteArray& utf8) {
    const QString text = QString::fromUtf8(utf8);
    QByteArray bytes("\xff\xfe");
    bytes.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    return bytes;
}

} // namespace

class TestCountJobs : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QStringList files;

    QString write(const QString& name, const QByteArray& bytes) {
        return lexiquant::test::WriteFile(dir, name, bytes);
    }

private slots:
    void initTestCase() {
        // 3.5 MB with a line of 2.5 MB in the middle, a tiny file, 2.4 MB of UTF-16, one word,
        // an empty file: pieces of 1 MiB split the large ones, several inside the long line.
        QByteArray big = MixedText(1'500'000, 11);
        big += "long:";
        while (big.size() < 4'000'000)
            big += "Sat ON the mat, " + QByteArray(30 + big.size() % 90, 'q') + " ";
        big += "\r\n" + MixedText(1'000'000, 12);
        files << write("big.txt", big) << write("tiny.txt", "Cat cat. CAT")
              << write("utf16.txt", Utf16LE(MixedText(1'200'000, 13))) << write("one.txt", "x")
              << write("empty.txt", "");
        write("filter.txt", "the\nsat on\n");
    }

    void sameBytesWithAnyNumberOfThreads_data() {
        QTest::addColumn<QStringList>("args");
        const QString filter = dir.filePath("filter.txt");
        QTest::newRow("words") << QStringList{};
        QTest::newRow("by count, report") << QStringList{"-s", "count", "--format", "report"};
        QTest::newRow("filter, json, totals")
            << QStringList{"-f", filter, "--format", "json", "--totals"};
        QTest::newRow("partial count") << QStringList{"--format", "counts"};
        QTest::newRow("phrases of 2") << QStringList{"-p", "2", "--totals"};
        QTest::newRow("phrases of 3 by count") << QStringList{"-p", "3", "-s", "count"};
        QTest::newRow("phrases of 4, json") << QStringList{"-p", "4", "--format", "json"};
        QTest::newRow("phrases of 5, filter, report")
            << QStringList{"-p", "5", "-f", filter, "--format", "report"};
        QTest::newRow("partial count of phrases") << QStringList{"-p", "2", "--format", "counts"};
    }
    void sameBytesWithAnyNumberOfThreads() {
        QFETCH(QStringList, args);
        const Run one = Count(QStringList{"-j", "1"} + args + files);
        QCOMPARE(one.exitCode, 0);
        QVERIFY(one.out.size() > 1000);
        for (const QStringList& jobs : {QStringList{"-j", "2"}, QStringList{"--jobs=3"},
                                        QStringList{"-j", "8"}, QStringList{}}) {
            const Run run = Count(jobs + args + files);
            QCOMPARE(run.exitCode, one.exitCode);
            QCOMPARE(run.err, one.err);
            QVERIFY2(run.out == one.out, qPrintable(jobs.join(' ')));
        }
    }

    // Several threads count a large file as UTF-8 while they check it; a file found otherwise
    // late (or holding a zero byte, where its text ends) is counted afresh by what it is,
    // after a file counted the fast way.
    void textFoundNotUtf8LateIsCountedByWhatItIs_data() {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray text = MixedText(2'600'000, 14);
        QTest::newRow("Windows-1252 near the end") << text + "caf\xe9 Caf\xc9\n";
        QTest::newRow("Windows-1252 in the first line") << "na\xefve\n" + text;
        QTest::newRow("zero byte in the middle") << text.left(1'300'000) + '\0' + text;
        QTest::newRow("UTF-8 character cut at the end") << text + "end \xc3";
        QTest::newRow("UTF-8 byte-order mark") << "\xef\xbb\xbf" + text;
        QTest::newRow("Windows-1252 byte-order look-alike") << "\xef\xbb" + text;
    }
    void textFoundNotUtf8LateIsCountedByWhatItIs() {
        QFETCH(QByteArray, bytes);
        const QString file = write("late.txt", bytes);
        for (const QStringList& args : {QStringList{}, QStringList{"-p", "2"}}) {
            const Run one = Count(QStringList{"-j", "1"} + args + QStringList{files[0], file});
            QCOMPARE(one.exitCode, 0);
            const Run two = Count(QStringList{"-j", "2"} + args + QStringList{files[0], file});
            QCOMPARE(two.exitCode, 0);
            QVERIFY(two.out == one.out);
        }
    }

    // Standard input redirected from a file is counted in pieces from where its offset stands.
    void standardInputFromItsOffset() {
        Launch launch;
        launch.shellCommand =
            "(head -c 100000 >/dev/null; exec \"$0\" \"$@\") < \"" + files[0] + "\"";
        QByteArray outputs[2];
        for (int jobs : {1, 2}) {
            const Run run = Count({"-j", QString::number(jobs), "-p", "2"}, {}, launch);
            QCOMPARE(run.exitCode, 0);
            outputs[jobs - 1] = run.out;
        }
        QCOMPARE(outputs[1], outputs[0]);
        QFile big(files[0]);
        QVERIFY(big.open(QIODevice::ReadOnly));
        big.seek(100000);
        const QString rest = write("rest.txt", big.readAll());
        QCOMPARE(outputs[1], Count({"-j", "1", "-p", "2", rest}).out);
    }

    // The first file that fails, in the order given, is the one named, and nothing is written.
    void firstFailingFileInArgumentOrder() {
        const QString first = dir.filePath("missing-1.txt");
        const QString out = dir.filePath("not-written.csv");
        const Run run = Count({"-j", "2", "-o", out, files[0], first, files[2], dir.path()});
        QCOMPARE(run.exitCode, 3);
        QCOMPARE(run.err, "lexiquant-count: Cannot open file \"" + first.toUtf8() +
                              "\". No such file or directory.\n");
        QVERIFY(!QFile::exists(out));
    }
};

QTEST_GUILESS_MAIN(TestCountJobs)
#include "test_count_jobs.moc"
