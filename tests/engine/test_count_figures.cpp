// The statistics of a count: what the counters gather over all words, and the figures and lines
// shown for them, rounded with a half going up.
#include <QTest>

#include "analysis/figures/count_figures.h"
#include "analysis/phrases/phrase_count.h"
#include "analysis/words/word_count.h"
#include "platform/collation.h"

using namespace lexiquant;

using Lines = std::vector<FigureLine>;
// Test data columns keep their values as metatypes, so addColumn and QFETCH need these types
// declared, at global scope and before their first use.
Q_DECLARE_METATYPE(Lines)
Q_DECLARE_METATYPE(FilterList)
Q_DECLARE_METATYPE(CountStatistics)

namespace {

// Takes the values in the order the rows list them: words found once, characters of all words,
// longest word, its length. The character count has 128 bits so that a row can go beyond 64.
CountStatistics Statistics(std::int64_t hapax, __int128 characters, std::string longest,
                           std::int64_t longestLength) {
    return CountStatistics{hapax, characters, std::move(longest), longestLength};
}

} // namespace

// The collator is shared by the two tests that count real text. The tests of lines and decimals
// start from ready figures and need none.
class TestCountFigures : public QObject {
    Q_OBJECT
    WordCollator root{""};

private slots:
    void wordStatistics_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<FilterList>("filter");
        QTest::addColumn<CountStatistics>("statistics");
        // Five words of three letters give 15 characters. "The" and "cat" each occur twice in two
        // spellings, which leaves "saw" as the one word found once. All are equally long, and
        // "cat" sorts first.
        QTest::newRow("forms of one word merge; ties go to the first in word order")
            << QByteArray("The cat saw the CAT") << FilterList{} << Statistics(1, 15, "cat", 3);
        // "zz" comes first in the text, but "yy" sorts before it and is as long, so "yy" is the
        // longest word.
        QTest::newRow("word order, not text order, settles a tie")
            << QByteArray("zz yy x") << FilterList{} << Statistics(3, 5, "yy", 2);
        // The filter names both words, yet everything is counted: 13 + 3 + 3 = 19 characters, and
        // the longest word is one that the filter hides.
        QTest::newRow("filtered words count")
            << QByteArray("extraordinary cat cat") << FilterList{"EXTRAORDINARY", "cat"}
            << Statistics(1, 19, "extraordinary", 13);
        // "\u{fb01}sh" (3 characters) and "FISH" (4) are one word shown as the first: each
        // occurrence counts its own form's characters, the longest word goes by the shown form.
        QTest::newRow("each form its own length")
            << QByteArray("\xef\xac\x81sh FISH abc") << FilterList{} << Statistics(1, 10, "abc", 3);
        // The first word has 2 characters in 6 bytes, the second 3 characters in 5 bytes. Measured
        // in bytes the first would be the longest; in characters the second is, and the total is 2
        // + 3 + 2 = 7.
        QTest::newRow("characters, not bytes")
            << QByteArray("\xe6\xbc\xa2\xe5\xad\x97 \xc3\xa9t\xc3\xa9 ab") << FilterList{}
            << Statistics(3, 7, "\xc3\xa9t\xc3\xa9", 3);
        QTest::newRow("no word") << QByteArray("!!! ???") << FilterList{}
                                 << Statistics(0, 0, "", 0);
    }
    void wordStatistics() {
        QFETCH(QByteArray, text);
        QFETCH(FilterList, filter);
        QFETCH(CountStatistics, statistics);
        // The view points into the fetched array without copying it, so the array has to live
        // through the call.
        const CountResult result =
            CountWords(std::string_view(text.constData(), text.size()), filter, root, ".");
        QCOMPARE(result.statistics.hapaxLegomena, statistics.hapaxLegomena);
        // The total is a 128-bit integer, which QCOMPARE has no ready way to print. The rows of
        // this test are small enough to narrow to 64 bits; a row beyond that would need another
        // comparison.
        QCOMPARE(qint64(result.statistics.totalCharacters), qint64(statistics.totalCharacters));
        QCOMPARE(QByteArray::fromStdString(result.statistics.longestWord),
                 QByteArray::fromStdString(statistics.longestWord));
        QCOMPARE(result.statistics.longestWordLength, statistics.longestWordLength);
    }

    void phraseStatistics() {
        // a b (twice: "A B" is "a b"), b a, b c: three phrases, two of them once; the filter
        // hides "b c" but not from the figures.
        const CountResult result = CountPhrases(TextToRows("a b A B. b c"), 2, {"c"}, root, ".");
        // The four phrases are a b, b A, A B and b c. None crosses the full stop, or "B b" would
        // make a fifth.
        QCOMPARE(result.totals.totalWords, 4);
        QCOMPARE(result.totals.uniqueWords, 3);
        // The whole structure is compared, so a phrase count must also leave the characters, the
        // longest word and its length at zero or empty.
        QCOMPARE(result.statistics, Statistics(2, 0, "", 0));
    }

    // The rows give finished totals and statistics, so sizes that no test text could reach can be
    // tried too.
    void lines_data() {
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("unique");
        QTest::addColumn<CountStatistics>("statistics");
        QTest::addColumn<int>("phraseLength");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<Lines>("lines");
        // The figures divide by different numbers: 2 unique of 3 words is 0.6667, 1 single word of
        // 2 unique ones is 50.00%, and 7 characters over 3 words is 2.33.
        QTest::newRow("thirds") << qint64(3) << qint64(2) << Statistics(1, 7, "abc", 3) << 1 << "."
                                << Lines{{"Total Word Count", "3"},
                                         {"Total Unique Words", "2"},
                                         {"Type/Token Ratio", "0.6667"},
                                         {"Hapax Legomena", "1 (50.00%)"},
                                         {"Average Word Length", "2.33"},
                                         {"Longest Word", "abc (3 characters)"}};
        // 1/32 = 0.03125, 9/8 = 1.125 and 3.125 %: each a half at the first digit left out.
        QTest::newRow("halves go up")
            << qint64(32) << qint64(1) << Statistics(0, 36, "a", 1) << 1 << "."
            << Lines{{"Total Word Count", "32"},      {"Total Unique Words", "1"},
                     {"Type/Token Ratio", "0.0313"},  {"Hapax Legomena", "0 (0.00%)"},
                     {"Average Word Length", "1.13"}, {"Longest Word", "a (1 character)"}};
        // The hapax share is taken of the unique words: 1 of 32 is 3.125%, shown as 3,13%. Taken
        // of all 64 words it would be 1,56%.
        QTest::newRow("a half up in the hapax share, the locale's separator")
            << qint64(64) << qint64(32) << Statistics(1, 160, "abcd", 4) << 1 << ","
            << Lines{{"Total Word Count", "64"},      {"Total Unique Words", "32"},
                     {"Type/Token Ratio", "0,5000"},  {"Hapax Legomena", "1 (3,13%)"},
                     {"Average Word Length", "2,50"}, {"Longest Word", "abcd (4 characters)"}};
        // 1/20001 = 0.0000499975..., 20101/20001 = 1.0049997...
        QTest::newRow("just below a half goes down")
            << qint64(20001) << qint64(1) << Statistics(0, 20101, "ab", 2) << 1 << "."
            << Lines{{"Total Word Count", "20001"},   {"Total Unique Words", "1"},
                     {"Type/Token Ratio", "0.0000"},  {"Hapax Legomena", "0 (0.00%)"},
                     {"Average Word Length", "1.00"}, {"Longest Word", "ab (2 characters)"}};
        // With no words each ratio would divide by zero, so zeros are shown instead. The line for
        // the longest word is left out altogether, which makes five lines and not six.
        QTest::newRow("no word: zeros with their decimals, no longest word")
            << qint64(0) << qint64(0) << Statistics(0, 0, "", 0) << 1 << ","
            << Lines{{"Total Word Count", "0"},
                     {"Total Unique Words", "0"},
                     {"Type/Token Ratio", "0,0000"},
                     {"Hapax Legomena", "0 (0,00%)"},
                     {"Average Word Length", "0,00"}};
        // A phrase length of 2 changes the first two labels and drops both lines on word length.
        // The ratios work as for words: 3/4 is 0.7500 and 2/3 is 66.67%.
        QTest::newRow("phrases: their labels, no word lengths")
            << qint64(4) << qint64(3) << Statistics(2, 0, "", 0) << 2 << "."
            << Lines{{"Total Phrase Count", "4"},
                     {"Total Unique Phrases", "3"},
                     {"Type/Token Ratio", "0.7500"},
                     {"Hapax Legomena", "2 (66.67%)"}};
        // Two to the power of 40 is 1099511627776, which a 32-bit step anywhere in the calculation
        // would cut off. Three times as many characters give an average of exactly 3.00.
        QTest::newRow("every word once, beyond 32 bits")
            << (qint64(1) << 40) << (qint64(1) << 40)
            << Statistics(qint64(1) << 40, qint64(3) << 40, "x", 1) << 1 << "."
            << Lines{{"Total Word Count", "1099511627776"},
                     {"Total Unique Words", "1099511627776"},
                     {"Type/Token Ratio", "1.0000"},
                     {"Hapax Legomena", "1099511627776 (100.00%)"},
                     {"Average Word Length", "3.00"},
                     {"Longest Word", "x (1 character)"}};
        // A merged count: "abc" 2^62 times and "a" 2^61 times, 7 * 2^61 characters in all.
        QTest::newRow("characters beyond 64 bits")
            << (qint64(3) << 61) << qint64(2) << Statistics(0, __int128(7) << 61, "abc", 3) << 1
            << "."
            << Lines{{"Total Word Count", "6917529027641081856"},
                     {"Total Unique Words", "2"},
                     {"Type/Token Ratio", "0.0000"},
                     {"Hapax Legomena", "0 (0.00%)"},
                     {"Average Word Length", "2.33"},
                     {"Longest Word", "abc (3 characters)"}};
    }
    void lines() {
        QFETCH(qint64, total);
        QFETCH(qint64, unique);
        QFETCH(CountStatistics, statistics);
        QFETCH(int, phraseLength);
        QFETCH(QString, separator);
        QFETCH(Lines, lines);
        const Lines shown = FigureLines(FiguresOf(WordTotals{total, unique}, statistics,
                                                  phraseLength, separator.toStdString()));
        // Both sides become lists of "label: value" texts, so a failure shows the line that
        // differs. A missing or extra line fails as well, since the lengths must match.
        QStringList got, expected;
        for (const FigureLine& line : shown)
            got << QString::fromStdString(line.label + ": " + line.value);
        for (const FigureLine& line : lines)
            expected << QString::fromStdString(line.label + ": " + line.value);
        QCOMPARE(got, expected);
    }

    void decimals_data() {
        QTest::addColumn<qint64>("numerator");
        QTest::addColumn<qint64>("denominator");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        // 19999/2 is 9999.5, and the half carries through all four nines. With no decimals asked
        // for, no separator is written either.
        QTest::newRow("a half up to the next whole") << qint64(19999) << qint64(2) << 0 << "10000";
        // 0.99995 has its half right after the fourth decimal, so rounding has to carry out of the
        // fraction and turn the 0 before the separator into 1.
        QTest::newRow("carry into the whole part")
            << qint64(99995) << qint64(100000) << 4 << "1.0000";
        // Scaled by 10,000 the value is just 10, so the fraction must be filled up to four digits;
        // without the zeros it would read 0.10.
        QTest::newRow("leading zeros of the fraction")
            << qint64(1) << qint64(1000) << 4 << "0.0010";
        // Multiplying this numerator by 10,000 to get four decimals would overflow 64 bits, so the
        // row holds only if the calculation is done in a wider type or in steps.
        QTest::newRow("largest numbers") << std::numeric_limits<qint64>::max()
                                         << std::numeric_limits<qint64>::max() << 4 << "1.0000";
    }
    void decimals() {
        QFETCH(qint64, numerator);
        QFETCH(qint64, denominator);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(DecimalText(numerator, denominator, decimals, ".")), text);
    }
};

QTEST_GUILESS_MAIN(TestCountFigures)
#include "test_count_figures.moc"
