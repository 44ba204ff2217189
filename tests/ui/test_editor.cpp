// The editor control: loading files, rows and the text for counting, the clipboard commands,
// Delete and Delete Line, dropped files, address clicks, its own keys, undo and its menu.
#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QUrl>

#include "analysis/text/editor_text.h"
#include "platform/errors.h"
#include "ui/editor/AdvMemo.h"
#include "ui/editor/EditorGutter.h"

namespace {

// Lists rows as shown, so a wrapped line gives several entries. An editor without rows gives an
// empty list, which differs from the list with one empty string that a single empty row gives.
QStringList RowTexts(const TAdvMemo& memo) {
    QStringList rows;
    for (int i = 0; i < memo.rowCount(); ++i)
        rows << memo.row(i).text;
    return rows;
}

/// "0" for a row that starts a line, "1" for a continuation row.
QString Continuations(const TAdvMemo& memo) {
    // One flag per row, so comparing the string checks the row count as well. A line of 100
    // letters followed by a short line gives "010"; an editor without rows gives "".
    QString flags;
    for (int i = 0; i < memo.rowCount(); ++i)
        flags += memo.row(i).continuation ? u'1' : u'0';
    return flags;
}

// Anchor and caret are set to the same place, so nothing is selected afterwards. Where a line
// wraps, the end of one row and column 0 of the next are the same place in the text, but they are
// different row positions.
void PutCaret(TAdvMemo& memo, int row, int column) {
    memo.setSelection({row, column}, {row, column});
}

// The result has no spaces, so a line made of it offers no word boundary to wrap at and is cut at
// exactly 80 characters.
QString Letters(int count, char letter = 'a') {
    return QString(count, QLatin1Char(letter));
}

} // namespace

// Qt Test runs each private slot as a test, with a new editor from init() each time. A slot whose
// name ends in _data fills the table for the test of the same name, which then runs once per table
// row. The clipboard and the temporary directory outlive a single test, so a test must set up the
// clipboard contents it relies on.
class TestEditor : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void startsWithOneEmptyRow();
    void load_data();
    void load();
    void loadFailureKeepsEverything();
    void countingTextFollowsEditsAfterALoad();
    void endlessDeviceLoadsUpToItsFirstZeroByte();
    void loadClearsUndoAndPutsCaretAtStart();
    void copyJoinsRowsOfALine();
    void copyWithNothingSelectedThenPasteInsertsNothing();
    void pasteBreaksLinesAsOneUndoStep();
    void cutRemovesTheSelection();
    void deleteThenDeleteLineThenTyping();
    void deleteLine_data();
    void deleteLine();
    void deleteLineIsOneUndoStep();
    void editsAtWrapPoints_data();
    void editsAtWrapPoints();
    void selectedTextJoinsRowsOfALine();
    void inputMethodComposesAtTheCaret();
    void caretKeptFromARemovedRowNeverSplitsACharacter();
    void removingTheLastRowsKeepsTheLineAboveWhole_data();
    void removingTheLastRowsKeepsTheLineAboveWhole();
    void dropThreeFilesLeavesTheThird();
    void dropStopsAtAFileThatFails();
    void addressClick();
    void typingALongLineWrapsIt();
    void typingChangesOnlyItsLine();
    void editsInLongLinesWrapAsAWholeRewrap();
    void backspaceAtAContinuationRowRemovesTheCharacterAbove();
    void ownKeys();
    void tabKey();
    void undoKeepsAHundredSteps();
    void contextMenu();
    void selectAll();
    void changeFromOutsideIsWrapped();
    void rowWiderThanTheViewScrolls_data();
    void rowWiderThanTheViewScrolls();

private:
    // Owned here: init() creates it and cleanup() deletes it, so no test sees the text, undo
    // history or overwrite mode of another.
    TAdvMemo* memo_ = nullptr;
    // One directory serves the whole run and is removed with the test object. Tests that write the
    // same name replace each other's file, and the names used as missing files must not be written
    // by any test.
    QTemporaryDir dir_;
    QString writeFile(const QString& name, const QByteArray& bytes);
};

void TestEditor::init() {
    memo_ = new TAdvMemo;
    memo_->resize(800, 400);
    // The editor has to be on screen: the scroll bar test asks isVisible(), which is false for
    // children of a hidden window, and other tests send keys and grab the painted viewport.
    memo_->show();
    QVERIFY(QTest::qWaitForWindowExposed(memo_));
}

void TestEditor::cleanup() {
    delete memo_;
    memo_ = nullptr;
}

QString TestEditor::writeFile(const QString& name, const QByteArray& bytes) {
    // Opening with WriteOnly empties an existing file first. The file is closed when this object
    // goes out of scope, so the bytes are flushed before the caller loads from the returned path.
    QFile file(dir_.filePath(name));
    // Comparing the count catches a short write as well as a failed one. QVERIFY cannot be used
    // here because it returns without a value, so a failure ends the whole run.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write the test file");
    return file.fileName();
}

void TestEditor::startsWithOneEmptyRow() {
    // A new editor has one empty row, which counts as a single CR LF. That is a different state
    // from having no rows, which counts as "" and follows clearAll() or loading an empty file.
    QCOMPARE(memo_->rowCount(), 1);
    QCOMPARE(memo_->row(0).text, QString());
    QCOMPARE(memo_->textForCounting(), "\r\n");
}

