// Counting words under the word-form choices: joined words, numbers left out, letter case
// matched, the filter list, the totals and statistics, and the same count however the text is
// fed (row by row, in slices, merged from counts made elsewhere).
#include <QTest>

#include "analysis/phrases/count_entries.h"
#include "analysis/phrases/sliced_count.h"
#include "analysis/words/word_count.h"
#include "platform/collation.h"
#include "platform/operation_progress.h"

using namespace lexiquant;

using Rows = std::vector<ResultRow>;
// Lets the columns of the data functions carry these types as Qt variants. The aliases must name
// the same types in addColumn and QFETCH, or the fetch fails.
Q_DECLARE_METATYPE(Rows)
Q_DECLARE_METATYPE(FilterList)
Q_DECLARE_METATYPE(WordForms)

namespace {

/// Choices by letter: j keeps apostrophes and hyphens, n leaves out numbers, c matches case,
/// e filters phrases at their edges.
WordForms Choices(const char* letters) {
    // Starts from the default choices, so an empty string stands for counting as written. Letters
    // add up: "jnc" sets three choices and leaves filterPhraseEdges alone.
    WordForms forms;
    for (const char* c = letters; *c; ++c) {
        forms.keepApostrophesHyphens |= *c == 'j';
        forms.leaveOutNumbers |= *c == 'n';
        forms.matchCase |= *c == 'c';
        forms.filterPhraseEdges |= *c == 'e';
    }
    return forms;
}

// Count and percentage are the finished texts, so the padding is part of the comparison: "
// 33.33%" and "  100.00%" are both nine characters wide.
ResultRow Row(const char* word, const char* count, const char* percentage) {
    return ResultRow{word, count, percentage};
}

// The view borrows the bytes, so the array has to outlive its use.
std::string_view View(const QByteArray& bytes) {
    return std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

/// Words in several scripts and letter cases, with apostrophes, hyphens and numbers of several
/// kinds between and inside them, in rows each followed by CR LF.
std::string MixedRows(int rows) {
    // The literal for the word with U+00DF is split before its "e" because a hex escape takes in
    // every hex digit that follows; unsplit, the e would become part of the escape.
    static const char* const kWords[] = {"don't",
                                         "Don\xe2\x80\x99t",
                                         "DON'T",
                                         "well-known",
                                         "well\xe2\x80\x90known",
                                         "'tis",
                                         "rock-",
                                         "a--b",
                                         "rock''n",
                                         "l'homme",
                                         "2024",
                                         "\xd9\xa3",
                                         "mp3",
                                         "4th",
                                         "Apple",
                                         "apple",
                                         "APPLE",
                                         "stra\xc3\x9f"
                                         "e",
                                         "a-b-c",
                                         "x"};
    // The space stands twice, so it is drawn about two times in eight. The lone apostrophe as a
    // gap can join two words into one when apostrophes are kept, as in x'apple.
    static const char* const kGaps[] = {" ", " ", ", ", ". ", "; ", "\t", " - ", "'"};
    std::string text;
    // A fixed start value gives the same text on every run, so a failure can be repeated.
    unsigned state = 12345;
    // Steps a linear congruential generator, whose unsigned overflow wraps by definition, and
    // returns bits 16 to 30, a number from 0 to 32767. The low bits are dropped because they
    // repeat after short periods.
    auto next = [&] { return state = state * 1103515245u + 12345u, (state >> 16) & 0x7FFF; };
    for (int row = 0; row < rows; ++row) {
        // Gives 0 to 11 words; a row of none is just its CR LF, so empty rows are covered too.
        const unsigned words = next() % 12;
        for (unsigned w = 0; w < words; ++w) {
            if (w)
                text += kGaps[next() % std::size(kGaps)];
            text += kWords[next() % std::size(kWords)];
        }
        // The last row gets its CR LF as well. The row loop in sameHoweverFed() depends on this,
        // as it looks for a line end after every row start.
        text += "\r\n";
    }
    return text;
}

} // namespace

class TestFormCounts : public QObject {
    Q_OBJECT
    WordCollator root{""};

private slots:
    // Total and unique are those of the whole text, before the filter hides rows, and the
    // percentages are shares of that total. Rows are listed in the order expected from the
    // collator, not by count.
    void counts_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<WordForms>("forms");
        QTest::addColumn<FilterList>("filter");
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("unique");
        QTest::newRow("as written: the apostrophe parts the word")
            << QByteArray("don't stop") << Choices("") << FilterList{}
            << Rows{Row("don", "1", "   33.33%"), Row("stop", "1", "   33.33%"),
                    Row("t", "1", "   33.33%")}
            << qint64(3) << qint64(3);
        // Letter case and the kind of apostrophe are both folded, so three spellings make one row
        // with 3 of 4 words, 75%. Its text is the spelling met first, here the one with the
        // capital and U+2019.
        QTest::newRow("both apostrophes one row, shown as first met")
            << QByteArray("Don\xe2\x80\x99t stop don't DON'T") << Choices("j") << FilterList{}
            << Rows{Row("Don\xe2\x80\x99t", "3", "   75.00%"), Row("stop", "1", "   25.00%")}
            << qint64(4) << qint64(2);
        // The plain hyphen, U+2010 and U+2011 are treated as one character when words are
        // compared.
        QTest::newRow("the three hyphens one row")
            << QByteArray("well-known well\xe2\x80\x90known well\xe2\x80\x91known") << Choices("j")
            << FilterList{} << Rows{Row("well-known", "3", "  100.00%")} << qint64(3) << qint64(1);
        // An apostrophe or hyphen joins only when it stands alone between two letters. The words
        // are tis, rock, a, b, rock and n: six in all, five different, with rock at 2 of 6.
        QTest::newRow("edges and runs stay separators")
            << QByteArray("'tis rock- a--b rock''n") << Choices("j") << FilterList{}
            << Rows{Row("a", "1", "   16.67%"), Row("b", "1", "   16.67%"),
                    Row("n", "1", "   16.67%"), Row("rock", "2", "   33.33%"),
                    Row("tis", "1", "   16.67%")}
            << qint64(6) << qint64(5);
        // Only words made wholly of digits go, in other scripts too; mp3 and 4th hold letters and
        // stay. Of nine words, 2024 twice and the Arabic-Indic digit drop out, leaving six at
        // 16.67% each.
        QTest::newRow("numbers left out of the totals")
            << QByteArray("in 2024 we met \xd9\xa3 times, mp3 4th 2024") << Choices("n")
            << FilterList{} << Rows{Row("4th", "1", "   16.67%"),   Row("in", "1", "   16.67%"),
                                    Row("met", "1", "   16.67%"),   Row("mp3", "1", "   16.67%"),
                                    Row("times", "1", "   16.67%"), Row("we", "1", "   16.67%")}
            << qint64(6) << qint64(6);
        QTest::newRow("a text of numbers only counts nothing")
            << QByteArray("1 22 333") << Choices("n") << FilterList{} << Rows{} << qint64(0)
            << qint64(0);
        QTest::newRow("match case: each case a row, lower case first")
            << QByteArray("Apple apple APPLE apple") << Choices("c") << FilterList{}
            << Rows{Row("apple", "2", "   50.00%"), Row("Apple", "1", "   25.00%"),
                    Row("APPLE", "1", "   25.00%")}
            << qint64(4) << qint64(3);
        // The entry hides just the lower-case row. Its two words still count towards the total of
        // 4, so the others remain at 25% and the unique words at 3.
        QTest::newRow("match case: the filter compares case")
            << QByteArray("Apple apple APPLE apple") << Choices("c") << FilterList{"apple"}
            << Rows{Row("Apple", "1", "   25.00%"), Row("APPLE", "1", "   25.00%")} << qint64(4)
            << qint64(3);
        // Matching case leaves apostrophes folded: the first two words differ only in theirs and
        // share a row, while the capital D makes another.
        QTest::newRow("match case: apostrophes still one")
            << QByteArray("don't don\xe2\x80\x99t Don't") << Choices("jc") << FilterList{}
            << Rows{Row("don't", "2", "   66.67%"), Row("Don't", "1", "   33.33%")} << qint64(3)
            << qint64(2);
        // Entries are folded as the text is, in case and apostrophe, so this one hides "don't".
        // The total stays 2 and "stop" keeps its 50%.
        QTest::newRow("filter entry with the other apostrophe")
            << QByteArray("don't stop") << Choices("j") << FilterList{"DON\xe2\x80\x99T"}
            << Rows{Row("stop", "1", "   50.00%")} << qint64(2) << qint64(2);
        // Without j the text has no word "don't", only "don" and "t". The entry is not split to
        // match them, so all three rows stay.
        QTest::newRow("filter entry with an apostrophe matches nothing as written")
            << QByteArray("don't stop") << Choices("n") << FilterList{"don't"}
            << Rows{Row("don", "1", "   33.33%"), Row("stop", "1", "   33.33%"),
                    Row("t", "1", "   33.33%")}
            << qint64(3) << qint64(3);
        QTest::newRow("a part of a joined word is no entry's word")
            << QByteArray("don't stop") << Choices("j") << FilterList{"don", "t"}
            << Rows{Row("don't", "1", "   50.00%"), Row("stop", "1", "   50.00%")} << qint64(2)
            << qint64(2);
        QTest::newRow("a number as entry hides nothing once left out")
            << QByteArray("in 2024") << Choices("n") << FilterList{"2024"}
            << Rows{Row("in", "1", "  100.00%")} << qint64(1) << qint64(1);
    }
    void counts() {
        QFETCH(QByteArray, text);
        QFETCH(WordForms, forms);
        QFETCH(FilterList, filter);
        QFETCH(Rows, rows);
        QFETCH(qint64, total);
        QFETCH(qint64, unique);
        const CountResult result = CountWords(View(text), filter, root, ".", forms);
        QCOMPARE(result.rows, rows);
        QCOMPARE(result.totals.totalWords, total);
        QCOMPARE(result.totals.uniqueWords, unique);
        // Without groups every row is one written form.
        QCOMPARE(result.writtenForms.size(), forms.anyFormChoice() ? rows.size() : 0);
        // With any choice set, writtenForms runs parallel to the rows, but a row's list is filled
        // only when several forms are grouped in it, which none of these choices does.
        for (const std::vector<WrittenForm>& written : result.writtenForms)
            QVERIFY(written.empty());
    }

