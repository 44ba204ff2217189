// lexiquant-count's phrases from the outside: their output in every format, their lengths, and
// the very bytes that the window saves for the same text.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "analysis/phrases/phrase_count.h"
#include "analysis/text/editor_text.h"
#include "output/results_csv.h"
#include "platform/collation.h"
#include "tests/engine/counter_process.h"
#include "tests/engine/mixed_text.h"

using lexiquant::test::Count;
using lexiquant::test::kResultsHeader;
using lexiquant::test::MixedText;
using lexiquant::test::Run;

// Each test writes its texts into one temporary directory, runs the counter through Count and
// compares exit code, standard output or an output file, and standard error with exact bytes. Qt
// Test calls the private slots as tests and runs a slot once for each row added by the slot of the
// same name ending in _data. Expected values are mostly literals; the last test instead computes
// them in this process with the engine's own functions, so that both routes to a result are held
// together.
class TestCountPhrases : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    // The result goes straight into an argument list as the path to read. The directory and its
    // files last until the test object is destroyed, so a run can still open them after this
    // returns.
    QString write(const QString& name, const QByteArray& bytes) {
        return lexiquant::test::WriteFile(dir, name, bytes);
    }

private slots:
    void phrasesToTheByte() {
        // Five words hold 5 - 2 + 1 = 4 overlapping pairs, each seen once, hence 25.00% for each.
        Run run = Count({"-p", "2", write("example.txt", "the cat and the dog")});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, kResultsHeader + "and the,1,   25.00%\r\ncat and,1,   25.00%\r\n"
                                           "the cat,1,   25.00%\r\nthe dog,1,   25.00%\r\n");
        QVERIFY(run.err.isEmpty());
    }

    // The end of a file breaks phrases, as the end of a line does; standard input is a file too.
    void phrasesDoNotRunFromFileToFile() {
        const QString a = write("a.txt", "one two");
        const QString b = write("b.txt", "four FIVE");
        // Each of the three inputs gives one pair, so each is 1 of 3. Joined into one text, the
        // six words would give five pairs at 20.00%, with "two TWO" and "three four" among them.
        Run run = Count({"--phrases", "2", a, "-", b}, "TWO three");
        QCOMPARE(run.exitCode, 0);
        // The rows are in order without regard to case: by plain byte values "TWO three" would
        // come first.
        QCOMPARE(run.out, kResultsHeader + "four FIVE,1,   33.33%\r\none two,1,   33.33%\r\n"
                                           "TWO three,1,   33.33%\r\n");
    }

    void phrasesInEveryFormat_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QByteArray>("err");
        // All rows count "a b c a b". Its pairs are "a b", "b c", "c a" and "a b" again: 4
        // phrases, 3 of them unique. The percentage is a string that keeps its leading blanks, as
        // in CSV.
        QTest::newRow("json names the phrase totals")
            << QStringList{"-p", "2", "--format", "json"}
            << QByteArray("{\"phrases\": 4, \"unique_phrases\": 3, \"phrase_length\": 2, "
                          "\"rows\": [{\"word\": \"a b\", \"count\": 2, \"percentage\": "
                          "\"   50.00%\"}, {\"word\": \"b c\", \"count\": 1, \"percentage\": "
                          "\"   25.00%\"}, {\"word\": \"c a\", \"count\": 1, \"percentage\": "
                          "\"   25.00%\"}]}\n")
            << QByteArray();
        // Totals arrive on standard error, so standard output still holds nothing but the results.
        QTest::newRow("totals name the phrases")
            << QStringList{"-p", "3", "--totals"}
            << QByteArray(kResultsHeader +
                          "a b c,1,   33.33%\r\nb c a,1,   33.33%\r\nc a b,1,   33.33%\r\n")
            << QByteArray("Total Phrase Count: 3\nTotal Unique Phrases: 3\n");
        // The five words make exactly one phrase of five, hence 100.00%. Columns are 30 characters
        // wide with a blank between them, so "Phrases" takes 23 blanks and "a b c a b" takes 21.
        // The caption line ends in one more blank, the result line does not.
        QTest::newRow("report captions the first column Phrases")
            << QStringList{"-p", "5", "--format", "report"}
            << QByteArray("Zuri Davoviv Report \n___________________ \n"
                          "Phrases" +
                          QByteArray(23, ' ') + " Count" + QByteArray(25, ' ') + " Percentage" +
                          QByteArray(20, ' ') + " \n" + "a b c a b" + QByteArray(21, ' ') + " 1" +
                          QByteArray(29, ' ') + " " + "  100.00%" + QByteArray(21, ' ') + "\n")
            << QByteArray();
        // FILTER and OUT are placeholders, since the paths are known only when the test runs. The
        // filter's "B C" drops "b c" despite its case, yet the percentages still refer to all 4
        // phrases: "a b" stays at 50.00%, not 66.67%.
        QTest::newRow("filter, sort by count and output file as for words")
            << QStringList{"-p", "2", "-f", "FILTER", "-s", "count", "-o", "OUT"}
            << QByteArray(kResultsHeader + "a b,2,   50.00%\r\nc a,1,   25.00%\r\n")
            << QByteArray();
    }
    void phrasesInEveryFormat() {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, err);
        const QString output = dir.filePath("phrases.out");
        // Removed first, so that a file left by an earlier row cannot pass for this run's output.
        QFile::remove(output);
        args.replaceInStrings("FILTER", write("filter.txt", "B C\r\n"));
        args.replaceInStrings("OUT", output);
        Run run = Count(args << write("abcab.txt", "a b c a b"));
        QCOMPARE(run.exitCode, 0);
        // With -o the expected bytes are those of the file, so they take the place of what was
        // captured from standard output.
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
        // Mixed case, punctuation and a line break give the two ways of counting something to
        // disagree on.
        const QString path = write("words.txt", "The cat. the CAT sat;\non the mat");
        Run words = Count(args + QStringList{path});
        Run one = Count(QStringList{"--phrases=1"} + args + QStringList{path});
        // Both must succeed before they are compared, or two runs failing alike would pass as
        // equal.
        QCOMPARE(words.exitCode, 0);
        QCOMPARE(one.exitCode, 0);
        QCOMPARE(one.out, words.out);
        QCOMPARE(one.err, words.err);
    }

    void blankInputHasNoPhrases() {
        Run run = Count({"-p", "2", write("blank.txt", " \r\n\t")});
        // Text without words ends with 1, whereas a wrong argument ends with 2, as in
        // badPhraseLength.
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.err, QByteArray("lexiquant-count: No text to count!\n"));
    }

    void badPhraseLength_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("0") << QStringList{"-p", "0"} << QByteArray("0");
        QTest::newRow("6") << QStringList{"-p", "6"} << QByteArray("6");
        // The message must quote -1, which shows that it was read as the value of -p and not as
        // another option.
        QTest::newRow("-1") << QStringList{"-p", "-1"} << QByteArray("-1");
        QTest::newRow("x") << QStringList{"--phrases", "x"} << QByteArray("x");
        QTest::newRow("empty") << QStringList{"--phrases="} << QByteArray();
        // A check of the first digit alone would accept this as 1.
        QTest::newRow("two digits") << QStringList{"-p", "12"} << QByteArray("12");
        // Many number parsers skip leading blanks; here the blank makes the value invalid and is
        // quoted back unchanged.
        QTest::newRow("a blank before") << QStringList{"-p", " 2"} << QByteArray(" 2");
    }
    void badPhraseLength() {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, value);
        // The input file is valid, so the phrase length is the only thing to reject.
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
        // A lone \xe9 before a blank is not valid UTF-8, so this row covers the other encoding.
        // The blank after \xab is needed in the source too: "caf" consists of hex digits and would
        // be read as part of the escape.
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
        // Without a file argument the counter reads standard input, where Count then sends the
        // same bytes.
        if (!standardInput)
            args << write("mixed.txt", bytes);
        Run run = Count(args, standardInput ? bytes : QByteArray());
        QCOMPARE(run.exitCode, 0);

        // The size is cast because Qt's is signed, and braces do not allow that narrowing
        // implicitly.
        const lexiquant::CountResult result = lexiquant::CountPhrases(
            lexiquant::BytesToRows({bytes.constData(), std::size_t(bytes.size())}), length, {},
            lexiquant::WordCollator(""), ".");
        // Guards against a comparison of two results that are empty or nearly so, which would
        // prove little.
        QVERIFY(result.rows.size() > 1);
        lexiquant::SaveResultsCsv(result.rows, window.toStdString());
        QFile cliFile(cli), windowFile(window);
        // Neither file is opened in text mode, so differing line ends would show up as well.
        QVERIFY(cliFile.open(QIODevice::ReadOnly) && windowFile.open(QIODevice::ReadOnly));
        QCOMPARE(cliFile.readAll(), windowFile.readAll());
    }
};

// Starts a core application without a GUI, so the tests need no display. The moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestCountPhrases)
#include "test_count_phrases.moc"
