// Counting words: rows, forms, counts, percentages, totals and the filter.
#include <QTest>

#include "analysis/words/word_count.h"
#include "platform/collation.h"

using namespace lexiquant;

using Rows = std::vector<ResultRow>;
// Checks word counting from raw text to finished rows. Most tests build a text, pass it to
// CountWords with a filter, the shared collator and a decimal separator, and compare the rows,
// their order and the totals; others call PercentageText alone or feed a WordCounter piece by
// piece. The larger texts are generated so that the right counts follow from simple sums, and they
// aim at the table in which word forms are looked up.
Q_DECLARE_METATYPE(Rows)
Q_DECLARE_METATYPE(FilterList)

namespace {
// All three fields are text. The percentage has to be given with its leading blanks, since rows
// are compared exactly as they would be shown.
ResultRow Row(const char* word, const char* count, const char* percentage) {
    return ResultRow{word, count, percentage};
}
} // namespace

// The tests share the one collator below; it settles both the order of the rows and, in the last
// test, the check of that order.
class TestWordCount : public QObject {
    Q_OBJECT
    WordCollator root{""};

private slots:
    void blankTextFails_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("blanks, tabs, breaks") << QByteArray(" \t\r\n  \r\n");
        QTest::newRow("control bytes") << QByteArray("\x01\x1f\x7f", 2);
    }
    // Such a text must end in NoTextError, not in an empty result. The view is given its size, so
    // bytes are counted by length and not up to the first zero.
    void blankTextFails() {
        QFETCH(QByteArray, text);
        try {
            CountWords(std::string_view(text.constData(), text.size()), {}, root, ".");
            QFAIL("no error");
        } catch (const NoTextError& error) {
            QCOMPARE(QString(error.what()), QString("No text to count!"));
        }
    }

    void counts_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<FilterList>("filter");
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("unique");
        // Punctuation is text without words: unlike a blank text it raises no error, but gives no
        // rows and totals of 0.
        QTest::newRow("punctuation only")
            << QByteArray("!!! ???") << FilterList{} << Rows{} << qint64(0) << qint64(0);
        // Forms that differ only in case share a row, which shows the spelling met first: "The"
        // stands for "The" and "the", 2 of 5 words or 40.00%. Case does not affect the order
        // either, so "cat" comes before "The".
        QTest::newRow("first form wins, word order")
            << QByteArray("The cat saw the CAT") << FilterList{}
            << Rows{Row("cat", "2", "   40.00%"), Row("saw", "1", "   20.00%"),
                    Row("The", "2", "   40.00%")}
            << qint64(5) << qint64(3);
        // The filter only hides rows. The totals stay at 5 and 3, and "cat" keeps its 40.00%,
        // because the share is still taken of all 5 words.
        QTest::newRow("filter in other case")
            << QByteArray("The cat saw the CAT") << FilterList{"THE"}
            << Rows{Row("cat", "2", "   40.00%"), Row("saw", "1", "   20.00%")} << qint64(5)
            << qint64(3);
        // Entries are compared as they stand: blanks are not trimmed and an entry of two words is
        // not split, so "the " does not match "the".
        QTest::newRow("filter lines that are not whole words hide nothing")
            << QByteArray("The cat saw the CAT") << FilterList{" the", "the ", "cat saw", ""}
            << Rows{Row("cat", "2", "   40.00%"), Row("saw", "1", "   20.00%"),
                    Row("The", "2", "   40.00%")}
            << qint64(5) << qint64(3);
        QTest::newRow("filter hides everything")
            << QByteArray("a b a") << FilterList{"A", "B"} << Rows{} << qint64(3) << qint64(2);
        QTest::newRow("one word three forms")
            << QByteArray("Apple apple APPLE") << FilterList{}
            << Rows{Row("Apple", "3", "  100.00%")} << qint64(3) << qint64(1);
        QTest::newRow("worked example")
            << QByteArray("the cat and the dog") << FilterList{}
            << Rows{Row("and", "1", "   20.00%"), Row("cat", "1", "   20.00%"),
                    Row("dog", "1", "   20.00%"), Row("the", "2", "   40.00%")}
            << qint64(5) << qint64(4);
        // Numbers are ordered as text, character by character, which puts 10 before 9.
        QTest::newRow("digits sort before letters")
            << QByteArray("b 10 a 9") << FilterList{}
            << Rows{Row("10", "1", "   25.00%"), Row("9", "1", "   25.00%"),
                    Row("a", "1", "   25.00%"), Row("b", "1", "   25.00%")}
            << qint64(4) << qint64(4);
        QTest::newRow("accents are not case: resume and resume-acute are two words")
            << QByteArray("resume r\xc3\xa9sum\xc3\xa9 RESUME") << FilterList{}
            << Rows{Row("resume", "2", "   66.67%"), Row("r\xc3\xa9sum\xc3\xa9", "1", "   33.33%")}
            << qint64(3) << qint64(2);
        // The first form has a single code point for the accented letter, the second an e followed
        // by a combining accent. They are different bytes but the same word, shown in the form
        // that came first.
        QTest::newRow("precomposed and combining accents are one word")
            << QByteArray("caf\xc3\xa9 cafe\xcc\x81") << FilterList{}
            << Rows{Row("caf\xc3\xa9", "2", "  100.00%")} << qint64(2) << qint64(1);
        // The two long forms have 17 bytes and differ only in the ninth, so a comparison of the
        // first and last eight bytes alone would merge them. The 12-byte forms differ in their
        // last byte.
        QTest::newRow("forms alike in their first and last eight bytes stay apart")
            << QByteArray("abcdefgh1ijklmnop abcdefgh2ijklmnop abcdefgh1ijklmnop "
                          "abcdefgh1234 abcdefgh1235 abcdefgh1234")
            << FilterList{}
            << Rows{Row("abcdefgh1234", "2", "   33.33%"), Row("abcdefgh1235", "1", "   16.67%"),
                    Row("abcdefgh1ijklmnop", "2", "   33.33%"),
                    Row("abcdefgh2ijklmnop", "1", "   16.67%")}
            << qint64(6) << qint64(4);
        QTest::newRow("a word in a printable text with a punctuation run")
            << QByteArray("--x--") << FilterList{} << Rows{Row("x", "1", "  100.00%")} << qint64(1)
            << qint64(1);
    }
    void counts() {
        QFETCH(QByteArray, text);
        QFETCH(FilterList, filter);
        QFETCH(Rows, rows);
        QFETCH(qint64, total);
        QFETCH(qint64, unique);
        CountResult result =
            CountWords(std::string_view(text.constData(), text.size()), filter, root, ".");
        QCOMPARE(result.rows, rows);
        QCOMPARE(result.totals.totalWords, total);
        QCOMPARE(result.totals.uniqueWords, unique);
    }

    // The expected texts are nine characters wide, filled with blanks on the left, so that the
    // column lines up: "100.00%" gets two and "3.13%" gets four.
    void percentage_data() {
        QTest::addColumn<qint64>("count");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("text");
        QTest::newRow("1 of 1") << qint64(1) << qint64(1) << "."
                                << "  100.00%";
        QTest::newRow("1 of 3") << qint64(1) << qint64(3) << "."
                                << "   33.33%";
        QTest::newRow("2 of 3") << qint64(2) << qint64(3) << "."
                                << "   66.67%";
        QTest::newRow("2 of 8") << qint64(2) << qint64(8) << "."
                                << "   25.00%";
        QTest::newRow("1 of 8") << qint64(1) << qint64(8) << "."
                                << "   12.50%";
        // 1 of 32 is exactly 3.125%, and a half goes up. Rounding halves to the even digit, as
        // printf commonly does, would give 3.12 here and 0.12 in the next row.
        QTest::newRow("half up 1 of 32") << qint64(1) << qint64(32) << "."
                                         << "    3.13%";
        QTest::newRow("half up 1 of 800") << qint64(1) << qint64(800) << "."
                                          << "    0.13%";
        // 1 of 20000 is exactly 0.005% and still rounds up to 0.01; one more word in the total
        // falls just below the half and gives 0.00.
        QTest::newRow("1 of 20000") << qint64(1) << qint64(20000) << "."
                                    << "    0.01%";
        QTest::newRow("1 of 20001") << qint64(1) << qint64(20001) << "."
                                    << "    0.00%";
        QTest::newRow("decimal comma") << qint64(1) << qint64(3) << ","
                                       << "   33,33%";
        // The separator takes two bytes in UTF-8 but counts as one character of the width, so
        // three blanks precede it as they do with a point. The literal is split because the digits
        // after \xab would otherwise be read as part of the escape.
        QTest::newRow("one-character non-ASCII separator")
            << qint64(1) << qint64(3) << QString::fromUtf8("\xd9\xab")
            << QString::fromUtf8("   33\xd9\xab"
                                 "33%");
        // Both numbers are too large for a signed 32-bit integer, and any scaling before the
        // division makes them larger still.
        QTest::newRow("beyond 32 bits") << qint64(3000000000) << qint64(6000000000) << "."
                                        << "   50.00%";
    }
    void percentage() {
        QFETCH(qint64, count);
        QFETCH(qint64, total);
        QFETCH(QString, separator);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(PercentageText(count, total, separator.toStdString())),
                 text);
    }

    void countTextHasNoSeparators() {
        std::string text;
        for (int i = 0; i < 1042; ++i)
            text += "word ";
        // The separator passed in belongs to the percentage only: it gives 100,00% while the count
        // stays 1042, not 1,042.
        CountResult result = CountWords(text, {}, root, ",");
        QCOMPARE(result.rows.size(), std::size_t(1));
        QCOMPARE(result.rows[0].count, std::string("1042"));
        QCOMPARE(result.rows[0].percentage, std::string("  100,00%"));
    }

    // Feeding a text in pieces counts the same as feeding it whole, as long as words do not
    // cross the pieces: the counter of lexiquant-count is fed row by row.
    void counterFedInRows() {
        const std::string text = "Alpha beta\r\ngamma ALPHA\r\nbeta\r\n";
        WordCounter counter;
        // The pieces carry no line breaks, so the end of a piece must end a word too; otherwise
        // "beta" and "gamma" would run together. Both ways give 5 words, 3 of them distinct.
        counter.addText("Alpha beta");
        counter.addText("gamma ALPHA");
        counter.addText("beta");
        CountResult pieces = counter.finish({}, root, ".");
        CountResult whole = CountWords(text, {}, root, ".");
        QCOMPARE(pieces.rows, whole.rows);
        QCOMPARE(pieces.totals, whole.totals);
    }

    // Forms of one length that agree in their first eight bytes (and, when long, in their last
    // eight), enough of them that looking one up passes over the others in the table.
    void formsAlikeAtTheirEndsStayApart_data() {
        QTest::addColumn<QString>("suffix");
        QTest::newRow("12 bytes: the last eight tell them apart") << "";
        QTest::newRow("20 bytes: only the middle tells them apart") << "bbbbbbbb";
    }
    void formsAlikeAtTheirEndsStayApart() {
        QFETCH(QString, suffix);
        std::string text;
        // The numbers 1000 to 3999 all have four digits, so every form has the same length: 3000
        // forms, each written twice, make 6000 words. With the suffix, the last eight bytes are
        // all b, and only bytes nine to twelve differ.
        for (int round = 0; round < 2; ++round)
            for (int i = 1000; i < 4000; ++i)
                text += "aaaaaaaa" + std::to_string(i) + suffix.toStdString() + ' ';
        CountResult result = CountWords(text, {}, root, ".");
        QCOMPARE(result.totals.totalWords, qint64(6000));
        QCOMPARE(result.totals.uniqueWords, qint64(3000));
        for (const ResultRow& row : result.rows)
            QCOMPARE(row.count, std::string("2"));
    }

    // Runs of one letter, 1 to 40 bytes long, agree in every byte they share: each length is a
    // form of its own, wherever the text ends (a word within 16 bytes of the end is keyed
    // without reading past it).
    void formsOfOneLetterDifferOnlyInLength_data() {
        QTest::addColumn<QString>("after");
        QTest::newRow("blank after the last") << " ";
        QTest::newRow("the text ends on the last word") << "";
    }
    void formsOfOneLetterDifferOnlyInLength() {
        QFETCH(QString, after);
        std::string text;
        // Three rounds of 40 lengths make 120 words, and the one added below makes 121. That last
        // word has 14 letters, so it lies wholly within the final 16 bytes, and its length is the
        // only one counted four times.
        for (int round = 0; round < 3; ++round)
            for (int length = 40; length >= 1; --length)
                text += std::string(static_cast<std::size_t>(length), 'a') + ' ';
        text += std::string(14, 'a') + after.toStdString(); // a fourth time, last
        CountResult result = CountWords(text, {}, root, ".");
        QCOMPARE(result.totals.totalWords, qint64(121));
        QCOMPARE(result.totals.uniqueWords, qint64(40));
        // A run sorts before any longer run of the same letter, so row i must hold i + 1 letters.
        for (std::size_t i = 0; i < result.rows.size(); ++i) {
            QCOMPARE(result.rows[i].word, std::string(i + 1, 'a'));
            QCOMPARE(result.rows[i].count, std::string(i + 1 == 14 ? "4" : "3"));
        }
    }

    void manyDistinctWordsKeepOrderAndCounts() {
        // Enough forms to make the hash table grow several times.
        std::string text;
        // The second round writes the words with a capital W. They must join the forms of the
        // first round, giving 20000 words counted 3 times each, and the rows must keep the small w
        // that was seen first.
        for (int round = 0; round < 3; ++round)
            for (int i = 0; i < 20000; ++i)
                text += (round == 1 ? "W" : "w") + std::to_string(i) + ' ';
        CountResult result = CountWords(text, {}, root, ".");
        QCOMPARE(result.totals.totalWords, qint64(60000));
        QCOMPARE(result.totals.uniqueWords, qint64(20000));
        for (std::size_t i = 0; i < result.rows.size(); ++i) {
            QCOMPARE(result.rows[i].count, std::string("3"));
            QCOMPARE(result.rows[i].word[0], 'w');
            // Each row must come strictly before the next. A result of 0 would mean that one word
            // had been split over two rows, as could happen if a growing table lost track of an
            // entry.
            if (i > 0)
                QVERIFY(root.compare(result.rows[i - 1].word, result.rows[i].word) < 0);
        }
    }
};

// Runs the test class without a graphical application. The .moc file has to be included after the
// class because Q_OBJECT is used in a source file rather than in a header.
QTEST_GUILESS_MAIN(TestWordCount)
#include "test_word_count.moc"
