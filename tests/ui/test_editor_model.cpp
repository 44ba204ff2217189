// The editor's row rules over Qt strings: inserted text, wrapping, and address runs.
#include <QTest>

#include "ui/editor/EditorModel.h"

using lexiquant::AddressRun;
using lexiquant::EditorRow;
using Rows = std::vector<EditorRow>;

// Checks, without any widget, how inserted text is normalized, how a long line is cut into rows
// and how addresses are found in a row and turned into URLs. The table-driven tests take their
// cases from the _data slot of the same name. Text uses LF as its only break after normalizing,
// rows after the first of a line are marked as continuations, and an address is a start and length
// within one row, with length 0 for none.
Q_DECLARE_METATYPE(Rows)

namespace {

QString Repeat(const QString& piece, int times) {
    return piece.repeated(times);
}

} // namespace

class TestEditorModel : public QObject {
    Q_OBJECT
private slots:
    void normalizeInsertedText_data();
    void normalizeInsertedText();
    void wrapEditorLine_data();
    void wrapEditorLine();
    void addresses_data();
    void addresses();
    void addressAt();
    void addressToUrl();
};

void TestEditorModel::normalizeInsertedText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("CR LF") << "a\r\nb"
                           << "a\nb";
    QTest::newRow("lone CR") << "a\rb"
                             << "a\nb";
    QTest::newRow("lone LF") << "a\nb"
                             << "a\nb";
    // Only the second CR pairs with the LF; the first is a break of its own, so an empty line
    // appears between the letters.
    QTest::newRow("CR CR LF") << "a\r\r\nb"
                              << "a\n\nb";
    // The tab becomes four blanks; a jump to the next multiple of four columns would have given
    // three here.
    QTest::newRow("tab") << "a\tb"
                         << "a    b";
    // Joined from pieces because a QString made from a plain literal would stop at the zero and
    // never hold "cd".
    QTest::newRow("zero ends the text") << QString("ab") + QChar(0) + "cd"
                                        << "ab";
    // Qt's text documents treat U+2029 and U+2028 as breaks; here both become U+FFFD, so the text
    // stays one line.
    QTest::newRow("paragraph separator")
        << QString("a") + QChar(0x2029) + "b" << QString("a") + QChar(0xFFFD) + "b";
    QTest::newRow("line separator")
        << QString("a") + QChar(0x2028) + "b" << QString("a") + QChar(0xFFFD) + "b";
}

void TestEditorModel::normalizeInsertedText() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(lexiquant::NormalizeInsertedText(text), expected);
}

void TestEditorModel::wrapEditorLine_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("rows");
    const QString words = Repeat("word ", 20); // 100 characters
    // An empty line still gives one row, so wrapEditorLine() can call front() on this result.
    QTest::newRow("empty") << QString() << QStringList{""};
    QTest::newRow("80 letters, one row") << Repeat("a", 80) << QStringList{Repeat("a", 80)};
    QTest::newRow("100 letters: hard break after 80")
        << Repeat("a", 100) << QStringList{Repeat("a", 80), Repeat("a", 20)};
    // Fifteen words with their spaces make 75 characters. A sixteenth would end exactly at 80 with
    // its space, but it is expected in the next row.
    QTest::newRow("words: break after the last space under 80")
        << words << QStringList{Repeat("word ", 15), Repeat("word ", 5)};
    // "a " then a word of 80 letters: the word with its space does not fit the first row.
    QTest::newRow("first word too long")
        << "a " + Repeat("b", 80) << QStringList{"a ", Repeat("b", 80)};
    // 80 characters are counted as code points: a surrogate pair is one character.
    const QString smile = QString::fromUcs4(U"\U0001F600");
    // Eighty pairs are 160 QChars, so a count of QChars would break this row in the middle.
    QTest::newRow("80 pairs, one row") << Repeat(smile, 80) << QStringList{Repeat(smile, 80)};
    QTest::newRow("81 pairs") << Repeat(smile, 81) << QStringList{Repeat(smile, 80), smile};
}

void TestEditorModel::wrapEditorLine() {
    QFETCH(QString, line);
    QFETCH(QStringList, rows);
    const Rows wrapped = lexiquant::WrapEditorLine(line);
    QStringList texts;
    for (const EditorRow& row : wrapped) {
        texts << row.text;
        // Comparing addresses singles out the first row, the one row that must not be a
        // continuation; this works because the loop takes rows by reference.
        QCOMPARE(row.continuation, &row != &wrapped.front());
    }
    QCOMPARE(texts, rows);
}

void TestEditorModel::addresses_data() {
    QTest::addColumn<QString>("row");
    QTest::addColumn<QStringList>("found");
    QTest::newRow("none") << "plain words only" << QStringList{};
    QTest::newRow("every prefix") << "http://a https://b ftp://c nntp://d mailto:e www.f"
                                  << QStringList{"http://a", "https://b", "ftp://c",
                                                 "nntp://d", "mailto:e",  "www.f"};
    QTest::newRow("letter case ignored") << "HTTP://X Www.Y" << QStringList{"HTTP://X", "Www.Y"};
    // Blanks, commas and both kinds of quote separate runs, so neither the quotes nor the comma
    // become part of an address.
    QTest::newRow("delimiters end runs")
        << "(see \"www.a.org\",'mailto:b@c.d' now" << QStringList{"www.a.org", "mailto:b@c.d"};
    QTest::newRow("only at the start of a run")
        << "xwww.a.org (http://b) example.org" << QStringList{};
}

void TestEditorModel::addresses() {
    QFETCH(QString, row);
    QFETCH(QStringList, found);
    QStringList runs;
    for (const AddressRun& run : lexiquant::FindAddresses(row))
        runs << row.mid(run.start, run.length);
    QCOMPARE(runs, found);
}

void TestEditorModel::addressAt() {
    const QString row = "go www.a.org, now";
    // "go " fills positions 0 to 2 and the address has nine characters, so it covers 3 to 11. Both
    // ends are tried, then 12 as the first position outside.
    QCOMPARE(lexiquant::AddressAt(row, 3), (AddressRun{3, 9}));
    QCOMPARE(lexiquant::AddressAt(row, 11), (AddressRun{3, 9}));
    QCOMPARE(lexiquant::AddressAt(row, 12).length, 0); // the comma
    QCOMPARE(lexiquant::AddressAt(row, 2).length, 0);  // the space before
    QCOMPARE(lexiquant::AddressAt(row, 0).length, 0);
    // A position far past the end of the row gives an empty run, not an error.
    QCOMPARE(lexiquant::AddressAt(row, 99).length, 0);
}

void TestEditorModel::addressToUrl() {
    QCOMPARE(lexiquant::AddressToUrl(u"www.a.org"), "http://www.a.org");
    QCOMPARE(lexiquant::AddressToUrl(u"WWW.a.org"), "http://WWW.a.org");
    QCOMPARE(lexiquant::AddressToUrl(u"mailto:x@y.z"), "mailto:x@y.z");
    QCOMPARE(lexiquant::AddressToUrl(u"https://a.org"), "https://a.org");
}

QTEST_MAIN(TestEditorModel)
#include "test_editor_model.moc"
