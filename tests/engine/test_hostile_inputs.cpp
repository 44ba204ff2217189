// Hostile inputs to the counter's reader: characters cut by the 1 MiB read blocks, invalid UTF-8
// at every position of a block boundary, UTF-16 with an odd byte count, files of line breaks
// only, pipes, FIFOs, endless devices and folders.
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <thread>

#include "analysis/text/editor_text.h"
#include "analysis/words/word_count.h"
#include "cli/count_input.h"
#include "platform/collation.h"
#include "platform/file_reader.h"

using namespace lexiquant;

namespace {

constexpr std::size_t kBlock = 1 << 20; // the counter's read block

/// The count as the counter makes it, reading the file in blocks; nullopt for no text.
std::optional<CountResult> CountFile(const std::string& path) {
    WordCounter counter;
    CountFileInto(path, counter);
    if (!counter.sawText())
        return std::nullopt;
    return counter.finish({}, WordCollator(""), ".");
}

/// The count of the same bytes decoded whole, as the editor holds them.
std::optional<CountResult> CountWhole(const QByteArray& bytes) {
    std::string text = TextForCounting(BytesToRows(std::string_view(bytes.data(), bytes.size())));
    try {
        return CountWords(text, {}, WordCollator(""), ".");
    } catch (const NoTextError&) {
        return std::nullopt;
    }
}

bool Same(const std::optional<CountResult>& a, const std::optional<CountResult>& b) {
    if (a.has_value() != b.has_value())
        return false;
    return !a || (a->rows == b->rows && a->totals == b->totals);
}

bool HasRow(const CountResult& result, const std::string& word, const std::string& count) {
    for (const ResultRow& row : result.rows)
        if (row.word == word)
            return row.count == count;
    return false;
}

/// Lines of 78 x's up to `length` bytes, then blanks to fill.
QByteArray Filler(std::size_t length) {
    QByteArray line = QByteArray(78, 'x') + "\r\n";
    return line.repeated(static_cast<qsizetype>(length / 80)) +
           QByteArray(static_cast<qsizetype>(length % 80), ' ');
}

} // namespace

class TestHostileInputs : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    std::string write(const QString& name, const QByteArray& bytes) {
        QString path = dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path.toStdString();
    }

