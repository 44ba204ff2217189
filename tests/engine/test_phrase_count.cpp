// Counting phrases: where they break, how their forms merge and show, their order, the filter,
// the totals, and feeding the counter row by row or in stretches.
#include <QTest>

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include "analysis/phrases/phrase_breaks.h"
#include "analysis/phrases/phrase_count.h"
#include "platform/collation.h"

using namespace lexiquant;

using Rows = std::vector<ResultRow>;
using TextRows = std::vector<TextRow>;
// QTest::addColumn and QFETCH hold these types as column values, so Qt's meta-type system has to
// know them. The macro specialises a template and must stand outside every namespace.
Q_DECLARE_METATYPE(Rows)
Q_DECLARE_METATYPE(TextRows)
Q_DECLARE_METATYPE(FilterList)

namespace {

// Count and percentage are compared as text, so the padding matters: 25.00% takes three leading
// blanks and 100.00% two, nine characters in all.
ResultRow Row(const std::string& phrase, const char* count, const char* percentage) {
    return ResultRow{phrase, count, percentage};
}

// Sends the text through TextToRows first, so wrapping and line ends take part in these tests too.
// The view borrows the bytes of `text`, which live until the call returns.
CountResult Count(const QByteArray& text, int length, const FilterList& filter = {},
                  const WordCollator& collator = WordCollator("")) {
    return CountPhrases(TextToRows(std::string_view(text.constData(), text.size())), length, filter,
                        collator, ".");
}

/// A line longer than 80 characters that wraps right before `rest`: `first` is a word of
/// 75 letters, so the first row ends after the blank that follows it.
QByteArray WrappedBefore(const QByteArray& rest) {
    // With "left right", left fills columns 77 to 80 and the blank after it is column 81, so the
    // last blank within 80 columns is the one at 76 and the cut falls there. A `rest` with an
    // earlier blank, or one too short to pass column 80, would move or lose the wrap.
    return QByteArray(75, 'a') + ' ' + rest;
}

// As long as the word WrappedBefore writes, so that expected rows can name it.
const std::string kLongWord(75, 'a');

} // namespace