void TestEditor::load_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("continuations");
    QTest::addColumn<QByteArray>("counted");
    QTest::newRow("no final break") << QByteArray("one\r\ntwo") << QStringList{"one", "two"} << "00"
                                    << QByteArray("one\r\ntwo\r\n");
    // A break at the very end finishes the last row and does not start another, so the result
    // equals that of the case before.
    QTest::newRow("final CR LF") << QByteArray("one\r\ntwo\r\n") << QStringList{"one", "two"}
                                 << "00" << QByteArray("one\r\ntwo\r\n");
    QTest::newRow("lone CR") << QByteArray("one\rtwo") << QStringList{"one", "two"} << "00"
                             << QByteArray("one\r\ntwo\r\n");
    // Five breaks give five rows: the last "\n" ends the empty fifth row and opens no sixth one.
    QTest::newRow("empty rows kept")
        << QByteArray("a\n\n\nb\n\n") << QStringList{"a", "", "", "b", ""} << "00000"
        << QByteArray("a\r\n\r\n\r\nb\r\n\r\n");
    // The length 12 is passed because the literal contains a zero byte; without it QByteArray
    // would stop after "abc" and the case would test nothing.
    QTest::newRow("zero byte ends the text")
        << QByteArray("abc\0def\r\nghi", 12) << QStringList{"abc"} << "0" << QByteArray("abc\r\n");
    // A tab is turned into four spaces at loading, and the counted text has the spaces too.
    QTest::newRow("tab") << QByteArray("a\tb") << QStringList{"a    b"} << "0"
                         << QByteArray("a    b\r\n");
    QTest::newRow("100 letters") << Letters(100).toLatin1() << QStringList{Letters(80), Letters(20)}
                                 << "01"
                                 << (Letters(80) + "\r\n" + Letters(20) + "\r\n").toLatin1();
    // Twenty words of five characters, space included, make 100 characters. Sixteen would fill 80
    // exactly, yet the row ends after fifteen, at 75.
    const QByteArray words = QByteArray("word ").repeated(20);
    QTest::newRow("words wrap after a space")
        << words << QStringList{QString("word ").repeated(15), QString("word ").repeated(5)} << "01"
        << QByteArray("word ").repeated(15) + "\r\n" + QByteArray("word ").repeated(5) + "\r\n";
    // An empty file leaves no rows at all, not the one empty row of a new editor.
    QTest::newRow("empty file") << QByteArray() << QStringList{} << "" << QByteArray();
    // A lone E9 byte at the end is not valid UTF-8, so it is read as Windows-1252 "é". The counted
    // text is UTF-8, where the same letter takes two bytes, C3 A9.
    QTest::newRow("Windows-1252") << QByteArray("caf\xe9") << QStringList{QString::fromUtf8("café")}
                                  << "0" << QByteArray("caf\xc3\xa9\r\n");
    // FF FE is the byte order mark. The zero bytes inside the UTF-16 units must not end the text,
    // so the search for a zero has to work on decoded characters here. The length 6 is given for
    // the same reason as in the zero byte case.
    QTest::newRow("UTF-16 LE") << QByteArray("\xff\xfeh\0i\0", 6) << QStringList{"hi"} << "0"
                               << QByteArray("hi\r\n");
}

void TestEditor::load() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, rows);
    QFETCH(QString, continuations);
    QFETCH(QByteArray, counted);
    // The table's bytes go to disk unchanged, so decoding, breaking and wrapping are all tested
    // through the real loading path.
    memo_->loadFromFile(writeFile("load.txt", bytes));
    QCOMPARE(RowTexts(*memo_), rows);
    QCOMPARE(Continuations(*memo_), continuations);
    const std::string text = memo_->textForCounting();
    QCOMPARE(QByteArray::fromStdString(text), counted);
    // The window counts what the command-line counter counts.
    const std::string engine = lexiquant::TextForCounting(
        lexiquant::BytesToRows(std::string_view(bytes.constData(), bytes.size())));
    QCOMPARE(QByteArray::fromStdString(text), QByteArray::fromStdString(engine));
}

// The text for counting made at loading is kept; every kind of change must replace it.
void TestEditor::countingTextFollowsEditsAfterALoad() {
    // The first textForCounting() below reads the text as loaded; each later one follows another
    // way of changing it, so a stale copy would show up as the previous value.
    memo_->loadFromFile(writeFile("kept.txt", "one two\nthree"));
    QCOMPARE(memo_->textForCounting(), "one two\r\nthree\r\n");
    PutCaret(*memo_, 1, 0);
    QTest::keyClicks(memo_, "x");
    QCOMPARE(memo_->textForCounting(), "one two\r\nxthree\r\n");
    // Undo changes the text without a key press or paste, and must replace the kept text just the
    // same.
    memo_->undoStep();
    QCOMPARE(memo_->textForCounting(), "one two\r\nthree\r\n");
    memo_->deleteRowAtSelectionStart();
    QCOMPARE(memo_->textForCounting(), "one two\r\n");
    // Leaves no rows, hence "" and not "\r\n".
    memo_->clearAll();
    QCOMPARE(memo_->textForCounting(), "");
    memo_->loadFromFile(writeFile("empty.txt", ""));
    QCOMPARE(memo_->textForCounting(), "");
}

void TestEditor::endlessDeviceLoadsUpToItsFirstZeroByte() {
    // Text is put in first so that the zero rows below are seen to come from the load replacing
    // it.
    memo_->pasteText("old");
    memo_->loadFromFile("/dev/zero"); // must not read for ever
    // The first byte is already zero, so the text ends before it begins and the result is that of
    // an empty file.
    QCOMPARE(memo_->rowCount(), 0);
    QCOMPARE(memo_->textForCounting(), "");
}

void TestEditor::loadFailureKeepsEverything() {
    // Gives the failed load both a text and an undo step that it could lose.
    memo_->pasteText("keep");
    const QString missing = dir_.filePath("missing.txt");
    try {
        memo_->loadFromFile(missing);
        // Reached only when nothing was thrown. The message compared below includes the system's
        // own wording for a file that does not exist.
        QFAIL("no error for a missing file");
    } catch (const lexiquant::Error& error) {
        QCOMPARE(QString::fromUtf8(error.what()),
                 "Cannot open file \"" + missing + "\". No such file or directory");
    }
    // The file has to be opened before the old text is dropped; otherwise the failure would leave
    // the editor empty.
    QCOMPARE(RowTexts(*memo_), QStringList{"keep"});
    QVERIFY(memo_->canUndo());
}

void TestEditor::loadClearsUndoAndPutsCaretAtStart() {
    memo_->pasteText("typed");
    QVERIFY(memo_->canUndo());
    // The two rows matter: a caret left at the end of the new text would be at row 1, which the
    // check for {0, 0} would catch.
    memo_->loadFromFile(writeFile("a.txt", "first\nsecond"));
    QVERIFY(!memo_->canUndo());
    QCOMPARE(memo_->caretPosition(), (lexiquant::RowPosition{0, 0}));
    QVERIFY(!memo_->hasSelection());
}

void TestEditor::copyJoinsRowsOfALine() {
    memo_->loadFromFile(writeFile("c.txt", (Letters(100) + "\r\nnext").toLatin1()));
    // The 100 letters take rows of 80 and 20, and "next" is the third.
    QCOMPARE(memo_->rowCount(), 3);
    memo_->selectAllText();
    memo_->copyToClipboard();
    // The wrap after 80 letters adds nothing to the copied text. Only the real line end becomes CR
    // LF, and no break follows the last line, unlike in the text for counting.
    QCOMPARE(QGuiApplication::clipboard()->text(), Letters(100) + "\r\nnext");
    // A selection from inside the first row to inside the continuation row.
    memo_->setSelection({0, 78}, {1, 2});
    memo_->copyToClipboard();
    // Columns 78 and 79 of the first row plus columns 0 and 1 of the second, with no break between
    // them.
    QCOMPARE(QGuiApplication::clipboard()->text(), "aaaa");
}

