// Counting the editor's text with several threads: the same rows, totals and figures as one
// thread for words and phrases under the word-form choices, however the text falls into chunks
// and pieces; the text's fingerprint made beside the count; the progress; a cancel before the
// first piece and in the middle of the count.
#include <QTest>

#include <atomic>
#include <random>

#include "analysis/phrases/phrase_count.h"
#include "analysis/phrases/sliced_count.h"
#include "analysis/text/text_fingerprint.h"
#include "analysis/text/text_loading.h"
#include "analysis/text/text_store.h"
#include "analysis/words/word_count.h"
#include "platform/collation.h"
#include "platform/operation_progress.h"

using namespace lexiquant;

Q_DECLARE_METATYPE(WordForms)

namespace {

/// Lines of words in several scripts and letter cases, with apostrophes, hyphens and numbers,
/// between blanks and phrase breaks; some lines run to thousands of words, so that they wrap
/// into rows that carry on their line. The same seed gives the same text on every machine.
std::string MixedLines(unsigned seed, int lines) {
    static const char* const kWords[] = {
        "the",   "The",        "THE",     "straße", "STRASSE", "Grüße", "日本語",   "naïve",
        "naive", "ΣΊΣΥΦΟΣ",    "σίσυφος", "don't",  "Don’t",   "co-op", "1984",     "4th",
        "x",     "emoji😀word", "running", "runs",   "ran",     "é",     "e\xCC\x81"};
    static const char* const kGaps[] = {" ", " ", " ", ", ", ". ", "; ", ": ", "\t", " - "};
    std::mt19937 random(seed);
    std::string text;
    for (int line = 0; line < lines; ++line) {
        const unsigned words = random() % 12 == 0 ? 300 + random() % 600 : random() % 14;
        for (unsigned w = 0; w < words; ++w) {
            if (w)
                text += kGaps[random() % std::size(kGaps)];
            text += kWords[random() % std::size(kWords)];
        }
        text += random() % 5 == 0 ? "\r\n" : "\n";
    }
    return text;
}

/// The text in the editor's store, in chunks of about `chunkSize` bytes.
TextSnapshot Snapshot(std::string text, std::size_t chunkSize) {
    TextStore store(chunkSize);
    StoreFiller filler(store);
    filler.take(text.data(), text.size());
    filler.finish();
    return store.snapshot();
}

WordForms Forms(const char* letters) {
    WordForms forms;
    for (const char* c = letters; *c; ++c) {
        forms.keepApostrophesHyphens |= *c == 'j';
        forms.leaveOutNumbers |= *c == 'n';
        forms.matchCase |= *c == 'c';
        forms.filterPhraseEdges |= *c == 'e';
        if (*c == 's')
            forms.stemLanguage = "english";
    }
    return forms;
}

CountResult Count(const TextSnapshot& text, int length, const FilterList& filter,
                  const WordCollator& collator, OperationProgress& progress, std::size_t sliceBytes,
                  const WordForms& forms, int threads, std::uint64_t* fingerprint = nullptr) {
    return length == 1 ? CountWordsInSlices(text, filter, collator, ",", progress, sliceBytes,
                                            forms, threads, fingerprint)
                       : CountPhrasesOfRowsInSlices(text, length, filter, collator, ",", progress,
                                                    sliceBytes, forms, threads, fingerprint);
}

} // namespace

