// lexiquant-count from the outside: its output to the byte, its errors and its exit codes.
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

Run Count(const QStringList& args, const QByteArray& input = {},
          const QString& locale = "C.UTF-8") {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("LC_COLLATE");
    env.remove("LC_NUMERIC");
    env.insert("LC_ALL", locale);
    process.setProcessEnvironment(env);
    process.start(LEXIQUANT_COUNT_EXE, args);
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(120000);
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

const QByteArray kHeader =
    "Zuri Davoviv Results.\r\n---------------------\r\nWords,Count,Percentage\r\n";

} // namespace

class TestCountCli : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    QString write(const QString& name, const QByteArray& bytes) {
        QString path = dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

private slots:
    void workedExampleToTheByte() {
        Run run = Count({write("example.txt", "the cat and the dog")});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, kHeader + "and,1,   20.00%\r\ncat,1,   20.00%\r\ndog,1,   20.00%\r\n"
                                    "the,2,   40.00%\r\n");
        QCOMPARE(run.out.size(), 138);
        QVERIFY(run.err.isEmpty());
    }

    void csvOfTexts_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("rows");
        QTest::newRow("punctuation only: header lines alone")
            << QByteArray("!!! ???") << QByteArray();
        QTest::newRow("zero byte ends the text")
            << QByteArray("alpha\0beta", 10) << QByteArray("alpha,1,  100.00%\r\n");
        QTest::newRow("Windows-1252 accents inside words")
            << QByteArray("caf\xe9 CAF\xc9") << QByteArray("caf\xc3\xa9,2,  100.00%\r\n");
        QTest::newRow("UTF-16 LE with mark")
            << QByteArray("\xff\xfeh\0i\0 \0h\0i\0", 12) << QByteArray("hi,2,  100.00%\r\n");
        QTest::newRow("UTF-16 BE with mark")
            << QByteArray("\xfe\xff\0h\0i", 6) << QByteArray("hi,1,  100.00%\r\n");
        QTest::newRow("100 letters are two words")
            << QByteArray(100, 'a')
            << QByteArray(QByteArray(20, 'a') + ",1,   50.00%\r\n" + QByteArray(80, 'a') +
                          ",1,   50.00%\r\n");
    }
    void csvOfTexts() {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, rows);
        Run run = Count({write("text.txt", bytes)});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, kHeader + rows);
    }

    void totalsOnStandardError() {
        Run run = Count({"--totals", write("p.txt", "!!! ???")});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, kHeader);
        QCOMPARE(run.err, QByteArray("Total Word Count: 0\nTotal Unique Words: 0\n"));
    }

    void blankInputFails_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("blanks") << QByteArray(" \t\r\n \n");
        QTest::newRow("text after a leading zero byte") << QByteArray("\0abc", 4);
    }
    void blankInputFails() {
        QFETCH(QByteArray, bytes);
        const QString path = write("blank.txt", bytes);
        const QString out = dir.filePath("not-written.csv");
        Run run = Count({"-o", out, path});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.err, QByteArray("lexiquant-count: No text to count!\n"));
        QVERIFY(!QFile::exists(out));
    }

    void longLineWithoutBlanksIsCutEvery80() {
        QByteArray line(10'000'000, 'x');
        Run run = Count({"--totals", write("long.txt", line)});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, kHeader + QByteArray(80, 'x') + ",125000,  100.00%\r\n");
    }

    void randomBytesCountWithoutCrash() {
        QByteArray bytes;
        quint32 state = 12345;
        for (int i = 0; i < 300000; ++i) {
            state = state * 1103515245u + 12345u;
            bytes += char(state >> 24);
        }
        Run run = Count({"--format", "json", write("random.bin", bytes)});
        QVERIFY(run.exitCode == 0 || run.exitCode == 1);
        if (run.exitCode == 0)
            QVERIFY(run.out.startsWith("{\"words\": "));
    }

    void filesJoinedInOrderAndStandardInput() {
        const QString a = write("a.txt", "one two");
        const QString b = write("b.txt", "TWO three");
        Run run = Count({"--format", "json", a, "-", b}, "one");
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(
            run.out,
            QByteArray("{\"words\": 5, \"unique\": 3, \"rows\": ["
                       "{\"word\": \"one\", \"count\": 2, \"percentage\": \"   40.00%\"}, "
                       "{\"word\": \"three\", \"count\": 1, \"percentage\": \"   20.00%\"}, "
                       "{\"word\": \"two\", \"count\": 2, \"percentage\": \"   40.00%\"}]}\n"));
    }

    void filterFileAndSortByCount() {
        const QString filter = write("filter.txt", "THE\r\ncat saw\nsaw \r");
        Run run = Count({"-f", filter, "--sort", "count", write("t.txt", "b a the c b THE c c")});
        QCOMPARE(run.exitCode, 0);
        // "the" is hidden but still counted; the lines with blanks hide nothing.
        QCOMPARE(run.out, kHeader + "c,3,   37.50%\r\nb,2,   25.00%\r\na,1,   12.50%\r\n");
    }

    void reportFormat() {
        Run run = Count({"--format", "report", write("r.txt", "the cat and the dog")});
        QCOMPARE(run.exitCode, 0);
        const QList<QByteArray> lines = run.out.split('\n');
        QCOMPARE(lines.size(), 8); // seven lines, each followed by a line feed
        QCOMPARE(lines[0], QByteArray("Zuri Davoviv Report "));
        QCOMPARE(lines[1], QByteArray("___________________ "));
        QCOMPARE(lines[2].size(), 93);
        QCOMPARE(lines[3], QByteArray("and" + QByteArray(27, ' ') + " 1" + QByteArray(29, ' ') +
                                      " " + "   20.00%" + QByteArray(21, ' ')));
        QCOMPARE(lines[3].size(), 92);
    }

    void localeDecidesOrderAndSeparator_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("rows");
        QTest::newRow("German decimal comma") << "de_DE.UTF-8" << QByteArray("a b b")
                                              << QByteArray("a,1,   33,33%\r\nb,2,   66,67%\r\n");
        QTest::newRow("Swedish puts \xc3\xb6 after z")
            << "sv_SE.UTF-8" << QByteArray("\xc3\xb6l zon")
            << QByteArray("zon,1,   50,00%\r\n\xc3\xb6l,1,   50,00%\r\n");
        QTest::newRow("root puts \xc3\xb6 with o")
            << "C.UTF-8" << QByteArray("\xc3\xb6l zon")
            << QByteArray("\xc3\xb6l,1,   50.00%\r\nzon,1,   50.00%\r\n");
        QTest::newRow("Turkish dotless and dotted i are letters of their own")
            << "tr_TR.UTF-8" << QByteArray("\xc4\xb1l\xc4\xb1k ILIK ilik \xc4\xb0L\xc4\xb0K")
            << QByteArray("\xc4\xb1l\xc4\xb1k,2,   50,00%\r\nilik,2,   50,00%\r\n");
        QTest::newRow("English merges I and i")
            << "en_US.UTF-8" << QByteArray("ILIK ilik") << QByteArray("ILIK,2,  100.00%\r\n");
    }
    void localeDecidesOrderAndSeparator() {
        QFETCH(QString, locale);
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, rows);
        Run run = Count({write("l.txt", text)}, {}, locale);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, kHeader + rows);
    }

    void outputFileAsSaveResultsWritesIt() {
        const QString out = dir.filePath("results.csv");
        write("results.csv", QByteArray(500, 'z')); // a longer old file leaves nothing behind
        Run run = Count({"-o", out, write("o.txt", "x")});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.out.isEmpty());
        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), kHeader + "x,1,  100.00%\r\n");
    }

    void fileErrors_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("message");
        const QString text = write("in.txt", "word");
        const QString missing = dir.filePath("missing.txt");
        QTest::newRow("missing input")
            << QStringList{missing}
            << QByteArray("lexiquant-count: Cannot open file \"" + missing.toUtf8() +
                          "\". No such file or directory.\n");
        QTest::newRow("folder as input")
            << QStringList{dir.path()}
            << QByteArray("lexiquant-count: Cannot open file \"" + dir.path().toUtf8() +
                          "\". Is a directory.\n");
        QTest::newRow("missing filter file")
            << QStringList{"-f", missing, text}
            << QByteArray("lexiquant-count: Cannot open file \"" + missing.toUtf8() +
                          "\". No such file or directory.\n");
        QTest::newRow("output in a missing folder")
            << QStringList{"-o", dir.filePath("no/such/folder/out.csv"), text}
            << QByteArray("lexiquant-count: Invalid filename.\n");
        QTest::newRow("output on a full device") << QStringList{"-o", "/dev/full", text}
                                                 << QByteArray("lexiquant-count: I/O error 112.\n");
        QTest::newRow("output is a folder") << QStringList{"-o", dir.path(), text}
                                            << QByteArray("lexiquant-count: File access denied.\n");
    }
    void fileErrors() {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, message);
        Run run = Count(args);
        QCOMPARE(run.err, message);
        QCOMPARE(run.exitCode, 3);
    }

    void relativeInputPathIsShownAbsolute() {
        QProcess process;
        process.setWorkingDirectory(dir.path());
        process.start(LEXIQUANT_COUNT_EXE, {"nowhere.txt"});
        process.waitForFinished();
        QCOMPARE(process.exitCode(), 3);
        QCOMPARE(process.readAllStandardError(), QByteArray("lexiquant-count: Cannot open file \"" +
                                                            dir.filePath("nowhere.txt").toUtf8() +
                                                            "\". No such file or directory.\n"));
    }

    void usage_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("outStart");
        QTest::newRow("version") << QStringList{"--version"} << 0
                                 << QByteArray("lexiquant-count 1.02\n");
        QTest::newRow("help") << QStringList{"--help"} << 0
                              << QByteArray("Usage: lexiquant-count [OPTION]... [FILE]...\n");
        QTest::newRow("unknown option") << QStringList{"--frobnicate"} << 2 << QByteArray();
        QTest::newRow("bad sort") << QStringList{"-s", "length"} << 2 << QByteArray();
        QTest::newRow("bad format") << QStringList{"--format", "xml"} << 2 << QByteArray();
        QTest::newRow("missing argument") << QStringList{"-o"} << 2 << QByteArray();
    }
    void usage() {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, outStart);
        Run run = Count(args);
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY(run.out.startsWith(outStart));
        if (exitCode == 2)
            QVERIFY(run.err.startsWith("lexiquant-count: "));
    }
};

QTEST_GUILESS_MAIN(TestCountCli)
#include "test_count_cli.moc"