void TestEditor::copyWithNothingSelectedThenPasteInsertsNothing() {
    memo_->pasteText("abc");
    // A known text goes in first, so an empty clipboard afterwards can only come from the copy:
    // copying nothing still overwrites what was there.
    QGuiApplication::clipboard()->setText("zzz");
    memo_->copyToClipboard();
    QCOMPARE(QGuiApplication::clipboard()->text(), QString());
    // Takes back "abc" and with it the only undo step, so any step made by the empty paste would
    // be visible in canUndo().
    memo_->undoStep();
    memo_->pasteFromClipboard();
    QCOMPARE(RowTexts(*memo_), QStringList{""});
    QVERIFY(!memo_->canUndo()); // the empty paste made no undo step
}

void TestEditor::pasteBreaksLinesAsOneUndoStep() {
    memo_->pasteText("keep ");
    // Holds the three kinds of break, CR LF, lone CR and lone LF, each of which must give exactly
    // one new row, and a tab, which becomes four spaces.
    QGuiApplication::clipboard()->setText("a\r\nb\rc\nd\te");
    memo_->pasteFromClipboard();
    QCOMPARE(RowTexts(*memo_), (QStringList{"keep a", "b", "c", "d    e"}));
    // The last row "d    e" is six characters long once the tab is expanded, so the caret after
    // the pasted text is at column 6 and not 3.
    QCOMPARE(memo_->caretPosition(), (lexiquant::RowPosition{3, 6}));
    memo_->undoStep();
    QCOMPARE(RowTexts(*memo_), QStringList{"keep "});
    memo_->redoStep();
    QCOMPARE(RowTexts(*memo_), (QStringList{"keep a", "b", "c", "d    e"}));
    // Pasted text is cut at its first zero character.
    memo_->pasteText(QString("x") + QChar(0) + "y");
    // After the redo the caret is at the end of row 3, so the "x" lands behind "d    e"; the zero
    // character and the "y" are dropped.
    QCOMPARE(memo_->row(3).text, "d    ex");
}

void TestEditor::cutRemovesTheSelection() {
    memo_->pasteText("one two");
    // Columns 3 to 7 of "one two" cover the space and the last word; the end column is not
    // included.
    memo_->setSelection({0, 3}, {0, 7});
    memo_->cutToClipboard();
    QCOMPARE(QGuiApplication::clipboard()->text(), " two");
    QCOMPARE(RowTexts(*memo_), QStringList{"one"});
    memo_->undoStep();
    QCOMPARE(RowTexts(*memo_), QStringList{"one two"});
    // Nothing selected: the clipboard gets an empty text, the editor stays.
    PutCaret(*memo_, 0, 1);
    memo_->cutToClipboard();
    QCOMPARE(QGuiApplication::clipboard()->text(), QString());
    QCOMPARE(RowTexts(*memo_), QStringList{"one two"});
}

void TestEditor::deleteThenDeleteLineThenTyping() {
    memo_->pasteText("some\ntext");
    // Removes every row and the undo history with it, so this cannot be undone. The calls that
    // follow check that the commands cope with an editor that has no row for the caret to stand
    // in.
    memo_->clearAll();
    QCOMPARE(memo_->rowCount(), 0);
    QVERIFY(memo_->textForCounting().empty());
    QVERIFY(!memo_->canUndo());
    // With no row to remove this must leave the editor as it is, and not bring back an empty row.
    memo_->deleteRowAtSelectionStart();
    QCOMPARE(memo_->rowCount(), 0);
    memo_->selectAllText();
    QVERIFY(!memo_->hasSelection());
    memo_->setFocus();
    // The first character has to create the row it goes into.
    QTest::keyClicks(memo_, "x");
    QCOMPARE(RowTexts(*memo_), QStringList{"x"});
    QCOMPARE(memo_->textForCounting(), "x\r\n");
    // Undoing the typing gives the editor without rows back.
    memo_->undoStep();
    QCOMPARE(memo_->rowCount(), 0);
}

void TestEditor::deleteLine_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caretRow");
    QTest::addColumn<int>("caretColumn");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("newRow");
    QTest::addColumn<int>("newColumn");
    QTest::addColumn<QString>("continuations");
    // The last remaining row is emptied and not removed, so the editor keeps one row. The caret's
    // column 2 is cut to 0, the length of that row.
    QTest::newRow("single row is emptied") << "abc" << 0 << 2 << QStringList{""} << 0 << 0 << "0";
    // The caret moves up to the row that is now last. Its column 4 is past the end of "two", so it
    // becomes 3.
    QTest::newRow("last of several: caret on the new last row")
        << "one\ntwo\nthree" << 2 << 4 << QStringList{"one", "two"} << 1 << 3 << "00";
    QTest::newRow("middle row: the caret keeps its column")
        << "one\ntwo\nthree" << 1 << 2 << QStringList{"one", "three"} << 1 << 2 << "00";
    QTest::newRow("first row") << "one\ntwo" << 0 << 1 << QStringList{"two"} << 0 << 1 << "0";
    // One line of 161 characters, shown as rows of 80, 80 and 1.
    const QString wrapped = Letters(80) + Letters(80, 'b') + "c";
    // The 81 characters left still need two rows. The "b" row now starts the line, so its
    // continuation flag has to change from 1 to 0.
    QTest::newRow("first row of a wrapped line: the rest stands alone")
        << wrapped << 0 << 0 << QStringList{Letters(80, 'b'), "c"} << 0 << 0 << "01";
    // Without the middle row the line is 81 letters: wrapped again into 80 and 1.
    QTest::newRow("middle row: the line is wrapped again")
        << wrapped << 1 << 0 << QStringList{Letters(80), "c"} << 1 << 0 << "01";
    // Only the row "c" goes; the line break behind it stays. Without that break "d" would join the
    // 80 letters above and be flagged as a continuation.
    QTest::newRow("last row of a line")
        << Letters(80) + "c\nd" << 1 << 0 << QStringList{Letters(80), "d"} << 1 << 0 << "00";
}

