// Words in context: the occurrences of a row are exactly what its count counts, with their line,
// column, row and context; the orders by the nearest word.
#include <QTest>

#include "analysis/context/occurrences.h"
#include "analysis/phrases/phrase_count.h"
#include "analysis/words/word_count.h"
#include "platform/collation.h"

using namespace lexiquant;

using Occurrences = std::vector<Occurrence>;
using Strings = std::vector<std::string>;
// It has to stand outside the unnamed namespace, because the macro specialises a Qt template at
// global scope.
Q_DECLARE_METATYPE(Strings)

namespace {

std::vector<TextRow> Rows(const QByteArray& text) {
    return TextToRows(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
}

// Lines, columns and rows count from 1, but rowColumn counts from 0: a match at the very start of
// the text is At(1, 1, 1, 0, ...).
Occurrence At(std::int64_t line, std::int64_t column, std::int64_t row, std::int64_t rowColumn,
              std::string left, std::string match, std::string right) {
    return {line, column, row, rowColumn, std::move(left), std::move(match), std::move(right)};
}

} // namespace

// The tests share one collator with an empty locale name, which decides when two words are the
// same. The counts and the searches must use the same one, or a row's Count and its occurrences
// could differ.
class TestOccurrences : public QObject {
    Q_OBJECT
    WordCollator root{""};

private slots:
    // For every row of a count, its occurrences number exactly its Count.
    void occurrencesEqualCounts_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("length");
        const QByteArray longWord(100, 'x'); // cut by the wrap into two words
        // The last spelling of the accented word is a plain e followed by a combining accent, so
        // composed and decomposed forms have to fall into one row.
        QTest::newRow("words, case and accents")
            << QByteArray("Cat cat CAT caf\xc3\xa9 CAF\xc3\x89 cafe\xcc\x81 dog. Dog") << 1;
        QTest::newRow("a word cut by the wrap") << longWord + " x " + longWord << 1;
        QTest::newRow("phrases across wrap points")
            << QByteArray(QByteArray("big dog ").repeated(30) + "\nbig. dog big; dog") << 2;
        QTest::newRow("three words, breaks and commas")
            << QByteArray("a b c, a b c! a b\nc a B C \xe2\x80\xa6 a b c") << 3;
        QTest::newRow("five words in a long wrapped line")
            << QByteArray("one two three four five six ").repeated(12) << 5;
        QTest::newRow("cut word inside a phrase") << longWord + " y " + longWord + " y" << 2;
    }
    void occurrencesEqualCounts() {
        QFETCH(QByteArray, text);
        QFETCH(int, length);
        const std::vector<TextRow> rows = Rows(text);
        // Single words and phrases are counted by different functions, from the joined text and
        // from the rows. The search has to agree with both.
        const CountResult count = length == 1 ? CountWords(TextForCounting(rows), {}, root, ".")
                                              : CountPhrases(rows, length, {}, root, ".");
        // An empty result would skip the loop below and pass without checking anything.
        QVERIFY(!count.rows.empty());
        for (const ResultRow& row : count.rows) {
            // The row's own label, split into words again, is the search target. This is how a row
            // of the results leads back to its places in the text.
            const Occurrences found = FindOccurrences(rows, WordsOf(row.word), root);
            QCOMPARE(std::to_string(found.size()), row.count);
            const Strings words = WordsOf(row.word);
            for (const Occurrence& occurrence : found) {
                // A word cut by the wrap reads as one word in the match: nothing to compare.
                const Strings matched = WordsOf(occurrence.match);
                if (matched.size() != words.size())
                    continue;
                // Keys are compared instead of spellings, since a row for one spelling also stands
                // for the others, such as Cat and CAT.
                for (std::size_t k = 0; k < words.size(); ++k)
                    QCOMPARE(root.wordKey(matched[k]), root.wordKey(words[k]));
            }
        }
    }

