// The collocates' measures on small texts worked by hand, the figures as tables and files write
// them, and the table's order: the greatest measure first, equal ones in the count's word order,
// the minimums leaving rows out.
#include <QTest>

#include "tests/engine/collocate_fixture.h"

using namespace lexiquant;
using lexiquant::test::CounterTally;
using lexiquant::test::Span;

Q_DECLARE_METATYPE(lexiquant::CollocateMeasure)

namespace {

/// "word figure" for each ranked collocate, ", " between them.
QString Ranked(const CollocateTally& tally, CollocateMeasure measure,
               std::int64_t minimumCooccurrence = 1, std::int64_t minimumFrequency = 1) {
    CollocateSelection selection;
    selection.measure = measure;
    selection.minimumCooccurrence = minimumCooccurrence;
    selection.minimumFrequency = minimumFrequency;
    QStringList rows;
    for (const Collocate& collocate : RankCollocates(tally, selection))
        rows << QString::fromStdString(collocate.word + " " + MeasureText(collocate.measure, "."));
    return rows.join(", ");
}

} // namespace

class TestCollocateMeasures : public QObject {
    Q_OBJECT
    WordCollator root{""};

    // "the cat sat on the mat the cat ran": N = 9 words; the node "the" stands at words 1, 5
    // and 7, f(node) = 3; with the span 1,1, R1 = 3 x 2 = 6. Its spans: (none | cat),
    // (on | mat), (mat | cat). So
    //   cat: O11 = 2 (right 2), f = 2, E11 = 6 x 2 / 9 = 4/3
    //   mat: O11 = 2 (1 and 1), f = 1, E11 = 6 x 1 / 9 = 2/3
    //   on:  O11 = 1 (left),    f = 1, E11 = 2/3
    const CollocateTally handWorked =
        CounterTally({"the cat sat on the mat the cat ran"}, "the", Span(1, 1), root);

private slots:
    void handWorkedTally() {
        QCOMPARE(lexiquant::test::Described(handWorked),
                 QString("N 9, node 3: cat 0/2 f2; mat 1/1 f1; on 1/0 f1;"));
    }

    void measures_data() {
        QTest::addColumn<CollocateMeasure>("measure");
        QTest::addColumn<QString>("ranked");
        // MI = log2 (O11 / E11): mat log2 3 = 1.58496; cat log2 (2 / (4/3)) = log2 1.5 =
        // 0.58496; on log2 (1 / (2/3)) = log2 1.5, the same ratio as cat's: an exact tie,
        // in word order.
        QTest::newRow("MI") << CollocateMeasure::MI << "mat 1.5850, cat 0.5850, on 0.5850";
        // MI3 = log2 (O11^3 / E11): mat log2 (8 / (2/3)) = log2 12 = 3.58496; cat log2 (8 /
        // (4/3)) = log2 6 = 2.58496; on log2 (1 / (2/3)) = 0.58496.
        QTest::newRow("MI3") << CollocateMeasure::MI3 << "mat 3.5850, cat 2.5850, on 0.5850";
        // T = (O11 - E11) / sqrt O11: mat (4/3) / 1.41421 = 0.94281; cat (2/3) / 1.41421 =
        // 0.47140; on (1/3) / 1 = 0.33333.
        QTest::newRow("T-score") << CollocateMeasure::TScore << "mat 0.9428, cat 0.4714, on 0.3333";
        // G2 = 2 x sum of O ln (O/E) over O11, O12 = R1 - O11, O21 = f - O11,
        // O22 = N - R1 - f + O11, E = row total x column total / N (rows R1 = 6 and N - R1 = 3,
        // columns f and N - f):
        //   mat: O 2, 4, -1, 4; E 2/3, 16/3, 1/3, 8/3. The cell of -1 adds nothing (no clamping:
        //        O22 stays 4): 2 ln 3 + 4 ln 0.75 + 4 ln 1.5 = 2.19722 - 1.15073 + 1.62186 =
        //        2.66836, G2 = 5.33671
        //   cat: O 2, 4, 0, 3; E 4/3, 14/3, 2/3, 7/3: 2 ln 1.5 + 4 ln (6/7) + 3 ln (9/7) =
        //        0.81093 - 0.61660 + 0.75394 = 0.94827, G2 = 1.89654
        //   on:  O 1, 5, 0, 3; E 2/3, 16/3, 1/3, 8/3: ln 1.5 + 5 ln (15/16) + 3 ln (9/8) =
        //        0.40547 - 0.32269 + 0.35335 = 0.43612, G2 = 0.87224
        QTest::newRow("log-likelihood")
            << CollocateMeasure::LogLikelihood << "mat 5.3367, cat 1.8965, on 0.8722";
        // logDice = 14 + log2 (2 O11 / (f(node) + f)): mat 14 + log2 (4/4) = 14; cat 14 +
        // log2 (4/5) = 13.67807; on 14 + log2 (2/4) = 13.
        QTest::newRow("logDice") << CollocateMeasure::LogDice
                                 << "mat 14.0000, cat 13.6781, on 13.0000";
        // Frequency = O11: cat and mat tie at 2, in word order.
        QTest::newRow("frequency")
            << CollocateMeasure::Frequency << "cat 2.0000, mat 2.0000, on 1.0000";
    }
    void measures() {
        QFETCH(CollocateMeasure, measure);
        QFETCH(QString, ranked);
        QCOMPARE(Ranked(handWorked, measure), ranked);
    }