void TestEditor::deleteLine() {
    QFETCH(QString, text);
    QFETCH(int, caretRow);
    QFETCH(int, caretColumn);
    QFETCH(QStringList, rows);
    QFETCH(int, newRow);
    QFETCH(int, newColumn);
    memo_->pasteText(text);
    PutCaret(*memo_, caretRow, caretColumn);
    QFETCH(QString, continuations);
    // Removes one row as shown, which may be just a part of a wrapped line. The caret and the
    // flags are compared too, since the rows alone would not show a line that was joined or split
    // by mistake.
    memo_->deleteRowAtSelectionStart();
    QCOMPARE(RowTexts(*memo_), rows);
    QCOMPARE(memo_->caretPosition(), (lexiquant::RowPosition{newRow, newColumn}));
    QCOMPARE(Continuations(*memo_), continuations);
}

void TestEditor::editsAtWrapPoints_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<lexiquant::RowPosition>("from");
    QTest::addColumn<lexiquant::RowPosition>("to");
    QTest::addColumn<QString>("insert");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("continuations");
    QTest::addColumn<lexiquant::RowPosition>("caret");
    // Row 0 is full with 80 letters, so the "x" typed at its end becomes the first character of
    // row 1 and the caret ends up behind it, at {1, 1}.
    QTest::newRow("typing at a wrap point goes on the continuation row")
        << Letters(80) + "bb" << lexiquant::RowPosition{0, 80} << lexiquant::RowPosition{0, 80}
        << "x" << QStringList{Letters(80), "xbb"} << "01" << lexiquant::RowPosition{1, 1};
    // "c", the break and "d" are selected, leaving "ab" and "ef". The empty insert shows that
    // pasting nothing over a selection still removes it.
    QTest::newRow("a selection across lines joins them")
        << "abc\ndef" << lexiquant::RowPosition{0, 2} << lexiquant::RowPosition{1, 1} << ""
        << QStringList{"abef"} << "0" << lexiquant::RowPosition{0, 2};
    // The break falls after letter 90. The first line keeps rows of 80 and 10, and the last 10
    // letters start a line of their own, hence the flags "010".
    QTest::newRow("a break splits a wrapped line")
        << Letters(100) << lexiquant::RowPosition{1, 10} << lexiquant::RowPosition{1, 10} << "\n"
        << QStringList{Letters(80), Letters(10), Letters(10)} << "010"
        << lexiquant::RowPosition{2, 0};
}

void TestEditor::editsAtWrapPoints() {
    QFETCH(QString, text);
    QFETCH(lexiquant::RowPosition, from);
    QFETCH(lexiquant::RowPosition, to);
    QFETCH(QString, insert);
    QFETCH(QStringList, rows);
    QFETCH(QString, continuations);
    QFETCH(lexiquant::RowPosition, caret);
    memo_->pasteText(text);
    // The rows as pasted, to be found again after one undo: removing the selection and inserting
    // the text must count as a single step.
    const QStringList before = RowTexts(*memo_);
    memo_->setSelection(from, to);
    memo_->pasteText(insert);
    QCOMPARE(RowTexts(*memo_), rows);
    QCOMPARE(Continuations(*memo_), continuations);
    QCOMPARE(memo_->caretPosition(), caret);
    memo_->undoStep();
    QCOMPARE(RowTexts(*memo_), before);
}

// What the input method composes shows at the caret without entering the text; what it commits
// is typed.
void TestEditor::inputMethodComposesAtTheCaret() {
    memo_->pasteText("ab");
    memo_->setSelection({0, 1}, {0, 1});
    memo_->setFocus();
    // Right of "ab", above where an underline goes: blank until the composed text pushes "b"
    // there.
    const QPoint afterB = memo_->pointOf({0, 2});
    // The width of one letter stands for a text column, which holds for a font of fixed pitch.
    const int column = memo_->fontMetrics().horizontalAdvance(u'M');
    const int height = memo_->fontMetrics().height();
    // With a column 10 wide and a height of 20, the area starts 6 pixels right of the point, is 20
    // wide and runs 12 down from 10 above it. Leaving out the lower part keeps the underline of
    // composed text from being counted as ink.
    const QRect area(afterB.x() + column / 2 + 1, afterB.y() - height / 2, 2 * column,
                     height * 3 / 5);
    // Paints the viewport anew at each call, so it sees the current state. Ink means pixels darker
    // than middle grey, which needs dark text on a light background.
    auto inkIn = [this, &area] {
        const QImage image = memo_->viewport()->grab().toImage();
        int dark = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                dark += image.pixelColor(x, y).lightness() < 128;
        return dark;
    };
    // The area must be blank before composing, or the later count would prove nothing.
    QCOMPARE(inkIn(), 0);
    QInputMethodEvent composing(QString::fromUtf8("\xe3\x81\xab\xe3\x81\xbb"), {});
    QCoreApplication::sendEvent(memo_, &composing);
    QCOMPARE(RowTexts(*memo_), QStringList{"ab"});
    // The paste is the one step there is: composing must neither change the rows nor add to the
    // undo history.
    QCOMPARE(memo_->undoDepth(), 1);
    QVERIFY(inkIn() > 2 * height); // more than a caret's line
    // This event carries no composed text, so it ends the composition and delivers the commit
    // string in its place.
    QInputMethodEvent committed;
    committed.setCommitString(QString::fromUtf8("\xe6\x97\xa5\xe6\x9c\xac"));
    QCoreApplication::sendEvent(memo_, &committed);
    // The literal is split before the "b" because "b" is a hex digit and would otherwise be read
    // as part of the escape before it.
    QCOMPARE(RowTexts(*memo_), QStringList{QString::fromUtf8("a\xe6\x97\xa5\xe6\x9c\xac"
                                                             "b")});
    // The two committed characters take one UTF-16 unit each, so the caret moves from column 1 to
    // 3.
    QCOMPARE(memo_->caretPosition(), (lexiquant::RowPosition{0, 3}));
}

void TestEditor::selectedTextJoinsRowsOfALine() {
    memo_->pasteText(Letters(80) + "bb\ncc");
    memo_->setSelection({0, 78}, {2, 1});
    // "aa" from the end of row 0 and "bb" from its continuation run together; CR LF appears only
    // before "c", where a new line starts.
    QCOMPARE(memo_->selectedText(), "aabb\r\nc");
    memo_->setSelection({0, 0}, {1, 2});
    QCOMPARE(memo_->selectedText(), Letters(80) + "bb");
    memo_->setSelection({2, 1}, {2, 1});
    // Equal ends in the middle of a row select nothing, and the text is empty, not the row.
    QCOMPARE(memo_->selectedText(), "");
}

