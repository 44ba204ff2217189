// lexiquant-count --context from the outside: every occurrence of a word or a phrase with the
// text around it, the file and its place, the word read in the locale's character set.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "tests/engine/counter_process.h"

using lexiquant::test::Count;
using lexiquant::test::kTryHelp;
using lexiquant::test::Launch;
using lexiquant::test::Run;

namespace {

/// A shell command with WORD replaced by these bytes, whatever they are: a command line's
/// arguments can hold bytes that no QString holds.
QString WithWord(const QString& command, const QByteArray& word) {
    // Every byte becomes a backslash and three octal digits, so the command's text stays plain
    // ASCII: 0xe9 turns into \351. The fixed width keeps a digit that follows from being read into
    // the escape. The cast matters where char is signed, since 0xe9 would otherwise be negative
    // and give a far longer number.
    QString octal;
    for (char c : word)
        octal += QString("\\%1").arg(uint(static_cast<unsigned char>(c)), 3, 8, QChar('0'));
    // The double quotes keep the result of the substitution one argument. The shell drops line
    // feeds at the end of a substitution and an argument cannot hold a zero byte, so words with
    // either do not fit this helper.
    return QString(command).replace("WORD", "\"$(printf '" + octal + "')\"");
}

} // namespace

// The slots compare whole output lines of six fields parted by tabs: file, line, column, text
// before, the word as it stands, text after. Plain words go through Count as arguments; words in
// other character sets go through a shell command made by WithWord. Exit code 0 comes with lines
// on standard output, 1 with a missing word and 2 with a command line that is refused.
class TestCountContext : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    QString write(const QString& name, const QByteArray& bytes) {
        return lexiquant::test::WriteFile(dir, name, bytes);
    }