    // The average word length is over the words as written, joined ones whole; the longest word
    // and the words met once are over the rows.
    void statistics() {
        // The two spellings of "it's" share a row of count 2, so "well-known" is the only word met
        // once. The number takes no part in any figure.
        const CountResult result =
            CountWords("it's it\xe2\x80\x99s well-known 12345678", {}, root, ".", Choices("jn"));
        QCOMPARE(result.statistics.hapaxLegomena, qint64(1));
        // Counted in characters, not bytes: U+2019 takes three bytes in UTF-8 but adds one, so
        // both spellings give 4 and the sum is 18.
        QCOMPARE(result.statistics.totalCharacters, __int128(4 + 4 + 10));
        QCOMPARE(result.statistics.longestWord, std::string("well-known"));
        QCOMPARE(result.statistics.longestWordLength, qint64(10));
    }

    // A choice that finds the words of a text as written gives today's count of it.
    void choicesThatChangeNothing_data() {
        // Matching case is not among these choices, because it would part "The" from "the" and so
        // change the rows.
        QTest::addColumn<WordForms>("forms");
        QTest::newRow("keep apostrophes and hyphens") << Choices("j");
        QTest::newRow("leave out numbers") << Choices("n");
        QTest::newRow("both, and the phrase edges") << Choices("jne");
    }
    void choicesThatChangeNothing() {
        QFETCH(WordForms, forms);
        // The text has no apostrophe, hyphen or number for the choices to act on. It does hold an
        // accented letter both as one code point and as a letter with a combining mark, which both
        // counts have to treat alike.
        const std::string text = "The cat sat on the MAT. Caf\xc3\xa9 cafe\xcc\x81 stra\xc3\x9f"
                                 "e \xd0\x96\xd0\x96 the, end";
        // Besides an entry that hides MAT, the list has an empty one and one of two words, which
        // must affect neither count differently.
        const FilterList filter{"mat", "", "x y"};
        const CountResult plain = CountWords(text, filter, root, ".");
        const CountResult chosen = CountWords(text, filter, root, ".", forms);
        QCOMPARE(chosen.rows, plain.rows);
        QCOMPARE(chosen.totals, plain.totals);
        QCOMPARE(chosen.statistics, plain.statistics);
    }

