// Partial counts from the outside: `--format counts` to the byte, `--merge` of the partial counts
// of texts giving exactly what counting the texts together gives (also merged in a tree), and
// damaged or foreign partial counts rejected with the file named.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "tests/engine/counter_process.h"

using lexiquant::test::Count;
using lexiquant::test::kTryHelp;
using lexiquant::test::Run;

namespace {

/// A partial count of words with these entry lines ("COUNT\tWORD\n" each).
QByteArray WordCounts(qint64 total, const QByteArray& lines) {
    return "lexiquant-count counts 1\nlength 1\ntext yes\ntotal " + QByteArray::number(total) +
           "\nentries " + QByteArray::number(lines.count('\n')) + "\n" + lines + "end\n";
}

// kHalf + kHalf is 2^63, one too many, while kHalf + (kHalf - 1) is exactly kLargest: largeCounts
// tests the limit from both sides with these two sums.
constexpr qint64 kHalf = qint64(1) << 62; ///< two of them pass the largest count, 2^63 - 1
const QByteArray kLargest = "9223372036854775807";

} // namespace

// Each test runs the counter through Count and judges it by its exit code, its output and its
// errors alone. The codes expected here are 0 for success, 1 when there is no text to count, 2 for
// a wrong command line and 3 for partial counts that cannot be merged.
class TestCountMerge : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    // Paths of a.txt to e.txt, filled once by initTestCase. Other tests pick texts by index (0 and
    // 3 have words, 2 is the blank one) and the tree of merges splits the list after the second,
    // so a new text belongs at the end.
    QStringList texts;

    // Gives back the path of the written file. Tests use the same name again for row after row
    // (bad.counts, t.txt, p0.counts), so each write has to replace what the row before left there.
    QString write(const QString& name, const QByteArray& bytes) {
        return lexiquant::test::WriteFile(dir, name, bytes);
    }

    /// The partial count of `text` with `options`, written to a file of its own.
    QString partial(const QString& text, const QStringList& options, const QString& name) {
        // The format comes after `options`, so the same options can go to the count of all texts
        // together, which must not be a partial one.
        const Run run = Count(options + QStringList{"--format", "counts", text});
        // QCOMPARE returns from the function without a value, which a helper returning a QString
        // cannot do; qFatal ends the whole test program instead. A blank text does not come here,
        // since its partial count succeeds with exit code 0.
        if (run.exitCode != 0)
            qFatal("partial count of %s: %s", qPrintable(text), run.err.constData());
        return write(name, run.out);
    }