private slots:
    // A character (or an invalid byte) placed so that the read block ends 0 to 4 bytes into
    // it, in a file with and without a UTF-8 byte-order mark: reading in blocks must give the
    // count of the whole file decoded at once.
    void characterAcrossBlockBoundary_data() {
        QTest::addColumn<QByteArray>("bom");
        QTest::addColumn<QByteArray>("sequence");
        QTest::addColumn<int>("intoSequence");
        const QList<QPair<const char*, QByteArray>> sequences = {
            {"two-byte letter", "\xc3\xa9"},
            {"three-byte letter", "\xe6\x97\xa5"},
            {"four-byte letter", "\xf0\x90\x90\x80"},
            {"four-byte separator", "\xf0\x9f\x98\x80"},
            {"invalid byte FF", "\xff"},
            {"lone continuation byte", "\x80"},
            {"cut-off sequence", "\xe6\x97"},
            {"overlong form", "\xc0\xaf"},
            {"surrogate", "\xed\xa0\x80"},
            {"above U+10FFFF", "\xf4\x90\x80\x80"},
        };
        for (const auto& [name, sequence] : sequences)
            for (int into = 0; into <= sequence.size(); ++into)
                for (const char* bom : {"", "\xef\xbb\xbf"})
                    QTest::addRow("%s, block ends %d byte(s) into it%s", name, into,
                                  *bom ? ", after a mark" : "")
                        << QByteArray(bom) << sequence << into;
    }
    void characterAcrossBlockBoundary() {
        QFETCH(QByteArray, bom);
        QFETCH(QByteArray, sequence);
        QFETCH(int, intoSequence);
        // "zz" + sequence + "zz" with the block boundary `intoSequence` bytes into the sequence.
        const std::size_t start = kBlock - static_cast<std::size_t>(intoSequence);
        QByteArray bytes = bom + Filler(start - static_cast<std::size_t>(bom.size()) - 2);
        bytes += "zz" + sequence + "zz after\r\nend";
        QCOMPARE(bytes.indexOf(sequence, bytes.size() - 40), qsizetype(start));

        const std::optional<CountResult> blockwise = CountFile(write("boundary.txt", bytes));
        QVERIFY(blockwise);
        QVERIFY(Same(blockwise, CountWhole(bytes)));
        QVERIFY(HasRow(*blockwise, "after", "1"));
        QVERIFY(HasRow(*blockwise, "end", "1"));
    }

    // UTF-16 in blocks: a surrogate pair cut by the block boundary (the mark keeps code units
    // on even offsets, so the boundary falls before, inside or after the pair), and an odd last
    // byte, also alone in a block of its own.
    void utf16AcrossBlockBoundary_data() {
        QTest::addColumn<bool>("bigEndian");
        QTest::addColumn<int>("intoPair");
        QTest::addColumn<QByteArray>("after");
        for (bool big : {false, true}) {
            for (int into : {0, 2, 4})
                for (bool odd : {false, true})
                    QTest::addRow("%s, boundary %d byte(s) into the pair%s", big ? "BE" : "LE",
                                  into, odd ? ", odd byte count" : "")
                        << big << into << QByteArray(odd ? "Q" : "");
            QTest::addRow("%s, odd last byte alone after the boundary", big ? "BE" : "LE")
                << big << 18 << QByteArray("Q");
        }
    }
    void utf16AcrossBlockBoundary() {
        QFETCH(bool, bigEndian);
        QFETCH(int, intoPair);
        QFETCH(QByteArray, after);
        auto units = [&](const QString& text) {
            QByteArray bytes;
            for (QChar c : text) {
                char16_t u = c.unicode();
                const char high = static_cast<char>(u >> 8), low = static_cast<char>(u & 0xFF);
                bytes += bigEndian ? high : low;
                bytes += bigEndian ? low : high;
            }
            return bytes;
        };
        // "zz" + a letter outside the BMP + "zz tail", the pair starting `intoPair` bytes before
        // the boundary (18: the text ends right at the boundary).
        const qsizetype start = static_cast<qsizetype>(kBlock) - intoPair;
        QByteArray bytes = bigEndian ? QByteArray("\xfe\xff") : QByteArray("\xff\xfe");
        const QByteArray filler = units(QString(39, 'x') + "\r\n");
        while (bytes.size() + filler.size() <= start - 4)
            bytes += filler;
        while (bytes.size() < start - 4)
            bytes += units(" ");
        bytes += units("zz" + QString::fromUcs4(U"\U00010400") + "zz tail");
        bytes += after; // half a code unit: dropped
        QCOMPARE(bytes.size(), start + 18 + after.size());

        const std::optional<CountResult> blockwise = CountFile(write("utf16.txt", bytes));
        QVERIFY(blockwise);
        QVERIFY(Same(blockwise, CountWhole(bytes)));
        QVERIFY(HasRow(*blockwise, "zz\xf0\x90\x90\x80zz", "1"));
        QVERIFY(HasRow(*blockwise, "tail", "1"));
    }

    void utf16OddByteCountDropsOnlyTheLastByte() {
        const QByteArray bytes("\xff\xfe"
                               "a\0b\0 \0c\0"
                               "d",
                               11);
        const std::optional<CountResult> result = CountFile(write("odd.txt", bytes));
        QVERIFY(result);
        QCOMPARE(result->rows.size(), std::size_t(2));
        QVERIFY(HasRow(*result, "ab", "1") && HasRow(*result, "c", "1"));
        QCOMPARE(ReadTextFile(write("odd.txt", bytes)), std::string("ab c"));
    }

    // A file of line breaks only has no text, however long, across block boundaries too.
    void lineBreaksOnlyHaveNoText_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("CR bytes, three blocks") << QByteArray(3 * kBlock + 5, '\r');
        QTest::newRow("LF bytes") << QByteArray(kBlock + 1, '\n');
        QTest::newRow("CR LF pairs cut by the boundary")
            << QByteArray("\n") + QByteArray("\r\n").repeated(kBlock / 2);
    }
    void lineBreaksOnlyHaveNoText() {
        QFETCH(QByteArray, bytes);
        QVERIFY(!CountFile(write("breaks.txt", bytes)));
    }

    // Read through a name but not seekable: the reader holds it whole, once.
    void pipeByName() {
        int fds[2];
        QCOMPARE(::pipe(fds), 0);
        const QByteArray text = "one two\r\nTWO three\r";
        QCOMPARE(::write(fds[1], text.data(), text.size()), ssize_t(text.size()));
        ::close(fds[1]);
        const std::optional<CountResult> result =
            CountFile("/proc/self/fd/" + std::to_string(fds[0]));
        ::close(fds[0]);
        QVERIFY(result);
        QVERIFY(Same(result, CountWhole(text)));
        QVERIFY(HasRow(*result, "two", "2"));
    }

    // A FIFO that nobody writes, read as the window reads a file: opening it must not wait for
    // a writer for ever. (The counter waits for the writer, as cat does.)
    void fifoWithoutWriterReadsAsEmpty() {
        const std::string path = dir.filePath("fifo").toStdString();
        QCOMPARE(::mkfifo(path.c_str(), 0600), 0);
        bool done = false;
        std::thread reader([&] {
            QCOMPARE(ReadTextFile(path), std::string());
            done = true;
        });
        for (int i = 0; i < 100 && !done; ++i)
            QTest::qWait(50);
        if (!done) {
            // Unblock the reader so the test can end, then fail.
            int fd = ::open(path.c_str(), O_WRONLY);
            ::close(fd);
            reader.join();
            QFAIL("opening a FIFO without a writer blocked");
        }
        reader.join();
    }

    // An endless device: the text ends at its first zero byte, and reading stops there.
    void endlessDeviceStopsAtTheZeroByte() {
        QVERIFY(!CountFile("/dev/zero"));
        QCOMPARE(ReadTextFile("/dev/zero"), std::string());
    }

    void unreadableInputs_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a folder") << dir.path() << "Is a directory";
        QTest::newRow("missing") << dir.filePath("missing.txt") << "No such file or directory";
        QTest::newRow("path through a file") << "/etc/hostname/x.txt"
                                             << "Not a directory";
    }
    void unreadableInputs() {
        QFETCH(QString, path);
        QFETCH(QString, reason);
        const QString message = "Cannot open file \"" + path + "\". " + reason;
        WordCounter counter;
        try {
            CountFileInto(path.toStdString(), counter);
            QFAIL("no error");
        } catch (const Error& error) {
            QCOMPARE(QString(error.what()), message);
        }
        try {
            ReadTextFile(path.toStdString());
            QFAIL("no error");
        } catch (const Error& error) {
            QCOMPARE(QString(error.what()), message);
        }
    }

    void unreadableFileWhenNotRoot() {
        if (::geteuid() == 0)
            QSKIP("root reads files without read permission");
        const std::string path = write("secret.txt", "words");
        QCOMPARE(::chmod(path.c_str(), 0), 0);
        WordCounter counter;
        QVERIFY_THROWS_EXCEPTION(Error, CountFileInto(path, counter));
    }
};

QTEST_GUILESS_MAIN(TestHostileInputs)
#include "test_hostile_inputs.moc"
