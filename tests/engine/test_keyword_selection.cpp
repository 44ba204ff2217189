// Which words are keywords and in what order: the critical value, the minimum count, the
// negative keywords after the positive ones, and exact ties in the order given.
#include <QTest>

#include <cmath>
#include <vector>

#include "analysis/compare/keyword_selection.h"

using namespace lexiquant;

// Qt's test tables hold their cells as QVariant, so this type must be declared before addColumn
// and QFETCH can carry it.
Q_DECLARE_METATYPE(KeywordOptions)

namespace {

// A target of 1,000 words against a reference of 100,000, the rows in word order with their G2:
const KeywordTotals kTotals{1000, 100000};
// The order of the rows matters: cat stands before dog with equal counts, so a tie shows which
// order was kept. The G2 values follow from the totals, as for eel: its expected reference count
// is 100000 x 500 / 101000 = 495.05, so G2 = 2 x 500 ln(500 / 495.05) = 1000 ln 1.01 = 9.9503.
const std::vector<KeywordCounts> kRows{
    {"ant", 2, 0},     // 18.4605, positive, but under the minimum count of 3
    {"bee", 10, 100},  // 27.2725, positive
    {"cat", 5, 50},    // 13.6363, positive
    {"dog", 5, 50},    // 13.6363, positive: the same counts as cat, an exact tie
    {"eel", 0, 500},   // 9.9503, negative
    {"fox", 1, 2000},  // 31.8293, negative, the strongest of all
    {"gnu", 3, 1},     // 23.2119, positive
    {"hen", 10, 1000}, // 0, as frequent in both
    {"ibis", 4, 30},   // 12.8877, positive
};

KeywordOptions Options(Significance significance, bool bonferroni, qint64 minimumCount,
                       bool negative) {
    return KeywordOptions{significance, bonferroni, minimumCount, negative};
}

// Keeps the selection's own order, so one list comparison checks both which words were chosen and
// how they were sorted.
QStringList Words(const KeywordSelection& selection) {
    QStringList words;
    for (const Keyword& keyword : selection.keywords)
        words << QString::fromStdString(keyword.word);
    return words;
}

} // namespace

class TestKeywordSelection : public QObject {
    Q_OBJECT

private slots:
    void selection_data() {
        QTest::addColumn<KeywordOptions>("options");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("the defaults: p < 0.001 (10.83), positive ones with 3 or more")
            << KeywordOptions{} << QStringList{"bee", "gnu", "cat", "dog", "ibis"};
        // fox has the highest G2 of all and still comes last, while eel's 9.9503 stays under
        // 10.83.
        QTest::newRow("negative ones after the positive, however strong")
            << Options(Significance::P001, false, 3, true)
            << QStringList{"bee", "gnu", "cat", "dog", "ibis", "fox"};
        // Negative keywords are ordered by falling G2 among themselves too: fox with 31.8293, then
        // eel with 9.9503.
        QTest::newRow("p < 0.01 (6.63) lets eel in")
            << Options(Significance::P01, false, 3, true)
            << QStringList{"bee", "gnu", "cat", "dog", "ibis", "fox", "eel"};
        QTest::newRow("p < 0.0001 (15.13)")
            << Options(Significance::P0001, false, 3, true) << QStringList{"bee", "gnu", "fox"};
        // The words counted are all the rows, ant and hen included. No row's G2 lies between 14.94
        // and 15.13, hence the same list as for p < 0.0001.
        QTest::newRow("Bonferroni over the 9 words: 0.001 / 9 (14.94)")
            << Options(Significance::P001, true, 3, true) << QStringList{"bee", "gnu", "fox"};
        QTest::newRow("a minimum of 2 lets ant in")
            << Options(Significance::P001, false, 2, false)
            << QStringList{"bee", "gnu", "ant", "cat", "dog", "ibis"};
        // The minimum is inclusive: ibis with exactly 4 stays, gnu with 3 goes.
        QTest::newRow("a minimum of 4 leaves gnu out")
            << Options(Significance::P001, false, 4, false)
            << QStringList{"bee", "cat", "dog", "ibis"};
        // fox passes with 2000 in the reference despite its 1 in the target. eel's 500 is too few,
        // and hen has 1000 but a G2 of 0.
        QTest::newRow("the minimum of a negative one is in the reference")
            << Options(Significance::P01, false, 600, true) << QStringList{"fox"};
    }
    void selection() {
        QFETCH(KeywordOptions, options);
        QFETCH(QStringList, words);
        QCOMPARE(Words(SelectKeywords(kRows, kTotals, options, ".")), words);
    }

    void tiesKeepTheOrderGiven() {
        // The tied words are given against alphabetical order, so a sort that settled ties by word
        // would fail here.
        std::vector<KeywordCounts> rows{{"zebra", 5, 50}, {"bee", 10, 100}, {"aardvark", 5, 50}};
        QCOMPARE(Words(SelectKeywords(rows, kTotals, {}, ".")),
                 (QStringList{"bee", "zebra", "aardvark"}));
        std::swap(rows[0], rows[2]);
        QCOMPARE(Words(SelectKeywords(rows, kTotals, {}, ".")),
                 (QStringList{"bee", "aardvark", "zebra"}));
    }

    void keywordsCarryTheirFigures() {
        const KeywordSelection selection = SelectKeywords(kRows, kTotals, {}, ",");
        QCOMPARE(selection.criticalValue, 10.83);
        const Keyword& bee = selection.keywords.front();
        QCOMPARE(bee.targetCount, 10);
        QCOMPARE(bee.referenceCount, 100);
        QCOMPARE(bee.measures, MeasureKeyword(10, 100, kTotals));
        QCOMPARE(QString::fromStdString(bee.figures.targetPerMillion), QString("10000,0000"));
        QCOMPARE(QString::fromStdString(bee.figures.referencePerMillion), QString("1000,0000"));
        QCOMPARE(QString::fromStdString(bee.figures.logLikelihood), QString("27,2725"));
        // log2((10 / 1000) / (100 / 100000)) = log2 10 = 3.3219.
        QCOMPARE(QString::fromStdString(bee.figures.logRatio), QString("3,3219"));
    }

    // Bonferroni divides by the number of words, which is 0 here; the result must still be an
    // empty selection and no exception.
    void noRows() {
        const KeywordSelection selection =
            SelectKeywords({}, kTotals, Options(Significance::P05, true, 3, true), ".");
        QVERIFY(selection.keywords.empty());
    }
};

QTEST_GUILESS_MAIN(TestKeywordSelection)
#include "test_keyword_selection.moc"
