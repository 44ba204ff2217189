// lexiquant-count --keywords from the outside: the CSV to the byte in every locale (a case worked
// by hand), the levels, the minimum count and negative keywords, several target files and
// references, a partial count as the reference, JSON and the report, and the errors: no keyword,
// an empty target or reference, a reference made otherwise, the options it refuses.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "tests/engine/counter_process.h"

using lexiquant::test::Count;
using lexiquant::test::kTryHelp;
using lexiquant::test::Launch;
using lexiquant::test::Run;

namespace {

// Each expected CSV is this line followed by whole rows, so a run without keywords must still
// print the header.
const QByteArray kHeader =
    "word,count,per_million,reference_count,reference_per_million,log_likelihood,log_ratio\n";

} // namespace

// The tests share one target and one reference, small enough to work out by hand. The expected
// figures in all of them follow from these two texts, so a word added to either changes nearly
// every row.
class TestCountKeywords : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    // Paths of the two texts, set in initTestCase before any _data function or test uses them.
    QString target;
    QString reference;

    QString write(const QString& name, const QByteArray& bytes) {
        return lexiquant::test::WriteFile(dir, name, bytes);
    }

private slots:
    void initTestCase() {
        // Target 5 words: cat 4, dog 1; reference 10 words: dog 3, cat 1, the 6.
        target = write("target.txt", "Cat cat cat cat dog");
        // Case does not part words here: dog and DOG make 3, and the six spellings of the, with
        // The, make 6. With CAT that gives the 10 words by which the reference's rates are
        // divided.
        reference = write("reference.txt", "dog DOG dog CAT the the the the the The");
    }

    // cat: E = 5 x 5 / 15 and 10 x 5 / 15 against O = 4 and 1, G2 = 2 (4 ln 2.4 + 1 ln 0.3)
    // = 4.5958; Log Ratio = log2((4/5) / (1/10)) = 3. the: G2 = 2 x 6 ln(6 / 4) = 4.8656, Log
    // Ratio = log2((0.5/5) / (6/10)) = -2.5850. dog: G2 = 0.1313, below every level.
    void csvToTheByte_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QByteArray>("csv");
        // The rates are 4 / 5 and 1 / 10 of a million. The word appears as "Cat", the spelling
        // that comes first in the target.
        const QByteArray cat = "Cat,4,800000.0000,1,100000.0000,4.5958,3.0000\n";
        // A word missing from the target still gets a row, with a count and rate of 0; 6 / 10 of a
        // million is its rate in the reference.
        const QByteArray the = "the,0,0.0000,6,600000.0000,4.8656,-2.5850\n";
        // At 0.05 the critical value is 3.84, which both cat (4.5958) and the (4.8656) pass.
        const QStringList level = {"--significance", "0.05"};
        // "the" passes the level too, but it is rarer in the target than in the reference, so it
        // is left out unless --negative asks for it.
        QTest::newRow("positive only") << "C.UTF-8" << level << kHeader + cat;
        // Negative keywords follow the positive ones even with a higher log-likelihood: 4.8656
        // stands below 4.5958. The CSV keeps its decimal points in a locale that writes commas.
        QTest::newRow("negative too, after, in a decimal comma's locale")
            << "de_DE.UTF-8" << level + QStringList{"--negative"} << kHeader + cat + the;
        // "the" has 0 in the target and still passes a minimum of 5, because its 6 in the
        // reference count for a negative keyword.
        QTest::newRow("a minimum count of 5: cat has 4")
            << "C.UTF-8" << level + QStringList{"--negative", "--min-count", "5"} << kHeader + the;
        QTest::newRow("p < 0.01: 6.63 is not reached")
            << "C.UTF-8" << QStringList{"--significance=0.01", "--negative"} << kHeader;
        // n = 3 words: (Φ⁻¹(1 - 0.05 / 6))² = 5.73.
        QTest::newRow("Bonferroni") << "C.UTF-8" << level + QStringList{"--bonferroni"} << kHeader;
        // Three of them in the target are below the default minimum and level.
        QTest::newRow("the defaults: none") << "C.UTF-8" << QStringList{} << kHeader;
    }
    void csvToTheByte() {
        QFETCH(QString, locale);
        QFETCH(QStringList, options);
        QFETCH(QByteArray, csv);
        Launch launch;
        launch.locale = locale;
        // The path after --reference is the reference, and the path left over at the end is the
        // target. Swapped, the signs of the log ratios would turn.
        const Run run = Count(options + QStringList{"--keywords", "--reference", reference, target},
                              {}, launch);
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, csv);
    }

    // The target's files are one text, the references another, each in the order given; a
    // partial count of the references stands for them.
    void sidesOfSeveralFiles() {
        // The halves hold 2 and 3 words and together the same 5 as the target. The line end after
        // the first keeps its last word apart from the next file's.
        const QString half1 = write("half1.txt", "Cat cat\n");
        const QString half2 = write("half2.txt", "cat cat dog");
        // Three dog and two the here, one CAT and four the in the next file: the same 10 words as
        // the whole reference, in the same order.
        const QString ref1 = write("ref1.txt", "dog DOG dog the the");
        const QString ref2 = write("ref2.txt", "CAT the the the The");
        const QStringList options = {"--keywords", "--significance", "0.05",
                                     "--negative", "--format",       "json"};
        const Run whole = Count(options + QStringList{"--reference", reference, target});
        // --reference is repeated once for each file, while the target's files simply follow one
        // another.
        const Run split =
            Count(options + QStringList{"--reference", ref1, "--reference", ref2, half1, half2});
        QCOMPARE(split.exitCode, 0);
        QCOMPARE(split.out, whole.out);
        // The split run has been held against the whole one, so this pins both. "unique" is 3
        // because it takes in dog, which gets no row; the minimum of 3 is the default, since the
        // options give none.
        QCOMPARE(whole.out,
                 QByteArray("{\"target_words\": 5, \"reference_words\": 10, \"unique\": 3, "
                            "\"significance\": 0.05, \"bonferroni\": false, \"critical_value\": "
                            "3.8400, \"min_count\": 3, \"rows\": ["
                            "{\"word\": \"Cat\", \"count\": 4, \"per_million\": 800000.0000, "
                            "\"reference_count\": 1, \"reference_per_million\": 100000.0000, "
                            "\"log_likelihood\": 4.5958, \"log_ratio\": 3.0000, \"negative\": "
                            "false}, "
                            "{\"word\": \"the\", \"count\": 0, \"per_million\": 0.0000, "
                            "\"reference_count\": 6, \"reference_per_million\": 600000.0000, "
                            "\"log_likelihood\": 4.8656, \"log_ratio\": -2.5850, \"negative\": "
                            "true}]}\n"));

        // Made without word-form options, so it fits a comparison that has none either.
        const Run counts = Count({"--format", "counts", ref1, ref2});
        const QString partial = write("reference.counts", counts.out);
        const Run fromCounts = Count(options + QStringList{"--reference", partial, target});
        QCOMPARE(fromCounts.err, QByteArray());
        // A partial count in place of the texts must not show in the output at all, down to the
        // last decimal.
        QCOMPARE(fromCounts.out, whole.out);
    }

    void reportAndPhrases() {
        Launch launch;
        // Unlike the CSV, the report follows the locale, so its decimals are expected with commas.
        launch.locale = "de_DE.UTF-8";
        const Run report = Count({"--keywords", "--significance", "0.05", "--negative", "--format",
                                  "report", "--reference", reference, target},
                                 {}, launch);
        QCOMPARE(report.exitCode, 0);
        // Pads a cell with blanks to 30 columns; leftJustified leaves a longer text uncut, but no
        // cell here is that long.
        auto wide = [](const QByteArray& text) { return text.leftJustified(30, ' '); };
        // The heading lines end in a blank before the line end and the rows do not; the comparison
        // is to the byte, so both must stay so. The last column says in words what the JSON gives
        // as true or false.
        QCOMPARE(report.out,
                 "Zuri Davoviv Report \n___________________ \n" + wide("Words") + " " +
                     wide("Count") + " " + wide("Per million") + " " + wide("Reference count") +
                     " " + wide("Reference per million") + " " + wide("Log-likelihood") + " " +
                     wide("Log Ratio") + " " + wide("Keyword") + " \n" + wide("Cat") + " " +
                     wide("4") + " " + wide("800000,0000") + " " + wide("1") + " " +
                     wide("100000,0000") + " " + wide("4,5958") + " " + wide("3,0000") + " " +
                     wide("positive") + "\n" + wide("the") + " " + wide("0") + " " +
                     wide("0,0000") + " " + wide("6") + " " + wide("600000,0000") + " " +
                     wide("4,8656") + " " + wide("-2,5850") + " " + wide("negative") + "\n");

        // Phrases: "cat cat" 3 times of 4 in the target, never of 9 in the reference: G2 =
        // 2 x 3 ln(3 / (4 x 3 / 13)) = 7.0719, Log Ratio = log2((3/4) / (0.5/9)) = 3.7549.
        const Run phrases = Count({"--keywords", "-p", "2", "--significance", "0.05", "--min-count",
                                   "1", "--reference", reference, target});
        QCOMPARE(phrases.exitCode, 0);
        // The minimum of 1 also lets "cat dog" in, once in the target and never in the reference,
        // but its G2 = 2 ln(13 / 4) = 2.36 stays below 3.84. So one row is left, with a rate of 3
        // / 4 of a million.
        QCOMPARE(phrases.out, kHeader + "Cat cat,3,750000.0000,0,0.0000,7.0719,3.7549\n");
    }

    void sidesWithoutWords_data() {
        QTest::addColumn<QByteArray>("targetText");
        QTest::addColumn<QByteArray>("referenceText");
        QTest::addColumn<QByteArray>("message");
        // A target of blanks alone is reported as no text, while punctuation in the next row is
        // text without words; the two messages must not be mixed up.
        QTest::newRow("a blank target")
            << QByteArray(" \n") << QByteArray("a b") << QByteArray("No text to count!");
        QTest::newRow("a target of punctuation")
            << QByteArray("!!!") << QByteArray("a b") << QByteArray("The target has no words.");
        // An empty reference gets the message about words, not the one about text, so that the
        // user can tell which side is at fault.
        QTest::newRow("a blank reference")
            << QByteArray("a b") << QByteArray("") << QByteArray("The reference has no words.");
    }
    void sidesWithoutWords() {
        QFETCH(QByteArray, targetText);
        QFETCH(QByteArray, referenceText);
        QFETCH(QByteArray, message);
        const Run run = Count({"--keywords", "--reference", write("r.txt", referenceText),
                               write("t.txt", targetText)});
        // Status 1 stands for input with nothing to compare, apart from 2 for wrong usage and 3
        // for a file that is refused.
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.err, "lexiquant-count: " + message + "\n");
        QCOMPARE(run.out, QByteArray());
    }

    // A reference made with other word forms, or of phrases, is refused with its file named.
    void referenceMadeOtherwise() {
        const Run counts = Count({"--format", "counts", "--stem", "en", reference});
        QCOMPARE(counts.exitCode, 0);
        const QString partial = write("stems.counts", counts.out);
        // No --stem here, so the target would be counted as written and the two sides would not be
        // comparable.
        const Run run = Count({"--keywords", "--reference", partial, target});
        QCOMPARE(run.exitCode, 3);
        QCOMPARE(run.err, "lexiquant-count: Cannot compare \"" + partial.toUtf8() +
                              "\". Line 3: it counts words with stem=english, but the options "
                              "count them as written.\n");
        QCOMPARE(run.out, QByteArray());
        // With the same choice given for the target, the file is accepted. None of cat, dog and
        // the falls together with another by its stem, so the figures are those of the plain
        // comparison.
        const Run stems = Count({"--keywords", "--stem", "en", "--significance", "0.05",
                                 "--reference", partial, target});
        QCOMPARE(stems.exitCode, 0);
        QCOMPARE(stems.out, kHeader + "Cat,4,800000.0000,1,100000.0000,4.5958,3.0000\n");

        const Run phrases = Count({"--keywords", "-p", "3", "--reference", partial, target});
        QCOMPARE(phrases.exitCode, 3);
        QCOMPARE(phrases.err, "lexiquant-count: Cannot compare \"" + partial.toUtf8() +
                                  "\". Line 2: it counts words, not phrases of 3 words.\n");
    }

    // The files "a" and "r" are never written by these tests: the options must be refused with
    // status 2 before any file is opened, or the run would complain of a missing file instead.
    void usageErrors_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("no reference") << QStringList{"--keywords", "a"}
                                      << QByteArray("option '--keywords' needs a '--reference'");
        QTest::newRow("no target")
            << QStringList{"--keywords", "--reference", "r"}
            << QByteArray("option '--keywords' needs the FILEs of the target");
        QTest::newRow("a reference without --keywords")
            << QStringList{"--reference", "r", "a"}
            << QByteArray("option '--reference' needs '--keywords'");
        // Both options need --keywords; the message names one of them, --bonferroni.
        QTest::newRow("a level without --keywords")
            << QStringList{"--bonferroni", "--significance", "0.05", "a"}
            << QByteArray("option '--bonferroni' needs '--keywords'");
        QTest::newRow("a level not offered")
            << QStringList{"--keywords", "--significance", "0.02", "--reference", "r", "a"}
            << QByteArray("invalid significance level '0.02' (0.05, 0.01, 0.001 or 0.0001)");
        // The "-1" must be taken as the value of --min-count and not as an option of its own, or
        // the message would be about an unknown option.
        QTest::newRow("a minimum count that is not a number")
            << QStringList{"--keywords", "--min-count", "-1", "--reference", "r", "a"}
            << QByteArray("invalid minimum count '-1' (0 or more)");
        QTest::newRow("sorted")
            << QStringList{"--keywords", "-s", "count", "--reference", "r", "a"}
            << QByteArray("option '--keywords' orders the keywords by log-likelihood: it takes no "
                          "'--sort' or '--totals'");
        // The same message as for a sort order, because both options are refused for one reason:
        // the order of the keywords is fixed.
        QTest::newRow("totals")
            << QStringList{"--keywords", "--totals", "--reference", "r", "a"}
            << QByteArray("option '--keywords' orders the keywords by log-likelihood: it takes no "
                          "'--sort' or '--totals'");
        QTest::newRow("with --stats")
            << QStringList{"--keywords", "--stats", "--reference", "r", "a"}
            << QByteArray("options '--keywords' and '--stats' do not go together");
        QTest::newRow("with --context")
            << QStringList{"--keywords", "--context", "x", "--reference", "r", "a"}
            << QByteArray("options '--keywords' and '--context' do not go together");
        QTest::newRow("with --collocates")
            << QStringList{"--keywords", "--collocates", "x", "--reference", "r", "a"}
            << QByteArray("options '--keywords' and '--collocates' do not go together");
        // A lone "-" means standard input, which is refused for a reference as well as for a
        // target.
        QTest::newRow("a reference from standard input")
            << QStringList{"--keywords", "--reference", "-", "a"}
            << QByteArray("option '--keywords' reads named files, not standard input");
    }
    void usageErrors() {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, message);
        const Run run = Count(args);
        QCOMPARE(run.exitCode, 2);
        // Errors of usage end with the hint to the help, which the errors about the texts and
        // files above do not have.
        QCOMPARE(run.err, "lexiquant-count: " + message + "\n" + kTryHelp);
        QCOMPARE(run.out, QByteArray());
    }
};

// No window is needed, so a QCoreApplication is enough to run the counter and the tests.
QTEST_GUILESS_MAIN(TestCountKeywords)
#include "test_count_keywords.moc"
