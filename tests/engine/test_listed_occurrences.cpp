// The occurrences listed from the editor's text store, chunk by chunk: exactly those that the
// rows give (texts, columns, rows and lines), however the text falls into chunks; the forms
// that look alike to the lookup table kept apart; the orders by the nearest word; the cancel.
#include <QTest>

#include "analysis/context/listed_occurrences.h"
#include "analysis/text/editor_text.h"
#include "analysis/text/text_store.h"
#include "platform/collation.h"
#include "platform/errors.h"
#include "platform/operation_progress.h"

using namespace lexiquant;

using Strings = std::vector<std::string>;
Q_DECLARE_METATYPE(Strings)

namespace {

std::vector<TextRow> Rows(const QByteArray& text) {
    return TextToRows(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
}

/// The editor's store of the text in chunks of about `chunkSize` bytes.
TextSnapshot Snapshot(const std::vector<TextRow>& rows, std::size_t chunkSize) {
    TextStore store(chunkSize);
    for (const TextRow& row : rows)
        store.appendRow(row.text, row.continuation);
    return store.snapshot();
}

ListedOccurrences List(const TextSnapshot& text, Strings target, const WordCollator& collator,
                       std::size_t width = kDefaultContextWidth) {
    OperationProgress progress;
    return FindListedOccurrences(text, std::move(target), collator, progress, 0, width);
}

} // namespace

class TestListedOccurrences : public QObject {
    Q_OBJECT
    WordCollator root{""};

private slots:
    void sameAsTheRows_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<Strings>("target");
        QTest::addColumn<int>("width");
        const QByteArray longWord(100, 'x'); // cut by the wrap into two words
        QTest::newRow("a word that several forms make")
            << QByteArray("Cat cat CAT caf\xc3\xa9 CAF\xc3\x89 cafe\xcc\x81 cat.\nxcat CAt")
            << Strings{"cat"} << 40;
        QTest::newRow("accented forms") << QByteArray("caf\xc3\xa9 CAF\xc3\x89 cafe\xcc\x81 cafe")
                                        << Strings{"CAF\xc3\x89"} << 3;
        QTest::newRow("a phrase across wrapped rows")
            << QByteArray(QByteArray("big dog ").repeated(30) + "\nbig. dog big; dog")
            << Strings{"big", "dog"} << 40;
        QTest::newRow("a phrase ending a row, context across the wrap")
            << QByteArray(QByteArray(74, 'a') + " big\tdog " + QByteArray(90, 'b') + " end")
            << Strings{"big", "dog"} << 60;
        QTest::newRow("five words in a long wrapped line")
            << QByteArray("one two three four five six ").repeated(12)
            << Strings{"two", "three", "four", "five", "six"} << 40;
        QTest::newRow("a word cut by the wrap") << longWord + " x " + longWord << Strings{"x"} << 5;
        QTest::newRow("empty rows and a line of blanks")
            << QByteArray("\n\ncat\n   \n\n cat \r\ncat") << Strings{"cat"} << 2;
        QTest::newRow("width zero") << QByteArray("a cat b\ncat") << Strings{"cat"} << 0;
        QTest::newRow("context past the line's ends")
            << QByteArray("cat sat\r\nthe cat\rcat") << Strings{"CAT"} << 1000;
    }
    void sameAsTheRows() {
        QFETCH(QByteArray, text);
        QFETCH(Strings, target);
        QFETCH(int, width);
        const std::vector<TextRow> rows = Rows(text);
        const std::vector<Occurrence> expected =
            FindOccurrences(rows, target, root, static_cast<std::size_t>(width));
        QVERIFY(!expected.empty());
        // Small chunks put lines at the chunks' edges; large ones hold the whole text.
        for (std::size_t chunkSize : {std::size_t{1}, std::size_t{40}, std::size_t{64} << 10}) {
            const ListedOccurrences listed =
                List(Snapshot(rows, chunkSize), target, root, static_cast<std::size_t>(width));
            QCOMPARE(listed.size(), expected.size());
            for (std::size_t i = 0; i < expected.size(); ++i) {
                QCOMPARE(listed.at(i), expected[i]);
                QCOMPARE(listed.places()[i].row, expected[i].row);
            }
        }
    }

