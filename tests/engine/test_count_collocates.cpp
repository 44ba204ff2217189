// lexiquant-count --collocates from the outside: the CSV's bytes, the report and JSON, the
// options of the span, the measure and the minimums, and the exits when the word does not occur,
// when nothing passes the minimums and when options do not go together.
#include <QTemporaryDir>
#include <QTest>

#include "tests/engine/counter_process.h"

using lexiquant::test::Count;
using lexiquant::test::kTryHelp;
using lexiquant::test::Run;

namespace {

// "a b c" three times: N = 9, f(a) = 3. With the span 5,5 the spans of a (at 1, 4 and 7) hold
//   a: left 2 (at 1 for 4, at 4 for 7), right 2; b and c: left 1 + 2, right 2 + 2 + 1.
// Their G2, from R1 = 30 and the table's cells (those below zero adding nothing):
//   a: O 4, 26, -1, -24; E 10, 20: 4 ln 0.4 + 26 ln 1.3 = -3.66516 + 6.82147, G2 = 6.31262
//   b: O 8, 22, -5, -20; E 10, 20: 8 ln 0.8 + 22 ln 1.1 = -1.78515 + 2.09682, G2 = 0.62335
const QByteArray kThrice = "a b c a b c a b c";

} // namespace

// Each run starts the real counter through Count and compares what comes back as bytes. Successful
// tables sit in the rows of table_data, refusals and empty results in those of failures_data, and
// the two slots between them cover what needs files on disk. The small inputs keep the counts and
// scores within reach of hand calculation. The temporary directory is a member, so the slots share
// it and the file names used in it are kept distinct.
class TestCountCollocates : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    // Gives back the path that the slots then pass to the counter as an argument.
    QString write(const QString& name, const QByteArray& bytes) {
        return lexiquant::test::WriteFile(dir, name, bytes);
    }