void TestEditor::deleteLineIsOneUndoStep() {
    memo_->pasteText("one\ntwo\nthree");
    // The selection starts in row 0; the caret stands in row 2, below the removed row.
    memo_->setSelection({0, 1}, {2, 3});
    // The row is picked by where the selection starts, not by where the caret is. The caret's row
    // moves up by one and its column 3 still fits in "three".
    memo_->deleteRowAtSelectionStart();
    QCOMPARE(RowTexts(*memo_), (QStringList{"two", "three"}));
    QCOMPARE(memo_->caretPosition(), (lexiquant::RowPosition{1, 3}));
    memo_->undoStep();
    QCOMPARE(RowTexts(*memo_), (QStringList{"one", "two", "three"}));
    memo_->undoStep();
    // The second undo takes back the paste itself, so the deletion used up exactly one step.
    QCOMPARE(RowTexts(*memo_), QStringList{""});
}

// Found by the soak test: after Delete Line the caret kept its column in the row above, between
// the two halves of an emoji, and Backspace then left half of it behind.
void TestEditor::caretKeptFromARemovedRowNeverSplitsACharacter() {
    // In the first row the emoji takes columns 4 and 5 as two UTF-16 units, so column 5 lies
    // between its halves. The second row has five characters, which puts the caret at column 5
    // before the row is deleted.
    memo_->pasteText(QString::fromUtf16(u" The\U0001F44D word\n42The"));
    PutCaret(*memo_, 1, 5);
    memo_->deleteRowAtSelectionStart();
    // Column 5 is moved back to 4, in front of the emoji. Backspace then removes the "e" and
    // leaves the emoji whole.
    QCOMPARE(memo_->caretPosition(), (lexiquant::RowPosition{0, 4}));
    QTest::keyClick(memo_, Qt::Key_Backspace);
    QCOMPARE(memo_->row(0).text, QString::fromUtf16(u" Th\U0001F44D word"));
}

// Found by the soak test: removing the last row of the text, a continuation row, left the row
// above it marked as continuing the line before.
void TestEditor::removingTheLastRowsKeepsTheLineAboveWhole_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("continuations");
    // The second line has 106 characters and wraps into 80 and 26. Removing the row of 26 must
    // leave its first row marked as the start of a line.
    QTest::newRow("wrapped last line") << "THE!\nword;" + Letters(101, 'x') << "00";
    QTest::newRow("wrapped first and only line") << Letters(100) << "0";
    // Four rows with the flags "0101" at first. Losing the last one must leave "010", with the
    // third row still starting the second line.
    QTest::newRow("wrapped line below a wrapped line")
        << Letters(90) + "\n" + Letters(90, 'b') << "010";
}

void TestEditor::removingTheLastRowsKeepsTheLineAboveWhole() {
    QFETCH(QString, text);
    QFETCH(QString, continuations);
    memo_->pasteText(text);
    // Ctrl+End puts the caret in the last row, which Ctrl+Y then deletes.
    QTest::keyClick(memo_, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(memo_, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(Continuations(*memo_), continuations);
    memo_->undoStep();
    // The restored text is compared with the engine's rows for the original text, so undo has to
    // bring the removed row back as a continuation and not as a line of its own.
    QCOMPARE(memo_->textForCounting(),
             lexiquant::TextForCounting(lexiquant::TextToRows(text.toStdString())));
}

void TestEditor::dropThreeFilesLeavesTheThird() {
    // The events hold only a pointer to this object, so it must outlive both of them.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(writeFile("1.txt", "first")),
                  QUrl::fromLocalFile(writeFile("2.txt", "second")),
                  QUrl::fromLocalFile(writeFile("3.txt", "third\r\nfile"))});
    // Drag events are sent to the viewport, the child widget that covers the text area, and not to
    // the editor itself. The drag has to be accepted on entering, or Qt would not deliver a real
    // drop.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(memo_->viewport(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(memo_->viewport(), &drop);
    // The files are loaded in the order of the URLs and each load replaces the one before, so
    // nothing of the first two is left.
    QCOMPARE(RowTexts(*memo_), (QStringList{"third", "file"}));
}

void TestEditor::dropStopsAtAFileThatFails() {
    // A path that is not written, so opening it fails. It stands between two good files to show
    // what happens before and after the failure.
    const QString missing = dir_.filePath("gone.txt");
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(writeFile("1.txt", "first")), QUrl::fromLocalFile(missing),
                  QUrl::fromLocalFile(writeFile("3.txt", "third"))});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(memo_->viewport(), &enter);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    try {
        // sendEvent() calls the handler directly, so an error thrown while loading comes through
        // to this catch.
        QCoreApplication::sendEvent(memo_->viewport(), &drop);
        QFAIL("no error for a dropped file that cannot be opened");
    } catch (const lexiquant::Error& error) {
        QVERIFY(QString::fromUtf8(error.what()).startsWith("Cannot open file \"" + missing));
    }
    // The first file was loaded before the failure and stays; the third was not reached, or
    // "third" would be here.
    QCOMPARE(RowTexts(*memo_), QStringList{"first"});
}

void TestEditor::addressClick() {
    QStringList opened;
    // Records the addresses, so the test can compare them without starting a browser.
    memo_->setUrlOpener([&opened](const QString& url) { opened << url; });
    memo_->pasteText("go www.example.org, or example.org\nmailto:me@example.org");
    // Presses and releases the button over the given character. The viewport gets the click
    // because pointOf() is used here as a point in its coordinates.
    auto clickOn = [this](int row, int column) {
        QTest::mouseClick(memo_->viewport(), Qt::LeftButton, {}, memo_->pointOf({row, column}));
    };
    // Addresses are drawn blue and underlined, the text around them is not: the character's
    // cell holds blue, and blue runs along its bottom.
    memo_->setSelection({1, 0}, {1, 0});
    // Without focus no caret is drawn, so it cannot disturb the pixels that are read next.
    memo_->clearFocus();
    const QImage drawn = memo_->viewport()->grab().toImage();
    // Scans a character's cell line by line. With a letter width of 10, half is 5: each line
    // covers 11 pixels, and one with at least 5 pure blue ones counts as the underline. Strokes of
    // the letters give blue too, but both conditions have to hold.
    auto underlined = [this, &drawn](int row, int column) {
        const QPoint middle = memo_->pointOf({row, column});
        const int half = memo_->fontMetrics().horizontalAdvance(u'M') / 2;
        const int height = memo_->fontMetrics().height();
        const int top = middle.y() - height / 2;
        bool blue = false, line = false;
        for (int y = top; y < top + height; ++y) {
            int run = 0;
            for (int x = middle.x() - half; x <= middle.x() + half; ++x)
                if (drawn.pixelColor(x, y) == QColor(Qt::blue))
                    ++run;
            blue = blue || run > 0;
            line = line || run >= half;
        }
        return blue && line;
    };
    QVERIFY(underlined(0, 3));
    QVERIFY(underlined(0, 17));
    QVERIFY(!underlined(0, 18));
    QVERIFY(!underlined(0, 25));
    QVERIFY(underlined(1, 0));
    clickOn(0, 9); // inside "www.example.org"
    QCOMPARE(opened, QStringList{"http://www.example.org"});
    clickOn(0, 18); // the comma after it
    clickOn(0, 2);  // the space before it
    clickOn(0, 25); // "example.org" without "www."
    QCOMPARE(opened.size(), 1);
    clickOn(1, 0); // the first letter of the mail address
    QCOMPARE(opened.last(), "mailto:me@example.org");
    // A press inside the selection opens nothing.
    memo_->selectAllText();
    // The same place opened an address before, so it is the selection that stops it now.
    clickOn(0, 9);
    QCOMPARE(opened.size(), 2);
}