// Qt Test runs a private slot once per row that its _data partner adds, or just once if it has
// none.
class TestPhraseCount : public QObject {
    Q_OBJECT
    WordCollator root{""};

private slots:
    void blankTextFails_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("blanks, tabs, breaks") << QByteArray(" \t\r\n  \r\n");
    }
    // Text of nothing but blanks and line ends is an error, while text with characters but no
    // words gives an empty result, as the punctuation row of counts_data shows.
    void blankTextFails() {
        QFETCH(QByteArray, text);
        try {
            Count(text, 2);
            QFAIL("no error");
        } catch (const NoTextError& error) {
            QCOMPARE(QString(error.what()), QString("No text to count!"));
        }
    }

    void counts_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("length");
        QTest::addColumn<FilterList>("filter");
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("unique");
        // Five words in one run give 5 - 2 + 1 = 4 phrases, and each share is taken of those 4.
        QTest::newRow("worked example")
            << QByteArray("the cat and the dog") << 2 << FilterList{}
            << Rows{Row("and the", "1", "   25.00%"), Row("cat and", "1", "   25.00%"),
                    Row("the cat", "1", "   25.00%"), Row("the dog", "1", "   25.00%")}
            << qint64(4) << qint64(4);
        // The pairs are a a, a a and a b: the second a belongs to both of the first two, so
        // overlapping repeats count, 2 of 3.
        QTest::newRow("a word twice in a row")
            << QByteArray("a a a b") << 2 << FilterList{}
            << Rows{Row("a a", "2", "   66.67%"), Row("a b", "1", "   33.33%")} << qint64(3)
            << qint64(2);
        // The window moves on by one word and starts afresh after the full stop, so neither c d e
        // nor d e f is counted.
        QTest::newRow("three words overlap")
            << QByteArray("a b c d. e f g") << 3 << FilterList{}
            << Rows{Row("a b c", "1", "   33.33%"), Row("b c d", "1", "   33.33%"),
                    Row("e f g", "1", "   33.33%")}
            << qint64(3) << qint64(3);
        QTest::newRow("five words")
            << QByteArray("a b c d e") << 5 << FilterList{}
            << Rows{Row("a b c d e", "1", "  100.00%")} << qint64(1) << qint64(1);
        // Eight words, but each run holds four, one short of the length; the result is empty and
        // nothing is thrown.
        QTest::newRow("words but no phrase of five")
            << QByteArray("a b c d. e f g h") << 5 << FilterList{} << Rows{} << qint64(0)
            << qint64(0);
        QTest::newRow("punctuation only")
            << QByteArray("!!! ???") << 2 << FilterList{} << Rows{} << qint64(0) << qint64(0);
        // Eight words in a single run would give seven phrases; four show that each kind of line
        // end breaks.
        QTest::newRow("line ends LF, CR LF and CR")
            << QByteArray("a b\nc d\r\ne f\rg h") << 2 << FilterList{}
            << Rows{Row("a b", "1", "   25.00%"), Row("c d", "1", "   25.00%"),
                    Row("e f", "1", "   25.00%"), Row("g h", "1", "   25.00%")}
            << qint64(4) << qint64(4);
        // Nine words without a break make eight pairs of 12.50% each. The separators are dropped,
        // and the phrase shows one blank between its words even where two tabs stood.
        QTest::newRow("commas, dashes, quotes, brackets, ellipsis, blanks carry on")
            << QByteArray("a, b - c \"d\" (e) f\xe2\x80\xa6 g \xe2\x80\x94 h\t\t'i'") << 2
            << FilterList{} << Rows{Row("a b", "1", "   12.50%"), Row("b c", "1", "   12.50%"),
                                    Row("c d", "1", "   12.50%"), Row("d e", "1", "   12.50%"),
                                    Row("e f", "1", "   12.50%"), Row("f g", "1", "   12.50%"),
                                    Row("g h", "1", "   12.50%"), Row("h i", "1", "   12.50%")}
            << qint64(8) << qint64(8);
        QTest::newRow("case ignored, the first spelling shows")
            << QByteArray("The Cat. the cat. THE CAT") << 2 << FilterList{}
            << Rows{Row("The Cat", "3", "  100.00%")} << qint64(3) << qint64(1);
        // The word the is first met in lower case, yet the row shows The cat: the spelling is that
        // of the phrase as first met, not put together from its words.
        QTest::newRow("the spelling shown is the first met together")
            << QByteArray("the end. The cat. the cat") << 2 << FilterList{}
            << Rows{Row("The cat", "2", "   66.67%"), Row("the end", "1", "   33.33%")} << qint64(3)
            << qint64(2);
        QTest::newRow("accents are not case")
            << QByteArray("resume x. r\xc3\xa9sum\xc3\xa9 x. RESUME X") << 2 << FilterList{}
            << Rows{Row("resume x", "2", "   66.67%"),
                    Row("r\xc3\xa9sum\xc3\xa9 x", "1", "   33.33%")}
            << qint64(3) << qint64(2);
        // Word by word, "resume" comes before "résumé"; as whole texts "résumé x" comes
        // before "resume y", since the letters decide before the accents do.
        QTest::newRow("ordered as whole texts, not word by word")
            << QByteArray("resume y. r\xc3\xa9sum\xc3\xa9 x") << 2 << FilterList{}
            << Rows{Row("r\xc3\xa9sum\xc3\xa9 x", "1", "   50.00%"),
                    Row("resume y", "1", "   50.00%")}
            << qint64(2) << qint64(2);
        // The phrases are of the, the cat, The cat and cat of. The filter takes rows away but
        // leaves the totals: the row that stays is still 1 of 4, and the distinct phrases are
        // still 3.
        QTest::newRow("filter word hides every phrase that holds it")
            << QByteArray("of the cat. The cat of") << 2 << FilterList{"THE"}
            << Rows{Row("cat of", "1", "   25.00%")} << qint64(4) << qint64(3);
        // Hides the cat in both spellings. The row of the stays, since a line of two words does
        // not act on its words singly.
        QTest::newRow("filter line equal to a whole phrase")
            << QByteArray("of the cat. The cat of") << 2 << FilterList{"the CAT"}
            << Rows{Row("cat of", "1", "   25.00%"), Row("of the", "1", "   25.00%")} << qint64(4)
            << qint64(3);
        QTest::newRow("filter line of three words hides a phrase of three")
            << QByteArray("of the cat. The cat of") << 3 << FilterList{"OF THE CAT"}
            << Rows{Row("The cat of", "1", "   50.00%")} << qint64(2) << qint64(2);
        // A line has to equal the words joined by single blanks, case aside: blanks are not
        // trimmed or folded, a comma is not dropped, and a longer text, a part of the phrase or an
        // empty line matches nothing.
        QTest::newRow("filter lines that are not the whole phrase hide nothing")
            << QByteArray("the cat. the cat sat") << 2
            << FilterList{"the  cat",    "the cat ", " the cat", "the, cat",
                          "the cat sat", "",         "cat s"}
            << Rows{Row("cat sat", "1", "   33.33%"), Row("the cat", "2", "   66.67%")} << qint64(3)
            << qint64(2);
    }
    void counts() {
        QFETCH(QByteArray, text);
        QFETCH(int, length);
        QFETCH(FilterList, filter);
        QFETCH(Rows, rows);
        QFETCH(qint64, total);
        QFETCH(qint64, unique);
        CountResult result = Count(text, length, filter);
        QCOMPARE(result.rows, rows);
        // In a phrase count totalWords is the number of phrases met and uniqueWords that of
        // distinct phrases, both taken before the filter.
        QCOMPARE(result.totals.totalWords, total);
        QCOMPARE(result.totals.uniqueWords, unique);
    }

    // Every character that ends a phrase breaks the phrase around it; the others do not.
    void breakingCharacters_data() {
        QTest::addColumn<QByteArray>("separator");
        QTest::addColumn<bool>("breaks");
        QTest::newRow("full stop") << QByteArray(". ") << true;
        QTest::newRow("exclamation mark") << QByteArray("!") << true;
        QTest::newRow("question mark") << QByteArray(" ? ") << true;
        QTest::newRow("semicolon") << QByteArray(";") << true;
        QTest::newRow("colon") << QByteArray(" : ") << true;
        QTest::newRow("double exclamation mark U+203C") << QByteArray("\xe2\x80\xbc ") << true;
        QTest::newRow("Devanagari danda U+0964") << QByteArray(" \xe0\xa5\xa4 ") << true;
        QTest::newRow("ideographic full stop U+3002") << QByteArray("\xe3\x80\x82") << true;
        QTest::newRow("Arabic question mark U+061F") << QByteArray("\xd8\x9f ") << true;
        QTest::newRow("fullwidth semicolon U+FF1B") << QByteArray("\xef\xbc\x9b") << true;
        QTest::newRow("fullwidth colon U+FF1A") << QByteArray("\xef\xbc\x9a") << true;
        // The no-break space takes two bytes, so the break has to be found behind a multi-byte
        // blank.
        QTest::newRow("after a non-ASCII blank") << QByteArray("\xc2\xa0.") << true;
        QTest::newRow("comma") << QByteArray(", ") << false;
        QTest::newRow("ellipsis U+2026") << QByteArray("\xe2\x80\xa6 ") << false;
        QTest::newRow("em dash U+2014") << QByteArray(" \xe2\x80\x94 ") << false;
        QTest::newRow("ideographic comma U+3001") << QByteArray("\xe3\x80\x81") << false;
        // 0xFF never occurs in valid UTF-8. It parts the words as a comma does, without ending the
        // phrase.
        QTest::newRow("invalid UTF-8 byte") << QByteArray("\xff") << false;
    }
    void breakingCharacters() {
        QFETCH(QByteArray, separator);
        QFETCH(bool, breaks);
        // With two words and a length of 2 the total is 1 if the phrase runs across the separator
        // and 0 if it breaks. A total of 1 also proves that the separator parted the words.
        CountResult result = Count("one" + separator + "two", 2);
        QCOMPARE(result.totals.totalWords, qint64(breaks ? 0 : 1));
    }

    // The quick test of the blanks between two words agrees with Unicode for every character.
    void breakTestAgreesWithUnicode() {
        // Starts at 1, so U+0000 is not tried; surrogates are skipped because valid UTF-8 cannot
        // encode them.
        for (UChar32 c = 1; c <= 0x10FFFF; ++c) {
            if (U_IS_SURROGATE(c))
                continue;
            // Four bytes hold the longest UTF-8 form. U8_APPEND_UNSAFE checks no bounds and moves
            // `length` on by the bytes written, so it has to start at 0 for each character.
            char bytes[4];
            std::int32_t length = 0;
            U8_APPEND_UNSAFE(bytes, length, c);
            // The sentence terminals of Unicode leave out the semicolon, the colon, their
            // fullwidth forms and the line ends, so these are added by hand. A change to the set
            // of breaks has to be made here as well.
            const bool expected = u_hasBinaryProperty(c, UCHAR_S_TERM) || c == ';' || c == ':' ||
                                  c == 0xFF1B || c == 0xFF1A || c == '\r' || c == '\n';
            // QFAIL returns from the slot, so the first character that disagrees is the only one
            // reported.
            if (HoldsPhraseBreak(bytes, bytes + length) != expected)
                QFAIL(qPrintable(QString("U+%1").arg(c, 4, 16, QChar('0'))));
        }
    }

    // A row that carries on the line above carries the phrase on; a new line breaks it.
    void rows_data() {
        QTest::addColumn<TextRows>("rows");
        QTest::addColumn<Rows>("expected");
        QTest::newRow("a continuation carries on")
            << TextRows{{"one two", false}, {"three", true}}
            << Rows{Row("one two", "1", "   50.00%"), Row("two three", "1", "   50.00%")};
        QTest::newRow("a new line breaks")
            << TextRows{{"one two", false}, {"three four", false}}
            << Rows{Row("one two", "1", "   50.00%"), Row("three four", "1", "   50.00%")};
        // The break stands in one row and acts on the next, so it has to be remembered from row to
        // row, even into a continuation.
        QTest::newRow("a full stop at the end of the row above")
            << TextRows{{"one two.", false}, {"three", true}}
            << Rows{Row("one two", "1", "  100.00%")};
        QTest::newRow("a fullwidth colon starting the continuation")
            << TextRows{{"one two", false}, {"\xef\xbc\x9a three", true}}
            << Rows{Row("one two", "1", "  100.00%")};
        // The last row carries on the blank row, not the first one. The blank row began a new line
        // and so had already ended the phrase.
        QTest::newRow("a blank row between")
            << TextRows{{"one", false}, {"", false}, {"two", true}} << Rows{};
    }
    void rows() {
        QFETCH(TextRows, rows);
        QFETCH(Rows, expected);
        // The rows go straight to CountPhrases, because TextToRows would set the continuation
        // flags itself.
        QCOMPARE(CountPhrases(rows, 2, {}, root, ".").rows, expected);
    }

    // The editor's own wrapping: a line longer than 80 characters is cut after a blank.
    void wrappedLine_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<Rows>("expected");
        QTest::newRow("the phrase runs over the wrap point")
            << WrappedBefore("left right")
            << Rows{Row(kLongWord + " left", "1", "   50.00%"),
                    Row("left right", "1", "   50.00%")};
        QTest::newRow("but not over a line end") << QByteArray(kLongWord.c_str()) + "\nleft right"
                                                 << Rows{Row("left right", "1", "  100.00%")};
        // One letter makes room for the full stop: 74 letters, the stop and the blank are again 76
        // columns, so the wrap still falls before left.
        QTest::newRow("a full stop at the end of the first row")
            << QByteArray(kLongWord.c_str()).chopped(1) + ". left right"
            << Rows{Row("left right", "1", "  100.00%")};
        QTest::newRow("a question mark opening the second row")
            << WrappedBefore("?left right") << Rows{Row("left right", "1", "  100.00%")};
        // With no blank to cut after, the row ends at column 80 and 20 letters are left. The
        // counter sees rows, not the whole line, so it shows the two pieces with a blank between
        // them.
        QTest::newRow("a word cut at column 80 is two words of one phrase")
            << QByteArray(100, 'b')
            << Rows{Row(std::string(80, 'b') + ' ' + std::string(20, 'b'), "1", "  100.00%")};
    }
    void wrappedLine() {
        QFETCH(QByteArray, text);
        QFETCH(Rows, expected);
        const TextRows rows = TextToRows(std::string_view(text.constData(), text.size()));
        QVERIFY(rows.size() >= 2); // the fixture wraps, or breaks the line, as intended
        QCOMPARE(CountPhrases(rows, 2, {}, root, ".").rows, expected);
    }

    void locales_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<Rows>("rows");
        const QByteArray turkish = "\xc4\xb1l\xc4\xb1k su. ILIK su. ilik su. \xc4\xb0L\xc4\xb0K su";
        QTest::newRow("Turkish: dotless and dotted i are letters of their own")
            << "tr" << turkish
            << Rows{Row("\xc4\xb1l\xc4\xb1k su", "2", "   50.00%"),
                    Row("ilik su", "2", "   50.00%")};
        // ILIK and ilik merge and show as ILIK, which was met first; the other two forms stay
        // apart, giving 2, 1 and 1 of 4.
        QTest::newRow("root: I is the capital of i")
            << "" << turkish
            << Rows{Row("ILIK su", "2", "   50.00%"),
                    Row("\xc4\xb0L\xc4\xb0K su", "1", "   25.00%"),
                    Row("\xc4\xb1l\xc4\xb1k su", "1", "   25.00%")};
        // Root order takes ö for an accented o and would put it before z, so this row fails if the
        // locale does not reach the sort.
        QTest::newRow("Swedish puts \xc3\xb6 after z")
            << "sv" << QByteArray("\xc3\xb6l x. zon x")
            << Rows{Row("zon x", "1", "   50.00%"), Row("\xc3\xb6l x", "1", "   50.00%")};
    }
    void locales() {
        QFETCH(QString, locale);
        QFETCH(QByteArray, text);
        QFETCH(Rows, rows);
        QCOMPARE(Count(text, 2, {}, WordCollator(locale.toStdString())).rows, rows);
    }

    // Stretches of rows joined by line breaks count as the rows fed one by one.
    void stretchesCountAsRows() {
        // Makes the rows Alpha beta., gamma ALPHA beta, delta, the long word, and over the wrap as
        // its continuation.
        const std::string text =
            "Alpha beta.\r\ngamma ALPHA beta\rdelta\n" + kLongWord + " over the wrap\r\n";
        const TextRows rows = TextToRows(text);
        PhraseCounter counter(3);
        // The first two rows as one stretch, the rest (a continuation among them) one by one.
        counter.addText("Alpha beta.\r\ngamma ALPHA beta", false);
        // Index 2 is delta, the first row not in the stretch above; the stretch and this index
        // have to change together.
        for (std::size_t i = 2; i < rows.size(); ++i)
            counter.addRow(rows[i].text, rows[i].continuation);
        const CountResult pieces = counter.finish({}, root, ".");
        const CountResult whole = CountPhrases(rows, 3, {}, root, ".");
        QCOMPARE(pieces.rows, whole.rows);
        QCOMPARE(pieces.totals, whole.totals);
        // A fixed number is needed too: the comparisons above would also pass if both ways counted
        // nothing.
        QCOMPARE(whole.totals.totalWords,
                 qint64(3)); // gamma alpha beta, a.. over the, over the wrap
    }

    void breakPhrasesEndsThePhrase() {
        PhraseCounter counter(2);
        counter.addRow("one two", false);
        // The next row is a continuation, so without this call two three would be counted as a
        // second phrase.
        counter.breakPhrases();
        counter.addRow("three", true);
        const CountResult result = counter.finish({}, root, ".");
        QCOMPARE(result.rows, Rows{Row("one two", "1", "  100.00%")});
    }

    void lengthOutOfRangeFails_data() {
        QTest::addColumn<int>("length");
        QTest::newRow("1") << 1;
        QTest::newRow("6") << 6;
        QTest::newRow("0") << 0;
    }
    void lengthOutOfRangeFails() {
        QFETCH(int, length);
        // The braces matter: as a statement, PhraseCounter(length); would declare a variable
        // called length instead of passing the value on.
        QVERIFY_THROWS_EXCEPTION(Error, PhraseCounter{length});
    }

    void manyDistinctPhrasesKeepOrderAndCounts_data() {
        QTest::addColumn<int>("length");
        QTest::newRow("2") << 2;
        QTest::newRow("5") << 5;
    }
    void manyDistinctPhrasesKeepOrderAndCounts() {
        // Enough phrases to make the table grow several times; every phrase three times, in
        // two spellings.
        QFETCH(int, length);
        std::string text;
        for (int round = 0; round < 3; ++round)
            for (int i = 0; i < 20000; ++i) {
                // Round 0 sets the spelling with w as the one to show; the W of round 1 has to
                // merge into it.
                text += (round == 1 ? "W" : "w") + std::to_string(i);
                // Length 5 gives w7 x1 x2 x3 x4: the first word alone tells the phrases apart, and
                // the rest is the same in all of them.
                for (int k = 1; k < length; ++k)
                    text += " x" + std::to_string(k);
                text += ".\n";
            }
        const CountResult result = CountPhrases(TextToRows(text), length, {}, root, ".");
        QCOMPARE(result.totals.totalWords, qint64(60000));
        QCOMPARE(result.totals.uniqueWords, qint64(20000));
        QCOMPARE(result.rows.size(), std::size_t(20000));
        for (std::size_t i = 0; i < result.rows.size(); ++i) {
            QCOMPARE(result.rows[i].count, std::string("3"));
            QCOMPARE(result.rows[i].word[0], 'w');
            // Strictly less, so no two neighbours compare as equal: this checks the order and also
            // that no phrase was left split over two rows.
            if (i > 0)
                QVERIFY(root.compare(result.rows[i - 1].word, result.rows[i].word) < 0);
        }
    }
};

// Runs without a GUI application. The Q_OBJECT class is defined in this source file, so the moc
// output has to be included after it.
QTEST_GUILESS_MAIN(TestPhraseCount)
#include "test_phrase_count.moc"
