// The orders of results rows: by word and by descending count.
#include <QTest>

#include "analysis/words/result_ordering.h"
#include "platform/collation.h"

using namespace lexiquant;

namespace {
// Keeps the order of the rows, so a test can state the order it expects as a plain list of words.
std::vector<std::string> Words(const std::vector<ResultRow>& rows) {
    std::vector<std::string> words;
    for (const ResultRow& row : rows)
        words.push_back(row.word);
    return words;
}
} // namespace

class TestResultOrdering : public QObject {
    Q_OBJECT
    WordCollator root{""};
    // Const and shared by the tests, which sort copies. Two rows tie on the count 2, cat before
    // The.
    const std::vector<ResultRow> rows{
        {"cat", "2", "   40.00%"}, {"saw", "1", "   20.00%"}, {"The", "2", "   40.00%"}};

private slots:
    void countPutsLargerCountsFirst() {
        std::vector<ResultRow> sorted = rows;
        // The tied rows cat and The have to keep the order they came in.
        SortRowsByCount(sorted);
        QCOMPARE(Words(sorted), (std::vector<std::string>{"cat", "The", "saw"}));
        SortRowsByCount(sorted); // never reverses
        QCOMPARE(Words(sorted), (std::vector<std::string>{"cat", "The", "saw"}));
    }

    void countsCompareAsNumbers() {
        std::vector<ResultRow> sorted{{"a", "9", ""}, {"b", "10", ""}, {"c", "100", ""}};
        // As text in descending order the counts would run 9, 100, 10 and give a, c, b.
        SortRowsByCount(sorted);
        QCOMPARE(Words(sorted), (std::vector<std::string>{"c", "b", "a"}));
    }

    void wordOrderInterleavesCase() {
        // Compared by bytes, The would come first, as a capital T is lower than any small letter.
        std::vector<ResultRow> sorted{rows[2], rows[0], rows[1]};
        SortRowsByWord(sorted, root);
        QCOMPARE(Words(sorted), (std::vector<std::string>{"cat", "saw", "The"}));
        SortRowsByWord(sorted, root);
        QCOMPARE(Words(sorted), (std::vector<std::string>{"cat", "saw", "The"}));
    }

    void comparisons_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("sign");
        QTest::newRow("alphabetical") << "cat"
                                      << "saw" << -1;
        QTest::newRow("case interleaved") << "saw"
                                          << "The" << -1;
        QTest::newRow("reversed") << "The"
                                  << "cat" << 1;
        // Words that differ in case alone are not equal: the small letter goes first.
        QTest::newRow("case decides last") << "the"
                                           << "The" << -1;
        QTest::newRow("equal") << "dog"
                               << "dog" << 0;
    }
    void comparisons() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(int, sign);
        ResultRow a{first.toStdString(), "1", ""};
        ResultRow b{second.toStdString(), "1", ""};
        int result = CompareByWord(a, b, root);
        // Only the sign of the result is fixed, not its size, so it is reduced to -1, 0 or 1.
        QCOMPARE((result > 0) - (result < 0), sign);
    }

    // The answer is -1 when the first count is larger and 1 otherwise, so a tie gives 1 both ways
    // round. Code that sorts by it may ask whether the result is below zero, but must not take 1
    // as proof that the second row goes first.
    void compareByCountNeverAnswersZero() {
        ResultRow a{"a", "5", ""}, b{"b", "5", ""}, c{"c", "6", ""};
        QCOMPARE(CompareByCount(a, b), 1);
        QCOMPARE(CompareByCount(b, a), 1);
        QCOMPARE(CompareByCount(c, a), -1);
        QCOMPARE(CompareByCount(a, c), 1);
    }

    void editedEqualWordsAndEmptyWordsSort() {
        std::vector<ResultRow> sorted{{"dog", "1", ""}, {"", "2", ""}, {"dog", "3", ""}};
        SortRowsByWord(sorted, root);
        // An empty word is kept as a row and sorts before the others.
        QCOMPARE(Words(sorted), (std::vector<std::string>{"", "dog", "dog"}));
        QCOMPARE(sorted[1].count, std::string("1")); // equal words keep their order
    }
};

QTEST_GUILESS_MAIN(TestResultOrdering)
#include "test_result_ordering.moc"