    // The lookup table keeps a form of up to 16 bytes by its first and last eight bytes: forms
    // of every length around those edges, alike but in one byte, stay apart; the last word of
    // the text is read without a byte past it.
    void alikeFormsStayApart_data() {
        QTest::addColumn<int>("length");
        for (int length : {1, 7, 8, 9, 15, 16, 17, 24, 40})
            QTest::addRow("%d bytes", length) << length;
    }
    void alikeFormsStayApart() {
        QFETCH(int, length);
        QByteArray word(length, 'a');
        QByteArray other = word;
        other[length / 2] = 'b';
        const QByteArray text = other + " " + word + " " + other + "\n" + word;
        const TextSnapshot snapshot = Snapshot(Rows(text), 1);
        const ListedOccurrences listed = List(snapshot, {word.toStdString()}, root);
        QCOMPARE(listed.size(), std::size_t(2));
        QCOMPARE(listed.match(0), word.toStdString());
        QCOMPARE(listed.places()[1].row, listed.rowCount());
        QCOMPARE(List(snapshot, {other.toStdString()}, root).size(), std::size_t(2));
    }

    void widestTexts() {
        // Left: "aaaa b " (7 characters), the match: "b, c", right: " caf\xc3\xa9" (5).
        const TextSnapshot text = Snapshot(Rows("x b c\naaaa b b, c caf\xc3\xa9\n"), 64);
        const ListedOccurrences listed = List(text, {"b", "c"}, root, 40);
        QCOMPARE(listed.size(), std::size_t(2));
        QCOMPARE(listed.widestLeft(), std::size_t(7));
        QCOMPARE(listed.widestMatch(), std::size_t(4));
        QCOMPARE(listed.widestRight(), std::size_t(5));
        QCOMPARE(listed.rowCount(), std::int64_t(2));
        QCOMPARE(List(text, {"b", "c"}, root, 3).widestLeft(), std::size_t(3));
    }

    void ordersAsTheOccurrencesDo() {
        const std::vector<TextRow> rows =
            Rows("b cat y\ncat x\na cat\nB cat z\n, cat\n" + QByteArray(75, 'q') + " cat cat");
        const std::vector<Occurrence> found = FindOccurrences(rows, {"cat"}, root);
        const ListedOccurrences listed = List(Snapshot(rows, 16), {"cat"}, root);
        for (bool left : {true, false})
            QCOMPARE(OrderByNearestWord(listed, left, root), OrderByNearestWord(found, left, root));
        QCOMPARE(OrderByNearestWord(listed, true, root),
                 (std::vector<std::size_t>{1, 4, 2, 0, 3, 6, 5}));
    }

    void cancelStopsTheSearch() {
        const TextSnapshot text = Snapshot(Rows(QByteArray("cat ").repeated(1 << 21)), 64 << 10);
        OperationProgress progress;
        progress.cancel();
        QVERIFY_THROWS_EXCEPTION(OperationCancelled,
                                 FindListedOccurrences(text, {"cat"}, root, progress));
    }

    void badTargetIsRefused() {
        const TextSnapshot text = Snapshot(Rows("cat"), 64);
        OperationProgress progress;
        QVERIFY_THROWS_EXCEPTION(Error, FindListedOccurrences(text, {}, root, progress));
        QVERIFY_THROWS_EXCEPTION(Error,
                                 FindListedOccurrences(text, Strings(6, "a"), root, progress));
    }

    void emptyText() {
        const ListedOccurrences listed = List(TextSnapshot(), {"cat"}, root);
        QVERIFY(listed.empty());
        QCOMPARE(listed.rowCount(), std::int64_t(0));
    }
};

QTEST_GUILESS_MAIN(TestListedOccurrences)
#include "test_listed_occurrences.moc"
