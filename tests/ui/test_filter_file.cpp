// Filter list files: reading one into the text box's form and writing the box's text back.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

#include "platform/errors.h"
#include "ui/filter/FilterFile.h"

// Checks ReadFilterFile() and WriteFilterFile() on real files and on devices that fail in a known
// way. Reading decodes the bytes to UTF-8, makes each line break CR LF and stops at a zero
// character; writing stores the bytes unchanged, so breaks are converted only on the way in. The
// helpers use QFile for the other side of each check, so reading and writing are tested apart.
// Failures must arrive as lexiquant::Error, whose message is compared.
class TestFilterFile : public QObject {
    Q_OBJECT
private:
    QTemporaryDir dir_;
    std::string pathOf(const char* name) const { return dir_.filePath(name).toStdString(); }
    // Replaces a file of the same name, since WriteOnly truncates. It stops the run with qFatal()
    // because the QVERIFY macros cannot return from a function that has a result.
    std::string write(const char* name, const QByteArray& bytes) const {
        QFile file(dir_.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write a test file");
        return file.fileName().toStdString();
    }
    // The marker keeps a file that cannot be opened from looking like an empty one.
    QByteArray bytesOf(const std::string& path) const {
        QFile file(QString::fromStdString(path));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

private slots:
    void readMakesLineBreaksCrLf_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("empty file") << QByteArray() << QByteArray();
        QTest::newRow("CR LF stays") << QByteArray("a\r\nb\r\n") << QByteArray("a\r\nb\r\n");
        QTest::newRow("LF only") << QByteArray("a\nb\n") << QByteArray("a\r\nb\r\n");
        QTest::newRow("CR only") << QByteArray("a\rb") << QByteArray("a\r\nb");
        QTest::newRow("LF CR is two breaks") << QByteArray("a\n\rb") << QByteArray("a\r\n\r\nb");
        // The length of 9 keeps the bytes after the zero in the test file. The text ends at "cd"
        // without a break, because the last LF comes after the zero.
        QTest::newRow("zero byte ends the text")
            << QByteArray("ab\ncd\0ef\n", 9) << QByteArray("ab\r\ncd");
        // The byte E9 followed by LF is not valid UTF-8, so it is read as Windows-1252 and comes
        // back as the two UTF-8 bytes C3 A9.
        QTest::newRow("Windows-1252") << QByteArray("caf\xe9\n") << QByteArray("caf\xc3\xa9\r\n");
        QTest::newRow("UTF-8 mark dropped") << QByteArray("\xef\xbb\xbfword") << QByteArray("word");
        // The high byte of each character here is zero and must not end the text, so decoding has
        // to come before the search for a zero. The literal is split because "\xfea" would be read
        // as one hex escape.
        QTest::newRow("UTF-16 LE") << QByteArray("\xff\xfe"
                                                 "a\0\n\0b\0",
                                                 8)
                                   << QByteArray("a\r\nb");
    }
    void readMakesLineBreaksCrLf() {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, text);
        QCOMPARE(QByteArray::fromStdString(ReadFilterFile(write("list.TXT", bytes))), text);
    }

    void readMissingFileNamesItsFullPath() {
        // The current folder belongs to the whole process. It is put back on both paths before any
        // check, since a failing check returns at once.
        const QString old = QDir::currentPath();
        QDir::setCurrent(dir_.path());
        try {
            ReadFilterFile("missing.TXT");
            QDir::setCurrent(old);
            QFAIL("no error");
        } catch (const lexiquant::Error& error) {
            QDir::setCurrent(old);
            QCOMPARE(QString::fromStdString(error.what()),
                     QString("Cannot open file \"%1/missing.TXT\". No such file or directory")
                         .arg(dir_.path()));
        }
    }

    void writeStoresBytesAsGiven_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty list gives an empty file") << QByteArray();
        QTest::newRow("no final break") << QByteArray("a\r\nb");
        QTest::newRow("final break") << QByteArray("a\r\nb\r\n");
        // Three MiB over an old file of four: a write that did not truncate would leave one MiB of
        // '#' at the end.
        QTest::newRow("large") << QByteArray(3 << 20, 'x');
    }
    void writeStoresBytesAsGiven() {
        QFETCH(QByteArray, bytes);
        // An existing longer file is replaced, not overwritten in part.
        const std::string path = write("out", QByteArray(4 << 20, '#'));
        WriteFilterFile(path, bytes.toStdString());
        QCOMPARE(bytesOf(path), bytes);
    }

    // The missing folder is not created for the caller; the error names the full path and the
    // system's reason.
    void writeWithoutFolderCannotCreate() {
        const std::string path = pathOf("no-such-folder/list.TXT");
        try {
            WriteFilterFile(path, "a");
            QFAIL("no error");
        } catch (const lexiquant::Error& error) {
            QCOMPARE(QString::fromStdString(error.what()),
                     QString("Cannot create file \"%1\". No such file or directory")
                         .arg(QString::fromStdString(path)));
        }
    }

    void writeToFullDiskIsStreamWriteError() {
        if (!QFile::exists("/dev/full"))
            QSKIP("no /dev/full");
        try {
            // On Linux /dev/full can be opened but refuses each write for lack of space, so this
            // reaches the write error and not the "Cannot create file" one.
            WriteFilterFile("/dev/full", "word\r\n");
            QFAIL("no error");
        } catch (const lexiquant::Error& error) {
            QCOMPARE(QString::fromStdString(error.what()), QString("Stream write error"));
        }
    }

    void writeToFifoWithoutReaderFailsAtOnce() {
        const QString fifo = dir_.filePath("fifo");
        if (::mkfifo(QFile::encodeName(fifo).constData(), 0600) != 0)
            QSKIP("cannot make a FIFO");
        try {
            // A blocking open of a FIFO for writing waits until a reader appears, which would hang
            // the program here; the call has to fail instead. Only the start of the message is
            // compared, so the system's reason may vary.
            WriteFilterFile(fifo.toStdString(), "word");
            QFAIL("no error");
        } catch (const lexiquant::Error& error) {
            QVERIFY2(QString::fromStdString(error.what())
                         .startsWith(QString("Cannot create file \"%1\". ").arg(fifo)),
                     error.what());
        }
    }

    void writeToFullDiskWithNothingToWriteSucceeds() {
        if (!QFile::exists("/dev/full"))
            QSKIP("no /dev/full");
        // With no bytes to store, the full device is never asked to take one. The test passes if
        // no exception comes out.
        WriteFilterFile("/dev/full", "");
    }
};

QTEST_MAIN(TestFilterFile)
#include "test_filter_file.moc"