private slots:
    void contextLines_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("lines");
        // Standard input is named by a dash. The tab is turned into four blanks before columns are
        // counted: The cat sat. takes 12, the blanks run to 16, and CAT starts at 19, where the
        // raw text would give 16. The full stop typed after cat is not part of the word.
        QTest::newRow("a word, any case, tabs as blanks")
            << QStringList{"--context", "cat."} << QByteArray("The cat sat.\tA CAT\n")
            << QByteArray("-\t1\t5\tThe \tcat\t sat.    A CAT\n"
                          "-\t1\t19\tThe cat sat.    A \tCAT\t\n");
        QTest::newRow("a phrase as it stands, lines counted with empty ones")
            << QStringList{"-p", "2", "--context", "big-dog", "--width", "4"}
            << QByteArray("\r\n\r\nthe big, dog; big dog")
            << QByteArray("-\t3\t5\tthe \tbig, dog\t; bi\n-\t3\t15\tog; \tbig dog\t\n");
        QTest::newRow("a word cut by the wrap is two words")
            << QStringList{"--context", QString(80, 'x'), "--width", "1"}
            << QByteArray(QByteArray(80, 'x') + "yy " + QByteArray(80, 'x'))
            << QByteArray("-\t1\t1\t\t" + QByteArray(80, 'x') + "\ty\n-\t1\t84\t \t" +
                          QByteArray(80, 'x') + "\t\n");
        // The fields around the word are empty but their tabs stay, so a line has the same number
        // of fields at each width.
        QTest::newRow("width zero") << QStringList{"--context", "b", "--width", "0"}
                                    << QByteArray("a b c") << QByteArray("-\t1\t3\t\tb\t\n");
    }
    void contextLines() {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, lines);
        const Run run = Count(args, input);
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, lines);
    }

    void contextNamesEachFileAndNumbersItsLines() {
        QTemporaryDir dir;
        const QString first = dir.filePath("first.txt"), second = dir.filePath("second.txt");
        QFile a(first), b(second);
        QVERIFY(a.open(QIODevice::WriteOnly) && b.open(QIODevice::WriteOnly));
        // The last big here and the first dog of the second file would make a phrase if the files
        // were joined, and big and dog here are parted by a line end.
        a.write("big\ndog big");
        b.write("dog\n\nbig dog");
        // Closing writes out what QFile still buffers; the counter is another process and has to
        // find the full text.
        a.close();
        b.close();
        // A phrase never runs from one file into the next.
        const Run run = Count({"-p", "2", "--context", "big dog", first, second});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, (second + "\t3\t1\t\tbig dog\t\n").toUtf8());
    }

    // FILE is the name as given, but a tab, a line end or a backslash in it is escaped, so
    // that the tabs and line feeds of the output still part its fields and lines.
    void contextEscapesTheFileName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("field");
        QTest::newRow("plain") << "plain.txt" << QByteArray("plain.txt");
        QTest::newRow("a tab") << "a\tb.txt" << QByteArray("a\\tb.txt");
        QTest::newRow("line ends") << "a\nb\rc.txt" << QByteArray("a\\nb\\rc.txt");
        // The name holds a backslash followed by the letter t, not a tab. Its backslash is
        // doubled, so the field differs from the single \t that stands for a real tab.
        QTest::newRow("a backslash, and one before a t")
            << "a\\b\\t.txt" << QByteArray("a\\\\b\\\\t.txt");
    }
    void contextEscapesTheFileName() {
        QFETCH(QString, name);
        QFETCH(QByteArray, field);
        write(name, "a cat");
        Launch launch;
        // Run inside the directory, the counter can be given the bare name, and the field shows
        // that name instead of a temporary path.
        launch.workingDirectory = dir.path();
        const Run run = Count({"--context", "cat", name}, {}, launch);
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, field + "\t1\t3\ta \tcat\t\n");
    }

    // --context's word is read in the character set of LC_CTYPE; C and POSIX read UTF-8.
    void contextWordInTheLocalesCharacterSet_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QByteArray>("word");
        // The word has a capital É in two bytes and the text a small é, so case is ignored beyond
        // ASCII too.
        QTest::newRow("UTF-8") << "C.UTF-8" << QByteArray("CAF\xc3\x89");
        QTest::newRow("Latin-1") << "de_DE.ISO-8859-1" << QByteArray("caf\xe9");
        QTest::newRow("Latin-9, from LC_CTYPE")
            << "LC_CTYPE=fr_FR.ISO-8859-15" << QByteArray("Caf\xe9");
        QTest::newRow("C reads UTF-8") << "C" << QByteArray("caf\xc3\xa9");
    }
    void contextWordInTheLocalesCharacterSet() {
        QFETCH(QString, locale);
        QFETCH(QByteArray, word);
        Launch launch;
        // A row that starts with LC_CTYPE= is passed on as an environment variable with the
        // launch's own locale emptied; the other rows name the locale itself.
        if (locale.startsWith("LC_CTYPE=")) {
            launch.locale.clear();
            launch.environment << locale;
        } else {
            launch.locale = locale;
        }
        // exec puts the counter in the shell's place, so the exit code and the output compared
        // below are the counter's own.
        launch.shellCommand = WithWord("exec \"$0\" --context WORD \"$1\"", word);
        const QString text = write("caf\xc3\xa9.txt", "un caf\xc3\xa9 noir");
        const Run run = Count({text}, {}, launch);
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.exitCode, 0);
        // The expected line is UTF-8 in every row, Latin-1 locales included: the locale decides
        // how the word is read, not how the result is written.
        QCOMPARE(run.out, text.toUtf8() + "\t1\t4\tun \tcaf\xc3\xa9\t noir\n");
    }

    // Bytes that are not text in the locale's character set are refused, not cut.
    void contextWordNotInTheLocalesCharacterSet_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QByteArray>("word");
        QTest::addColumn<QByteArray>("why");
        // The byte that cannot be read is shown as \xE9, in capital hexadecimal, and the readable
        // letters stay as they are.
        QTest::newRow("Latin-1 in UTF-8")
            << "C.UTF-8" << QByteArray("caf\xe9")
            << QByteArray("'caf\\xE9' for '--context': not valid UTF-8");
        QTest::newRow("a lone continuation byte in C")
            << "C" << QByteArray("\x80x")
            << QByteArray("'\\x80x' for '--context': not valid UTF-8");
        // In EUC-JP the byte 0xA4 begins a character of two bytes, and here the second one is
        // missing.
        QTest::newRow("a cut EUC-JP character")
            << "ja_JP.EUC-JP" << QByteArray("ab\xa4")
            << QByteArray("'ab\\xA4' for '--context': not valid EUC-JP");
    }
    void contextWordNotInTheLocalesCharacterSet() {
        QFETCH(QString, locale);
        QFETCH(QByteArray, word);
        QFETCH(QByteArray, why);
        Launch launch;
        launch.locale = locale;
        launch.shellCommand = WithWord("exec \"$0\" --context WORD \"$1\"", word);
        // The text holds the word caf on purpose. If the bad byte were just dropped, Latin-1
        // caf\xe9 would find it and exit with 0.
        const Run run = Count({write("caf.txt", "un caf noir")}, {}, launch);
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(run.err, "lexiquant-count: invalid word " + why +
                              " (the character set of the locale)\n" + kTryHelp);
    }

    void contextWithoutOccurrence() {
        QTemporaryDir dir;
        const QString output = dir.filePath("out.txt");
        const Run run = Count({"--context", "zebra", "-o", output}, "a cat");
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(run.err, QByteArray("lexiquant-count: no occurrence of zebra\n"));
        // The directory is new, so a file at this path could come from this run alone: without an
        // occurrence, -o must not leave an empty file behind.
        QVERIFY(!QFile::exists(output));
        QCOMPARE(Count({"--context", "cat"}, " \r\n ").err,
                 QByteArray("lexiquant-count: No text to count!\n"));
    }

    // The words asked for do occur in the input of contextUsage(), apart from the row whose word
    // is all dots and so gives no word. Exit code 2 therefore comes from the command line and not
    // from the text.
    void contextUsage_data() {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("two words without -p") << QStringList{"--context", "big dog"};
        QTest::newRow("one word with -p 2") << QStringList{"-p", "2", "--context", "dog"};
        QTest::newRow("no word") << QStringList{"--context", "..."};
        QTest::newRow("with --format") << QStringList{"--context", "a", "--format", "csv"};
        QTest::newRow("with -s") << QStringList{"--context", "a", "-s", "words"};
        QTest::newRow("with --totals") << QStringList{"--context", "a", "--totals"};
        QTest::newRow("--width without --context") << QStringList{"--width", "3"};
        QTest::newRow("width too large") << QStringList{"--context", "a", "--width", "1001"};
        QTest::newRow("width not a number") << QStringList{"--context", "a", "--width", "-1"};
    }
    void contextUsage() {
        QFETCH(QStringList, args);
        const Run run = Count(args, "a big dog");
        QCOMPARE(run.exitCode, 2);
        // The start and the end of the message are checked, not its wording, so these rows do not
        // tell which rule refused the command.
        QVERIFY(run.err.startsWith("lexiquant-count: "));
        QVERIFY(run.err.endsWith(kTryHelp));
    }
};

QTEST_GUILESS_MAIN(TestCountContext)
#include "test_count_context.moc"