private slots:
    // Qt Test calls this before table() and runs table() once for each row. The column names and
    // types have to match the QFETCH lines there, or the fetch fails at run time.
    void table_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("output");
        // The node is typed as A and the text holds a, so the match ignores case. Rows fall by
        // score: 6.3126 for a comes before the tie of b and c at 0.6234, although a has the
        // smaller total.
        QTest::newRow("defaults: log-likelihood, span 5,5, minimums 3")
            << QStringList{"--collocates", "A"} << kThrice
            << QByteArray("collocate,left,right,total,frequency,ll\n"
                          "a,2,2,4,3,6.3126\nb,3,5,8,3,0.6234\nc,3,5,8,3,0.6234\n");
        // Under freq the score is the total itself, so b and c with 8 move ahead of a with 4.
        QTest::newRow("frequency with four decimals, ties in word order")
            << QStringList{"--collocates", "a", "--measure", "freq"} << kThrice
            << QByteArray("collocate,left,right,total,frequency,freq\n"
                          "b,3,5,8,3,8.0000\nc,3,5,8,3,8.0000\na,2,2,4,3,4.0000\n");
        // One word to each side: b follows a at 1, 4 and 7, which makes 3. c stands before a at 4
        // and 7 alone, so its total of 2 falls below the default minimum of 3 and it gets no row.
        QTest::newRow("--span N is N,N")
            << QStringList{"--collocates", "a", "--span", "1", "--measure", "freq"} << kThrice
            << QByteArray("collocate,left,right,total,frequency,freq\n"
                          "b,0,3,3,3,3.0000\n");
        // The first a has nothing on its left, the other two have b and c each. The total of 2
        // needs the lowered minimum, while the frequency of 3 just meets the default one. a itself
        // lies three words away, out of reach. The options are also written with an equals sign
        // here.
        QTest::newRow("--span L,R, a minimum of 1")
            << QStringList{"--collocates=a", "--span=2,0", "--measure=mi", "--min-cooccurrence=1"}
            << kThrice
            // b and c: O11 = 2 each, E11 = 3 x 2 x 3 / 9 = 2: MI = log2 1 = 0.
            << QByteArray("collocate,left,right,total,frequency,mi\n"
                          "b,2,0,2,3,0.0000\nc,2,0,2,3,0.0000\n");
        // The default span covers the whole text, so y is met once on each side. z co-occurs once,
        // which the first minimum allows, and drops out through its own frequency of 1.
        QTest::newRow("a minimum frequency")
            << QStringList{"--collocates",    "x", "--min-cooccurrence", "1",
                           "--min-frequency", "2", "--measure",          "logdice"}
            << QByteArray("y x z y")
            // y: O11 = 2, 14 + log2 (2 x 2 / (1 + 2)) = 14.41504; z occurs once.
            << QByteArray("collocate,left,right,total,frequency,logdice\ny,1,1,2,2,14.4150\n");
        // The span starts outside the phrase: a is next to big, b next to dog, and the words of
        // the phrase are not their own collocates. With -p 2 the collocates are still single
        // words. The shortened --min-coo and --min-f are accepted because each fits one option.
        QTest::newRow("a phrase with -p")
            << QStringList{"-p",        "2", "--collocates", "big dog", "--span",    "1",
                           "--min-coo", "1", "--min-f",      "1",       "--measure", "t"}
            << QByteArray("a big dog b big. dog")
            // N = 6, f(node) = 1 ("big. dog" is none), R1 = 2: E11 = 2/6 for a and b,
            // T = (1 - 1/3) / 1.
            << QByteArray("collocate,left,right,total,frequency,t\na,1,0,1,1,0.6667\n"
                          "b,0,1,1,1,0.6667\n");
        // The default span of five would take in x and z as well. They stand on other lines, so y
        // is the one collocate left.
        QTest::newRow("stopping at line ends")
            << QStringList{"--collocates", "n", "--stop-at-line-ends", "--min-coo", "1",
                           "--min-f",      "1", "--measure",           "freq"}
            << QByteArray("x\nn y\nz")
            << QByteArray("collocate,left,right,total,frequency,freq\n"
                          "y,0,1,1,1,1.0000\n");
        // x and y each co-occur once, below the default of 3. The node does occur, so this is a
        // success with exit code 0, unlike the missing word in failures_data, which exits with 1.
        QTest::newRow("no row passes the minimums: the header alone")
            << QStringList{"--collocates", "n"} << QByteArray("x n y")
            << QByteArray("collocate,left,right,total,frequency,ll\n");
        // Fields are padded to 30 characters and parted by a blank. The heading line has one more
        // blank before its line feed and the data line has none, so the two endings must not be
        // made alike. The measure is headed MI3 here, in capitals, where CSV has the option's own
        // spelling.
        QTest::newRow("the report")
            << QStringList{"--collocates", "x", "--span",    "1",   "--min-coo", "1",
                           "--min-f",      "1", "--measure", "mi3", "--format",  "report"}
            << QByteArray("x y")
            // N = 2, R1 = 2, E11 = 1: log2 1 = 0.
            << QByteArray(
                   "Zuri Davoviv Report \n___________________ \n" +
                   QByteArray("Collocate").leftJustified(30) + " " +
                   QByteArray("Left").leftJustified(30) + " " +
                   QByteArray("Right").leftJustified(30) + " " +
                   QByteArray("Total").leftJustified(30) + " " +
                   QByteArray("Frequency").leftJustified(30) + " " +
                   QByteArray("MI3").leftJustified(30) + " \n" + QByteArray("y").leftJustified(30) +
                   " " + QByteArray("0").leftJustified(30) + " " +
                   QByteArray("1").leftJustified(30) + " " + QByteArray("1").leftJustified(30) +
                   " " + QByteArray("1").leftJustified(30) + " " +
                   QByteArray("0.0000").leftJustified(30) + "\n");
        // The node is given as typed, X, though the text has x. The measure's name appears twice,
        // as the value of measure and as the key of the score in each row, so a reader of the JSON
        // can find the score from the first.
        QTest::newRow("JSON")
            << QStringList{"--collocates", "X",        "--span",  "1,2", "--stop-at-line-ends",
                           "--min-coo",    "1",        "--min-f", "1",   "--measure",
                           "freq",         "--format", "json"}
            << QByteArray("x y")
            << QByteArray("{\"node\": \"X\", \"words\": 2, \"node_frequency\": 1, \"span\": "
                          "{\"left\": 1, \"right\": 2, \"stop_at_line_ends\": true}, \"measure\": "
                          "\"freq\", \"rows\": [{\"collocate\": \"y\", \"left\": 0, \"right\": 1, "
                          "\"total\": 1, \"frequency\": 1, \"freq\": 1.0000}]}\n");
    }
    void table() {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, output);
        const Run run = Count(args, input);
        // Standard error comes first because QCOMPARE leaves the slot on a mismatch: a refused
        // option then shows its message rather than a difference in the table.
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, output);
    }

    // A collocate that holds a quote (a lemma list's headword may) is quoted as RFC 4180 does;
    // the filter list and every file apply, and no span crosses from one file into the next.
    void quotingFilesAndFilter() {
        // The headword q"u stands for went, so the three occurrences of went are counted under a
        // name that CSV has to quote.
        const QString lemmas = write("lemmas.txt", "q\"u -> went\n");
        const QString filter = write("filter.txt", "x\n");
        // went: left 1 + 1, right 1 + 1 in the first file; the last n of that file has none on
        // its right, and the second file's n has only x, filtered, on its left.
        const QString first = write("first.txt", "n went n went n");
        // The filtered x still holds its place. Were it closed up, went would stand next to n and
        // the left count would be 3 instead of 2. Were the files joined, the last n of the first
        // would meet this went and the right count would be 3.
        const QString second = write("second.txt", "went x n");
        const Run run =
            Count({"--collocates", "n", "--lemmas", lemmas, "-f", filter, "--span", "1",
                   "--measure", "freq", "--min-coo", "1", "--min-f", "1", first, second});
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.exitCode, 0);
        // The field is wrapped in quotes and the quote inside it doubled. The frequency of 3 adds
        // up went from both files, two and one.
        QCOMPARE(run.out, QByteArray("collocate,left,right,total,frequency,freq\n"
                                     "\"q\"\"u\",2,2,4,3,4.0000\n"));
    }

    void writesTheOutputFile() {
        const QString out = dir.filePath("collocates.csv");
        const Run run = Count(
            {"--collocates", "x", "-o", out, "--min-coo", "1", "--min-f", "1", "--measure", "freq"},
            "x y");
        // A failed run stops the test here, before the missing file can be mistaken for the fault.
        QCOMPARE(run.exitCode, 0);
        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(),
                 QByteArray("collocate,left,right,total,frequency,freq\ny,0,1,1,1,1.0000\n"));
    }

    // Exit code 1 stands for a text that gives no result, with a bare message; 2 stands for a
    // command line that is refused, and its message ends with the hint to the help.
    void failures_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("error");
        QTest::newRow("a word that does not occur")
            << QStringList{"--collocates", "dog"} << QByteArray("a cat") << 1
            << QByteArray("lexiquant-count: no occurrence of dog\n");
        // dog is missing here too, but a text of blanks is reported as no text, which takes
        // precedence over the missing word.
        QTest::newRow("no text") << QStringList{"--collocates", "dog"} << QByteArray(" \n ") << 1
                                 << QByteArray("lexiquant-count: No text to count!\n");
        // Builds the whole standard error of a refused command line, so the rows below give the
        // middle sentence alone.
        auto usage = [](const char* message) {
            return QByteArray("lexiquant-count: ") + message + "\n" + kTryHelp;
        };
        QTest::newRow("with --context")
            << QStringList{"--collocates", "a", "--context", "a"} << QByteArray("a") << 2
            << usage("options '--collocates' and '--context' do not go together");
        QTest::newRow("with --stats")
            << QStringList{"--collocates", "a", "--stats"} << QByteArray("a") << 2
            << usage("options '--collocates' and '--stats' do not go together");
        // The short -s is typed, and the message names the long --sort.
        QTest::newRow("with --sort")
            << QStringList{"--collocates", "a", "-s", "count"} << QByteArray("a") << 2
            << usage("option '--collocates' ranks its own table: it takes no '--sort' or "
                     "'--totals'");
        QTest::newRow("in a partial count")
            << QStringList{"--collocates", "a", "--format", "counts"} << QByteArray("a") << 2
            << usage("'--format counts' writes a partial count: it takes no '--collocates'");
        // No slot writes x.counts: the clash of options is what must be reported, not a file that
        // cannot be read.
        QTest::newRow("with --merge")
            << QStringList{"--merge", "--collocates", "a", "x.counts"} << QByteArray() << 2
            << usage("option '--merge' reads partial counts: it takes no '--collocates'");
        QTest::newRow("--span alone") << QStringList{"--span", "3"} << QByteArray("a") << 2
                                      << usage("option '--span' needs '--collocates'");
        QTest::newRow("--stop-at-line-ends alone")
            << QStringList{"--stop-at-line-ends"} << QByteArray("a") << 2
            << usage("option '--stop-at-line-ends' needs '--collocates'");
        // The limit holds for each side. 3 is within it and 11 is not, and the message repeats the
        // whole value.
        QTest::newRow("a span side above 10")
            << QStringList{"--collocates", "a", "--span", "3,11"} << QByteArray("a") << 2
            << usage("invalid span '3,11' (L,R or N: 0 to 10 words on each side)");
        // A missing side is an error; it is read neither as 3,3 nor as 3,0.
        QTest::newRow("a span without its right side")
            << QStringList{"--collocates", "a", "--span", "3,"} << QByteArray("a") << 2
            << usage("invalid span '3,' (L,R or N: 0 to 10 words on each side)");
        QTest::newRow("an unknown measure")
            << QStringList{"--collocates", "a", "--measure", "dice"} << QByteArray("a") << 2
            << usage("invalid measure 'dice' (mi, mi3, t, ll, logdice or freq)");
        // The -1 is taken as the option's value despite its leading dash, so the complaint is
        // about the number and not about an unknown option.
        QTest::newRow("a negative minimum")
            << QStringList{"--collocates", "a", "--min-frequency", "-1"} << QByteArray("a") << 2
            << usage("invalid minimum '-1' for '--min-frequency' (a whole number, 0 or more)");
        // The node must have as many words as the -p in force, one by default. big dog is also
        // absent from the input, yet the exit code is 2 and not 1, so the check of the words wins.
        QTest::newRow("two words for one")
            << QStringList{"--collocates", "big dog"} << QByteArray("a") << 2
            << usage("'big dog' gives 2 words; --collocates needs one word");
        QTest::newRow("one word for a phrase")
            << QStringList{"-p", "2", "--collocates", "dog"} << QByteArray("a") << 2
            << usage("'dog' gives 1 word; --collocates needs 2 words with -p 2");
        // Three options begin with --min. The message lists them in this order, which is not
        // alphabetical, and the comparison is exact, so a new option with this prefix changes the
        // row.
        QTest::newRow("--min-... is ambiguous")
            << QStringList{"--min", "3", "--collocates", "a"} << QByteArray("a") << 2
            << usage("option '--min' is ambiguous; possibilities: '--min-cooccurrence' "
                     "'--min-frequency' '--min-count'");
    }
    void failures() {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, input);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, error);
        const Run run = Count(args, input);
        // Standard output stays empty on both exit codes: not even the CSV header may be written
        // before a failure.
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(run.err, error);
        QCOMPARE(run.exitCode, exitCode);
    }
};

// The macro makes a main without a GUI, so no display is needed. The .moc file has to be included
// below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestCountCollocates)
#include "test_count_collocates.moc"