void TestEditor::typingALongLineWrapsIt() {
    memo_->setFocus();
    // Sent one key at a time, so the row is wrapped while typing goes on, and the caret has to
    // follow the text into the new row.
    QTest::keyClicks(memo_, Letters(100));
    QCOMPARE(RowTexts(*memo_), (QStringList{Letters(80), Letters(20)}));
    QCOMPARE(Continuations(*memo_), "01");
    QCOMPARE(memo_->caretPosition(), (lexiquant::RowPosition{1, 20}));
    // Words wrap after the last space that keeps the row under 80 characters.
    memo_->clearAll();
    // Seventeen words make 85 characters: fifteen stay in the first row and two move down.
    QTest::keyClicks(memo_, QString("word ").repeated(17));
    QCOMPARE(RowTexts(*memo_), (QStringList{QString("word ").repeated(15), "word word "}));
    // The typing is one undo step.
    memo_->undoStep();
    // All 85 key presses are taken back at once, down to the state without rows that clearAll()
    // left.
    QCOMPARE(memo_->rowCount(), 0);
}

void TestEditor::typingChangesOnlyItsLine() {
    QByteArray text;
    // Each line ends with a break, and the last break adds no row, so the editor has exactly 2000
    // rows.
    for (int i = 0; i < 2000; ++i)
        text += "line " + QByteArray::number(i) + " of the text\n";
    memo_->loadFromFile(writeFile("big.txt", text));
    PutCaret(*memo_, 1000, 4);
    const QStringList before = RowTexts(*memo_);
    // Created after the load and the caret move, so it counts the signals of the typing alone.
    QSignalSpy changes(memo_, &TAdvMemo::textChanged);
    memo_->setFocus();
    QTest::keyClicks(memo_, Letters(90, 'x'));
    // One signal per key, also for the key that makes the line wrap: the wrapping must not
    // announce a change of its own.
    QCOMPARE(changes.size(), 90);
    const QStringList after = RowTexts(*memo_);
    QCOMPARE(after.mid(0, 1000), before.mid(0, 1000));
    // Row 1000 has become two rows, so what used to start at row 1001 now starts at 1002.
    QCOMPARE(after.mid(1002), before.mid(1001));
    // "line" and 76 of the 90 letters fill the 80 columns. The other 14 go to the next row, in
    // front of the rest of the old line.
    QCOMPARE(memo_->row(1000).text, "line" + Letters(76, 'x'));
    QCOMPARE(memo_->row(1001).text, Letters(14, 'x') + " 1000 of the text");
    QVERIFY(memo_->row(1001).continuation);
    QCOMPARE(memo_->row(1002).text, "line 1001 of the text");
    QCOMPARE(memo_->rowCount(), 2001);
}

// Edits re-wrap only a few rows around them; the rows must still be what wrapping the whole text
// again gives. Random edits in a text of short lines, long lines of words and long words.
void TestEditor::editsInLongLinesWrapAsAWholeRewrap() {
    // The fixed seed gives the same edits in each run, so a failure in a given round can be
    // repeated.
    QRandomGenerator random(20261215);
    // Adds whole pieces until the length is reached, so the result may be longer than asked. One
    // piece in twenty is a line break and one in twenty a run of 70 to 99 letters, around the wrap
    // width of 80; the others are words of 1 to 11 letters with a space.
    auto randomText = [&random](int length) {
        QString text;
        while (text.size() < length) {
            const int kind = random.bounded(20);
            if (kind == 0)
                text += u'\n';
            else if (kind == 1)
                text += Letters(random.bounded(70, 100), 'L');
            else
                text += Letters(random.bounded(1, 12), char('a' + random.bounded(26))) + u' ';
        }
        return text;
    };
    // Kept in step with the editor as plain text with "\n" between lines. The middle part is one
    // line of 4000 characters, which at 15 words a row takes 54 rows, so edits there have many
    // continuation rows below them.
    QString expected =
        randomText(6000) + u'\n' + QString("word ").repeated(800) + u'\n' + randomText(3000);
    memo_->pasteText(expected);
    // The row and column of an offset into the text with "\n" between lines.
    auto positionOf = [this](qsizetype offset) {
        // Needs no upper bound as long as the offset is within the text, since the last row also
        // accepts an offset equal to its length.
        for (int row = 0;; ++row) {
            const qsizetype length = memo_->row(row).text.size();
            const bool last = row + 1 == memo_->rowCount();
            const bool breakAfter = !last && !memo_->row(row + 1).continuation;
            // The end of a row is taken only if a line ends there. In a line of 100 letters,
            // offset 80 becomes {1, 0} and not {0, 80}, while offset 100 becomes {1, 20}.
            if (offset < length || (offset == length && (breakAfter || last)))
                return lexiquant::RowPosition{row, static_cast<int>(offset)};
            // A real break takes one character of the text and a wrap takes none. In "ab\ncd"
            // offset 3 becomes 3 - 2 - 1 = 0, the start of row 1.
            offset -= length + (breakAfter ? 1 : 0);
        }
    };
    for (int round = 0; round < 300; ++round) {
        // The upper bound is exclusive, so adding 1 lets edits happen at the very end of the text
        // too.
        const auto from = random.bounded(expected.size() + 1);
        // Every third round may select up to 299 characters, often across several rows; the others
        // select at most 3. The minimum keeps the end inside the text.
        const auto to =
            std::min<qsizetype>(from + random.bounded(round % 3 == 0 ? 300 : 4), expected.size());
        // Even rounds only delete and odd rounds insert, replacing what is selected. As the long
        // selections come every third round, they meet both kinds.
        const QString insert = round % 2 == 0 ? QString() : randomText(random.bounded(1, 120));
        // The offsets are turned into positions while the rows still match the text from before
        // the edit.
        memo_->setSelection(positionOf(from), positionOf(to));
        memo_->pasteText(insert);
        expected.replace(from, to - from, insert);

        // The reference: each line is wrapped from its start by the engine, with nothing carried
        // over from earlier rounds. Splitting keeps empty lines.
        QStringList rewrapped;
        for (QStringView line : QStringView(expected).split(u'\n'))
            for (const lexiquant::EditorRow& row : lexiquant::WrapEditorLine(line))
                rewrapped << row.text;
        // Fails with the number of the round, which together with the fixed seed leads back to the
        // edit that went wrong.
        if (RowTexts(*memo_) != rewrapped)
            QFAIL(qPrintable(QString("rows differ from a whole rewrap after edit %1").arg(round)));
        QString flags;
        for (QStringView line : QStringView(expected).split(u'\n'))
            for (const lexiquant::EditorRow& row : lexiquant::WrapEditorLine(line))
                flags += row.continuation ? u'1' : u'0';
        QCOMPARE(Continuations(*memo_), flags);
    }
}

