// lexiquant-count --by-text from the outside: the CSV to the byte in every locale, its rows those
// of the files counted together (words, phrases, word forms, a filter, by count), each file's
// column its count alone, partial counts standing for texts, the report and JSON, and the
// errors: partial counts made otherwise, a file that is missing, the options it refuses, and
// 10,000 files under a small limit of open files.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "tests/engine/counter_process.h"

using lexiquant::test::Count;
using lexiquant::test::kTryHelp;
using lexiquant::test::Launch;
using lexiquant::test::Run;

namespace {

/// The lines of a CSV ended by LF, without the line ends.
QList<QByteArray> LinesOf(const QByteArray& csv) {
    // Splitting "a\nb\n" gives "a", "b" and an empty piece after the last line feed. Only that one
    // piece is dropped, so a blank line too many still changes the number of lines.
    QList<QByteArray> lines = csv.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

/// "word count" for every row of the counter's own CSV (three lines of header, CR LF).
QList<QByteArray> WordsAndCounts(const QByteArray& csv) {
    // Starts at index 3 to pass over the header. Splitting at the line feed leaves the carriage
    // return on each row, and chopped(1) takes it off: "and,1,   20.00%\r" becomes "and 1".
    QList<QByteArray> rows;
    const QList<QByteArray> lines = csv.split('\n');
    for (qsizetype i = 3; i < lines.size(); ++i) {
        if (lines[i].isEmpty())
            continue;
        const QList<QByteArray> fields = lines[i].chopped(1).split(',');
        rows << fields[0] + " " + fields[1];
    }
    return rows;
}

/// "word total" for every row of a --by-text CSV of `texts` texts.
QList<QByteArray> WordsAndTotals(const QByteArray& csv, int texts) {
    QList<QByteArray> rows;
    const QList<QByteArray> lines = LinesOf(csv);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        // Field 0 is the word and fields 1 to `texts` are the counts, so the total stands at texts
        // + 1. For "x,2,1,0,3,2,0.3667,0.4583" with three texts that is field 4, the 3. The
        // heading, where a quoted name may hold commas, is never split here.
        const QList<QByteArray> fields = lines[i].split(',');
        rows << fields[0] + " " + fields[texts + 1];
    }
    return rows;
}

} // namespace

// Qt Test runs initTestCase before the tests, and each test with a _data partner once for every
// row. The files written there are shared by the tests after it, so a test that needs other
// content writes under another name.
class TestCountByText : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    // Full paths in a fixed order that the tests rely on: partialCountsAsTexts takes texts[2] for
    // d.txt and puts its partial count in the same place.
    QStringList texts;

    QString write(const QString& name, const QByteArray& bytes) {
        return lexiquant::test::WriteFile(dir, name, bytes);
    }

