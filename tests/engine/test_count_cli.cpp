// lexiquant-count from the outside: its output to the byte, its errors and its exit codes.
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "analysis/phrases/phrase_count.h"
#include "analysis/text/editor_text.h"
#include "cli/count_options.h"
#include "output/results_csv.h"
#include "platform/collation.h"
#include "tests/engine/counter_process.h"

using lexiquant::test::Count;
using lexiquant::test::Run;

namespace {

const QByteArray kTryHelp = "Try 'lexiquant-count --help' for more information.\n";

const QByteArray kHeader =
    "Zuri Davoviv Results.\r\n---------------------\r\nWords,Count,Percentage\r\n";

/// About `size` bytes of words in varied spelling between commas, sentence ends, colons,
/// non-ASCII marks, tabs and all three line ends, with lines long enough to wrap and words too
/// long for a row.
QByteArray MixedText(int size) {
    static const char* const kWords[] = {
        "the",    "The",       "THE", "cat", "Cat", "sat", "on", "mat", "r\xc3\xa9sum\xc3\xa9",
        "RESUME", "\xc3\xb6l", "zon"};
    static const char* const kGaps[] = {" ",
                                        " ",
                                        " ",
                                        " ",
                                        ", ",
                                        ". ",
                                        "; ",
                                        ":",
                                        "\t",
                                        " \xe2\x80\xa6 ",
                                        "\xe3\x80\x82",
                                        "\xef\xbc\x9a",
                                        " - ",
                                        "\n",
                                        "\r\n",
                                        "\r"};
    QByteArray text;
    quint32 state = 2024;
    auto next = [&state](quint32 n) {
        state = state * 1103515245u + 12345u;
        return (state >> 8) % n;
    };
    while (text.size() < size) {
        if (next(200) == 0)
            text += QByteArray(81 + int(next(100)), 'w'); // wraps inside the word
        else
            text += kWords[next(std::size(kWords))];
        // Line ends are rare enough that most lines wrap at least once.
        const quint32 gap = next(100) < 4 ? 13 + next(3) : next(13);
        text += kGaps[gap];
    }
    return text;
}

/// A shell command with WORD replaced by these bytes, whatever they are: a command line's
/// arguments can hold bytes that no QString holds.
QString WithWord(const QString& command, const QByteArray& word) {
    QString octal;
    for (char c : word)
        octal += QString("\\%1").arg(uint(static_cast<unsigned char>(c)), 3, 8, QChar('0'));
    return QString(command).replace("WORD", "\"$(printf '" + octal + "')\"");
}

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

    // The totals are output too: standard error that cannot take them fails the count.
    void totalsOnAFullStandardError() {
        QProcess process;
        process.setStandardErrorFile("/dev/full");
        lexiquant::test::StartCounter(process, {"--totals", write("t.txt", "a b a")});
        const Run run = lexiquant::test::FinishCounter(process);
        QCOMPARE(run.exitCode, 3);
        QCOMPARE(run.out, kHeader + "a,2,   66.67%\r\nb,1,   33.33%\r\n");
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
        // The results file is named as given, relative or not.
        QTest::newRow("output in a missing folder")
            << QStringList{"-o", dir.filePath("no/such/folder/out.csv"), text}
            << QByteArray("lexiquant-count: " + dir.filePath("no/such/folder/out.csv").toUtf8() +
                          ": Invalid filename.\n");
        QTest::newRow("output in a missing folder, relative")
            << QStringList{"-o", "no-such-folder/out.csv", text}
            << QByteArray("lexiquant-count: no-such-folder/out.csv: Invalid filename.\n");
        QTest::newRow("output on a full device")
            << QStringList{"-o", "/dev/full", text}
            << QByteArray("lexiquant-count: /dev/full: I/O error 112.\n");
        QTest::newRow("output is a folder")
            << QStringList{"-o", dir.path(), text}
            << QByteArray("lexiquant-count: " + dir.path().toUtf8() + ": File access denied.\n");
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
        QProcess process;
        process.setWorkingDirectory(dir.path());
        process.start(LEXIQUANT_COUNT_EXE, {"nowhere.txt"});
        process.waitForFinished();
        QCOMPARE(process.exitCode(), 3);
        QCOMPARE(process.readAllStandardError(), QByteArray("lexiquant-count: Cannot open file \"" +
                                                            dir.filePath("nowhere.txt").toUtf8() +
                                                            "\". No such file or directory.\n"));
    }

