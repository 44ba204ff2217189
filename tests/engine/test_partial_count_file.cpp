// Partial counts on their own: what the writer writes the reader reads back into the same count,
// words and phrases, with or without text; a missing file and one of another length are refused
// with their names.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "analysis/phrases/count_entries.h"
#include "output/partial_count_reader.h"
#include "output/partial_count_writer.h"
#include "platform/collation.h"
#include "platform/errors.h"
#include "platform/file_errors.h"
#include "platform/file_writer.h"

using namespace lexiquant;

class TestPartialCountFile : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    // One collator serves both the direct and the reread count, so a difference in their rows
    // cannot come from the collation.
    WordCollator root{""};

    // Writes the count to a file in the test's directory and returns the file's bytes. The file
    // stays there for ReadPartialCount to open by the same name.
    template <class Counter> QByteArray writePartial(const Counter& counter, const QString& name) {
        const QString path = dir.filePath(name);
        FileWriter writer(path.toStdString());
        // The two counters name their totals differently. The branch not taken is discarded for
        // each counter type, so it need not compile for that type.
        const std::int64_t total = [&] {
            if constexpr (std::is_same_v<Counter, WordCounter>)
                return counter.totalWords();
            else
                return counter.totalPhrases();
        }();
        WritePartialCount(CountEntries(counter), counter.sawText(), total, writer);
        // Closed before the file is opened again, so that the read below gets all that was
        // written.
        writer.close();
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }

private slots:
    void wordsReadBack_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("forms as spelled") << QByteArray("b a B b, \xc3\xa9! The the THE\nb");
        QTest::newRow("punctuation only") << QByteArray("!!");
        QTest::newRow("blank") << QByteArray(" \n\t");
    }
    void wordsReadBack() {
        QFETCH(QByteArray, text);
        WordCounter counter;
        counter.addText(text.toStdString());
        const QByteArray written = writePartial(counter, "words.counts");
        QVERIFY(written.startsWith("lexiquant-count counts 1\nlength 1\n"));

        // With 0 the caller asks for no particular length, and the length is taken from the file.
        const PartialCount read = ReadPartialCount(dir.filePath("words.counts").toStdString(), 0);
        QCOMPARE(read.phraseLength, 1);
        // Just one of the two counters is set, the one that fits the length.
        QVERIFY(read.words && !read.phrases);
        QCOMPARE(read.words->sawText(), counter.sawText());
        QCOMPARE(read.words->totalWords(), counter.totalWords());
        // Writing the reread count again must give the same bytes, which checks everything the
        // format holds, spelling and order included. The second name leaves the first file as it
        // was.
        QCOMPARE(writePartial(*read.words, "again.counts"), written);
        // Results are compared only for a count that saw text; for the others the bytes and totals
        // above are the whole check.
        if (counter.sawText()) {
            const CountResult direct = counter.finish({}, root, ".");
            const CountResult merged = read.words->finish({}, root, ".");
            QCOMPARE(merged.rows, direct.rows);
            QCOMPARE(merged.totals, direct.totals);
            QCOMPARE(merged.statistics, direct.statistics);
        }
    }

    void phrasesReadBack() {
        PhraseCounter counter(3);
        // "b a B" comes three times, at the start, after the full stop and after "x", so the file
        // has to carry a phrase count above 1 and words that differ only in case.
        counter.addText("b a B a. b a B\nx b a B", false);
        const QByteArray written = writePartial(counter, "phrases.counts");
        // Asking for 3 matches the length in the file, so it is accepted just as 0 is.
        const PartialCount read = ReadPartialCount(dir.filePath("phrases.counts").toStdString(), 3);
        QCOMPARE(read.phraseLength, 3);
        QVERIFY(read.phrases && !read.words);
        QCOMPARE(read.phrases->totalPhrases(), counter.totalPhrases());
        QCOMPARE(writePartial(*read.phrases, "again.counts"), written);
        QCOMPARE(read.phrases->finish({}, root, ".").rows, counter.finish({}, root, ".").rows);
    }

    void anotherLengthRefused() {
        WordCounter counter;
        counter.addText("one two");
        writePartial(counter, "one.counts");
        const std::string path = dir.filePath("one.counts").toStdString();
        try {
            // The file holds single words, length 1, while phrases of 2 are asked for, so the call
            // has to throw before the next line is reached.
            ReadPartialCount(path, 2);
            QFAIL("no error");
        } catch (const Error& error) {
            // This message gives the absolute path, while the one for a missing file repeats the
            // path as it was passed in.
            QCOMPARE(std::string(error.what()), "Cannot merge \"" + AbsolutePath(path) +
                                                    "\". Line 2: it counts words, not phrases "
                                                    "of 2 words");
        }
    }

    void missingFileNamed() {
        // No other test may write this name, since they all share one directory.
        const std::string path = dir.filePath("none.counts").toStdString();
        try {
            ReadPartialCount(path, 0);
            QFAIL("no error");
        } catch (const Error& error) {
            QCOMPARE(std::string(error.what()),
                     "Cannot open file \"" + path + "\". No such file or directory");
        }
    }
};

QTEST_GUILESS_MAIN(TestPartialCountFile)
#include "test_partial_count_file.moc"