    // A node whose spans hold more positions than the text has words gives cells of the table
    // that are negative, or whose expected value is not above zero: each adds nothing.
    void logLikelihoodOfCrowdedSpans_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("node");
        QTest::addColumn<bool>("stopAtLineEnds");
        QTest::addColumn<QString>("ranked");
        // "a b a", span 5,5: N = 3, f(node) = 2, R1 = 20, N - R1 = -17.
        //   a (itself at the other occurrence): O 2, 18, 0, -17; E 40/3, 20/3: 2 ln 0.15 +
        //      18 ln 2.7 = -3.79424 + 17.87853 = 14.08429, G2 = 28.16858
        //   b: O 2, 18, -1, -16; E 20/3, 40/3: 2 ln 0.3 + 18 ln 1.35 = -2.40795 + 5.40188 =
        //      2.99394, G2 = 5.98787
        QTest::newRow("negative cells") << "a b a"
                                        << "a" << false << "a 28.1686, b 5.9879";
        // "a c" then "c c" on the next line, the span stopping at the line end: N = 4,
        // f(node) = 1, R1 = 10. c: O11 = 1, O12 = 9, O21 = 2 with E21 = (4 - 10) x 3 / 4 < 0,
        // O22 = -8; E11 = 7.5, E12 = 2.5: ln (1/7.5) + 9 ln 3.6 = -2.01490 + 11.52840 =
        // 9.51350, G2 = 19.02700.
        QTest::newRow("an expected value below zero") << "a c\nc c"
                                                      << "a" << true << "c 19.0270";
    }
    void logLikelihoodOfCrowdedSpans() {
        QFETCH(QString, text);
        QFETCH(QString, node);
        QFETCH(bool, stopAtLineEnds);
        QFETCH(QString, ranked);
        const CollocateTally tally = CounterTally({text.toStdString()}, node.toStdString(),
                                                  Span(5, 5, stopAtLineEnds), root);
        QCOMPARE(Ranked(tally, CollocateMeasure::LogLikelihood), ranked);
    }

    void minimums_data() {
        QTest::addColumn<int>("minimumCooccurrence");
        QTest::addColumn<int>("minimumFrequency");
        QTest::addColumn<QString>("ranked");
        QTest::newRow("defaults of 3 leave none") << 3 << 3 << "";
        QTest::newRow("co-occurring twice") << 2 << 1 << "cat 2.0000, mat 2.0000";
        QTest::newRow("occurring twice") << 1 << 2 << "cat 2.0000";
        // A collocate stands in some span: a minimum of 0 is one of 1.
        QTest::newRow("no minimums") << 0 << 0 << "cat 2.0000, mat 2.0000, on 1.0000";
    }
    void minimums() {
        QFETCH(int, minimumCooccurrence);
        QFETCH(int, minimumFrequency);
        QFETCH(QString, ranked);
        QCOMPARE(
            Ranked(handWorked, CollocateMeasure::Frequency, minimumCooccurrence, minimumFrequency),
            ranked);
    }

    // Four decimals, a half away from zero from the double's exact value, the separator given.
    void figures_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 12.0 << "."
                               << "12.0000";
        QTest::newRow("a half up") << 0.15625 << "."
                                   << "0.1563";
        QTest::newRow("a half down, negative") << -0.15625 << ","
                                               << "-0,1563";
        QTest::newRow("below a half of the last decimal") << 0.00015 << "."
                                                          << "0.0001";
        QTest::newRow("negative, rounding to zero") << -0.00004 << "."
                                                    << "0.0000";
    }
    void figures() {
        QFETCH(double, value);
        QFETCH(QString, separator);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(MeasureText(value, separator.toStdString())), text);
    }

    void optionNames() {
        for (const CollocateMeasure measure : kCollocateMeasures)
            QCOMPARE(MeasureOfOptionName(MeasureOptionName(measure)), measure);
        QVERIFY(!MeasureOfOptionName("LL"));
        QVERIFY(!MeasureOfOptionName(""));
    }
};

QTEST_GUILESS_MAIN(TestCollocateMeasures)
#include "test_collocate_measures.moc"
