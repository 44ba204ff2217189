// lexiquant-count from the outside: its output to the byte, its errors and its exit codes.
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "cli/count_options.h"
#include "tests/engine/counter_process.h"
#include "tests/engine/mixed_text.h"

using lexiquant::test::Count;
using lexiquant::test::kResultsHeader;
using lexiquant::test::kTryHelp;
using lexiquant::test::Launch;
using lexiquant::test::MixedText;
using lexiquant::test::Run;

// Most tests start the program and look at what it writes and returns. Two at the end,
// aSecondParseStartsAfresh and threadsOfACount, call the option parser inside the test process,
// because they check state between parses and a number that is not printed.
class TestCountCli : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    QString write(const QString& name, const QByteArray& bytes) {
        return lexiquant::test::WriteFile(dir, name, bytes);
    }

private slots:
    void workedExampleToTheByte() {
        // Without --sort the rows come in alphabetical order, so "the" is last although it is the
        // most frequent: 2 of 5 words, 40%.
        Run run = Count({write("example.txt", "the cat and the dog")});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, kResultsHeader +
                              "and,1,   20.00%\r\ncat,1,   20.00%\r\ndog,1,   20.00%\r\n"
                              "the,2,   40.00%\r\n");
        // Each of the four rows is 17 bytes: three letters, a comma, a digit, a comma, nine
        // characters of percentage, CR and LF. That is 68, which leaves 70 for the header.
        QCOMPARE(run.out.size(), 138);
        QVERIFY(run.err.isEmpty());
    }

    void csvOfTexts_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("rows");
        QTest::newRow("punctuation only: header lines alone")
            << QByteArray("!!! ???") << QByteArray();
        // The length is given because a literal passed alone would end at its zero byte, and the
        // test would lose the "beta" that must not be counted.
        QTest::newRow("zero byte ends the text")
            << QByteArray("alpha\0beta", 10) << QByteArray("alpha,1,  100.00%\r\n");
        // Neither byte is valid UTF-8 where it stands. Read as é and É they make one word in two
        // cases, written out in UTF-8 and in the form met first.
        QTest::newRow("Windows-1252 accents inside words")
            << QByteArray("caf\xe9 CAF\xc9") << QByteArray("caf\xc3\xa9,2,  100.00%\r\n");
        // Twelve bytes: the mark and five characters of two bytes each. The length again keeps the
        // zero bytes, the last one included.
        QTest::newRow("UTF-16 LE with mark")
            << QByteArray("\xff\xfeh\0i\0 \0h\0i\0", 12) << QByteArray("hi,2,  100.00%\r\n");
        QTest::newRow("UTF-16 BE with mark")
            << QByteArray("\xfe\xff\0h\0i", 6) << QByteArray("hi,1,  100.00%\r\n");
        // A word is cut after 80 letters, so 100 give one of 80 and one of 20. The shorter is a
        // prefix of the longer and sorts before it.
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
        QCOMPARE(run.out, kResultsHeader + rows);
    }

    void totalsOnStandardError() {
        // Punctuation is text without words: the count succeeds with zeros and a bare header,
        // unlike blank input, which fails with status 1.
        Run run = Count({"--totals", write("p.txt", "!!! ???")});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, kResultsHeader);
        QCOMPARE(run.err, QByteArray("Total Word Count: 0\nTotal Unique Words: 0\n"));
    }

    // The totals are output too: standard error that cannot take them fails the count.
    void totalsOnAFullStandardError() {
        Launch launch;
        // /dev/full can be opened, but every write to it fails for want of space. The CSV still
        // has to arrive whole on standard output, with the failure showing in the exit code.
        launch.standardErrorFile = "/dev/full";
        const Run run = Count({"--totals", write("t.txt", "a b a")}, {}, launch);
        QCOMPARE(run.exitCode, 3);
        QCOMPARE(run.out, kResultsHeader + "a,2,   66.67%\r\nb,1,   33.33%\r\n");
    }

    void blankInputFails_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("blanks") << QByteArray(" \t\r\n \n");
        // The zero byte ends the text before its first letter, so nothing is left and the file
        // counts as blank.
        QTest::newRow("text after a leading zero byte") << QByteArray("\0abc", 4);
    }
    void blankInputFails() {
        QFETCH(QByteArray, bytes);
        const QString path = write("blank.txt", bytes);
        // The path does not exist beforehand, so finding no file afterwards shows that a count
        // with nothing to say creates none.
        const QString out = dir.filePath("not-written.csv");
        Run run = Count({"-o", out, path});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.err, QByteArray("lexiquant-count: No text to count!\n"));
        QVERIFY(!QFile::exists(out));
    }

    void longLineWithoutBlanksIsCutEvery80() {
        // Ten million letters make exactly 125,000 pieces of 80 with no rest, so a single row must
        // hold them all. A cut in the wrong place would leave a piece of another length and a
        // second row.
        QByteArray line(10'000'000, 'x');
        Run run = Count({"--totals", write("long.txt", line)});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, kResultsHeader + QByteArray(80, 'x') + ",125000,  100.00%\r\n");
    }

    void randomBytesCountWithoutCrash() {
        QByteArray bytes;
        // A fixed seed gives the same bytes in every run, so a failure can be repeated. The
        // arithmetic wraps at 32 bits, and the top byte is used because the low bits of such a
        // generator repeat after short periods.
        quint32 state = 12345;
        for (int i = 0; i < 300000; ++i) {
            state = state * 1103515245u + 12345u;
            bytes += char(state >> 24);
        }
        Run run = Count({"--format", "json", write("random.bin", bytes)});
        // A zero byte ends the text, so how much of the file is counted depends on where the first
        // one falls. Words found or no text at all are both proper endings; a crash or another
        // status is not.
        QVERIFY(run.exitCode == 0 || run.exitCode == 1);
        if (run.exitCode == 0)
            QVERIFY(run.out.startsWith("{\"words\": "));
    }

    void filesJoinedInOrderAndStandardInput() {
        const QString a = write("a.txt", "one two");
        const QString b = write("b.txt", "TWO three");
        // The dash puts standard input between the two files. None of the three ends in a blank,
        // yet the count is 5 words, so "two", "one" and "TWO" are not run together at the joins.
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
        // The lines end in CR LF, in LF and in a lone CR at the end of the file. "THE" hides the
        // word in any case.
        const QString filter = write("filter.txt", "THE\r\ncat saw\nsaw \r");
        // Eight words are counted, two of them the hidden "the", and the percentages stay shares
        // of all eight: c is 3 / 8 = 37.5%.
        Run run = Count({"-f", filter, "--sort", "count", write("t.txt", "b a the c b THE c c")});
        QCOMPARE(run.exitCode, 0);
        // "the" is hidden but still counted; the lines with blanks hide nothing.
        QCOMPARE(run.out, kResultsHeader + "c,3,   37.50%\r\nb,2,   25.00%\r\na,1,   12.50%\r\n");
    }

    void reportFormat() {
        Run run = Count({"--format", "report", write("r.txt", "the cat and the dog")});
        QCOMPARE(run.exitCode, 0);
        const QList<QByteArray> lines = run.out.split('\n');
        QCOMPARE(lines.size(), 8); // seven lines, each followed by a line feed
        QCOMPARE(lines[0], QByteArray("Zuri Davoviv Report "));
        QCOMPARE(lines[1], QByteArray("___________________ "));
        // Three columns of 30 characters and a blank each make 93.
        QCOMPARE(lines[2].size(), 93);
        QCOMPARE(lines[3], QByteArray("and" + QByteArray(27, ' ') + " 1" + QByteArray(29, ' ') +
                                      " " + "   20.00%" + QByteArray(21, ' ')));
        // A row lacks the blank after its last column: 31 + 31 + 30 = 92.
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
        // The same text as in the Swedish row comes out in the opposite order, so the locale alone
        // decides it.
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
        QCOMPARE(run.out, kResultsHeader + rows);
    }

    void outputFileAsSaveResultsWritesIt() {
        const QString out = dir.filePath("results.csv");
        write("results.csv", QByteArray(500, 'z')); // a longer old file leaves nothing behind
        // The run names an existing file of 500 bytes, more than the new results need, so the old
        // end would show if the file were overwritten without being emptied.
        Run run = Count({"-o", out, write("o.txt", "x")});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.out.isEmpty());
        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), kResultsHeader + "x,1,  100.00%\r\n");
    }

    void fileErrors_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("message");
        // The text file is good in all the rows that use it, so the failure can only come from the
        // other file named.
        const QString text = write("in.txt", "word");
        const QString missing = dir.filePath("missing.txt");
        // An input that cannot be read is reported by its path in quotes and the system's reason.
        // An output is reported by its name as given and a wording of its own, as the rows further
        // down show.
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
        // The results file is named as given, relative or not.
        QTest::newRow("output in a missing folder")
            << QStringList{"-o", dir.filePath("no/such/folder/out.csv"), text}
            << QByteArray("lexiquant-count: " + dir.filePath("no/such/folder/out.csv").toUtf8() +
                          ": Invalid filename.\n");
        QTest::newRow("output in a missing folder, relative")
            << QStringList{"-o", "no-such-folder/out.csv", text}
            << QByteArray("lexiquant-count: no-such-folder/out.csv: Invalid filename.\n");
        // Opening this device succeeds and writing fails, so the error comes later than for a
        // missing folder. It still has to name the output and give status 3.
        QTest::newRow("output on a full device")
            << QStringList{"-o", "/dev/full", text}
            << QByteArray("lexiquant-count: /dev/full: I/O error 112.\n");
        QTest::newRow("output is a folder")
            << QStringList{"-o", dir.path(), text}
            << QByteArray("lexiquant-count: " + dir.path().toUtf8() + ": File access denied.\n");
        // Context lines and, in the next row, partial counts are other kinds of output than the
        // table, and must fail with the same message.
        QTest::newRow("context lines to a missing folder")
            << QStringList{"--context", "word", "-o", "no-such-folder/lines.txt", text}
            << QByteArray("lexiquant-count: no-such-folder/lines.txt: Invalid filename.\n");
        QTest::newRow("partial count to a missing folder")
            << QStringList{"--format", "counts", "-o", "no-such-folder/a.counts", text}
            << QByteArray("lexiquant-count: no-such-folder/a.counts: Invalid filename.\n");
    }
    void fileErrors() {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, message);
        Run run = Count(args);
        QCOMPARE(run.err, message);
        QCOMPARE(run.exitCode, 3);
    }

    void relativeInputPathIsShownAbsolute() {
        Launch launch;
        launch.workingDirectory = dir.path();
        // The name is relative to the folder the counter is started in, and the message gives the
        // full path made from it. Output names are treated the other way and stay as typed.
        const Run run = Count({"nowhere.txt"}, {}, launch);
        QCOMPARE(run.exitCode, 3);
        QCOMPARE(run.err, QByteArray("lexiquant-count: Cannot open file \"" +
                                     dir.filePath("nowhere.txt").toUtf8() +
                                     "\". No such file or directory.\n"));
    }

    // The usage error names the option as typed, in the words of GNU tools.
    void usageErrorsNameTheOption_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("message");
        // Reading stops at the first letter that is not known, so x is named and v is not.
        QTest::newRow("unknown letter first in a group")
            << QStringList{"-xv", "f"} << QByteArray("invalid option -- 'x'");
        // The value "count" is passed over as belonging to -s, and the fault is still found in the
        // group after it.
        QTest::newRow("unknown letter after an option's value")
            << QStringList{"-s", "count", "-qz", "f"} << QByteArray("invalid option -- 'q'");
        QTest::newRow("unknown letter after a long option")
            << QStringList{"--sort=count", "-xy"} << QByteArray("invalid option -- 'x'");
        // An unknown long option is quoted with its value, as no known name can be put in its
        // place.
        QTest::newRow("unknown long option")
            << QStringList{"--frobnicate=1"} << QByteArray("unrecognized option '--frobnicate=1'");
        // Three options begin with "--f", and all three are listed. An abbreviation works only
        // where it fits one option, as "--he" does below.
        QTest::newRow("ambiguous abbreviation")
            << QStringList{"--f", "in.txt"}
            << QByteArray("option '--f' is ambiguous; possibilities: '--filter' '--format' "
                          "'--filter-phrase-edges'");
        QTest::newRow("value for an option that takes none")
            << QStringList{"--totals=1"}
            << QByteArray("option '--totals' doesn't allow an argument");
        // The abbreviation is resolved first, so the message has the option's full name and not
        // what was typed.
        QTest::newRow("value for an abbreviated option that takes none")
            << QStringList{"--he=x"} << QByteArray("option '--help' doesn't allow an argument");
        QTest::newRow("short option without its value")
            << QStringList{"-o"} << QByteArray("option requires an argument -- 'o'");
        QTest::newRow("abbreviated long option without its value")
            << QStringList{"--out"} << QByteArray("option '--output' requires an argument");
    }
    void usageErrorsNameTheOption() {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, message);
        Run run = Count(args);
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.out.isEmpty());
        // Each usage error has the same two parts: the program's name with the message, then the
        // hint that points to the help.
        QCOMPARE(run.err, "lexiquant-count: " + message + "\n" + kTryHelp);
    }

    // Help and version fail as the count's output does when they cannot be written.
    void helpAndVersionOnAFullDevice_data() {
        QTest::addColumn<QString>("option");
        QTest::newRow("help") << "--help";
        QTest::newRow("version") << "--version";
    }
    void helpAndVersionOnAFullDevice() {
        QFETCH(QString, option);
        Launch launch;
        // Only standard output is redirected, so the message can still be read from standard
        // error. It names no file, since none was given with -o.
        launch.standardOutputFile = "/dev/full";
        const Run run = Count({option}, {}, launch);
        QCOMPARE(run.err, QByteArray("lexiquant-count: I/O error 112.\n"));
        QCOMPARE(run.exitCode, 3);
    }

    // Standard input that a command before has read in part is counted from where it stands,
    // as cat would pass it on: the rest of the file, to its last word.
    void standardInputFromItsOffset_data() {
        QTest::addColumn<QByteArray>("rest");
        QTest::newRow("a few words") << QByteArray("alpha beta gamma");
        // Text far longer than the short row, so that reading on from the offset is also checked
        // over several reads.
        QTest::newRow("more than two read blocks") << MixedText(2'500'000);
    }
    void standardInputFromItsOffset() {
        QFETCH(QByteArray, rest);
        const QString file = write("headed.txt", "skipped header\n" + rest);
        Launch launch;
        // Both commands in the parentheses share one open file and so one position in it. head
        // takes the first line and, as the input is a file, leaves the position right after it,
        // where the counter begins. "$0" is the counter and "$1" the file.
        launch.shellCommand = "(head -n 1 >/dev/null; exec \"$0\" --totals) < \"$1\"";
        const Run run = Count({file}, {}, launch);
        // The reference is the same text in a file of its own, read from the start.
        Run expected = Count({"--totals", write("rest.txt", rest)});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, expected.err);
        QVERIFY(run.out == expected.out);
    }

    // A named pipe is read once its writer has connected, however late that is.
    void namedPipeWaitsForItsWriter() {
        const QString fifo = dir.filePath("words.fifo");
        // mkfifo fails if the path is already taken.
        QFile::remove(fifo);
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        // The counter has to run while the test goes on to open the other end of the pipe, so it
        // is started here and waited for only at the end.
        QProcess process;
        lexiquant::test::StartCounter(process, {fifo});
        QVERIFY(process.waitForStarted());
        QTest::qWait(300); // the counter now waits in open, with no writer yet
        int fd = -1;
        QElapsedTimer waited;
        waited.start();
        while (fd < 0 && process.state() == QProcess::Running && waited.elapsed() < 30000) {
            // With O_NONBLOCK, opening for writing fails at once while nobody has the pipe open
            // for reading. A plain open would wait, and would hang the test if the counter had
            // already ended. The loop stops on success, when the counter exits, or after 30
            // seconds.
            fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
            if (fd < 0)
                QTest::qWait(10); // ENXIO: no reader yet
        }
        QVERIFY2(fd >= 0,
                 "the counter did not wait for the writer: " + process.readAllStandardError());
        const QByteArray text = "alpha beta alpha";
        // Sixteen bytes fit into the pipe's buffer, so one write takes them all. Closing the only
        // writing end afterwards is what tells the counter that the text is over.
        QCOMPARE(::write(fd, text.constData(), size_t(text.size())), ssize_t(text.size()));
        ::close(fd);
        Run run = lexiquant::test::FinishCounter(process);
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, kResultsHeader + "alpha,2,   66.67%\r\nbeta,1,   33.33%\r\n");
    }

    void filterFilesCombine() {
        const QString first = write("first.txt", "the\r\nA");
        const QString second = write("second.txt", "cat");
        // The short and the long spelling of the option add up rather than replace each other:
        // "the" and "a" come from the first file, "cat" from the second. The one word left is
        // still 1 of 4.
        Run run = Count({"-f", first, "--filter", second, write("t.txt", "a the cat sat")});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, kResultsHeader + "sat,1,   25.00%\r\n");
    }

    void everyFilterFileIsChecked() {
        const QString missing = dir.filePath("no-such-filter.txt");
        // The missing file comes first and a good one after it, so a program that looked only at
        // the last filter would succeed here.
        Run run = Count({"-f", missing, "-f", write("second.txt", "the"), write("t.txt", "a")});
        QCOMPARE(run.exitCode, 3);
        QCOMPARE(run.err, "lexiquant-count: Cannot open file \"" + missing.toUtf8() +
                              "\". No such file or directory.\n");
    }

    void dashOutputIsStandardOutput() {
        Launch launch;
        // A file created by mistake under the name "-" would land in this folder, where the last
        // check looks for it.
        launch.workingDirectory = dir.path();
        const Run run = Count({"-o", "-", write("o.txt", "x")}, {}, launch);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, kResultsHeader + "x,1,  100.00%\r\n");
        QVERIFY(!QFile::exists(dir.filePath("-")));
    }

    // ICU refuses an over-long locale name: its own status, and a message that names it.
    void rejectedLocale() {
        // An English one, so that the message stays in the English it is compared with.
        const QString locale = "en_US" + QString(200, 'x') + ".UTF-8";
        Run run = Count({write("l.txt", "a b")}, {}, locale);
        QCOMPARE(run.exitCode, 5);
        QVERIFY(run.out.isEmpty());
        QCOMPARE(run.err, "lexiquant-count: Cannot compare words in the locale \"" +
                              locale.toUtf8() + "\"\n");
    }

    // Found by fuzzing: a parse that stopped inside a group of short options left the option
    // reader pointing into that group, and the next parse read freed memory.
    void aSecondParseStartsAfresh() {
        std::string group = "-xv", sort = "-s", count = "count", file = "a.txt";
        // The arrays hold the arguments alone, without a program name in front. The strings are
        // named variables because the parser takes char pointers, which must stay valid during the
        // call.
        char* first[] = {group.data(), file.data()};
        // The parse stops at the x with the v of the same group still unread.
        QVERIFY_THROWS_EXCEPTION(lexiquant::UsageError, lexiquant::ParseCountOptions(2, first));
        char* second[] = {sort.data(), count.data(), file.data()};
        // A reader still inside the old group would go wrong on these arguments. They must give
        // the sort order and the one file as if nothing had been parsed before.
        const lexiquant::CountOptions options = lexiquant::ParseCountOptions(3, second);
        QVERIFY(options.sort == lexiquant::CountOptions::Sort::Count);
        QCOMPARE(options.files, std::vector<std::string>{"a.txt"});
    }

    // Words and phrases count with a thread per processor, unless -j says otherwise.
    void threadsOfACount_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("threads");
        // The 8 is the number of processors handed to CountJobsOf below, so the result does not
        // depend on the machine that runs the test.
        QTest::newRow("words") << QStringList{} << 8;
        QTest::newRow("words, -j") << QStringList{"-j", "3"} << 3;
        QTest::newRow("phrases of one word are words") << QStringList{"-p", "1"} << 8;
        QTest::newRow("phrases") << QStringList{"-p", "2"} << 8;
        QTest::newRow("phrases, -j before") << QStringList{"-j", "4", "--phrases=5"} << 4;
    }
    void threadsOfACount() {
        QFETCH(QStringList, args);
        QFETCH(int, threads);
        std::vector<std::string> strings;
        for (const QString& arg : args)
            strings.push_back(arg.toStdString());
        // The pointers are taken in a second loop, once all strings are stored. A vector that
        // grows moves its strings, and pointers taken earlier would then point to freed memory.
        std::vector<char*> argv;
        for (std::string& arg : strings)
            argv.push_back(arg.data());
        const lexiquant::CountOptions options =
            lexiquant::ParseCountOptions(int(argv.size()), argv.data());
        QCOMPARE(lexiquant::CountJobsOf(options, 8), threads);
    }

    void usage_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("outStart");
        QTest::newRow("version") << QStringList{"--version"} << 0
                                 << QByteArray("lexiquant-count 1.02\n");
        QTest::newRow("help") << QStringList{"--help"} << 0
                              << QByteArray("Usage: lexiquant-count [OPTION]... [FILE]...\n");
        // An empty start matches whatever is on standard output, so the rows with status 2 are
        // judged by their exit code and by the program's name at the start of the message.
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
