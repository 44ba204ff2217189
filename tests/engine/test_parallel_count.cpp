// Counting a file in pieces with several threads against one thread: the same entries as spelled,
// in the same order of first occurrence, with the same counts, for words and phrases, whatever
// the encoding, the line ends and where the pieces fall; and where a piece's first line starts.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "analysis/phrases/count_entries.h"
#include "cli/count_input.h"
#include "cli/parallel_count.h"
#include "cli/text_pieces.h"
#include "platform/file_reader.h"
#include "platform/text_decoding.h"

using namespace lexiquant;

namespace {

/// The entries of a count as text lines, "COUNT WORD WORD...", then the totals.
template <class Counter> QByteArray Listing(const Counter& counter, std::int64_t total) {
    // Entries are listed in the order CountEntries gives them and are not sorted here, so two
    // counts with equal numbers but another order of first occurrence give different listings.
    const CountEntries entries(counter);
    QByteArray text = "total " + QByteArray::number(qint64(total)) + " text " +
                      QByteArray::number(counter.sawText()) + "\n";
    for (std::size_t i = 0; i < entries.size(); ++i) {
        text += QByteArray::number(qint64(entries.count(i)));
        for (int k = 0; k < entries.phraseLength(); ++k)
            text += ' ' + QByteArray::fromStdString(std::string(entries.word(i, k)));
        text += '\n';
    }
    return text;
}

// Feeds the whole text to the scanner in one call, so the layout cannot depend on where reads or
// pieces fall.
TextLayout LayoutOf(const QByteArray& bytes) {
    TextLayoutScanner scanner;
    scanner.feed(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    return scanner.layout();
}

/// About `size` bytes of words of varied spelling and script between blanks, commas, sentence
/// ends, tabs and all three line ends; some lines far longer than a row.
QByteArray MixedText(int size, quint32 seed) {
    static const char* const kWords[] = {
        "the", "The", "THE", "cat", "Cat", "sat", "on", "r\xc3\xa9sum\xc3\xa9", "\xc3\xb6l", "9x"};
    // The order matters to the choice in the loop below: indexes 0 to 6 stay within a line, 7 to 9
    // are LF, CR LF and a lone CR.
    static const char* const kGaps[] = {" ", " ", " ", ", ", ". ", "\t", "; ", "\n", "\r\n", "\r"};
    QByteArray text;
    quint32 state = seed;
    // A linear congruential step in 32 bits that wraps on overflow, so a seed gives the same text
    // on every run. The low 8 bits are dropped because they repeat after few steps.
    auto next = [&state](quint32 n) {
        state = state * 1103515245u + 12345u;
        return (state >> 8) % n;
    };
    // The size is tested before a word and its gap are added, so the text can overrun it by up to
    // 149 + 2 - 1 bytes: at most 3150 for a size of 3000.
    while (text.size() < size) {
        // About one word in 50 is a run of 90 to 149 letters.
        text += next(50) == 0 ? QByteArray(90 + int(next(60)), 'w') : QByteArray(kWords[next(10)]);
        // About 15 gaps in 100 end the line, through 7 + next(3).
        text += kGaps[next(100) < 15 ? 7 + next(3) : next(7)];
    }
    return text;
}

QByteArray Utf16(const QString& text, bool little) {
    QByteArray bytes = little ? QByteArray("\xff\xfe") : QByteArray("\xfe\xff");
    // Goes by UTF-16 code units, so a character beyond U+FFFF is written as its two surrogates,
    // each in the chosen byte order.
    for (QChar c : text) {
        const char16_t unit = c.unicode();
        const char hi = char(unit >> 8), lo = char(unit & 0xff);
        // The length is given because a single char has no terminator and may itself be zero, as
        // the high byte of "a" is.
        bytes += little ? QByteArray{&lo, 1} + QByteArray{&hi, 1}
                        : QByteArray{&hi, 1} + QByteArray{&lo, 1};
    }
    return bytes;
}

} // namespace

class TestParallelCount : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    // Every row reuses the one path, so the old content is truncated. The file is closed when the
    // function returns, before a caller opens it by the returned path.
    QString write(const QByteArray& bytes) {
        const QString path = dir.filePath("text");
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

private slots:
    void piecesCountAsOneThread_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("LF") << QByteArray("a b\nB c\nA\n\nd b a\n");
        QTest::newRow("CR LF, a pair at every place") << QByteArray("x y\r\nY z\r\n\r\nz X\r\n");
        QTest::newRow("lone CRs, one at the end") << QByteArray("p q\rQ\r\rq p\r");
        QTest::newRow("tabs and a line wrapped three times")
            << QByteArray("\tone two\n" + QByteArray(230, 'k') + " k K\nTWO\tone\n");
        QTest::newRow("no line end at all") << QByteArray("fin " + QByteArray(300, 'z') + " fin");
        QTest::newRow("UTF-8 mark and accents")
            << QByteArray("\xef\xbb\xbf\xc3\xa9t\xc3\xa9 \xc3\x89T\xc3\x89\n\xc3\xa9t\xc3\xa9\n");
        QTest::newRow("Windows-1252") << QByteArray("caf\xe9 CAF\xc9\r\ncaf\xe9\r\n\x93q\x94 q\n");
        // The length of 15 keeps the bytes from the zero byte on, where the literal would
        // otherwise be cut at 8.
        QTest::newRow("zero byte ends the text") << QByteArray("m n\nN m\n\0o o\no\n", 15);
        QTest::newRow("UTF-16 LE")
            << Utf16(QString::fromUtf8("\xc3\xa9 a\r\nA \xf0\x9f\x98\x80 b\rB b\n\na"), true);
        QTest::newRow("UTF-16 BE") << Utf16(QString::fromUtf8("u v\nV\r\nu\ru"), false);
        QTest::newRow("mixed text") << MixedText(3000, 7);
    }
    void piecesCountAsOneThread() {
        QFETCH(QByteArray, bytes);
        const QString path = write(bytes);
        const TextLayout layout = LayoutOf(bytes);
        const InputFile file(path.toStdString());
        // Length 1 goes through WordCounter and lengths 2 and 3 through PhraseCounter, whose
        // phrases can span a place where two pieces meet.
        for (int length = 1; length <= 3; ++length) {
            QByteArray serial;
            if (length == 1) {
                WordCounter counter;
                CountFileInto(path.toStdString(), counter, 1);
                serial = Listing(counter, counter.totalWords());
            } else {
                PhraseCounter counter(length);
                CountFileInto(path.toStdString(), counter, 1);
                serial = Listing(counter, counter.totalPhrases());
            }
            // Pieces of one byte put a boundary at every offset, inside CR LF pairs, UTF-8
            // sequences and UTF-16 units too. 4096 is more than any row holds, so there the whole
            // file fits in one piece.
            for (std::size_t piece : {1, 2, 3, 5, 16, 100, 4096}) {
                for (int jobs : {1, 2, 3}) {
                    QByteArray pieces;
                    if (length == 1) {
                        WordCounter counter;
                        CountPieces(file, layout, counter, jobs, piece);
                        pieces = Listing(counter, counter.totalWords());
                    } else {
                        PhraseCounter counter(length);
                        CountPieces(file, layout, counter, jobs, piece);
                        pieces = Listing(counter, counter.totalPhrases());
                    }
                    // Printed before the comparison, which leaves the function on a mismatch and
                    // would name only the row.
                    if (pieces != serial)
                        qWarning("length %d, pieces of %zu bytes, %d threads", length, piece, jobs);
                    QCOMPARE(pieces, serial);
                }
            }
        }
    }

