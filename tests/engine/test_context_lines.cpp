// Occurrences in context as lines: the Context window's fields and the counter's, the FILE
// field's escapes, and the same bytes whether a line is appended or written to a file.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "output/context_lines.h"
#include "platform/file_writer.h"

using namespace lexiquant;

using Fields = std::vector<ContextField>;
// QFETCH and addColumn pass values through QVariant, so the vector has to be declared as a
// metatype before a row can hold one.
Q_DECLARE_METATYPE(Fields)

namespace {

// Arguments go straight into the braces in this order, so it has to match that of Occurrence's
// members. The two pairs of integers would swap without a compile error.
Occurrence At(std::int64_t line, std::int64_t column, std::int64_t row, std::int64_t rowColumn,
              std::string left, std::string match, std::string right) {
    return {line, column, row, rowColumn, std::move(left), std::move(match), std::move(right)};
}

// The length is passed on, so a zero byte inside the text does not cut the comparison short.
QByteArray Bytes(const std::string& text) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

class TestContextLines : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void listLine() {
        QCOMPARE(OccurrenceListLine(At(3, 12, 4, 2, "the ", "cat", " sat")),
                 std::string("4\t12\tthe \tcat\t sat"));
    }

    // Line 3 and row 4 differ, so that a field list that takes one for the other shows.
    void fieldsInTheirOrder_data() {
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("line");
        // The file name is set but appears nowhere in the expected line: these fields show the
        // row, 4, and leave the file out.
        QTest::newRow("window") << ContextWindowFields() << QByteArray("ignored.txt")
                                << QByteArray("4\t12\tthe \tcat\t sat\n");
        QTest::newRow("counter") << CounterContextFields() << QByteArray("a.txt")
                                 << QByteArray("a.txt\t3\t12\tthe \tcat\t sat\n");
        QTest::newRow("counter, standard input") << CounterContextFields() << QByteArray("-")
                                                 << QByteArray("-\t3\t12\tthe \tcat\t sat\n");
        // Tab, line feed and carriage return each become a backslash and a letter, and every
        // backslash is doubled: one gives two, two give four. A name therefore cannot add a field
        // or a line.
        QTest::newRow("counter, file name escaped")
            << CounterContextFields() << QByteArray("a\tb\nc\rd\\e\\\\f.txt")
            << QByteArray("a\\tb\\nc\\rd\\\\e\\\\\\\\f.txt\t3\t12\tthe \tcat\t sat\n");
        QTest::newRow("counter, UTF-8 name kept")
            << CounterContextFields() << QByteArray("caf\xc3\xa9 \"x\".txt")
            << QByteArray("caf\xc3\xa9 \"x\".txt\t3\t12\tthe \tcat\t sat\n");
        QTest::newRow("fields as asked")
            << Fields{ContextField::Match, ContextField::File, ContextField::Row}
            << QByteArray("b\\.txt") << QByteArray("cat\tb\\\\.txt\t4\n");
    }
    void fieldsInTheirOrder() {
        QFETCH(Fields, fields);
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, line);
        ContextLineWriter writer(fields);
        writer.setFile(file.toStdString());
        // Text already in the string has to survive, as append adds its line at the end.
        std::string appended = "before\n";
        writer.append(At(3, 12, 4, 2, "the ", "cat", " sat"), appended);
        QCOMPARE(Bytes(appended), "before\n" + line);
        // The returned line has no line feed, whereas append ends its own with one.
        QCOMPARE(Bytes(writer.line(At(3, 12, 4, 2, "the ", "cat", " sat")) + "\n"), line);
    }

    // Empty contexts keep their fields: a line always has as many tabs as its fields need.
    void emptyContextsKeepTheirFields() {
        ContextLineWriter writer(CounterContextFields());
        // No file has been set yet, so the line opens with the tab that follows an empty name.
        QCOMPARE(Bytes(writer.line(At(1, 1, 1, 0, "", "cat", ""))), QByteArray("\t1\t1\t\tcat\t"));
        writer.setFile("x");
        // The second name replaces the first, and only "y" is shown.
        writer.setFile("y");
        QCOMPARE(Bytes(writer.line(At(1, 1, 1, 0, "", "cat", ""))), QByteArray("y\t1\t1\t\tcat\t"));
    }

    void writtenAsAppended() {
        const std::vector<Occurrence> found{At(1, 5, 1, 4, "The ", "cat", " sat"),
                                            At(2, 1, 3, 0, "", "Cat\xc3\xa9", "!")};
        ContextLineWriter lines(CounterContextFields());
        lines.setFile("in\tput");
        const QString path = dir.filePath("context.tsv");
        FileWriter writer(path.toStdString());
        std::string appended;
        // One object serves both ways in turn, so anything a call left behind for the next would
        // show as a difference.
        for (const Occurrence& occurrence : found) {
            lines.write(occurrence, writer);
            lines.append(occurrence, appended);
        }
        writer.close();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), Bytes(appended));
        // A literal is compared as well, since two equal outputs could be wrong in the same way.
        QCOMPARE(Bytes(appended),
                 QByteArray("in\\tput\t1\t5\tThe \tcat\t sat\nin\\tput\t2\t1\t\tCat\xc3\xa9\t!\n"));
    }
};

QTEST_GUILESS_MAIN(TestContextLines)
#include "test_context_lines.moc"