    // Row by row, in slices of the text for counting and merged from counts of its halves: the
    // count of the whole.
    void sameHoweverFed_data() {
        QTest::addColumn<WordForms>("forms");
        QTest::addColumn<FilterList>("filter");
        QTest::newRow("joined") << Choices("j") << FilterList{};
        QTest::newRow("numbers left out, filtered") << Choices("n") << FilterList{"apple", "x"};
        QTest::newRow("all, case matched") << Choices("jnc") << FilterList{"don't", "Apple"};
    }
    void sameHoweverFed() {
        QFETCH(WordForms, forms);
        QFETCH(FilterList, filter);
        const std::string text = MixedRows(400);
        const CountResult whole = CountWords(text, filter, root, ".", forms);
        // Makes sure there are enough rows for the comparisons below to mean something.
        QVERIFY(whole.rows.size() > 5);

        // Each row goes in without its CR LF, so the end of an addText call has to end a word just
        // as the line end does: a row ending in x and a next one starting with apple must stay two
        // words.
        WordCounter byRow(forms);
        for (std::size_t start = 0; start < text.size();) {
            const std::size_t end = text.find("\r\n", start);
            byRow.addText(std::string_view(text).substr(start, end - start));
            // Steps over both characters of the CR LF. An empty row is passed on as an empty view
            // and must add nothing.
            start = end + 2;
        }
        const CountResult rows = byRow.finish(filter, root, ".");
        QCOMPARE(rows.rows, whole.rows);
        QCOMPARE(rows.totals, whole.totals);
        QCOMPARE(rows.statistics, whole.statistics);

        OperationProgress progress;
        // The slice size of 97 is small against this text, so the count is put together from many
        // parts, and their written forms have to merge to the same lists too.
        const CountResult sliced = CountWordsInSlices(text, filter, root, ".", progress, 97, forms);
        QCOMPARE(sliced.rows, whole.rows);
        QCOMPARE(sliced.totals, whole.totals);
        QCOMPARE(sliced.statistics, whole.statistics);
        QCOMPARE(sliced.writtenForms, whole.writtenForms);

        // Counted in two halves elsewhere, then merged in text order.
        const std::size_t half = text.find("\r\n", text.size() / 2) + 2;
        // The split lies just behind the first CR LF found from the middle on, so no word and no
        // line end is cut in two.
        WordCounter first(forms), second(forms), merged(forms);
        first.addText(std::string_view(text).substr(0, half));
        second.addText(std::string_view(text).substr(half));
        // The order matters: a row shows the spelling met first, so merging the second half before
        // the first could turn one spelling of "don't" into the other.
        for (const WordCounter* part : {&first, &second}) {
            const CountEntries entries(*part);
            entries.addTo(merged, 0, entries.size());
            merged.markText();
        }
        // The filter is applied only here, at the end; the counters were filled without it, which
        // is why the totals can still include hidden words.
        const CountResult fromParts = merged.finish(filter, root, ".");
        QCOMPARE(fromParts.rows, whole.rows);
        QCOMPARE(fromParts.totals, whole.totals);
        QCOMPARE(fromParts.statistics, whole.statistics);
    }

    // Counting as written never lists written forms.
    void asWrittenListsNoForms() {
        // The word a is met in two letter cases, which share a row, and still no list is made, not
        // even an empty one per row.
        const CountResult result = CountWords("a b A", {}, root, ".");
        QVERIFY(result.writtenForms.empty());
    }
};

// No display is needed, as only a core application is started. The moc output is included after it
// because the test class lives in this source file.
QTEST_GUILESS_MAIN(TestFormCounts)
#include "test_form_counts.moc"