private slots:
    // Qt Test calls this once, before the first data function, so all rows may use the files.
    void initTestCase() {
        // Forms of one word first met in different files, a text of punctuation only, a blank
        // one, phrases, and words that sort differently with case.
        texts << write("a.txt", "The cat sat. the CAT\nr\xc3\xa9Sum\xc3\xa9 on the mat")
              << write("b.txt", "!!! ???") << write("c.txt", " \r\n")
              << write("d.txt", "cat The dog; Dog dog\nRESUME on THE MAT the mat")
              << write("e.txt", "on the mat. On The Mat: on the mat\n\xc3\xb6l \xc3\x96L");
        // Left out of `texts`, because it is the list given to -f and not a text to count; the
        // data function makes its path from `dir` again.
        write("filter.txt", "the\ndog\non the mat\n");
    }

    void mergeGivesTheCountOfTheTextsTogether_data() {
        // `options` decide what is counted and go to the partial counts and to the count of the
        // texts together. `output` decides what is shown and goes to the count together and to the
        // merge, but not to the partial counts, which refuse a filter, a sort or totals (see
        // usage_data).
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QStringList>("output");
        const QString filter = dir.filePath("filter.txt");
        QTest::newRow("words") << QStringList{} << QStringList{};
        QTest::newRow("by count, report")
            << QStringList{} << QStringList{"-s", "count", "--format", "report"};
        QTest::newRow("filter, json, totals")
            << QStringList{} << QStringList{"-f", filter, "--format", "json", "--totals"};
        // The merge is not told the length here: it has to take 2 from the partial counts
        // themselves. The next row gives -p 3 to the merge as well, which is accepted because it
        // agrees with the files.
        QTest::newRow("phrases of 2") << QStringList{"-p", "2"} << QStringList{"-s", "count"};
        QTest::newRow("phrases of 3, -p given again, json")
            << QStringList{"-p", "3"} << QStringList{"-p", "3", "--format", "json"};
        QTest::newRow("phrases of 2, filter, report, totals")
            << QStringList{"-p", "2"}
            << QStringList{"-f", filter, "--format", "report", "--totals"};
        // The merge writes a partial count again, and its bytes must be those of counting the
        // texts together. As entries stand in order of first occurrence, the merge has to keep the
        // order of its files.
        QTest::newRow("partial count again")
            << QStringList{"-p", "2"} << QStringList{"-p", "2", "--format", "counts"};
    }
    void mergeGivesTheCountOfTheTextsTogether() {
        QFETCH(QStringList, options);
        QFETCH(QStringList, output);
        // This is the yardstick for the merges below. The punctuation and the blank text are among
        // its files and must not make it fail.
        const Run together = Count(options + output + texts);
        QCOMPARE(together.exitCode, 0);

        QStringList partials;
        for (int i = 0; i < texts.size(); ++i)
            partials << partial(texts[i], options, QString("p%1.counts").arg(i));
        // The partial counts are given in the order of the texts; in another order a different
        // spelling of a word could be the one met first.
        const Run merged = Count(QStringList{"--merge"} + output + partials);
        // The errors are compared before the exit code: QCOMPARE leaves the test at the first
        // difference, so a merge that fails shows its message rather than a bare number. With
        // --totals this also compares the totals.
        QCOMPARE(merged.err, together.err);
        QCOMPARE(merged.exitCode, 0);
        QCOMPARE(merged.out, together.out);

        // A tree of merges: (a b) and (c d e), then the two.
        const QString left =
            write("left.counts",
                  Count(QStringList{"--merge", "--format", "counts"} + partials.mid(0, 2)).out);
        // The right branch starts with the blank text, so a partial count that says 'text no' is
        // merged with others that say 'text yes', and the result has to count as having text.
        const QString right =
            write("right.counts",
                  Count(QStringList{"--merge", "--format", "counts"} + partials.mid(2)).out);
        // The two branches are not checked on their own. If one failed, its file would hold no
        // complete partial count, and this merge would refuse it with exit code 3.
        const Run tree = Count(QStringList{"--merge"} + output + QStringList{left, right});
        QCOMPARE(tree.exitCode, 0);
        QCOMPARE(tree.out, together.out);
    }

    void partialCountToTheByte_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("counts");
        // The text has five words, b a B b é, so the total is 5; b occurs twice and stands once
        // with count 2, which leaves 4 entries. B keeps an entry apart from b, because spellings
        // are put together only when results are made from the counts.
        QTest::newRow("forms as spelled, in order of first occurrence")
            << QStringList{} << QByteArray("b a B b, \xc3\xa9!")
            << QByteArray("lexiquant-count counts 1\nlength 1\ntext yes\ntotal 5\nentries 4\n"
                          "2\tb\n1\ta\n1\tB\n1\t\xc3\xa9\nend\n");
        // A phrase does not run over a line end. The first line gives "b a", "a B" and "B a", the
        // second "b a" again: 4 phrases in 3 entries, and no "a b" from the last word of one line
        // and the first of the next.
        QTest::newRow("phrases: words joined by a blank")
            << QStringList{"-p", "2"} << QByteArray("b a B a\nb a")
            << QByteArray("lexiquant-count counts 1\nlength 2\ntext yes\ntotal 4\nentries 3\n"
                          "2\tb a\n1\ta B\n1\tB a\nend\n");
        // 'text yes' with a total of 0 keeps this case apart from the blank text of the next row,
        // which says 'text no'. A merge needs the difference to tell whether there was any text at
        // all.
        QTest::newRow("punctuation only: a text without words")
            << QStringList{} << QByteArray("!!")
            << QByteArray(
                   "lexiquant-count counts 1\nlength 1\ntext yes\ntotal 0\nentries 0\nend\n");
        QTest::newRow("blank: no text, and no failure")
            << QStringList{"-p", "5"} << QByteArray(" \n")
            << QByteArray("lexiquant-count counts 1\nlength 5\ntext no\ntotal 0\nentries 0\nend\n");
    }
    void partialCountToTheByte() {
        QFETCH(QStringList, options);
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, counts);
        // Every row writes its text to t.txt anew; the path does not show in the partial count, so
        // the expected bytes need not know it.
        const Run run = Count(options + QStringList{"--format", "counts", write("t.txt", text)});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, counts);
        QVERIFY(run.err.isEmpty());
    }

    // No collation goes into a partial count: a locale that ICU refuses does not stop it.
    void partialCountNeedsNoLocale() {
        const QString locale = "de_DE" + QString(200, 'x') + ".UTF-8";
        const Run plain = Count({"--format", "counts", texts[0]});
        // The third argument is the locale of the run. Nothing else differs from `plain`, so equal
        // output shows that the locale had no part in it.
        const Run run = Count({"--format", "counts", texts[0]}, {}, locale);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, plain.out);
    }

    void mergeOfBlankTextsHasNoText() {
        // Counting the blank text by itself succeeds, or partial() would end the program. Only the
        // merge reports that there is no text, and 'text no' twice stays 'text no'.
        const QString blank = partial(texts[2], {}, "blank.counts");
        const Run run = Count({"--merge", blank, blank});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.err, QByteArray("lexiquant-count: No text to count!\n"));
    }

    void damagedPartialCountRejected_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("why");
        QTest::newRow("empty file")
            << QByteArray() << QByteArray("Line 1: the file ends too early");
        QTest::newRow("results CSV")
            << QByteArray("Zuri Davoviv Results.\r\n") << QByteArray("Line 1: not a partial count");
        QTest::newRow("another version") << WordCounts(1, "1\tx\n").replace("counts 1", "counts 2")
                                         << QByteArray("Line 1: not a partial count");
        QTest::newRow("CR LF line ends")
            << WordCounts(1, "1\tx\n").replace("\n", "\r\n") << QByteArray("Line 1: not a");
        QTest::newRow("length out of range")
            << WordCounts(1, "1\tx\n").replace("length 1", "length 6")
            << QByteArray("Line 2: the length is not 1 to 5");
        QTest::newRow("cut before its end") << WordCounts(3, "1\tx\n2\ty\n").chopped(7)
                                            << QByteArray("Line 7: the last line has no line feed");
        QTest::newRow("no end line")
            << WordCounts(1, "1\tx\n").chopped(4) << QByteArray("Line 7: the file ends too early");
        QTest::newRow("a count of 0")
            << WordCounts(1, "1\tx\n0\ty\n") << QByteArray("Line 7: a count of 1 or more");
        QTest::newRow("a count with a leading zero")
            << WordCounts(1, "01\tx\n") << QByteArray("Line 6: a count of 1 or more");
        QTest::newRow("not a word")
            << WordCounts(1, "1\tcat-dog\n") << QByteArray("Line 6: the entry is not one word");
        QTest::newRow("an entry twice")
            << WordCounts(2, "1\tx\n1\tx\n") << QByteArray("Line 7: the entry stands twice");
        QTest::newRow("counts that do not make the total")
            << WordCounts(5, "1\tx\n1\ty\n")
            << QByteArray("Line 4: the counts do not add up to the total");
        QTest::newRow("more entries than it says")
            << WordCounts(2, "1\tx\n1\ty\n").replace("entries 2", "entries 1")
            << QByteArray("Line 7: 'end' expected");
        QTest::newRow("a phrase of 3 words among phrases of 2")
            << WordCounts(1, "1\ta b c\n").replace("length 1", "length 2")
            << QByteArray("Line 6: the entry is not 2 words joined by blanks");
        QTest::newRow("lines after the end") << WordCounts(1, "1\tx\n") + "1\ty\n"
                                             << QByteArray("Line 8: lines follow 'end'");
        QTest::newRow("entries of no text")
            << WordCounts(1, "1\tx\n").replace("text yes", "text no")
            << QByteArray("Line 5: entries of a text without words");
    }
    void damagedPartialCountRejected() {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, why);
        // x and X are two entries, not one twice: entries are told apart by their exact spelling.
        // This file is valid, so the failure must come from the other one.
        const QString good = write("good.counts", WordCounts(2, "1\tx\n1\tX\n"));
        const QString bad = write("bad.counts", bytes);
        const QString out = dir.filePath("not-written.csv");
        // The damaged file comes first and a valid one follows; the message must name the damaged
        // one, and -o lets the test see whether a failed merge leaves a result behind.
        const Run run = Count({"--merge", "-o", out, bad, good});
        QCOMPARE(run.exitCode, 3);
        const QByteArray start = "lexiquant-count: Cannot merge \"" + bad.toUtf8() + "\". " + why;
        QVERIFY2(run.err.startsWith(start), run.err.constData());
        QVERIFY(!QFile::exists(out));
    }

    // Counts that add up to more than 2^63 - 1 fail, naming the files; up to that, every figure
    // made from them is exact.
    void largeCounts_data() {
        QTest::addColumn<QByteArrayList>("files");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("out");
        const QByteArray half = QByteArray::number(kHalf);
        // The first file in most rows; its word is spelled "The", and the spelling first met is
        // the one shown, as the row with the largest count expects.
        const QByteArray theHalf = WordCounts(kHalf, half + "\tThe\n");
        QTest::newRow("two halves of one word")
            << QByteArrayList{theHalf, WordCounts(kHalf, half + "\tthe\n")} << QStringList{} << 3
            << QByteArray();
        // No single word passes the limit here, each having 2^62; their total of 2^63 does, so the
        // total has to be checked as well as the counts.
        QTest::newRow("two halves of different words, as a partial count")
            << QByteArrayList{theHalf, WordCounts(kHalf, half + "\tcat\n")}
            << QStringList{"--format", "counts"} << 3 << QByteArray();
        QTest::newRow("phrases")
            << QByteArrayList{WordCounts(kHalf, half + "\ta b\n").replace("length 1", "length 2"),
                              WordCounts(kHalf, half + "\ta b\n").replace("length 1", "length 2")}
            << QStringList{"--format", "json"} << 3 << QByteArray();
        // 2^62 + (2^62 - 1) is 2^63 - 1, the last sum that is accepted. "The" and "the" become one
        // word, hence one unique word with all of the count and 100 percent.
        QTest::newRow("the largest count")
            << QByteArrayList{theHalf,
                              WordCounts(kHalf - 1, QByteArray::number(kHalf - 1) + "\tthe\n")}
            << QStringList{"--format", "json"} << 0
            << QByteArray("{\"words\": " + kLargest + ", \"unique\": 1, \"rows\": [{\"word\": " +
                          "\"The\", \"count\": " + kLargest +
                          ", \"percentage\": \"  100.00%\"}]}\n");
        QTest::newRow("the largest count as a partial count")
            << QByteArrayList{theHalf,
                              WordCounts(kHalf - 1, QByteArray::number(kHalf - 1) + "\tcat\n")}
            << QStringList{"--format", "counts"} << 0
            << WordCounts(std::numeric_limits<qint64>::max(),
                          half + "\tThe\n" + QByteArray::number(kHalf - 1) + "\tcat\n");
        // 3 * 2^62 + 2^61 characters in 3 * 2^61 words: 2.33 a word.
        QTest::newRow("statistics of more characters than 64 bits hold")
            << QByteArrayList{WordCounts(
                   3 * (kHalf / 2), half + "\tabc\n" + QByteArray::number(kHalf / 2) + "\ta\n")}
            << QStringList{"--stats"} << 0
            << QByteArray("Total Word Count: 6917529027641081856\nTotal Unique Words: 2\n"
                          "Type/Token Ratio: 0.0000\nHapax Legomena: 0 (0.00%)\n"
                          "Average Word Length: 2.33\nLongest Word: abc (3 characters)\n");
    }
    void largeCounts() {
        QFETCH(QByteArrayList, files);
        QFETCH(QStringList, options);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, out);
        QStringList paths;
        QByteArray names;
        for (const QByteArray& bytes : files) {
            // The size is read before the new path is added, so the files are large0.counts,
            // large1.counts and so on.
            paths << write(QString("large%1.counts").arg(paths.size()), bytes);
            // Builds the list as the message shows it: each path in quotes, with a comma and a
            // blank between them, in the order given.
            names += (names.isEmpty() ? "\"" : ", \"") + paths.last().toUtf8() + "\"";
        }
        const Run run = Count(QStringList{"--merge"} + options + paths);
        QCOMPARE(run.exitCode, exitCode);
        QCOMPARE(run.out, out);
        if (exitCode == 3) {
            QCOMPARE(run.err, "lexiquant-count: Cannot merge " + names +
                                  ": the counts add up to more than " + kLargest + ".\n");
            return;
        }
        QCOMPARE(run.err, QByteArray());
        if (options.contains("counts")) // what --merge writes, --merge reads again
            QCOMPARE(Count({"--merge", write("again.counts", run.out)}).exitCode, 0);
    }

    void differentLengthsRejected_data() {
        // Each of the two `lengths` makes one partial count, 1 meaning words. In every row the
        // second file is the one refused: the first sets the length to be matched, or -p does and
        // the first file agrees with it.
        QTest::addColumn<QStringList>("lengths");
        QTest::addColumn<QStringList>("mergeOptions");
        QTest::addColumn<QByteArray>("why");
        QTest::newRow("phrases of 2, then words")
            << QStringList{"2", "1"} << QStringList{}
            << QByteArray("it counts words, not phrases of 2 words");
        QTest::newRow("phrases of 2, then of 3")
            << QStringList{"2", "3"} << QStringList{}
            << QByteArray("it counts phrases of 3 words, not phrases of 2 words");
        QTest::newRow("-p 3 given, phrases of 2")
            << QStringList{"3", "2"} << QStringList{"-p", "3"}
            << QByteArray("it counts phrases of 2 words, not phrases of 3 words");
    }
    void differentLengthsRejected() {
        QFETCH(QStringList, lengths);
        QFETCH(QStringList, mergeOptions);
        QFETCH(QByteArray, why);
        const QString first = partial(texts[0], {"-p", lengths[0]}, "first.counts");
        const QString second = partial(texts[3], {"-p", lengths[1]}, "second.counts");
        const Run run = Count(QStringList{"--merge"} + mergeOptions + QStringList{first, second});
        QCOMPARE(run.exitCode, 3);
        QCOMPARE(run.err, "lexiquant-count: Cannot merge \"" + second.toUtf8() +
                              "\". Line 2: " + why + ".\n");
        QVERIFY(run.out.isEmpty());
    }

    void usage_data() {
        QTest::addColumn<QStringList>("args");
        // A bare name and not the path of the file in `dir`. These command lines have to fail as
        // they are read, with code 2, and not with the 3 of a file that cannot be read.
        const QString text = "a.txt";
        QTest::newRow("counts with a filter")
            << QStringList{"--format", "counts", "-f", text, text};
        QTest::newRow("counts with a sort") << QStringList{"-s", "words", "--format=counts", text};
        QTest::newRow("counts with totals") << QStringList{"--format", "counts", "--totals", text};
        QTest::newRow("counts with context")
            << QStringList{"--format", "counts", "--context", "cat", text};
        QTest::newRow("merge without files") << QStringList{"--merge"};
        QTest::newRow("merge of standard input") << QStringList{"--merge", text, "-"};
        QTest::newRow("merge with context") << QStringList{"--merge", "--context", "cat", text};
        QTest::newRow("no jobs") << QStringList{"-j", "0", text};
        QTest::newRow("jobs not a number") << QStringList{"--jobs=two", text};
        QTest::newRow("too many jobs") << QStringList{"-j", "1025", text};
    }
    void usage() {
        QFETCH(QStringList, args);
        const Run run = Count(args);
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.out.isEmpty());
        QVERIFY(run.err.startsWith("lexiquant-count: "));
        QVERIFY(run.err.endsWith(kTryHelp));
    }
};

QTEST_GUILESS_MAIN(TestCountMerge)
#include "test_count_merge.moc"