class TestThreadedSlicedCount : public QObject {
    Q_OBJECT
    WordCollator root{""};

private slots:
    void threadsCountAsOne_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<qulonglong>("chunkSize");
        QTest::addColumn<qulonglong>("sliceBytes");
        QTest::addColumn<int>("threads");
        QTest::addColumn<WordForms>("forms");
        const QByteArray mixed = QByteArray::fromStdString(MixedLines(7, 400));
        for (int threads : {2, 3, 16}) {
            QTest::addRow("mixed lines, small chunks, slices of a byte, %d threads", threads)
                << mixed << 200ULL << 1ULL << threads << WordForms{};
            QTest::addRow("mixed lines, small chunks, slices of 5000, %d threads", threads)
                << mixed << 300ULL << 5000ULL << threads << WordForms{};
        }
        QTest::newRow("mixed lines, usual chunks, usual slices")
            << mixed << qulonglong(TextStore::kChunkSize) << qulonglong(kCountSliceBytes) << 4
            << WordForms{};
        for (const char* letters : {"j", "n", "c", "jnce", "s", "jns"})
            QTest::addRow("mixed lines, choices %s", letters)
                << mixed << 250ULL << 700ULL << 5 << Forms(letters);
        // Pieces that hold nothing but blank rows, before and after the words.
        QTest::newRow("words only in the middle")
            << QByteArray(" \n").repeated(3000) + mixed.left(5000) +
                   QByteArray("\t\n").repeated(3000)
            << 100ULL << 100ULL << 6 << WordForms{};
        QTest::newRow("one long line")
            << QByteArray("Grüße aus Köln; ").repeated(3000) << 64ULL << 64ULL << 3 << Forms("s");
        QTest::newRow("one chunk, more threads than pieces")
            << QByteArray("one two two three. two three one\n") << 65536ULL << 65536ULL << 8
            << WordForms{};
    }
    void threadsCountAsOne() {
        QFETCH(QByteArray, text);
        QFETCH(qulonglong, chunkSize);
        QFETCH(qulonglong, sliceBytes);
        QFETCH(int, threads);
        QFETCH(WordForms, forms);
        const TextSnapshot snapshot = Snapshot(text.toStdString(), chunkSize);
        const FilterList filter{"the", "naive", "x 1984", "run"};
        for (int length = 1; length <= kMaxPhraseLength; ++length) {
            for (const FilterList& shown : {FilterList{}, filter}) {
                OperationProgress one, several;
                std::uint64_t oneThreadPrint = 0, threadsPrint = 0;
                const CountResult expected = Count(snapshot, length, shown, root, one, sliceBytes,
                                                   forms, 1, &oneThreadPrint);
                const CountResult counted = Count(snapshot, length, shown, root, several,
                                                  sliceBytes, forms, threads, &threadsPrint);
                QCOMPARE(counted.rows, expected.rows);
                QCOMPARE(counted.totals, expected.totals);
                QCOMPARE(counted.statistics, expected.statistics);
                QCOMPARE(several.fraction(), 1.0);
                // The fingerprint made beside the count is the text's, as one pass makes it.
                QCOMPARE(oneThreadPrint, FingerprintOf(snapshot));
                QCOMPARE(threadsPrint, FingerprintOf(snapshot));
            }
        }
    }

    void blankTextFails() {
        const TextSnapshot snapshot = Snapshot(std::string(" \t\n").append(5000, '\n'), 64);
        for (int length : {1, 2}) {
            OperationProgress progress;
            QVERIFY_THROWS_EXCEPTION(NoTextError,
                                     Count(snapshot, length, {}, root, progress, 64, {}, 4));
        }
    }

    // Cancelled while a thread enters its third piece, the count stops: the pieces after those
    // under way are not counted, and it ends in OperationCancelled, not in rows.
    void cancelInTheMiddleStops_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("threads");
        QTest::newRow("words, 2 threads") << 1 << 2;
        QTest::newRow("words, 7 threads") << 1 << 7;
        QTest::newRow("phrases, 3 threads") << 3 << 3;
    }
    void cancelInTheMiddleStops() {
        QFETCH(int, length);
        QFETCH(int, threads);
        const TextSnapshot snapshot = Snapshot(MixedLines(3, 2000), 512);
        std::atomic<int> entered{0};
        OperationProgress* self = nullptr;
        OperationProgress progress([&](std::string_view step, const OperationProgress&) {
            if (step == "piece" && ++entered == 3)
                self->cancel();
        });
        self = &progress;
        QVERIFY_THROWS_EXCEPTION(OperationCancelled,
                                 Count(snapshot, length, {}, root, progress, 512, {}, threads));
        // Each thread may have entered one piece more before it saw the cancel.
        QVERIFY(entered <= 3 + threads);
        QVERIFY(snapshot.chunkCount() > 100);
        QVERIFY(progress.fraction() < 1.0);
    }

    void cancelBeforeTheFirstPiece() {
        const TextSnapshot snapshot = Snapshot(MixedLines(5, 300), 256);
        for (int length : {1, 2}) {
            OperationProgress progress;
            progress.cancel();
            QVERIFY_THROWS_EXCEPTION(OperationCancelled,
                                     Count(snapshot, length, {}, root, progress, 256, {}, 4));
            QCOMPARE(progress.fraction(), 0.0);
        }
    }
};

QTEST_GUILESS_MAIN(TestThreadedSlicedCount)
#include "test_threaded_sliced_count.moc"