void TestEditor::backspaceAtAContinuationRowRemovesTheCharacterAbove() {
    memo_->pasteText(Letters(80) + "b");
    QCOMPARE(RowTexts(*memo_), (QStringList{Letters(80), "b"}));
    PutCaret(*memo_, 1, 0);
    memo_->setFocus();
    // There is no break between the two rows to remove, so the last "a" goes. The 80 characters
    // left fit in one row again.
    QTest::keyClick(memo_, Qt::Key_Backspace);
    QCOMPARE(RowTexts(*memo_), QStringList{Letters(79) + "b"});
    QCOMPARE(memo_->caretPosition(), (lexiquant::RowPosition{0, 79}));
    // Del at the end of a full row removes the first character of the continuation row.
    memo_->pasteText("d");
    // Back to 81 characters, so the "b" moves down into a continuation row once more.
    QCOMPARE(RowTexts(*memo_), (QStringList{Letters(79) + "d", "b"}));
    PutCaret(*memo_, 0, 80);
    QTest::keyClick(memo_, Qt::Key_Delete);
    QCOMPARE(RowTexts(*memo_), QStringList{Letters(79) + "d"});
}

void TestEditor::ownKeys() {
    memo_->setFocus();
    memo_->pasteText("one\ntwo\nthree");
    PutCaret(*memo_, 1, 1);
    // Ctrl+Y deletes the caret's row here, although many editors use it for redo.
    QTest::keyClick(memo_, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(RowTexts(*memo_), (QStringList{"one", "three"}));
    QTest::keyClick(memo_, Qt::Key_Z, Qt::ControlModifier); // does nothing
    QCOMPARE(RowTexts(*memo_), (QStringList{"one", "three"}));
    // Alt+Backspace is undo, and with Shift added it is redo.
    QTest::keyClick(memo_, Qt::Key_Backspace, Qt::AltModifier);
    QCOMPARE(RowTexts(*memo_), (QStringList{"one", "two", "three"}));
    QTest::keyClick(memo_, Qt::Key_Backspace, Qt::AltModifier | Qt::ShiftModifier);
    QCOMPARE(RowTexts(*memo_), (QStringList{"one", "three"}));
    PutCaret(*memo_, 1, 0);
    QTest::keyClick(memo_, Qt::Key_Delete, Qt::ControlModifier); // one character, not all
    QCOMPARE(RowTexts(*memo_), (QStringList{"one", "hree"}));
    QTest::keyClick(memo_, Qt::Key_Delete);
    QCOMPARE(RowTexts(*memo_), (QStringList{"one", "ree"}));
    QTest::keyClick(memo_, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(memo_, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), "one\r\nree");
    QTest::keyClick(memo_, Qt::Key_X, Qt::ControlModifier);
    // Cutting everything leaves one empty row, unlike clearAll(), which leaves none.
    QCOMPARE(RowTexts(*memo_), QStringList{""});
    // Both keys paste. The clipboard holds "one", a break and "ree", so the second paste begins
    // directly behind the first "ree" and gives the row "reeone".
    QTest::keyClick(memo_, Qt::Key_Insert, Qt::ShiftModifier);
    QTest::keyClick(memo_, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(RowTexts(*memo_), (QStringList{"one", "reeone", "ree"}));
    // Typing over a selection replaces it; Delete removes it whole.
    QTest::keyClick(memo_, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(memo_, "new");
    QCOMPARE(RowTexts(*memo_), QStringList{"new"});
    QTest::keyClick(memo_, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(memo_, Qt::Key_Delete);
    QCOMPARE(RowTexts(*memo_), QStringList{""});
}

void TestEditor::tabKey() {
    memo_->setFocus();
    QTest::keyClicks(memo_, "ab");
    // Tab inserts four spaces wherever the caret is and does not fill up to a tab stop: from
    // column 2 the row grows to 6 characters.
    QTest::keyClick(memo_, Qt::Key_Tab);
    QCOMPARE(RowTexts(*memo_), QStringList{"ab    "});
    // Overwrite mode: the caret moves four columns, padding at the row's end.
    PutCaret(*memo_, 0, 0);
    // Insert switches to overwrite mode, which stays on for the rest of this test.
    QTest::keyClick(memo_, Qt::Key_Insert);
    QTest::keyClick(memo_, Qt::Key_Tab);
    QCOMPARE(RowTexts(*memo_), QStringList{"ab    "});
    QCOMPARE(memo_->caretPosition(), (lexiquant::RowPosition{0, 4}));
    // The caret goes from column 4 to 8 in a row of 6 characters, so two spaces are added to give
    // it a place to stand.
    QTest::keyClick(memo_, Qt::Key_Tab);
    QCOMPARE(RowTexts(*memo_), QStringList{"ab      "});
    QCOMPARE(memo_->caretPosition(), (lexiquant::RowPosition{0, 8}));
    PutCaret(*memo_, 0, 0);
    // In overwrite mode the two letters replace "ab" and the row keeps its length.
    QTest::keyClicks(memo_, "xy");
    QCOMPARE(RowTexts(*memo_), QStringList{"xy      "});
}

void TestEditor::undoKeepsAHundredSteps() {
    // Runs one time more than the limit, so one step has to be dropped. Pastes are not merged into
    // one step as typing is, and each adds a single digit.
    for (int i = 0; i <= TAdvMemo::kUndoLimit; ++i)
        memo_->pasteText(QString::number(i % 10));
    // The 4 stands for two CR LF pairs: with a limit of 100 the 101 digits wrap into rows of 80
    // and 21, and each row is counted with its own break.
    QCOMPARE(memo_->textForCounting().size(), std::size_t(TAdvMemo::kUndoLimit + 1 + 4));
    int undone = 0;
    while (memo_->canUndo()) {
        memo_->undoStep();
        ++undone;
    }
    QCOMPARE(undone, TAdvMemo::kUndoLimit);
    QCOMPARE(RowTexts(*memo_), QStringList{"0"}); // the oldest step was dropped
}

void TestEditor::contextMenu() {
    // Builds a new menu at each call, so the enabled states are those of the moment. The menu has
    // no parent, so the caller has to delete it.
    auto items = [this] {
        std::unique_ptr<QMenu> menu(memo_->createContextMenu(nullptr));
        QStringList texts;
        for (QAction* action : menu->actions())
            texts << (action->isSeparator()
                          ? QString("-")
                          : action->text() + (action->isEnabled() ? "" : " (grey)"));
        return texts;
    };
    // The clipboard may still hold text from an earlier test, which would enable Paste.
    QGuiApplication::clipboard()->clear();
    QCOMPARE(items(), (QStringList{"Undo (grey)", "Redo (grey)", "-", "Copy\tCtrl-C (grey)",
                                   "Cut\tCtrl-X (grey)", "Paste\tCtrl-V (grey)", "Delete (grey)",
                                   "-", "Select All\tCtrl-A"}));
    memo_->pasteText("text");
    memo_->selectAllText();
    QGuiApplication::clipboard()->setText("x");
    QCOMPARE(items(), (QStringList{"Undo", "Redo (grey)", "-", "Copy\tCtrl-C", "Cut\tCtrl-X",
                                   "Paste\tCtrl-V", "Delete", "-", "Select All\tCtrl-A"}));
    std::unique_ptr<QMenu> menu(memo_->createContextMenu(nullptr));
    // Separators count as actions: Undo 0, Redo 1, separator 2, Copy 3, Cut 4, Paste 5, Delete 6.
    // A change in the menu's order has to be followed here.
    menu->actions().at(6)->trigger(); // Delete removes the selection only
    QCOMPARE(RowTexts(*memo_), QStringList{""});
    // Delete must leave the clipboard alone; this is what sets it apart from Cut.
    QCOMPARE(QGuiApplication::clipboard()->text(), "x");
}

void TestEditor::selectAll() {
    memo_->pasteText("ab\ncd");
    memo_->selectAllText();
    // The selection runs forwards, with the caret at its end, so the end of the text is where the
    // caret stands afterwards.
    QCOMPARE(memo_->anchorPosition(), (lexiquant::RowPosition{0, 0}));
    QCOMPARE(memo_->caretPosition(), (lexiquant::RowPosition{1, 2}));
    QCOMPARE(memo_->selectedText(), "ab\r\ncd");
}

// A whole text put in from outside (as a load does) is wrapped, and the undo history that no
// longer fits is dropped.
void TestEditor::changeFromOutsideIsWrapped() {
    memo_->pasteText("one\ntwo");
    // Goes straight to the base text function and not through pasteText(), so the editor has to
    // notice the change by itself. The second line has 88 characters and must be split into 80 and
    // 8.
    memo_->setPlainText("one\n" + Letters(85) + "two");
    // Tries again for a while, so the wrapping may happen later, from the event loop.
    QTRY_COMPARE(RowTexts(*memo_), (QStringList{"one", Letters(80), Letters(5) + "two"}));
    QCOMPARE(Continuations(*memo_), "001");
    QVERIFY(!memo_->canUndo());
}

// Provides main() with an application object. The .moc file is included because the class with
// Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestEditor)
#include "test_editor.moc"

void TestEditor::rowWiderThanTheViewScrolls_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("viewColumns"); // how many columns of 'M' the view is wide
    QTest::addColumn<bool>("scrolls");
    // Eighty letters are the longest row that does not wrap, so each line in this table stays one
    // row and only the width of the view differs.
    QTest::newRow("80 columns in a view of 100") << Letters(80, 'M') << 100 << false;
    QTest::newRow("80 columns in a view of 60") << Letters(80, 'M') << 60 << true;
    QTest::newRow("a short row in a view of 60") << Letters(40, 'M') << 60 << false;
    // The first rows would fit, so the scroll range has to follow the widest row and not the first
    // one.
    QTest::newRow("a wide row below short ones")
        << QString("short\nrows\n") + Letters(80, 'M') << 60 << true;
}

// The rows stay as they are; a row wider than the view can be scrolled into it, and the gutter
// keeps clear of the scroll bar.
void TestEditor::rowWiderThanTheViewScrolls() {
    QFETCH(QString, text);
    QFETCH(int, viewColumns);
    QFETCH(bool, scrolls);
    const int column = memo_->fontMetrics().horizontalAdvance(QLatin1Char('M'));
    // The difference between the two widths is what the gutter and the frame take up. Adding it
    // back makes the viewport itself as wide as asked: 600 pixels for 60 columns of 10.
    memo_->resize(memo_->width() - memo_->viewport()->width() + viewColumns * column, 300);
    memo_->pasteText(text);
    // The narrow view must not cause any wrapping; rows depend on the 80 columns alone.
    QCOMPARE(RowTexts(*memo_), text.split(QLatin1Char('\n')));
    QScrollBar* bar = memo_->horizontalScrollBar();
    // The bar may appear only after a later layout pass, so the check is repeated until it holds
    // or time runs out.
    QTRY_COMPARE(bar->isVisible(), scrolls);
    if (!scrolls)
        return;
    // Scrolled fully to the right, the end of the widest row at column 80 must come into view, and
    // the caret is put there to measure it.
    bar->setValue(bar->maximum());
    PutCaret(*memo_, memo_->rowCount() - 1, 80);
    QVERIFY(memo_->viewport()->rect().contains(memo_->cursorRect()));
    auto* gutter = memo_->findChild<EditorGutter*>();
    QVERIFY(gutter);
    // The bar's top edge is mapped to the editor's coordinates because QAbstractScrollArea keeps
    // its scroll bars in a container widget, so the bar's own position is not relative to the
    // editor.
    QVERIFY(gutter->geometry().bottom() < bar->mapTo(memo_, QPoint(0, 0)).y());
}