    void phrasesToTheByte() {
        Run run = Count({"-p", "2", write("example.txt", "the cat and the dog")});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, kHeader + "and the,1,   25.00%\r\ncat and,1,   25.00%\r\n"
                                    "the cat,1,   25.00%\r\nthe dog,1,   25.00%\r\n");
        QVERIFY(run.err.isEmpty());
    }

    // The end of a file breaks phrases, as the end of a line does; standard input is a file too.
    void phrasesDoNotRunFromFileToFile() {
        const QString a = write("a.txt", "one two");
        const QString b = write("b.txt", "four FIVE");
        Run run = Count({"--phrases", "2", a, "-", b}, "TWO three");
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, kHeader + "four FIVE,1,   33.33%\r\none two,1,   33.33%\r\n"
                                    "TWO three,1,   33.33%\r\n");
    }

    void phrasesInEveryFormat_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QByteArray>("err");
        QTest::newRow("json names the phrase totals")
            << QStringList{"-p", "2", "--format", "json"}
            << QByteArray("{\"phrases\": 4, \"unique_phrases\": 3, \"phrase_length\": 2, "
                          "\"rows\": [{\"word\": \"a b\", \"count\": 2, \"percentage\": "
                          "\"   50.00%\"}, {\"word\": \"b c\", \"count\": 1, \"percentage\": "
                          "\"   25.00%\"}, {\"word\": \"c a\", \"count\": 1, \"percentage\": "
                          "\"   25.00%\"}]}\n")
            << QByteArray();
        QTest::newRow("totals name the phrases")
            << QStringList{"-p", "3", "--totals"}
            << QByteArray(kHeader +
                          "a b c,1,   33.33%\r\nb c a,1,   33.33%\r\nc a b,1,   33.33%\r\n")
            << QByteArray("Total Phrase Count: 3\nTotal Unique Phrases: 3\n");
        QTest::newRow("report captions the first column Phrases")
            << QStringList{"-p", "5", "--format", "report"}
            << QByteArray("Zuri Davoviv Report \n___________________ \n"
                          "Phrases" +
                          QByteArray(23, ' ') + " Count" + QByteArray(25, ' ') + " Percentage" +
                          QByteArray(20, ' ') + " \n" + "a b c a b" + QByteArray(21, ' ') + " 1" +
                          QByteArray(29, ' ') + " " + "  100.00%" + QByteArray(21, ' ') + "\n")
            << QByteArray();
        QTest::newRow("filter, sort by count and output file as for words")
            << QStringList{"-p", "2", "-f", "FILTER", "-s", "count", "-o", "OUT"}
            << QByteArray(kHeader + "a b,2,   50.00%\r\nc a,1,   25.00%\r\n") << QByteArray();
    }
    void phrasesInEveryFormat() {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, err);
        const QString output = dir.filePath("phrases.out");
        QFile::remove(output);
        args.replaceInStrings("FILTER", write("filter.txt", "B C\r\n"));
        args.replaceInStrings("OUT", output);
        Run run = Count(args << write("abcab.txt", "a b c a b"));
        QCOMPARE(run.exitCode, 0);
        if (args.contains(output)) {
            QFile file(output);
            QVERIFY(file.open(QIODevice::ReadOnly));
            run.out = file.readAll();
        }
        QCOMPARE(run.out, out);
        QCOMPARE(run.err, err);
    }

    // Phrases of one word are the words: the very same bytes in every format.
    void phrasesOfOneWordAreWords_data() {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("csv") << QStringList{};
        QTest::newRow("json") << QStringList{"--format", "json"};
        QTest::newRow("report by count") << QStringList{"--format", "report", "-s", "count"};
        QTest::newRow("totals") << QStringList{"--totals"};
    }
    void phrasesOfOneWordAreWords() {
        QFETCH(QStringList, args);
        const QString path = write("words.txt", "The cat. the CAT sat;\non the mat");
        Run words = Count(args + QStringList{path});
        Run one = Count(QStringList{"--phrases=1"} + args + QStringList{path});
        QCOMPARE(words.exitCode, 0);
        QCOMPARE(one.exitCode, 0);
        QCOMPARE(one.out, words.out);
        QCOMPARE(one.err, words.err);
    }

    void blankInputHasNoPhrases() {
        Run run = Count({"-p", "2", write("blank.txt", " \r\n\t")});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.err, QByteArray("lexiquant-count: No text to count!\n"));
    }

    void badPhraseLength_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("0") << QStringList{"-p", "0"} << QByteArray("0");
        QTest::newRow("6") << QStringList{"-p", "6"} << QByteArray("6");
        QTest::newRow("-1") << QStringList{"-p", "-1"} << QByteArray("-1");
        QTest::newRow("x") << QStringList{"--phrases", "x"} << QByteArray("x");
        QTest::newRow("empty") << QStringList{"--phrases="} << QByteArray();
        QTest::newRow("two digits") << QStringList{"-p", "12"} << QByteArray("12");
        QTest::newRow("a blank before") << QStringList{"-p", " 2"} << QByteArray(" 2");
    }
    void badPhraseLength() {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, value);
        Run run = Count(args << write("in.txt", "a b"));
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.out.isEmpty());
        QCOMPARE(run.err, "lexiquant-count: invalid phrase length '" + value +
                              "' (1 to 5)\nTry 'lexiquant-count --help' for more information.\n");
    }

    // The window shows CountPhrases over the editor's rows of a file, saved as results: the
    // counter writes the very same bytes for the file, read in blocks or from a pipe.
    void phrasesAsTheWindowCountsThem_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("standardInput");
        const QByteArray mixed = MixedText(2'500'000); // more than two of the counter's blocks
        QTest::newRow("mixed text, 2 words") << mixed << 2 << false;
        QTest::newRow("mixed text, 5 words") << mixed << 5 << false;
        QTest::newRow("mixed text from standard input, 3 words") << mixed << 3 << true;
        QTest::newRow("Windows-1252")
            << QByteArray("caf\xe9 au lait. CAF\xc9 AU\tLAIT\r\n\xab caf\xe9 au\xbb") << 2 << false;
    }
    void phrasesAsTheWindowCountsThem() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, length);
        QFETCH(bool, standardInput);
        const QString cli = dir.filePath("cli.csv");
        const QString window = dir.filePath("window.csv");
        QStringList args{"-p", QString::number(length), "-o", cli};
        if (!standardInput)
            args << write("mixed.txt", bytes);
        Run run = Count(args, standardInput ? bytes : QByteArray());
        QCOMPARE(run.exitCode, 0);

        const lexiquant::CountResult result = lexiquant::CountPhrases(
            lexiquant::BytesToRows({bytes.constData(), std::size_t(bytes.size())}), length, {},
            lexiquant::WordCollator(""), ".");
        QVERIFY(result.rows.size() > 1);
        lexiquant::SaveResultsCsv(result.rows, window.toStdString());
        QFile cliFile(cli), windowFile(window);
        QVERIFY(cliFile.open(QIODevice::ReadOnly) && windowFile.open(QIODevice::ReadOnly));
        QCOMPARE(cliFile.readAll(), windowFile.readAll());
    }

    // The usage error names the option as typed, in the words of GNU tools.
    void usageErrorsNameTheOption_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("unknown letter first in a group")
            << QStringList{"-xv", "f"} << QByteArray("invalid option -- 'x'");
        QTest::newRow("unknown letter after an option's value")
            << QStringList{"-s", "count", "-qz", "f"} << QByteArray("invalid option -- 'q'");
        QTest::newRow("unknown letter after a long option")
            << QStringList{"--sort=count", "-xy"} << QByteArray("invalid option -- 'x'");
        QTest::newRow("unknown long option")
            << QStringList{"--frobnicate=1"} << QByteArray("unrecognized option '--frobnicate=1'");
        QTest::newRow("ambiguous abbreviation")
            << QStringList{"--f", "in.txt"}
            << QByteArray("option '--f' is ambiguous; possibilities: '--filter' '--format'");
        QTest::newRow("value for an option that takes none")
            << QStringList{"--totals=1"}
            << QByteArray("option '--totals' doesn't allow an argument");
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
        QProcess process;
        process.setStandardOutputFile("/dev/full");
        lexiquant::test::StartCounter(process, {option});
        Run run = lexiquant::test::FinishCounter(process);
        QCOMPARE(run.err, QByteArray("lexiquant-count: I/O error 112.\n"));
        QCOMPARE(run.exitCode, 3);
    }

    // Standard input that a command before has read in part is counted from where it stands,
    // as cat would pass it on: the rest of the file, to its last word.
    void standardInputFromItsOffset_data() {
        QTest::addColumn<QByteArray>("rest");
        QTest::newRow("a few words") << QByteArray("alpha beta gamma");
        QTest::newRow("more than two read blocks") << MixedText(2'500'000);
    }
    void standardInputFromItsOffset() {
        QFETCH(QByteArray, rest);
        const QString file = write("headed.txt", "skipped header\n" + rest);
        QProcess process;
        lexiquant::test::StartCounter(process,
                                      {"-c",
                                       "(head -n 1 >/dev/null; exec \"$0\" --totals) < \"$1\"",
                                       LEXIQUANT_COUNT_EXE, file},
                                      "C.UTF-8", "/bin/sh");
        Run run = lexiquant::test::FinishCounter(process);
        Run expected = Count({"--totals", write("rest.txt", rest)});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, expected.err);
        QVERIFY(run.out == expected.out);
    }

    // A named pipe is read once its writer has connected, however late that is.
    void namedPipeWaitsForItsWriter() {
        const QString fifo = dir.filePath("words.fifo");
        QFile::remove(fifo);
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QProcess process;
        lexiquant::test::StartCounter(process, {fifo});
        QVERIFY(process.waitForStarted());
        QTest::qWait(300); // the counter now waits in open, with no writer yet
        int fd = -1;
        QElapsedTimer waited;
        waited.start();
        while (fd < 0 && process.state() == QProcess::Running && waited.elapsed() < 30000) {
            fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
            if (fd < 0)
                QTest::qWait(10); // ENXIO: no reader yet
        }
        QVERIFY2(fd >= 0,
                 "the counter did not wait for the writer: " + process.readAllStandardError());
        const QByteArray text = "alpha beta alpha";
        QCOMPARE(::write(fd, text.constData(), size_t(text.size())), ssize_t(text.size()));
        ::close(fd);
        Run run = lexiquant::test::FinishCounter(process);
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, kHeader + "alpha,2,   66.67%\r\nbeta,1,   33.33%\r\n");
    }

    void filterFilesCombine() {
        const QString first = write("first.txt", "the\r\nA");
        const QString second = write("second.txt", "cat");
        Run run = Count({"-f", first, "--filter", second, write("t.txt", "a the cat sat")});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, kHeader + "sat,1,   25.00%\r\n");
    }

    void everyFilterFileIsChecked() {
        const QString missing = dir.filePath("no-such-filter.txt");
        Run run = Count({"-f", missing, "-f", write("second.txt", "the"), write("t.txt", "a")});
        QCOMPARE(run.exitCode, 3);
        QCOMPARE(run.err, "lexiquant-count: Cannot open file \"" + missing.toUtf8() +
                              "\". No such file or directory.\n");
    }

    void dashOutputIsStandardOutput() {
        QProcess process;
        process.setWorkingDirectory(dir.path());
        lexiquant::test::StartCounter(process, {"-o", "-", write("o.txt", "x")});
        Run run = lexiquant::test::FinishCounter(process);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, kHeader + "x,1,  100.00%\r\n");
        QVERIFY(!QFile::exists(dir.filePath("-")));
    }

    // ICU refuses an over-long locale name: its own status, and a message that names it.
    void rejectedLocale() {
        const QString locale = "de_DE" + QString(200, 'x') + ".UTF-8";
        Run run = Count({write("l.txt", "a b")}, {}, locale);
        QCOMPARE(run.exitCode, 5);
        QVERIFY(run.out.isEmpty());
        QCOMPARE(run.err, "lexiquant-count: Cannot compare words in the locale \"" +
                              locale.toUtf8() + "\"\n");
    }

    void statistics_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QByteArray>("output");
        QTest::newRow("words; a tie goes to the first in word order")
            << QStringList{"--stats"} << QByteArray("The cat saw the CAT") << "C.UTF-8"
            << QByteArray("Total Word Count: 5\nTotal Unique Words: 3\nType/Token Ratio: 0.6000\n"
                          "Hapax Legomena: 1 (33.33%)\nAverage Word Length: 3.00\n"
                          "Longest Word: cat (3 characters)\n");
        // 9 characters in 8 words: 1.125; 1 word in 32: 0.03125.
        QTest::newRow("halves go up")
            << QStringList{"--stats"} << QByteArray("ab a a a a a a a") << "C.UTF-8"
            << QByteArray("Total Word Count: 8\nTotal Unique Words: 2\nType/Token Ratio: 0.2500\n"
                          "Hapax Legomena: 1 (50.00%)\nAverage Word Length: 1.13\n"
                          "Longest Word: ab (2 characters)\n");
        QTest::newRow("one word 32 times, decimal comma")
            << QStringList{"--stats"} << QByteArray("a ").repeated(32) << "de_DE.UTF-8"
            << QByteArray("Total Word Count: 32\nTotal Unique Words: 1\n"
                          "Type/Token Ratio: 0,0313\nHapax Legomena: 0 (0,00%)\n"
                          "Average Word Length: 1,00\nLongest Word: a (1 character)\n");
        QTest::newRow("characters, not bytes; a word cut at 80 is two words")
            << QStringList{"--stats"} << QByteArray("\xc3\xa9t\xc3\xa9 ") + QByteArray(85, 'w')
            << "C.UTF-8"
            << QByteArray("Total Word Count: 3\nTotal Unique Words: 3\nType/Token Ratio: 1.0000\n"
                          "Hapax Legomena: 3 (100.00%)\nAverage Word Length: 29.33\n"
                          "Longest Word: " +
                          QByteArray(80, 'w') + " (80 characters)\n");
        QTest::newRow("no word: zeros and no longest word")
            << QStringList{"--stats"} << QByteArray("!!! ???") << "C.UTF-8"
            << QByteArray("Total Word Count: 0\nTotal Unique Words: 0\nType/Token Ratio: 0.0000\n"
                          "Hapax Legomena: 0 (0.00%)\nAverage Word Length: 0.00\n");
        QTest::newRow("phrases") << QStringList{"--stats", "-p", "2"} << QByteArray("a b A B. b c")
                                 << "C.UTF-8"
                                 << QByteArray(
                                        "Total Phrase Count: 4\nTotal Unique Phrases: 3\n"
                                        "Type/Token Ratio: 0.7500\nHapax Legomena: 2 (66.67%)\n");
        QTest::newRow("json") << QStringList{"--stats", "--format", "json"}
                              << QByteArray("The cat saw the CAT") << "de_DE.UTF-8"
                              << QByteArray(
                                     "{\"words\": 5, \"unique\": 3, \"type_token_ratio\": 0.6000, "
                                     "\"hapax_legomena\": 1, \"hapax_share\": 33.33, "
                                     "\"average_word_length\": 3.00, \"longest_word\": \"cat\", "
                                     "\"longest_word_length\": 3}\n");
        QTest::newRow("json of phrases")
            << QStringList{"--format", "json", "--stats", "-p", "2"} << QByteArray("a b A B. b c")
            << "C.UTF-8"
            << QByteArray("{\"phrases\": 4, \"unique_phrases\": 3, \"phrase_length\": 2, "
                          "\"type_token_ratio\": 0.7500, \"hapax_legomena\": 2, "
                          "\"hapax_share\": 66.67}\n");
        QTest::newRow("json without a word")
            << QStringList{"--stats", "--format", "json"} << QByteArray("...") << "C.UTF-8"
            << QByteArray("{\"words\": 0, \"unique\": 0, \"type_token_ratio\": 0.0000, "
                          "\"hapax_legomena\": 0, \"hapax_share\": 0.00, "
                          "\"average_word_length\": 0.00}\n");
    }
    void statistics() {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, input);
        QFETCH(QString, locale);
        QFETCH(QByteArray, output);
        const Run run = Count(args, input, locale);
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, output);
    }

    // The filter list hides rows, never words from the figures; it is still read and checked,
    // and --totals still writes the totals.
    void statisticsWithFilterOutputAndTotals() {
        const QString filter = write("stop.txt", "the\r\ncat");
        const QString out = dir.filePath("stats.txt");
        Run run = Count({"--stats", "-f", filter, "--totals", "-o", out}, "The cat saw the CAT");
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(run.err, QByteArray("Total Word Count: 5\nTotal Unique Words: 3\n"));
        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().startsWith("Total Word Count: 5\nTotal Unique Words: 3\n"
                                          "Type/Token Ratio: 0.6000\n"));
        run = Count({"--stats", "-f", dir.filePath("no-such-filter.txt")}, "a");
        QCOMPARE(run.exitCode, 3);
        QCOMPARE(Count({"--stats"}, " \r\n").exitCode, 1);
    }

    void statisticsUsage_data() {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("csv") << QStringList{"--stats", "--format", "csv"};
        QTest::newRow("report") << QStringList{"--format", "report", "--stats"};
        QTest::newRow("sort") << QStringList{"--stats", "-s", "words"};
        QTest::newRow("context") << QStringList{"--stats", "--context", "a"};
        QTest::newRow("context first") << QStringList{"--context", "a", "--stats"};
        QTest::newRow("a value") << QStringList{"--stats=1"};
    }
    void statisticsUsage() {
        QFETCH(QStringList, args);
        const Run run = Count(args, "a big dog");
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.out, QByteArray());
        QVERIFY(run.err.startsWith("lexiquant-count: "));
        QVERIFY(run.err.endsWith(kTryHelp));
    }

    // "--s" abbreviated --sort alone before --stats came beside it, and still does.
    void shortestSortAbbreviation() {
        const Run run = Count({"--s", "count"}, "b a b");
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, kHeader + "b,2,   66.67%\r\na,1,   33.33%\r\n");
        QCOMPARE(Count({"--st"}, "b a b").out.left(18), QByteArray("Total Word Count: "));
    }

    void contextLines_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("lines");
        QTest::newRow("a word, any case, tabs as blanks")
            << QStringList{"--context", "cat."} << QByteArray("The cat sat.\tA CAT\n")
            << QByteArray("-\t1\t5\tThe \tcat\t sat.    A CAT\n"
                          "-\t1\t19\tThe cat sat.    A \tCAT\t\n");
        QTest::newRow("a phrase as it stands, lines counted with empty ones")
            << QStringList{"-p", "2", "--context", "big-dog", "--width", "4"}
            << QByteArray("\r\n\r\nthe big, dog; big dog")
            << QByteArray("-\t3\t5\tthe \tbig, dog\t; bi\n-\t3\t15\tog; \tbig dog\t\n");
        QTest::newRow("a word cut by the wrap is two words")
            << QStringList{"--context", QString(80, 'x'), "--width", "1"}
            << QByteArray(QByteArray(80, 'x') + "yy " + QByteArray(80, 'x'))
            << QByteArray("-\t1\t1\t\t" + QByteArray(80, 'x') + "\ty\n-\t1\t84\t \t" +
                          QByteArray(80, 'x') + "\t\n");
        QTest::newRow("width zero") << QStringList{"--context", "b", "--width", "0"}
                                    << QByteArray("a b c") << QByteArray("-\t1\t3\t\tb\t\n");
    }
    void contextLines() {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, lines);
        const Run run = Count(args, input);
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, lines);
    }

    void contextNamesEachFileAndNumbersItsLines() {
        QTemporaryDir dir;
        const QString first = dir.filePath("first.txt"), second = dir.filePath("second.txt");
        QFile a(first), b(second);
        QVERIFY(a.open(QIODevice::WriteOnly) && b.open(QIODevice::WriteOnly));
        a.write("big\ndog big");
        b.write("dog\n\nbig dog");
        a.close();
        b.close();
        // A phrase never runs from one file into the next.
        const Run run = Count({"-p", "2", "--context", "big dog", first, second});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, (second + "\t3\t1\t\tbig dog\t\n").toUtf8());
    }

    // FILE is the name as given, but a tab, a line end or a backslash in it is escaped, so
    // that the tabs and line feeds of the output still part its fields and lines.
    void contextEscapesTheFileName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("field");
        QTest::newRow("plain") << "plain.txt" << QByteArray("plain.txt");
        QTest::newRow("a tab") << "a\tb.txt" << QByteArray("a\\tb.txt");
        QTest::newRow("line ends") << "a\nb\rc.txt" << QByteArray("a\\nb\\rc.txt");
        QTest::newRow("a backslash, and one before a t")
            << "a\\b\\t.txt" << QByteArray("a\\\\b\\\\t.txt");
    }
    void contextEscapesTheFileName() {
        QFETCH(QString, name);
        QFETCH(QByteArray, field);
        QProcess process;
        process.setWorkingDirectory(dir.path());
        write(name, "a cat");
        lexiquant::test::StartCounter(process, {"--context", "cat", name});
        const Run run = lexiquant::test::FinishCounter(process);
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, field + "\t1\t3\ta \tcat\t\n");
    }

    // --context's word is read in the character set of LC_CTYPE; C and POSIX read UTF-8.
    void contextWordInTheLocalesCharacterSet_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QByteArray>("word");
        QTest::newRow("UTF-8") << "C.UTF-8" << QByteArray("CAF\xc3\x89");
        QTest::newRow("Latin-1") << "de_DE.ISO-8859-1" << QByteArray("caf\xe9");
        QTest::newRow("Latin-9, from LC_CTYPE")
            << "LC_CTYPE=fr_FR.ISO-8859-15" << QByteArray("Caf\xe9");
        QTest::newRow("C reads UTF-8") << "C" << QByteArray("caf\xc3\xa9");
    }
    void contextWordInTheLocalesCharacterSet() {
        QFETCH(QString, locale);
        QFETCH(QByteArray, word);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LC_ALL", "LC_CTYPE", "LC_COLLATE", "LANG"})
            env.remove(name);
        if (locale.startsWith("LC_CTYPE="))
            env.insert("LC_CTYPE", locale.mid(9));
        else
            env.insert("LC_ALL", locale);
        const QString text = write("caf\xc3\xa9.txt", "un caf\xc3\xa9 noir");
        QProcess shell;
        shell.setProcessEnvironment(env);
        shell.start("/bin/sh", {"-c", WithWord("exec \"$0\" --context WORD \"$1\"", word),
                                LEXIQUANT_COUNT_EXE, text});
        const Run run = lexiquant::test::FinishCounter(shell);
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, text.toUtf8() + "\t1\t4\tun \tcaf\xc3\xa9\t noir\n");
    }

    // Bytes that are not text in the locale's character set are refused, not cut.
    void contextWordNotInTheLocalesCharacterSet_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QByteArray>("word");
        QTest::addColumn<QByteArray>("why");
        QTest::newRow("Latin-1 in UTF-8")
            << "C.UTF-8" << QByteArray("caf\xe9")
            << QByteArray("'caf\\xE9' for '--context': not valid UTF-8");
        QTest::newRow("a lone continuation byte in C")
            << "C" << QByteArray("\x80x")
            << QByteArray("'\\x80x' for '--context': not valid UTF-8");
        QTest::newRow("a cut EUC-JP character")
            << "ja_JP.EUC-JP" << QByteArray("ab\xa4")
            << QByteArray("'ab\\xA4' for '--context': not valid EUC-JP");
    }
    void contextWordNotInTheLocalesCharacterSet() {
        QFETCH(QString, locale);
        QFETCH(QByteArray, word);
        QFETCH(QByteArray, why);
        QProcess shell;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("LC_ALL", locale);
        shell.setProcessEnvironment(env);
        shell.start("/bin/sh", {"-c", WithWord("exec \"$0\" --context WORD \"$1\"", word),
                                LEXIQUANT_COUNT_EXE, write("caf.txt", "un caf noir")});
        const Run run = lexiquant::test::FinishCounter(shell);
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(run.err, "lexiquant-count: invalid word " + why +
                              " (the character set of the locale)\n" + kTryHelp);
    }

    void contextWithoutOccurrence() {
        QTemporaryDir dir;
        const QString output = dir.filePath("out.txt");
        const Run run = Count({"--context", "zebra", "-o", output}, "a cat");
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(run.err, QByteArray("lexiquant-count: no occurrence of zebra\n"));
        QVERIFY(!QFile::exists(output));
        QCOMPARE(Count({"--context", "cat"}, " \r\n ").err,
                 QByteArray("lexiquant-count: No text to count!\n"));
    }

    void contextUsage_data() {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("two words without -p") << QStringList{"--context", "big dog"};
        QTest::newRow("one word with -p 2") << QStringList{"-p", "2", "--context", "dog"};
        QTest::newRow("no word") << QStringList{"--context", "..."};
        QTest::newRow("with --format") << QStringList{"--context", "a", "--format", "csv"};
        QTest::newRow("with -s") << QStringList{"--context", "a", "-s", "words"};
        QTest::newRow("with --totals") << QStringList{"--context", "a", "--totals"};
        QTest::newRow("--width without --context") << QStringList{"--width", "3"};
        QTest::newRow("width too large") << QStringList{"--context", "a", "--width", "1001"};
        QTest::newRow("width not a number") << QStringList{"--context", "a", "--width", "-1"};
    }
    void contextUsage() {
        QFETCH(QStringList, args);
        const Run run = Count(args, "a big dog");
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.err.startsWith("lexiquant-count: "));
        QVERIFY(run.err.endsWith(kTryHelp));
    }

    // Found by fuzzing: a parse that stopped inside a group of short options left the option
    // reader pointing into that group, and the next parse read freed memory.
    void aSecondParseStartsAfresh() {
        std::string group = "-xv", sort = "-s", count = "count", file = "a.txt";
        char* first[] = {group.data(), file.data()};
        QVERIFY_THROWS_EXCEPTION(lexiquant::UsageError, lexiquant::ParseCountOptions(2, first));
        char* second[] = {sort.data(), count.data(), file.data()};
        const lexiquant::CountOptions options = lexiquant::ParseCountOptions(3, second);
        QVERIFY(options.sort == lexiquant::CountOptions::Sort::Count);
        QCOMPARE(options.files, std::vector<std::string>{"a.txt"});
    }

    // Words count with a thread per processor, phrases with one, unless -j says otherwise.
    void threadsOfACount_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("threads");
        QTest::newRow("words") << QStringList{} << 8;
        QTest::newRow("words, -j") << QStringList{"-j", "3"} << 3;
        QTest::newRow("phrases of one word are words") << QStringList{"-p", "1"} << 8;
        QTest::newRow("phrases") << QStringList{"-p", "2"} << 1;
        QTest::newRow("phrases, -j before") << QStringList{"-j", "4", "--phrases=5"} << 4;
    }
    void threadsOfACount() {
        QFETCH(QStringList, args);
        QFETCH(int, threads);
        std::vector<std::string> strings;
        for (const QString& arg : args)
            strings.push_back(arg.toStdString());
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
