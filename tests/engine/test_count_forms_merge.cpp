// Partial counts under word-form choices from the outside: the forms line to the byte, merges
// that give the count of the texts together (the choices taken from the files, or given again),
// counts of other choices refused with both files named, and damaged forms lines.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "tests/engine/counter_process.h"

using lexiquant::test::Count;
using lexiquant::test::Run;

namespace {

/// A partial count of words with a header line `forms` (none when empty) and these entry lines.
QByteArray FormCounts(const QByteArray& forms, qint64 total, const QByteArray& lines) {
    return "lexiquant-count counts 1\nlength 1\n" + (forms.isEmpty() ? "" : forms + "\n") +
           "text yes\ntotal " + QByteArray::number(total) + "\nentries " +
           QByteArray::number(lines.count('\n')) + "\n" + lines + "end\n";
}

} // namespace

// Qt Test runs initTestCase first, then each test slot once for every row of its _data function.
// The slots share one directory and reuse fixed file names in it from row to row, so a new file
// must not take a name that a later step still reads.
class TestCountFormsMerge : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    // Paths of the three sample texts. Partial counts are made and merged in this same order, so
    // that a merge can be held against one count of the whole list.
    QStringList texts;

    QString write(const QString& name, const QByteArray& bytes) {
        return lexiquant::test::WriteFile(dir, name, bytes);
    }

    /// The partial count of `text` with `options`, written to a file of its own.
    QString partial(const QString& text, const QStringList& options, const QString& name) {
        const Run run = Count(options + QStringList{"--format", "counts", text});
        // QCOMPARE returns from the function without a value, which a helper that returns a
        // QString cannot do. A failed count therefore ends the whole test program, with the
        // counter's own message.
        if (run.exitCode != 0)
            qFatal("partial count of %s: %s", qPrintable(text), run.err.constData());
        // The counter's output goes to the file byte for byte, so the merges read just what a user
        // would have redirected.
        return write(name, run.out);
    }

