// Counting the text for counting a slice at a time: where slices end, the same rows, totals and
// figures as the count of the whole text for words and phrases, the progress, and the cancel.
#include <QTest>

#include <random>

#include "analysis/phrases/editor_phrases.h"
#include "analysis/phrases/sliced_count.h"
#include "analysis/words/word_count.h"
#include "platform/collation.h"
#include "platform/operation_progress.h"

using namespace lexiquant;

using Marks = std::vector<bool>;
// QTest hands the columns of a data table over through Qt's meta-type system, so both types must
// be declared to it before addColumn and QFETCH can use them.
Q_DECLARE_METATYPE(Marks)
Q_DECLARE_METATYPE(FilterList)

namespace {

const std::string kLongWord(300, 'w');

/// Rows of words in several scripts and letter cases, between blanks, commas and phrase breaks,
/// each followed by CR LF; some rows hold thousands of words. `marks` gets a continuation mark
/// per row. The same seed gives the same text on every machine.
QByteArray MixedRows(unsigned seed, int rows, Marks& marks) {
    // Several entries differ only in letter case, in an accent or in how the accent is encoded:
    // the last one is e followed by U+0301. Spellings of a kind thus land in different slices, and
    // the sliced count has to bring them together just as the whole count does.
    static const char* const kWords[] = {"the",     "The",    "THE",        "straße", "STRASSE",
                                         "Grüße",   "日本語", "naïve",      "naive",  "ΣΊΣΥΦΟΣ",
                                         "σίσυφος", "don't",  "co-op",      "1984",   "x",
                                         "Ünïcödé", "𝔘𝔫𝔦",    "emoji😀word", "é",      "e\xCC\x81"};
    static const char* const kGaps[] = {" ", " ", " ", ", ", ". ", "; ", ": ", "\t", " — "};
    // The standard fixes the numbers mt19937 gives for a seed, but not those of its distributions,
    // so the draws below use a plain remainder to keep the text equal everywhere.
    std::mt19937 random(seed);
    QByteArray text;
    for (int row = 0; row < rows; ++row) {
        // One row in ten or so gets 2000 to 3999 words, the others 0 to 13. A draw of 0 leaves an
        // empty row, just its CR LF.
        const unsigned words = random() % 10 == 0 ? 2000 + random() % 2000 : random() % 14;
        for (unsigned w = 0; w < words; ++w) {
            if (w)
                text += kGaps[random() % std::size(kGaps)];
            text += random() % 200 == 0 ? kLongWord.c_str() : kWords[random() % std::size(kWords)];
        }
        text += "\r\n";
        // Marks are appended, so the caller must pass an empty vector for mark i to belong to row
        // i.
        marks.push_back(random() % 3 == 0);
    }
    return text;
}

// The view borrows the bytes: the array must outlive it and stay unchanged meanwhile.
std::string_view View(const QByteArray& bytes) {
    return std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// A failed QCOMPARE returns from this helper only; the failure is recorded, but the calling test
// goes on to its next check.
void CompareCounts(const CountResult& sliced, const CountResult& whole) {
    QCOMPARE(sliced.rows, whole.rows);
    QCOMPARE(sliced.totals, whole.totals);
    QCOMPARE(sliced.statistics, whole.statistics);
}

} // namespace

// The count of the whole text is the reference: no expected figures are written down, both ways
// just have to agree. They share the collator `root`, so both compare words by the same rules.
class TestSlicedCount : public QObject {
    Q_OBJECT
    WordCollator root{""};

