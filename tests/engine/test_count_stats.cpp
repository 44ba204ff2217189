// lexiquant-count --stats from the outside: the figures of words and phrases in text and JSON,
// rounded and in the locale's decimal separator, with the options it allows and refuses.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "tests/engine/counter_process.h"

using lexiquant::test::Count;
using lexiquant::test::kResultsHeader;
using lexiquant::test::kTryHelp;
using lexiquant::test::Run;

// Statistics rows compare the whole of stdout, stderr and the exit code, so a changed label, order
// or line end fails them. The temporary folder belongs to the test object: a file written into it
// stays until the object is destroyed.
class TestCountStats : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    // The result is used as a path on the command line, so it can be handed straight to -f.
    QString write(const QString& name, const QByteArray& bytes) {
        return lexiquant::test::WriteFile(dir, name, bytes);
    }

private slots:
    // Outputs are written out in full and not computed, so the rounding of the program is not
    // checked against the same arithmetic done here.
    void statistics_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QByteArray>("output");
        // Case is folded, so "the" and "cat" occur twice and "saw" once: 3 / 5 = 0.6000 and 1 / 3
        // = 33.33%. All three words have three letters, and "cat" wins the tie as the first
        // alphabetically, though "the" comes first in the text.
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
        // 1 / 32 = 0.03125 lies exactly between 0.0312 and 0.0313, so rounding half to even would
        // show 0,0312. The one word is repeated, which leaves no hapax, and a length of 1 takes
        // the singular "character".
        QTest::newRow("one word 32 times, decimal comma")
            << QStringList{"--stats"} << QByteArray("a ").repeated(32) << "de_DE.UTF-8"
            << QByteArray("Total Word Count: 32\nTotal Unique Words: 1\n"
                          "Type/Token Ratio: 0,0313\nHapax Legomena: 0 (0,00%)\n"
                          "Average Word Length: 1,00\nLongest Word: a (1 character)\n");
        // The first word is 3 characters in 5 bytes, and the 85 letters split into 80 and 5. The
        // average is (3 + 80 + 5) / 3 = 29.33; counting bytes would give 30.00.
        QTest::newRow("characters, not bytes; a word cut at 80 is two words")
            << QStringList{"--stats"} << QByteArray("\xc3\xa9t\xc3\xa9 ") + QByteArray(85, 'w')
            << "C.UTF-8"
            << QByteArray("Total Word Count: 3\nTotal Unique Words: 3\nType/Token Ratio: 1.0000\n"
                          "Hapax Legomena: 3 (100.00%)\nAverage Word Length: 29.33\n"
                          "Longest Word: " +
                          QByteArray(80, 'w') + " (80 characters)\n");
        // With no words the ratios would divide by zero, so they are written as zeros. The run
        // still succeeds, unlike one on input of nothing but blanks.
        QTest::newRow("no word: zeros and no longest word")
            << QStringList{"--stats"} << QByteArray("!!! ???") << "C.UTF-8"
            << QByteArray("Total Word Count: 0\nTotal Unique Words: 0\nType/Token Ratio: 0.0000\n"
                          "Hapax Legomena: 0 (0.00%)\nAverage Word Length: 0.00\n");
        // The full stop ends a phrase: "a b", "b a", "a b" and "b c" are counted, but not "b b"
        // across it. That gives 3 / 4 = 0.7500 and 2 / 3 = 66.67%. Word lengths have no place
        // among the figures of phrases.
        QTest::newRow("phrases") << QStringList{"--stats", "-p", "2"} << QByteArray("a b A B. b c")
                                 << "C.UTF-8"
                                 << QByteArray(
                                        "Total Phrase Count: 4\nTotal Unique Phrases: 3\n"
                                        "Type/Token Ratio: 0.7500\nHapax Legomena: 2 (66.67%)\n");
        // The German locale is chosen on purpose: JSON numbers need a decimal point whatever the
        // locale says. The share is a percentage, as in the text output, without its sign.
        QTest::newRow("json") << QStringList{"--stats", "--format", "json"}
                              << QByteArray("The cat saw the CAT") << "de_DE.UTF-8"
                              << QByteArray(
                                     "{\"words\": 5, \"unique\": 3, \"type_token_ratio\": 0.6000, "
                                     "\"hapax_legomena\": 1, \"hapax_share\": 33.33, "
                                     "\"average_word_length\": 3.00, \"longest_word\": \"cat\", "
                                     "\"longest_word_length\": 3}\n");
        // The options come in another order than in the row above, which must make no difference.
        // The phrase length is given here because the key names alone don't tell it.
        QTest::newRow("json of phrases")
            << QStringList{"--format", "json", "--stats", "-p", "2"} << QByteArray("a b A B. b c")
            << "C.UTF-8"
            << QByteArray("{\"phrases\": 4, \"unique_phrases\": 3, \"phrase_length\": 2, "
                          "\"type_token_ratio\": 0.7500, \"hapax_legomena\": 2, "
                          "\"hapax_share\": 66.67}\n");
        // The two keys of the longest word are left out, not written as null or as an empty
        // string, so a consumer must be ready for their absence.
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
        // Errors are compared first because QCOMPARE leaves the test at its first failure: a
        // message from the program then shows in the log, not just a difference in output.
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, output);
    }

    // The filter list hides rows, never words from the figures; it is still read and checked,
    // and --totals still writes the totals.
    void statisticsWithFilterOutputAndTotals() {
        // The list has a Windows line end and no newline at its end. It names two of the three
        // words; were it applied to the figures, a single word, "saw", would be left of the five.
        const QString filter = write("stop.txt", "the\r\ncat");
        const QString out = dir.filePath("stats.txt");
        Run run = Count({"--stats", "-f", filter, "--totals", "-o", out}, "The cat saw the CAT");
        QCOMPARE(run.exitCode, 0);
        // With -o the figures go to the file and the totals to stderr, so stdout has to stay
        // empty.
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(run.err, QByteArray("Total Word Count: 5\nTotal Unique Words: 3\n"));
        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().startsWith("Total Word Count: 5\nTotal Unique Words: 3\n"
                                          "Type/Token Ratio: 0.6000\n"));
        // A missing filter list still fails with code 3, which shows that --stats doesn't skip the
        // reading of it.
        run = Count({"--stats", "-f", dir.filePath("no-such-filter.txt")}, "a");
        QCOMPARE(run.exitCode, 3);
        QCOMPARE(Count({"--stats"}, " \r\n").exitCode, 1);
    }

    // Conflicts are tried with --stats before and after the other option, so the check can't
    // depend on the order of parsing.
    void statisticsUsage_data() {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("csv") << QStringList{"--stats", "--format", "csv"};
        QTest::newRow("report") << QStringList{"--format", "report", "--stats"};
        QTest::newRow("sort") << QStringList{"--stats", "-s", "words"};
        QTest::newRow("context") << QStringList{"--stats", "--context", "a"};
        QTest::newRow("context first") << QStringList{"--context", "a", "--stats"};
        QTest::newRow("a value") << QStringList{"--stats=1"};
    }
    // The input is good text, so code 2 can come from the arguments alone. Empty stdout shows that
    // the refusal comes before any result is written.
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
        // "--s" is a prefix of both --sort and --stats, so plain prefix matching would call it
        // ambiguous. The rows are 2 / 3 = 66.67% and 1 / 3 = 33.33%.
        const Run run = Count({"--s", "count"}, "b a b");
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, kResultsHeader + "b,2,   66.67%\r\na,1,   33.33%\r\n");
        // "--st" fits --stats but not --sort; the first 18 characters are enough to tell the
        // statistics from a table.
        QCOMPARE(Count({"--st"}, "b a b").out.left(18), QByteArray("Total Word Count: "));
    }
};

// The guiless main sets up a core application without a display. The moc file has to be included
// after the class, because a Q_OBJECT class defined in a .cpp has its generated code compiled
// here.
QTEST_GUILESS_MAIN(TestCountStats)
#include "test_count_stats.moc"
