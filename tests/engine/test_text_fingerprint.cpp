// The fingerprint of a text: the same however the text is cut into pieces (each word is mixed
// with its place in the whole text), also when stretches of it are fingerprinted apart and put
// together, and another for a byte changed anywhere, eight-byte words swapped, or a zero byte
// added at the end.
#include <QTest>

#include <stdexcept>
#include <string>

#include "analysis/text/text_fingerprint.h"
#include "analysis/text/text_store.h"

using namespace lexiquant;

namespace {

std::uint64_t Whole(std::string_view text) {
    TextFingerprint fingerprint;
    fingerprint.add(text);
    return fingerprint.value();
}

std::string Text(std::size_t size) {
    std::string text;
    for (std::size_t i = 0; i < size; ++i)
        text += static_cast<char>('a' + (i * 7 + i / 13) % 26);
    return text;
}

} // namespace

class TestTextFingerprint : public QObject {
    Q_OBJECT
private slots:
    void sameHoweverCut_data() {
        QTest::addColumn<int>("size");
        for (int size : {0, 1, 7, 8, 9, 63, 64, 65, 130, 301})
            QTest::addRow("%d bytes", size) << size;
    }
    // Cut in three at every two places.
    void sameHoweverCut() {
        QFETCH(int, size);
        const std::string text = Text(static_cast<std::size_t>(size));
        const std::uint64_t whole = Whole(text);
        const std::string_view view = text;
        for (std::size_t a = 0; a <= view.size(); ++a) {
            for (std::size_t b = a; b <= view.size(); b += 1 + b % 5) {
                TextFingerprint cut;
                cut.add(view.substr(0, a));
                cut.add(view.substr(a, b - a));
                cut.add(view.substr(b));
                QCOMPARE(cut.value(), whole);
            }
        }
    }

    // Cut in three stretches at every two places, each fingerprinted on its own from its offset
    // (the middle one in two pieces), then merged in order; a stretch that does not follow is
    // refused.
    void stretchesMergedAsWhole_data() { sameHoweverCut_data(); }
    void stretchesMergedAsWhole() {
        QFETCH(int, size);
        const std::string text = Text(static_cast<std::size_t>(size));
        const std::uint64_t whole = Whole(text);
        const std::string_view view = text;
        for (std::size_t a = 0; a <= view.size(); ++a) {
            for (std::size_t b = a; b <= view.size(); b += 1 + b % 3) {
                TextFingerprint first(0), middle(a), last(b);
                first.add(view.substr(0, a));
                middle.add(view.substr(a, (b - a) / 2));
                middle.add(view.substr(a + (b - a) / 2, b - a - (b - a) / 2));
                last.add(view.substr(b));
                TextFingerprint merged;
                merged.merge(first);
                merged.merge(middle);
                merged.merge(last);
                QCOMPARE(merged.value(), whole);
                if (b > a)
                    QVERIFY_THROWS_EXCEPTION(std::logic_error, first.merge(last));
            }
        }
    }

    void differentTextsDiffer() {
        const std::string text = Text(200);
        const std::uint64_t whole = Whole(text);
        for (std::size_t at = 0; at < text.size(); ++at) {
            std::string changed = text;
            changed[at] ^= 1;
            QVERIFY2(Whole(changed) != whole, qPrintable(QString("byte %1").arg(at)));
        }
        // Eight-byte words of different lanes swapped.
        for (std::size_t lane = 1; lane < 16; ++lane) {
            std::string swapped = text;
            std::swap_ranges(swapped.begin(), swapped.begin() + 8, swapped.begin() + 8 * lane);
            QVERIFY(Whole(swapped) != whole);
        }
        QVERIFY(Whole(text + '\0') != whole);
        QVERIFY(Whole(std::string(64, '\0')) != Whole(std::string(72, '\0')));
    }

    // The editor's text gives the fingerprint of its text for counting, whatever its chunks.
    void snapshotAsItsText() {
        for (std::size_t chunkSize : {std::size_t{16}, std::size_t{100}, TextStore::kChunkSize}) {
            TextStore store(chunkSize);
            for (int row = 0; row < 300; ++row)
                store.appendRow(Text(static_cast<std::size_t>(row % 37)), row % 4 == 1);
            QVERIFY(store.chunkCount() > (chunkSize < 1000 ? 10u : 0u));
            QCOMPARE(FingerprintOf(store.snapshot()), Whole(store.text()));
        }
    }
};

QTEST_GUILESS_MAIN(TestTextFingerprint)
#include "test_text_fingerprint.moc"
