// Reading a file into the editor's text store: the rows are those of the file's text as the
// engine decodes and wraps it, in every encoding and across the reading's blocks; the progress
// reaches the end, and a stop leaves the reading unfinished.
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <string>

#include "analysis/text/editor_text.h"
#include "analysis/text/text_loading.h"

namespace {

// Each call writes to the same name, so a test's file replaces the one before it. Binary mode
// keeps line ends as given, and the unnamed stream closes at the end of its statement, so the
// bytes are in the file before the path is returned.
std::string Write(const QTemporaryDir& dir, const std::string& bytes) {
    const std::string path = dir.filePath("text.txt").toStdString();
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    return path;
}

/// A text of `size` bytes or a little more, with a character of `width` bytes across every
/// mebibyte.
std::string Straddling(std::size_t size, const std::string& character) {
    std::string text;
    while (text.size() < size) {
        // The next multiple of 2^20 above the present size. At 1,048,575 bytes it is 1,048,576, so
        // a three-byte character is put in with one byte before the boundary and two after it. The
        // steps of one or two bytes cannot jump over the places where the character fits across.
        const std::size_t nextBlock = (text.size() / (1 << 20) + 1) * (1 << 20);
        if (text.size() + character.size() > nextBlock && text.size() < nextBlock)
            text += character;
        else
            text += text.size() % 97 == 0 ? "\n" : "w ";
    }
    return text;
}

} // namespace

// The tests share one temporary directory, which is removed together with the object.
class TestTextLoading : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void rowsAreTheEnginesRows_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("UTF-8") << QByteArray("one\r\ntwo\rthree\n\tfour\n");
        QTest::newRow("UTF-8 with a mark") << QByteArray("\xef\xbb\xbfmark\nend");
        QTest::newRow("Windows-1252") << QByteArray("caf\xe9\n\x93quoted\x94");
        // The length is given because the zero bytes would otherwise end the array early; the same
        // holds for the row with a zero byte in its text.
        QTest::newRow("UTF-16LE") << QByteArray("\xff\xfeh\0i\0\n\0", 8);
        QTest::newRow("zero byte ends the text") << QByteArray("before\0after", 12);
        // The literal is split since b, c and d are hex digits and would be read as part of the
        // escape before them.
        QTest::newRow("separators become U+FFFD") << QByteArray("a\xe2\x80\xa8"
                                                                "b\xe2\x80\xa9"
                                                                "c\xef\xb7\x90"
                                                                "d\xef\xb7\x91");
        QTest::newRow("a long line") << QByteArray(200'000, 'x');
        QTest::newRow("three-byte characters across blocks")
            << QByteArray::fromStdString(Straddling(3'200'000, "\xe4\xb8\xad"));
        QTest::newRow("four-byte characters across blocks")
            << QByteArray::fromStdString(Straddling(2'200'000, "\xf0\x9f\x98\x80"));
        QTest::newRow("empty") << QByteArray();
    }
    void rowsAreTheEnginesRows() {
        QFETCH(QByteArray, bytes);
        const std::string path = Write(dir, bytes.toStdString());
        lexiquant::TextStore store;
        // A row already in the store must be gone after the reading, or the text and the row count
        // below would differ.
        store.appendRow("left over", false);
        QVERIFY(lexiquant::ReadIntoStore(path, store));
        // The expected rows come from all the bytes at once, so no block boundary can affect them.
        // The replacement works in place and cannot change a row's length.
        std::vector<lexiquant::TextRow> rows = lexiquant::BytesToRows(bytes.toStdString());
        for (lexiquant::TextRow& row : rows)
            lexiquant::ReplaceRowBreakingCharacters(row.text.data(), row.text.size());
        QVERIFY(store.text() == lexiquant::TextForCounting(rows));
        QCOMPARE(store.rowCount(), static_cast<std::int64_t>(rows.size()));
    }

    void progressReachesTheEndAndAStopStops() {
        const std::string path = Write(dir, std::string(3'000'000, 'y'));
        lexiquant::TextStore store;
        std::uint64_t last = 0, total = 0;
        QVERIFY(lexiquant::ReadIntoStore(path, store, [&](std::uint64_t done, std::uint64_t all) {
            last = done;
            total = all;
            return true;
        }));
        // Without this, a callback that was never called would leave 0 and 0, and the next
        // comparison would pass.
        QVERIFY(total > 0);
        QCOMPARE(last, total);
        int reports = 0;
        // The callback agrees to the first report and refuses the second. The count of exactly 2
        // below shows that no report follows a refusal.
        QVERIFY(!lexiquant::ReadIntoStore(
            path, store, [&](std::uint64_t, std::uint64_t) { return ++reports < 2; }));
        QCOMPARE(reports, 2);
    }

    void missingFileNamesIt() {
        lexiquant::TextStore store;
        try {
            lexiquant::ReadIntoStore(dir.filePath("missing.txt").toStdString(), store);
            QFAIL("no error");
        } catch (const std::exception& error) {
            QVERIFY(std::string(error.what()).find("missing.txt") != std::string::npos);
        }
    }
};

QTEST_MAIN(TestTextLoading)
#include "test_text_loading.moc"