    // Rows for the word test and the phrase test alike; the word test leaves `marks` unread. It
    // stands outside the private slots, so QTest does not run it as a test.
    void addTexts() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<Marks>("marks");
        QTest::addColumn<qulonglong>("sliceBytes");
        QTest::addColumn<FilterList>("filter");
        Marks mixedMarks;
        const QByteArray mixed = MixedRows(17, 300, mixedMarks);
        // A slice runs on to the end of its row, so slices of 1 byte hold one row each, while 1 <<
        // 30 bytes take the whole text at once.
        for (qulonglong slice : {1ULL, 7ULL, 100ULL, 4096ULL, 65536ULL, 1ULL << 30})
            QTest::addRow("mixed rows, slices of %llu", slice)
                << mixed << mixedMarks << slice << FilterList{};
        QTest::newRow("mixed rows, filtered")
            << mixed << mixedMarks << qulonglong(999) << FilterList{"the", "naive", "", "x 1984"};
        // A slice that ends between the CR and the LF of a row would part them.
        QTest::newRow("CR LF across the slice's length")
            << QByteArray("ab\r\ncd\r\nef") << Marks{false, true, true} << qulonglong(3)
            << FilterList{};
        // The first slice ends after the CR LF at offset 9; the second finds no CR LF and must run
        // to the end of the text at 28.
        QTest::newRow("last row without CR LF")
            << QByteArray("one two\r\nthree four five six") << Marks{false, true} << qulonglong(1)
            << FilterList{};
        // Only CR LF ends a row here: that makes five rows and an empty rest after the last CR LF,
        // hence six marks.
        QTest::newRow("empty rows, lone CR and LF in rows")
            << QByteArray("\r\n\r\nred green\rblue\nred\r\n\r\ngreen blue red\r\n")
            << Marks{false, true, false, true, true, true} << qulonglong(2) << FilterList{};
        // Each row is a slice, so the third slice begins at row 2, already past the end of the two
        // marks.
        QTest::newRow("fewer marks than rows")
            << QByteArray("a b\r\nc d\r\ne f\r\ng h\r\n") << Marks{false, true} << qulonglong(1)
            << FilterList{};
        // "Grüße " takes 8 bytes in UTF-8, so the row has 160002 bytes and stays one slice,
        // although 10 were asked for.
        QTest::newRow("one long row") << QByteArray("Grüße ").repeated(20000) + "\r\n"
                                      << Marks{false} << qulonglong(10) << FilterList{};
    }

private slots:
    // `end` is an offset into the whole text, not a length: just past the first CR LF that ends at
    // or after start + sliceBytes, or the end of the text if there is none.
    void sliceEnds_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<qulonglong>("start");
        QTest::addColumn<qulonglong>("sliceBytes");
        QTest::addColumn<qulonglong>("end");
        QTest::newRow("rest shorter than a slice")
            << QByteArray("ab\r\ncd\r\n") << 0ULL << 100ULL << 8ULL;
        QTest::newRow("CR LF ends at the slice's length")
            << QByteArray("ab\r\ncd\r\n") << 0ULL << 4ULL << 4ULL;
        QTest::newRow("slice's length between CR and LF")
            << QByteArray("ab\r\ncd\r\n") << 0ULL << 3ULL << 4ULL;
        QTest::newRow("slice shorter than its row")
            << QByteArray("abcdef\r\ngh\r\n") << 0ULL << 1ULL << 8ULL;
        QTest::newRow("from a later start")
            << QByteArray("ab\r\ncd\r\nef\r\n") << 4ULL << 1ULL << 8ULL;
        QTest::newRow("no CR LF after the slice")
            << QByteArray("ab\r\ncdef") << 0ULL << 5ULL << 8ULL;
        QTest::newRow("a lone LF is no row end")
            << QByteArray("ab\ncd\r\n") << 0ULL << 1ULL << 7ULL;
        // Even a slice of no bytes has to move on, or a loop that starts each slice where the last
        // one ended would never finish.
        QTest::newRow("slices of no bytes hold a row")
            << QByteArray("\r\n\r\n") << 0ULL << 0ULL << 2ULL;
    }
    void sliceEnds() {
        QFETCH(QByteArray, text);
        QFETCH(qulonglong, start);
        QFETCH(qulonglong, sliceBytes);
        QFETCH(qulonglong, end);
        QCOMPARE(qulonglong(SliceEnd(View(text), start, sliceBytes)), end);
    }

    void wordsAsCountWords_data() { addTexts(); }
    void wordsAsCountWords() {
        QFETCH(QByteArray, text);
        QFETCH(qulonglong, sliceBytes);
        QFETCH(FilterList, filter);
        OperationProgress progress;
        const CountResult sliced =
            CountWordsInSlices(View(text), filter, root, ",", progress, sliceBytes);
        CompareCounts(sliced, CountWords(View(text), filter, root, ","));
        QCOMPARE(progress.fraction(), 1.0);
    }

    void phrasesAsCountPhrasesOfRows_data() { addTexts(); }
    void phrasesAsCountPhrasesOfRows() {
        QFETCH(QByteArray, text);
        QFETCH(Marks, marks);
        QFETCH(qulonglong, sliceBytes);
        QFETCH(FilterList, filter);
        for (int length = 2; length <= 5; ++length) {
            // A new progress for each length: its fraction never falls, so a used one would
            // already stand at 1.0 and the check below would prove nothing.
            OperationProgress progress;
            const CountResult sliced = CountPhrasesOfRowsInSlices(View(text), marks, length, filter,
                                                                  root, ".", progress, sliceBytes);
            CompareCounts(sliced, CountPhrasesOfRows(View(text), marks, length, filter, root, "."));
            QCOMPARE(progress.fraction(), 1.0);
        }
    }

    void blankTextFails_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("blank rows") << QByteArray(" \t\r\n\r\n  \r\n");
    }
    // With slices of 1 byte each blank row is a slice of its own, so the error has to come from
    // the text as a whole having no words.
    void blankTextFails() {
        QFETCH(QByteArray, text);
        OperationProgress progress;
        QVERIFY_THROWS_EXCEPTION(NoTextError,
                                 CountWordsInSlices(View(text), {}, root, ".", progress, 1));
        QVERIFY_THROWS_EXCEPTION(
            NoTextError, CountPhrasesOfRowsInSlices(View(text), {}, 2, {}, root, ".", progress, 1));
    }

    // A count cancelled before it starts stops before its first slice: nothing is reported done.
    void cancelStopsBeforeTheNextSlice_data() {
        QTest::addColumn<int>("phraseLength");
        QTest::newRow("words") << 1;
        QTest::newRow("phrases") << 3;
    }
    void cancelStopsBeforeTheNextSlice() {
        QFETCH(int, phraseLength);
        Marks marks;
        const QByteArray text = MixedRows(5, 50, marks);
        OperationProgress progress;
        progress.cancel();
        if (phraseLength == 1)
            QVERIFY_THROWS_EXCEPTION(OperationCancelled,
                                     CountWordsInSlices(View(text), {}, root, ".", progress, 64));
        else
            QVERIFY_THROWS_EXCEPTION(OperationCancelled,
                                     CountPhrasesOfRowsInSlices(View(text), marks, phraseLength, {},
                                                                root, ".", progress, 64));
        QCOMPARE(progress.fraction(), 0.0);
    }

    // 3 of 4 gives 0.75 and the later 1 of 4 leaves it there; a total of 0 counts as finished. The
    // cap at 1.0 needs a second object, as the first has already reached 1.0.
    void progressNeverGoesBack() {
        OperationProgress progress;
        progress.report(3, 4);
        progress.report(1, 4);
        QCOMPARE(progress.fraction(), 0.75);
        progress.report(9, 0);
        QCOMPARE(progress.fraction(), 1.0);
        OperationProgress beyond;
        beyond.report(5, 4);
        QCOMPARE(beyond.fraction(), 1.0);
    }
};

QTEST_GUILESS_MAIN(TestSlicedCount)
#include "test_sliced_count.moc"