private slots:
    void initTestCase() {
        // Each text has words that a choice changes: the straight and the typographic apostrophe
        // (U+2019), capitals, "well-known" beside "well known", inflected forms of run, and digits
        // alone, within "4th" and as the Arabic-Indic three (U+0663).
        texts << write("a.txt", "Don't stop: don\xe2\x80\x99t in 2024. The well-known cat")
              << write("b.txt", "the Cat, 12 cats and well-known well known dogs")
              << write("c.txt", "running runs ran. Run 4th 5 \xd9\xa3");
        // The filter is not added to `texts`, since it is passed with -f and not counted. It holds
        // a hyphenated word, so what it matches depends on whether hyphens are kept.
        write("filter.txt", "the\nwell-known\nstop\n");
    }

    void formsLineToTheByte_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("counts");
        // The options come in another order than the forms line, which has its own. 2024 is
        // dropped, so the total is 3 and not 4; the hyphen at the end of "x-" joins nothing, so
        // the entry is "x"; and Don't and don't stay two entries because case is matched.
        QTest::newRow("the choices in their order, the entries as cut")
            << QStringList{"--match-case", "--no-numbers", "--keep-apostrophes-hyphens"}
            << QByteArray("Don't don't 2024 x-")
            << FormCounts("forms apostrophes-hyphens no-numbers match-case", 3,
                          "1\tDon't\n1\tdon't\n1\tx\n");
        // The number goes before phrases are built, so "in" and "we" become neighbours and make
        // one phrase of 2. The file is spelled out here because FormCounts writes length 1.
        QTest::newRow("phrases over a number left out")
            << QStringList{"-p", "2", "--no-numbers"} << QByteArray("in 2024 we")
            << QByteArray("lexiquant-count counts 1\nlength 2\nforms no-numbers\ntext yes\n"
                          "total 1\nentries 1\n1\tin we\nend\n");
        // The entries keep the words as they stand in the text, runs and running apart: the stem
        // is just named in the forms line, and grouping is left to the merge. The option's "en" is
        // written there as "english".
        QTest::newRow("stems") << QStringList{"--stem", "en"} << QByteArray("runs running")
                               << FormCounts("forms stem=english", 2, "1\truns\n1\trunning\n");
    }
    void formsLineToTheByte() {
        QFETCH(QStringList, options);
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, counts);
        const Run run = Count(options + QStringList{"--format", "counts", write("t.txt", text)});
        // The messages are compared first, so that a refused run shows its reason instead of a
        // difference in the output.
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.out, counts);
    }

    // Merged, the counts give what counting the texts together gives, whether the choices are
    // taken from the files or given again; merged counts keep their forms line.
    void mergeGivesTheCountTogether_data() {
        // `choices` decide how the text is cut into entries and go to the partial counts; `output`
        // holds what can wait for the merge, such as filter, order and format.
        QTest::addColumn<QStringList>("choices");
        QTest::addColumn<QStringList>("output");
        // The _data functions of the tests run after initTestCase, so the filter file already
        // exists here.
        const QString filter = dir.filePath("filter.txt");
        QTest::newRow("apostrophes, hyphens and numbers")
            << QStringList{"--keep-apostrophes-hyphens", "--no-numbers"}
            << QStringList{"-f", filter, "--format", "json"};
        QTest::newRow("case matched, by count")
            << QStringList{"--match-case"} << QStringList{"-s", "count", "--totals"};
        // The phrase length stands among the choices, as it too must be settled when the partial
        // counts are made.
        QTest::newRow("phrases, filtered at their edges")
            << QStringList{"-p", "2", "--no-numbers", "--keep-apostrophes-hyphens"}
            << QStringList{"-f", filter, "--filter-phrase-edges", "--format", "report"};
        QTest::newRow("phrases, a stop list")
            << QStringList{"-p", "3", "--no-numbers"} << QStringList{"--stop-list", "en"};
        QTest::newRow("stems, statistics")
            << QStringList{"--stem", "english"} << QStringList{"--stats"};
    }
    void mergeGivesTheCountTogether() {
        QFETCH(QStringList, choices);
        QFETCH(QStringList, output);
        // One run over all three texts at once is the measure for the merges below.
        const Run together = Count(choices + output + texts);
        QCOMPARE(together.exitCode, 0);
        QStringList partials;
        for (int i = 0; i < texts.size(); ++i)
            partials << partial(texts[i], choices, QString("m%1.counts").arg(i));

        // The first pass gives no choices, so the merge must take them, and the phrase length,
        // from the files. The second repeats them on the command line, where they agree with the
        // files and must change nothing.
        for (const QStringList& given : {QStringList{}, choices}) {
            const Run merged = Count(QStringList{"--merge"} + given + output + partials);
            // Compared with the messages of the single run and not with an empty text, so the
            // merge must say the same as that run, whatever it says.
            QCOMPARE(merged.err, together.err);
            QCOMPARE(merged.exitCode, 0);
            QCOMPARE(merged.out, together.out);
        }
        // No choices and no output options here: merged counts must equal, to the byte, a partial
        // count made from all the texts at once.
        const Run counts = Count(QStringList{"--merge", "--format", "counts"} + partials);
        QCOMPARE(counts.out, Count(choices + QStringList{"--format", "counts"} + texts).out);
        // The merged file is now the sole input of another merge without choices. Had it lost its
        // forms line, the words would be grouped or cut by other rules and the output would
        // differ.
        const Run again = Count(QStringList{"--merge"} + output +
                                QStringList{write("merged.counts", counts.out)});
        QCOMPARE(again.out, together.out);
    }

    // Counts of other choices are refused, naming both files, or the file and the options.
    void otherFormsRefused_data() {
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QStringList>("second");
        QTest::addColumn<QStringList>("given");
        // Tells which file the message must name as refused: the second when the two files
        // disagree, the first when the files agree with each other but not with the options.
        QTest::addColumn<bool>("secondRefused");
        // FIRST stands for the path of the first file, which is not known until the test runs.
        QTest::addColumn<QByteArray>("why");
        QTest::newRow("as written after a choice")
            << QStringList{"--no-numbers"} << QStringList{} << QStringList{} << true
            << QByteArray("it counts words as written, but \"FIRST\" counts them with no-numbers");
        QTest::newRow("a choice after as written")
            << QStringList{} << QStringList{"--match-case"} << QStringList{} << true
            << QByteArray("it counts words with match-case, but \"FIRST\" counts them as written");
        // The message lists the choices in the order of the forms line, no-numbers before
        // match-case, though the options were given the other way round.
        QTest::newRow("one choice more")
            << QStringList{"--no-numbers"} << QStringList{"--match-case", "--no-numbers"}
            << QStringList{} << true
            << QByteArray("it counts words with no-numbers match-case, but \"FIRST\" counts "
                          "them with no-numbers");
        // Both files hold phrases of 2, so the length cannot be the cause of the refusal.
        QTest::newRow("phrases of other choices")
            << QStringList{"-p", "2"} << QStringList{"-p", "2", "--keep-apostrophes-hyphens"}
            << QStringList{} << true
            << QByteArray("it counts words with apostrophes-hyphens, but \"FIRST\" counts them "
                          "as written");
        QTest::newRow("other choices given")
            << QStringList{"--no-numbers"} << QStringList{"--no-numbers"}
            << QStringList{"--match-case"} << false
            << QByteArray("it counts words with no-numbers, but the options count them with "
                          "match-case");
        // A part of the files' choices is not enough: options given with a merge must name the
        // same set as the files, or none at all.
        QTest::newRow("fewer choices given")
            << QStringList{"--no-numbers", "--match-case"}
            << QStringList{"--no-numbers", "--match-case"} << QStringList{"--no-numbers"} << false
            << QByteArray("it counts words with no-numbers match-case, but the options count "
                          "them with no-numbers");
        // Words already split at apostrophes and hyphens cannot be joined again from their counts,
        // so the choice cannot be added at the merge.
        QTest::newRow("a choice given for counts as written")
            << QStringList{} << QStringList{} << QStringList{"--keep-apostrophes-hyphens"} << false
            << QByteArray("it counts words as written, but the options count them with "
                          "apostrophes-hyphens");
    }
    void otherFormsRefused() {
        QFETCH(QStringList, first);
        QFETCH(QStringList, second);
        QFETCH(QStringList, given);
        QFETCH(bool, secondRefused);
        QFETCH(QByteArray, why);
        const QString one = partial(texts[0], first, "first.counts");
        const QString two = partial(texts[1], second, "second.counts");
        // The refusal must be the same whether the merge would write a finished list or another
        // partial count.
        for (const QStringList& output : {QStringList{}, QStringList{"--format", "counts"}}) {
            const Run run = Count(QStringList{"--merge"} + given + output + QStringList{one, two});
            QCOMPARE(run.exitCode, 3);
            QVERIFY(run.out.isEmpty());
            // `why` is copied because replace() changes the array it is called on, and the loop
            // uses `why` again. Rows without FIRST pass through unchanged.
            QCOMPARE(run.err,
                     "lexiquant-count: Cannot merge \"" + (secondRefused ? two : one).toUtf8() +
                         "\". Line 3: " + QByteArray(why).replace("FIRST", one.toUtf8()) + ".\n");
        }
    }

    void damagedFormsLineRefused_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("why");
        // Each row damages one thing and leaves the rest in order. Here the blank after "forms"
        // promises a choice, and an empty one is read.
        QTest::newRow("no choice")
            << FormCounts("forms ", 1, "1\tx\n") << QByteArray("Line 3: '' is no choice");
        // Choices are parted by exactly one blank, so two in a row enclose an empty choice.
        QTest::newRow("two blanks") << FormCounts("forms no-numbers  match-case", 1, "1\tx\n")
                                    << QByteArray("Line 3: '' is no choice");
        QTest::newRow("a choice twice") << FormCounts("forms no-numbers no-numbers", 1, "1\tx\n")
                                        << QByteArray("Line 3: 'no-numbers' stands twice");
        QTest::newRow("an unknown choice") << FormCounts("forms stems=english", 1, "1\tx\n")
                                           << QByteArray("Line 3: 'stems=english' is no choice");
        // The command line takes "en", but the file must have the full name that the counter
        // writes, "english".
        QTest::newRow("a stem language by its code")
            << FormCounts("forms stem=en", 1, "1\tx\n") << QByteArray("Line 3: no stems in 'en'");
        QTest::newRow("a hash that is not hexadecimal")
            << FormCounts("forms lemmas=XYZ", 1, "1\tx\n")
            << QByteArray("Line 3: the lemma list's hash is not hexadecimal digits");
        QTest::newRow("a joined word without its choice")
            << FormCounts("forms match-case", 1, "1\tdon't\n")
            << QByteArray("Line 7: the entry is not one word");
        QTest::newRow("a number among numbers left out")
            << FormCounts("forms no-numbers", 1, "1\t2024\n")
            << QByteArray("Line 7: the entry is not one word");
        // Even with the choice that keeps apostrophes, two in a row do not join the letters around
        // them.
        QTest::newRow("apostrophes doubled")
            << FormCounts("forms apostrophes-hyphens", 1, "1\trock''n\n")
            << QByteArray("Line 7: the entry is not one word");
        QTest::newRow("a total after the forms line")
            << FormCounts("forms match-case", 5, "1\tx\n")
            << QByteArray("Line 5: the counts do not add up to the total");
    }
    void damagedFormsLineRefused() {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, why);
        const QString bad = write("bad.counts", bytes);
        const Run run = Count({"--merge", "--format", "counts", bad});
        QCOMPARE(run.exitCode, 3);
        const QByteArray start = "lexiquant-count: Cannot merge \"" + bad.toUtf8() + "\". " + why;
        // `why` is the beginning of the reason, so the message may go on after it.
        QVERIFY2(run.err.startsWith(start), run.err.constData());
    }

    // A forms line is read in any order and written in its own.
    void formsLineInAnyOrder() {
        // The entries differ in case and in the kind of apostrophe. Both must come back as they
        // were, which leaves the order of the choices as the one change.
        const QString file =
            write("any-order.counts", FormCounts("forms match-case apostrophes-hyphens", 3,
                                                 "2\tdon't\n1\tDon\xe2\x80\x99t\n"));
        const Run run = Count({"--merge", "--format", "counts", file});
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.out, FormCounts("forms apostrophes-hyphens match-case", 3,
                                     "2\tdon't\n1\tDon\xe2\x80\x99t\n"));
    }

    // A lemma list goes into a partial count by the hash of its bytes: the merge that groups
    // needs it again, the same list; a merge into a partial count carries the hash on.
    void lemmaListsOfCounts() {
        const QString list = write("lemmas.txt", "go -> went, gone\n");
        // Also a valid list, but with one more form, so its bytes and with them its hash differ.
        const QString other = write("other.txt", "go -> went, gone, goes\n");
        const QString text = write("go.txt", "went gone go goes");
        const Run made = Count({"--format", "counts", "--lemmas", list, text});
        QCOMPARE(made.err, QByteArray());
        const QString counts = write("lemmas.counts", made.out);
        // Without --format counts the merge has to group the words, for which the hash alone is
        // not enough.
        const Run run = Count({"--merge", counts});
        QCOMPARE(run.exitCode, 3);
        // The beginning and the end of the message are checked apart, because the hash between
        // them is not spelled out in the test.
        QVERIFY2(run.err.startsWith("lexiquant-count: Cannot merge \"" + counts.toUtf8() +
                                    "\". Line 3: it counts words with lemmas="),
                 run.err.constData());
        QVERIFY(run.err.endsWith(": the lemma list must be given again with --lemmas.\n"));

        QCOMPARE(Count({"--merge", "--lemmas", list, counts}).out,
                 Count({"--lemmas", list, text}).out);
        // Nothing is grouped when the merge writes counts again, so the list is not needed and the
        // file comes out as it was made.
        QCOMPARE(Count({"--merge", "--format", "counts", counts}).out,
                 Count({"--format", "counts", "--lemmas", list, text}).out);
        const Run otherList = Count({"--merge", "--lemmas", other, counts});
        QCOMPARE(otherList.exitCode, 3);
        QVERIFY2(otherList.err.contains(", but the options count them with lemmas="),
                 otherList.err.constData());
    }
};

// The tests start the counter and need no window, so the main function makes a QCoreApplication.
// The .moc file must be included below the class, as its Q_OBJECT stands in a .cpp file.
QTEST_GUILESS_MAIN(TestCountFormsMerge)
#include "test_count_forms_merge.moc"