    void lineStarts_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("lineStart");
        QTest::newRow("start of the text") << QByteArray("ab\ncd") << 0 << 0;
        // Offset 2 is the LF, so 3 already starts a line and is returned as it is.
        QTest::newRow("right after LF") << QByteArray("ab\ncd") << 3 << 3;
        // Offset 4 is the "d"; the next LF is at 5, so the line starts at 6.
        QTest::newRow("inside a line") << QByteArray("ab\ncd\nef") << 4 << 6;
        QTest::newRow("on the CR of CR LF") << QByteArray("ab\r\ncd") << 2 << 4;
        // Offset 3 is the LF of the pair. The pair is one line end, so no line starts between its
        // halves.
        QTest::newRow("between CR and LF") << QByteArray("ab\r\ncd") << 3 << 4;
        QTest::newRow("after a lone CR") << QByteArray("ab\rcd") << 3 << 3;
        // No line end follows offset 4, so the result is the length of the text, 5.
        QTest::newRow("last line: the end") << QByteArray("ab\ncd") << 4 << 5;
        QTest::newRow("CR as the last byte") << QByteArray("ab\r") << 2 << 3;
        // Offset 1 lies inside the three bytes of the mark, and the first line starts after them,
        // at 3. The literal is split because "a" would be taken as a further digit of the hex
        // escape.
        QTest::newRow("after the UTF-8 mark") << QByteArray("\xef\xbb\xbf"
                                                            "a\nb")
                                              << 1 << 3;
        // The text ends at the zero byte at offset 3, so the LF behind it starts no line and the
        // result is 3, not 5.
        QTest::newRow("before the zero byte") << QByteArray("a\nb\0\nc", 6) << 3 << 3;
        // Offset 6 is the LF unit of the pair, two bytes long, so the next line starts at 8.
        QTest::newRow("UTF-16 LE, between CR and LF") << QByteArray("\xff\xfe"
                                                                    "a\0\r\0\n\0b\0",
                                                                    10)
                                                      << 6 << 8;
        // The unit at offset 2 is U+0A41. Taking its 0A byte for a line end would make 4 a line
        // start; the real LF is the unit at 4, so the answer is 6.
        QTest::newRow("UTF-16 BE, LF in the high byte is no line end")
            << QByteArray("\xfe\xff\x0a\x41\0\n\0b", 8) << 4 << 6;
    }
    void lineStarts() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, position);
        QFETCH(int, lineStart);
        const InputFile file(write(bytes).toStdString());
        QCOMPARE(LineStartAtOrAfter(file, LayoutOf(bytes), std::uint64_t(position)),
                 std::uint64_t(lineStart));
    }
};

QTEST_GUILESS_MAIN(TestParallelCount)
#include "test_parallel_count.moc"