    void positionsAndContext_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<Strings>("target");
        QTest::addColumn<int>("width");
        QTest::addColumn<Occurrences>("expected");
        // The tab after a fills columns 2 to 5, so cat starts at column 6; a tab that ran to the
        // next stop would put it at 5. In the second line the cat inside xcat is no match, as it
        // is not a whole word.
        QTest::newRow("tabs count as four blanks")
            << QByteArray("a\tcat\nxcat cat") << Strings{"cat"} << 3
            << Occurrences{At(1, 6, 1, 5, "   ", "cat", ""), At(2, 6, 2, 5, "at ", "cat", "")};
        QTest::newRow("context stops at the line's ends")
            << QByteArray("cat sat\r\nthe cat") << Strings{"CAT"} << 40
            << Occurrences{At(1, 1, 1, 0, "", "cat", " sat"), At(2, 5, 2, 4, "the ", "cat", "")};
        QTest::newRow("width zero") << QByteArray("a cat b") << Strings{"cat"} << 0
                                    << Occurrences{At(1, 3, 1, 2, "", "cat", "")};
        // The two-byte letters count as one each: the match is at column 5, where counting bytes
        // would give 7. The width of 2 likewise gives two characters on each side, not half a
        // letter.
        QTest::newRow("characters, not bytes")
            << QByteArray("\xc3\xa9t\xc3\xa9 caf\xc3\xa9 \xc3\xa9t\xc3\xa9")
            << Strings{"CAF\xc3\x89"} << 2
            << Occurrences{At(1, 5, 1, 4, "\xc3\xa9 ", "caf\xc3\xa9", " \xc3\xa9")};
        // The match keeps the comma and both blanks between the words as they are in the text. The
        // 72 letters and one blank before it put big at column 74, or 73 counted from 0.
        QTest::newRow("phrase as it stands, across the wrap")
            << QByteArray(QByteArray(72, 'a') + " big,  dog end") << Strings{"big", "dog"} << 3
            << Occurrences{At(1, 74, 1, 73, "aa ", "big,  dog", " en")};
        QTest::newRow("a phrase never spans a line end or a full stop")
            << QByteArray("big\ndog big. dog big dog") << Strings{"big", "dog"} << 1
            << Occurrences{At(2, 14, 2, 13, " ", "big dog", "")};
    }
    void positionsAndContext() {
        QFETCH(QByteArray, text);
        QFETCH(Strings, target);
        QFETCH(int, width);
        QFETCH(Occurrences, expected);
        const Occurrences found =
            FindOccurrences(Rows(text), target, root, static_cast<std::size_t>(width));
        // The sizes are compared first because the loop uses one index for both lists. The fields
        // are then compared one by one, so a failure names the field that differs.
        QCOMPARE(found.size(), expected.size());
        for (std::size_t i = 0; i < found.size(); ++i) {
            QCOMPARE(found[i].line, expected[i].line);
            QCOMPARE(found[i].column, expected[i].column);
            QCOMPARE(found[i].row, expected[i].row);
            QCOMPARE(found[i].rowColumn, expected[i].rowColumn);
            QCOMPARE(found[i].left, expected[i].left);
            QCOMPARE(found[i].match, expected[i].match);
            QCOMPARE(found[i].right, expected[i].right);
        }
    }

    void rowsFromTheTextForCountingGiveTheSameOccurrences() {
        // Twenty repeats make a line long enough to wrap, and the end adds a tab and two kinds of
        // line end.
        const QByteArray text(QByteArray("the cat sat ").repeated(20) + "\r\nthe\tcat\rcat");
        const std::vector<TextRow> rows = Rows(text);
        std::vector<bool> continuations;
        for (const TextRow& row : rows)
            continuations.push_back(row.continuation);
        // The joined text is handed over with one flag per row that says whether the row continues
        // the one before it. The flags must be in the order of the rows, or phrases across a wrap
        // would be lost or wrongly joined.
        QCOMPARE(FindOccurrencesInRows(TextForCounting(rows), continuations, {"the", "cat"}, root),
                 FindOccurrences(rows, {"the", "cat"}, root));
    }

    void ordersByTheNearestWord() {
        // The five matches are numbered 0 to 4 in text order. Their left neighbours are b, none,
        // a, B and none; the comma in the last line is not a word.
        const Occurrences found =
            FindOccurrences(Rows("b cat y\ncat x\na cat\nB cat z\n, cat"), {"cat"}, root);
        QCOMPARE(found.size(), std::size_t(5));
        QCOMPARE(NearestWordLeft(found[0]), std::string_view("b"));
        QCOMPARE(NearestWordRight(found[0]), std::string_view("y"));
        // No word first, then a, b, B (equal: text order).
        QCOMPARE(OrderByNearestWord(found, true, root), (std::vector<std::size_t>{1, 4, 2, 0, 3}));
        // On the right the neighbours are y, x, none, z and none. Matches 2 and 4 have no word and
        // come first in text order, then x, y and z give 1, 0 and 3.
        QCOMPARE(OrderByNearestWord(found, false, root), (std::vector<std::size_t>{2, 4, 1, 0, 3}));
    }

    // An empty target and one of six words are both refused when the finder is built, before any
    // text is searched. Five words are still accepted, as the counting test above shows.
    void badTargetIsRefused() {
        QVERIFY_THROWS_EXCEPTION(Error, OccurrenceFinder({}, root));
        QVERIFY_THROWS_EXCEPTION(Error, OccurrenceFinder(Strings(6, "a"), root));
    }
};

QTEST_GUILESS_MAIN(TestOccurrences)
#include "test_occurrences.moc"
