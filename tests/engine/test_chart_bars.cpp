// The Chart tab's bars: which rows, in which order, with which texts; and the chart's heading.
#include <QTest>

#include <algorithm>
#include <numeric>
#include <random>

#include "analysis/figures/chart_bars.h"

using namespace lexiquant;

namespace {

// Checks how ChartBars picks, orders and words a chart's bars, and how ChartHeading words its
// title. The fixture rows stand in the count's order, and each call passes them with their places
// in that order, so that equal counts can be settled without relying on where a row stands. Qt
// Test runs each slot ending in _data before the slot of the same name, once per named row.
ResultRow Row(const char* word, const char* count, const char* percentage) {
    return ResultRow{word, count, percentage};
}

/// Rows in the count's order, with ties at 3 and at 1 and a count of 10 after a count of 9,
/// which a comparison of the texts would put the other way.
const std::vector<ResultRow> kRows{
    Row("and", "3", "   15.00%"), Row("cat", "1", "    5.00%"), Row("dog", "9", "   45.00%"),
    Row("emu", "3", "   15.00%"), Row("fox", "1", "    5.00%"), Row("gnu", "10", "   50.00%"),
};

// Gives 0 to n - 1: the places of rows that already stand in the count's order.
std::vector<std::size_t> InOrder(std::size_t n) {
    std::vector<std::size_t> places(n);
    std::iota(places.begin(), places.end(), std::size_t{0});
    return places;
}

QStringList Labels(const std::vector<ChartBar>& bars) {
    QStringList labels;
    for (const ChartBar& bar : bars)
        labels << QString::fromStdString(bar.label);
    return labels;
}

} // namespace

class TestChartBars : public QObject {
    Q_OBJECT

private slots:
    void greatestCountsFirstTiesInTheCountsOrder_data() {
        QTest::addColumn<int>("limit");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("all") << 10 << QStringList{"gnu", "dog", "and", "emu", "cat", "fox"};
        // The limit falls between "and" and "emu", both counted 3; the earlier place, 0 against 3,
        // keeps "and".
        QTest::newRow("cut inside a tie") << 3 << QStringList{"gnu", "dog", "and"};
        QTest::newRow("none") << 0 << QStringList{};
    }
    void greatestCountsFirstTiesInTheCountsOrder() {
        QFETCH(int, limit);
        QFETCH(QStringList, labels);
        QCOMPARE(Labels(ChartBars(kRows, InOrder(kRows.size()), limit, false)), labels);
    }

    // Sorted by word or by count, or edited, the table gives the same bars with its own texts.
    void theTablesOrderDoesNotMatter() {
        std::vector<std::size_t> order = InOrder(kRows.size());
        std::mt19937 random(7);
        for (int round = 0; round < 20; ++round) {
            std::shuffle(order.begin(), order.end(), random);
            std::vector<ResultRow> rows;
            // Row i of the table is kRows[order[i]], so order[i] is also that row's place in the
            // count.
            for (std::size_t i : order)
                rows.push_back(kRows[i]);
            // An edited word must reach the label as it stands in the table. If the row shuffled
            // to the front is "cat" or "fox", it is outside the four bars and the expected labels
            // stay unchanged.
            rows.front().word += "!";
            const std::vector<ChartBar> bars = ChartBars(rows, order, 4, false);
            QStringList expected{"gnu", "dog", "and", "emu"};
            for (QString& label : expected)
                if (label.toStdString() + "!" == rows.front().word)
                    label += "!";
            QCOMPARE(Labels(bars), expected);
            // "dog" is the second bar but keeps place 2, its index in kRows, however the table was
            // shuffled.
            QCOMPARE(bars[1].place, std::size_t(2));
        }
    }

    void textsOfABar() {
        const std::vector<ResultRow> rows{Row("big dog", "12", "  100,00%")};
        // Place 5 with a single row shows that a place is carried through to the bar and is no
        // index into the rows.
        const std::vector<ChartBar> bars = ChartBars(rows, {5}, 20, true);
        QCOMPARE(bars.size(), std::size_t(1));
        // The tip loses the percentage's leading spaces and keeps its decimal comma. The outer
        // parentheses stop the macro from splitting its arguments at the commas within the braces.
        QCOMPARE(bars[0], (ChartBar{5, 12, "big dog", "12", "100,00% of all phrases"}));
        QCOMPARE(ChartBars(kRows, InOrder(kRows.size()), 1, false)[0].tip,
                 std::string("50.00% of all words"));
    }

    void heading_data() {
        QTest::addColumn<int>("bars");
        QTest::addColumn<int>("phraseLength");
        QTest::addColumn<QString>("heading");
        QTest::newRow("words") << 20 << 1 << "The 20 most frequent words";
        // A single bar drops the number and takes the singular; no bars drop "most frequent" too.
        QTest::newRow("one word") << 1 << 1 << "The most frequent word";
        QTest::newRow("phrases") << 7 << 3 << "The 7 most frequent phrases of 3 words";
        QTest::newRow("one phrase") << 1 << 2 << "The most frequent phrase of 2 words";
        QTest::newRow("no word") << 0 << 1 << "No words";
        QTest::newRow("no phrase") << 0 << 2 << "No phrases of 2 words";
    }
    void heading() {
        QFETCH(int, bars);
        QFETCH(int, phraseLength);
        QFETCH(QString, heading);
        QCOMPARE(QString::fromStdString(ChartHeading(bars, phraseLength)), heading);
    }
};

QTEST_GUILESS_MAIN(TestChartBars)
#include "test_chart_bars.moc"