private slots:
    void initTestCase() {
        // The four differ on purpose in what they share: words in several cases, a text with
        // punctuation and no words, and "on the mat" both within one text and across texts.
        texts << write("a.txt", "The cat sat. the CAT\nr\xc3\xa9Sum\xc3\xa9 on the mat running")
              << write("b.txt", "!!! ???")
              << write("d.txt", "cat The dog; Dog dog\nRESUME on THE MAT the mat runs")
              << write("e.txt", "on the mat. On The Mat: on the mat\n\xc3\xb6l \xc3\x96L ran");
        write("x.txt", "x X y");
        write("y.txt", "x y z y Y");
        write("z.txt", "Z z");
        write("filter.txt", "the\ndog\non the mat\n");
    }

    // Texts of 3, 5 and 2 words; DP and DP_norm worked out by hand in test_by_text_count.
    void csvToTheByte_data() {
        // Both locales have the same expected bytes. A decimal comma inside an unquoted number
        // would add a field to the row.
        QTest::addColumn<QString>("locale");
        QTest::newRow("C") << "C.UTF-8";
        QTest::newRow("a decimal comma") << "de_DE.UTF-8";
    }
    void csvToTheByte() {
        QFETCH(QString, locale);
        Launch launch;
        launch.locale = locale;
        launch.workingDirectory = dir.path();
        // Names relative to the working directory keep the temporary folder's path out of the
        // heading.
        const Run run = Count({"--by-text", "x.txt", "y.txt", "z.txt"}, {}, launch);
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.exitCode, 0);
        // For x, the texts hold 0.3, 0.5 and 0.2 of all ten words, and 2/3, 1/3 and 0 of the x's.
        // Half the sum of the differences is (0.3667 + 0.1667 + 0.2) / 2 = 0.3667, and divided by
        // 1 - 0.2, the smallest text's share taken from one, it is 0.4583.
        QCOMPARE(run.out, QByteArray("word,x.txt,y.txt,z.txt,total,range,dp,dp_norm\n"
                                     "x,2,1,0,3,2,0.3667,0.4583\n"
                                     "y,1,3,0,4,2,0.2500,0.3125\n"
                                     "z,0,1,2,3,2,0.4667,0.5833\n"));
    }

    // The files' names as given, quoted where they hold a comma or a quote.
    void namesQuoted() {
        write("a,b.txt", "one");
        write("say \"hi\".txt", "two");
        Launch launch;
        launch.workingDirectory = dir.path();
        // The third name keeps its "./", so the heading repeats the argument and not a tidied
        // path. Quotes inside a quoted name are doubled.
        const Run run = Count({"--by-text", "a,b.txt", "say \"hi\".txt", "./x.txt"}, {}, launch);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(LinesOf(run.out).first(),
                 QByteArray("word,\"a,b.txt\",\"say \"\"hi\"\".txt\",./x.txt,total,range,dp,"
                            "dp_norm"));
    }

    // The rows, their order, their texts and their totals are those of counting the files
    // together; each file's column is what counting it alone gives its words.
    void rowsOfTheFilesTogether_data() {
        QTest::addColumn<QStringList>("options");
        // The filter holds two single words and one phrase of three, so it has something to hide
        // both when words and when phrases of 3 are counted.
        const QString filter = dir.filePath("filter.txt");
        QTest::newRow("words") << QStringList{};
        QTest::newRow("words by count, a filter") << QStringList{"-s", "count", "-f", filter};
        QTest::newRow("stems, case matched") << QStringList{"--stem", "en", "--match-case"};
        QTest::newRow("phrases of 2") << QStringList{"-p", "2"};
        QTest::newRow("phrases of 3 by count, a filter")
            << QStringList{"-p", "3", "-s", "count", "-f", filter};
    }
    void rowsOfTheFilesTogether() {
        QFETCH(QStringList, options);
        // The same options and files without --by-text give the reference that the comparison's
        // words and totals are held against.
        const Run together = Count(options + texts);
        QCOMPARE(together.exitCode, 0);
        const Run byText = Count(options + QStringList{"--by-text"} + texts);
        QCOMPARE(byText.err, QByteArray());
        QCOMPARE(byText.exitCode, 0);
        // The lists are compared unsorted, so the order of the rows counts as much as their words
        // and totals.
        QCOMPARE(WordsAndTotals(byText.out, int(texts.size())), WordsAndCounts(together.out));

        // A file's column holds what counting it alone gives; its words may be written
        // otherwise there (met first in another file), its groups shown by another form.
        if (options.contains("--stem"))
            return;
        const QList<QByteArray> lines = LinesOf(byText.out);
        for (int text = 0; text < texts.size(); ++text) {
            QList<QByteArray> column;
            for (qsizetype i = 1; i < lines.size(); ++i) {
                const QList<QByteArray> fields = lines[i].split(',');
                // A word the file lacks has a 0 in its column but no row when the file is counted
                // alone, so zeros are left out. For b.txt, which has no words, both lists end up
                // empty.
                if (fields[text + 1] != "0")
                    column << fields[0].toLower() + " " + fields[text + 1];
            }
            QList<QByteArray> alone;
            // mid(text, 1) is a list with this one file, so it can be joined to the options as the
            // full list was.
            for (const QByteArray& row : WordsAndCounts(Count(options + texts.mid(text, 1)).out))
                alone << row.toLower();
            // Rows sorted by count follow the total in one output and the file's own count in the
            // other, and lowering the case can change the order too. Both lists are sorted so that
            // only their contents matter.
            std::sort(column.begin(), column.end());
            std::sort(alone.begin(), alone.end());
            QCOMPARE(column, alone);
        }
    }

    // A partial count stands for the text it was made from, whatever its place.
    void partialCountsAsTexts_data() {
        QTest::addColumn<QStringList>("options");
        QTest::newRow("words") << QStringList{};
        QTest::newRow("phrases of 2") << QStringList{"-p", "2"};
        QTest::newRow("stems") << QStringList{"--stem", "en"};
    }
    void partialCountsAsTexts() {
        QFETCH(QStringList, options);
        // The options that shape the words go into making the partial count as well as into both
        // comparisons. Made with others it would be refused, as filesRefused shows.
        const Run counts = Count(options + QStringList{"--format", "counts", texts[2]});
        QCOMPARE(counts.exitCode, 0);
        const QString partial = write("d.counts", counts.out);
        // JSON also lists each text's own number of words or phrases, so the size read from the
        // partial count is compared along with the rows.
        const Run ofTexts = Count(options + QStringList{"--by-text", "--format", "json"} + texts);
        const Run withCounts = Count(options + QStringList{"--by-text", "--format", "json",
                                                           texts[0], texts[1], partial, texts[3]});
        QCOMPARE(withCounts.err, QByteArray());
        QCOMPARE(withCounts.exitCode, 0);
        // The two outputs may differ in one thing, the third file's name, so that path is
        // exchanged before the bytes are compared.
        QByteArray expected = ofTexts.out;
        expected.replace(texts[2].toUtf8(), partial.toUtf8());
        QCOMPARE(withCounts.out, expected);
    }

    void reportAndJson() {
        Launch launch;
        launch.workingDirectory = dir.path();
        launch.locale = "de_DE.UTF-8";
        // Report numbers follow the locale's decimal comma. With 3 and 2 words the shares are 0.6
        // and 0.4, and x is found in x.txt alone: DP = (0.4 + 0.4) / 2 = 0.4, and 0.4 / (1 - 0.4)
        // = 0.6667.
        const Run report = Count({"--by-text", "--format", "report", "x.txt", "z.txt"}, {}, launch);
        QCOMPARE(report.exitCode, 0);
        // A column is 30 characters and a blank. The heading keeps that blank after its last
        // column while the rows end without it, hence the plain leftJustified for their last
        // field.
        auto wide = [](const QByteArray& text) { return text.leftJustified(30, ' ') + " "; };
        QCOMPARE(
            LinesOf(report.out),
            (QList<QByteArray>{"Zuri Davoviv Report ", "___________________ ",
                               wide("Words") + wide("x.txt") + wide("z.txt") + wide("Total") +
                                   wide("Range") + wide("DP") + wide("DP_norm"),
                               wide("x") + wide("2") + wide("0") + wide("2") + wide("1") +
                                   wide("0,4000") + QByteArray("0,6667").leftJustified(30, ' '),
                               wide("y") + wide("1") + wide("0") + wide("1") + wide("1") +
                                   wide("0,4000") + QByteArray("0,6667").leftJustified(30, ' '),
                               wide("Z") + wide("0") + wide("2") + wide("2") + wide("1") +
                                   wide("0,6000") + QByteArray("1,0000").leftJustified(30, ' ')}));

        // Still the German locale, yet JSON keeps its decimal point. The five words of y.txt make
        // four phrases and the three of x.txt make two: six in all, of which five differ because
        // "X y" and "x y" fall together.
        const Run json =
            Count({"--by-text", "--format", "json", "-p", "2", "x.txt", "y.txt"}, {}, launch);
        QCOMPARE(json.exitCode, 0);
        // "X y" of x.txt and "x y" of y.txt are one phrase: shares 1/2, 1/2 against 1/3, 2/3.
        QCOMPARE(json.out,
                 QByteArray("{\"phrases\": 6, \"unique_phrases\": 5, \"phrase_length\": 2, "
                            "\"texts\": [{\"file\": \"x.txt\", \"phrases\": 2}, {\"file\": "
                            "\"y.txt\", \"phrases\": 4}], \"rows\": ["
                            "{\"word\": \"x X\", \"counts\": [1, 0], \"total\": 1, \"range\": 1, "
                            "\"dp\": 0.6667, \"dp_norm\": 1.0000}, "
                            "{\"word\": \"X y\", \"counts\": [1, 1], \"total\": 2, \"range\": 2, "
                            "\"dp\": 0.1667, \"dp_norm\": 0.2500}, "
                            "{\"word\": \"y Y\", \"counts\": [0, 1], \"total\": 1, \"range\": 1, "
                            "\"dp\": 0.3333, \"dp_norm\": 0.5000}, "
                            "{\"word\": \"y z\", \"counts\": [0, 1], \"total\": 1, \"range\": 1, "
                            "\"dp\": 0.3333, \"dp_norm\": 0.5000}, "
                            "{\"word\": \"z y\", \"counts\": [0, 1], \"total\": 1, \"range\": 1, "
                            "\"dp\": 0.3333, \"dp_norm\": 0.5000}]}\n"));
    }

    // The totals are those of all the files together; the filter hides rows, not words.
    void totalsAndFilter() {
        Launch launch;
        launch.workingDirectory = dir.path();
        write("only-x.txt", "x\n");
        // x.txt has three words and z.txt two, which gives 5 words and 3 different ones even
        // though x is filtered out. The totals go to standard error, so standard output holds the
        // CSV alone.
        const Run run =
            Count({"--by-text", "--totals", "-f", "only-x.txt", "x.txt", "z.txt"}, {}, launch);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, QByteArray("Total Word Count: 5\nTotal Unique Words: 3\n"));
        QCOMPARE(run.out, QByteArray("word,x.txt,z.txt,total,range,dp,dp_norm\n"
                                     "y,1,0,1,1,0.4000,0.6667\n"
                                     "Z,0,2,2,1,0.6000,1.0000\n"));
    }

    // Partial counts made otherwise, and a file that is not there, stop the comparison with
    // the file named; nothing is written, and an output file is left as it was.
    void filesRefused_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QByteArray>("counts");
        QTest::addColumn<QString>("message");
        // The smallest partial count, of seven lines. The rows below each spoil one thing in it,
        // and the line number in the message is where that shows.
        const QByteArray words = "lexiquant-count counts 1\nlength 1\ntext yes\ntotal 1\n"
                                 "entries 1\n1\tx\nend\n";
        QTest::newRow("other word forms")
            << QStringList{}
            << QByteArray(words).replace("length 1\n", "length 1\nforms stem=english\n")
            << "Cannot compare \"%1\". Line 3: it counts words with stem=english, but the "
               "options count them as written.\n";
        QTest::newRow("no word forms where the options have them")
            << QStringList{"--match-case"} << words
            << "Cannot compare \"%1\". Line 3: it counts words as written, but the options count "
               "them with match-case.\n";
        QTest::newRow("phrases, not words")
            << QStringList{} << QByteArray(words).replace("length 1", "length 2")
            << "Cannot compare \"%1\". Line 2: it counts phrases of 2 words, not words.\n";
        QTest::newRow("another version")
            << QStringList{} << QByteArray(words).replace("counts 1", "counts 2")
            << "Cannot compare \"%1\". Line 1: not a partial count of lexiquant-count "
               "('lexiquant-count counts 1' expected)\n";
        // Only the final line feed is gone. The word "end" is complete, but a file cut off there
        // must not pass for a whole one.
        QTest::newRow("cut short")
            << QStringList{} << words.left(words.size() - 1)
            << "Cannot compare \"%1\". Line 7: the last line has no line feed.\n";
        // Empty contents are the sign for filesRefused to write no file at all.
        QTest::newRow("missing") << QStringList{} << QByteArray()
                                 << "Cannot open file \"%1\". No such file or directory.\n";
    }
    void filesRefused() {
        QFETCH(QStringList, options);
        QFETCH(QByteArray, counts);
        QFETCH(QString, message);
        const QString path = dir.filePath("refused.counts");
        // The rows share this path, so a file from the row before has to go or "missing" would
        // find it.
        QFile::remove(path);
        if (!counts.isEmpty())
            write("refused.counts", counts);
        // Written afresh for each row, so that one row's damage could not carry over to the next.
        const QString output = write("kept.csv", "kept\n");
        // A good text comes first, so the refusal arrives when one file has already been accepted.
        // The output must stay untouched even then.
        const Run run = Count(options + QStringList{"--by-text", "-o", output, texts[0], path});
        // arg puts the path in place of %1, which checks that the message names the refused file
        // and not the good one before it.
        QCOMPARE(run.err, ("lexiquant-count: " + message.arg(path)).toUtf8());
        QCOMPARE(run.exitCode, 3);
        QCOMPARE(run.out, QByteArray());
        // The old contents must still be there: the output file may not be opened for writing,
        // which would empty it, before the inputs have been accepted.
        QFile kept(output);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("kept\n"));
    }

    void blankTexts() {
        const QString blank = write("blank.txt", " \n");
        // The same file twice satisfies the need for two FILEs, and leaves blank text as the only
        // reason to stop.
        const Run none = Count({"--by-text", blank, blank});
        QCOMPARE(none.exitCode, 1);
        QCOMPARE(none.err, QByteArray("lexiquant-count: No text to count!\n"));
        QCOMPARE(none.out, QByteArray());
        // A blank text among others is a text of no words: a column of zeros.
        Launch launch;
        launch.workingDirectory = dir.path();
        // blank.txt holds none of the words and z.txt all of them, and Z is spread in just that
        // way, so DP is 0 although its range is 1.
        const Run some = Count({"--by-text", "blank.txt", "z.txt"}, {}, launch);
        QCOMPARE(some.exitCode, 0);
        QCOMPARE(some.out, QByteArray("word,blank.txt,z.txt,total,range,dp,dp_norm\n"
                                      "Z,0,2,2,1,0.0000,0.0000\n"));
    }

    void usageErrors_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("message");
        // The files a, b and r are not made by this test. A file that cannot be opened ends with
        // status 3, so the 2 expected for all rows shows that the options are judged before any
        // file is read.
        QTest::newRow("one file") << QStringList{"--by-text", "a"}
                                  << QByteArray("option '--by-text' compares two FILEs or more");
        QTest::newRow("no file") << QStringList{"--by-text"}
                                 << QByteArray("option '--by-text' compares two FILEs or more");
        QTest::newRow("standard input")
            << QStringList{"--by-text", "a", "-"}
            << QByteArray("option '--by-text' reads named files, not standard input");
        QTest::newRow("with --keywords")
            << QStringList{"--by-text", "--keywords", "--reference", "r", "a", "b"}
            << QByteArray("options '--by-text' and '--keywords' do not go together");
        QTest::newRow("with --stats")
            << QStringList{"--by-text", "--stats", "a", "b"}
            << QByteArray("options '--by-text' and '--stats' do not go together");
        QTest::newRow("with --context")
            << QStringList{"--by-text", "--context", "cat", "a", "b"}
            << QByteArray("options '--by-text' and '--context' do not go together");
        QTest::newRow("with --collocates")
            << QStringList{"--by-text", "--collocates", "cat", "a", "b"}
            << QByteArray("options '--by-text' and '--collocates' do not go together");
        QTest::newRow("with --merge")
            << QStringList{"--by-text", "--merge", "a", "b"}
            << QByteArray("option '--by-text' takes no '--merge': a FILE that is a partial count "
                          "is read as one");
        QTest::newRow("a partial count")
            << QStringList{"--by-text", "--format", "counts", "a", "b"}
            << QByteArray("option '--by-text' takes no '--format counts'");
        // No clash with --by-text is reported here: the option is refused because the one it
        // depends on is absent.
        QTest::newRow("a keyword's option") << QStringList{"--by-text", "--negative", "a", "b"}
                                            << QByteArray("option '--negative' needs '--keywords'");
    }
    void usageErrors() {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, message);
        const Run run = Count(args);
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.err, "lexiquant-count: " + message + "\n" + kTryHelp);
        QCOMPARE(run.out, QByteArray());
    }

    // Every file is read and closed in its turn: 10,000 of them under a limit of 32 open files,
    // a column each.
    void tenThousandFiles() {
        // A folder of its own keeps the numbered files away from those of the other tests, and its
        // files go when the test ends.
        QTemporaryDir many;
        QStringList names;
        for (int i = 0; i < 10000; ++i) {
            names << QString("%1").arg(i);
            // Names are bare numbers, so they need no quotes in the heading. Every file holds
            // "all" and one more word, "even" for 0, 2, 4 and so on, "odd" for the rest.
            lexiquant::test::WriteFile(many, names.last(), i % 2 ? "odd all" : "even all");
        }
        Launch launch;
        launch.workingDirectory = many.path();
        // The shell lowers its own limit and then becomes the counter through exec, which keeps
        // the limit. "$0" is the program and "$@" its arguments, each still a separate word. A
        // counter that kept its files open would run out after about thirty.
        launch.shellCommand = "ulimit -n 32 && exec \"$0\" \"$@\"";
        const Run run = Count(QStringList{"--by-text"} + names, {}, launch);
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.exitCode, 0);
        const QList<QByteArray> lines = LinesOf(run.out);
        // One heading and the three words "all", "even" and "odd".
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines[0], "word," + names.join(',').toUtf8() + ",total,range,dp,dp_norm");
        QByteArray odd, even, all;
        // Builds the cells of each row in file order. File 0 is even, so the row of "even" begins
        // ",1,0" and that of "odd" ",0,1".
        for (int i = 0; i < 10000; ++i) {
            odd += i % 2 ? ",1" : ",0";
            even += i % 2 ? ",0" : ",1";
            all += ",1";
        }
        // Each file holds 1/10000 of the words and 1/10000 of the "all"s, so no share differs and
        // both measures are 0.
        QCOMPARE(lines[1], "all" + all + ",10000,10000,0.0000,0.0000");
        // Each holds 1/5000 of the word and 1/10000 of the words: DP = 0.5 x (5000 x 1/10000 +
        // 5000 x 1/10000) = 0.5, DP_norm = 0.5 / (1 - 1/10000) = 0.50005.
        QCOMPARE(lines[2], "even" + even + ",5000,5000,0.5000,0.5001");
        // The same numbers as for "even", as the two words mirror each other. The quotient is
        // 0.500050005, a little above the halfway point, so four decimals give 0.5001.
        QCOMPARE(lines[3], "odd" + odd + ",5000,5000,0.5000,0.5001");
    }
};

QTEST_GUILESS_MAIN(TestCountByText)
#include "test_count_by_text.moc"
