// The editor as assistive technology reads it through Qt's accessibility interfaces: its role
// and name, the text (the lines joined by "\n", UTF-16 offsets) by range and by character,
// word, sentence, row and line, the caret, the selection, the characters' cells on the screen,
// and edits made through the interface, each one undo step.
#include <QAccessible>
#include <QScrollBar>
#include <QTest>
#include <memory>

#include "ui/editor/AdvMemo.h"

namespace {

// A run without a blank gives the editor nowhere to wrap but at 80 characters: 100 letters become
// rows of 80 and 20, and the offsets expected below are worked out from that.
QString Letters(int count, char letter = 'a') {
    return QString(count, QLatin1Char(letter));
}

/// The text as the rows hold it: the lines, their rows joined, separated by "\n".
QString LinesOf(const TAdvMemo& memo) {
    QString text;
    for (int i = 0; i < memo.rowCount(); ++i) {
        const lexiquant::EditorRow row = memo.row(i);
        // Row 0 opens the text and a continuation row belongs to the line above, so neither gets a
        // break before it. An empty row that is no continuation still gets one, which is how empty
        // lines survive the joining.
        if (i > 0 && !row.continuation)
            text += u'\n';
        text += row.text;
    }
    return text;
}

// True between the two UTF-16 halves of one character, as at offset 2 in "a😀b", where the pair
// takes 1 and 2. The start and the end of the text are ruled out first, which keeps both index
// reads inside the string.
bool SplitsAPair(const QString& text, int offset) {
    return offset > 0 && offset < text.size() && text[offset].isLowSurrogate() &&
           text[offset - 1].isHighSurrogate();
}

// Chooses, for each row of itemsNearAnOffset_data(), which of the three calls of the text
// interface is made.
enum class Side { At, Before, After };

} // namespace

// QTest keeps the columns of a data table as meta types, so both enums have to be declared before
// addColumn() and QFETCH can carry them.
Q_DECLARE_METATYPE(QAccessible::TextBoundaryType)
Q_DECLARE_METATYPE(Side)

class TestEditorAccessible : public QObject {
    Q_OBJECT
    std::unique_ptr<TAdvMemo> memo;
    // None of the three pointers is owned here: Qt's accessibility layer keeps the interface for
    // as long as the editor lives.
    QAccessibleInterface* accessible = nullptr;
    QAccessibleTextInterface* text = nullptr;
    QAccessibleEditableTextInterface* editable = nullptr;

private slots:
    // Runs before each test function and before each row of its data, so every case starts with a
    // new editor, an empty text and no undo steps left by another case.
    void init() {
        memo = std::make_unique<TAdvMemo>();
        memo->resize(800, 300);
        memo->show();
        QVERIFY(QTest::qWaitForWindowExposed(memo.get()));
        memo->setFocus();
        accessible = QAccessible::queryAccessibleInterface(memo.get());
        QVERIFY(accessible);
        // Either call answers null when the interface is not offered; the checks stop the case
        // here, before a test goes through a null pointer.
        text = accessible->textInterface();
        editable = accessible->editableTextInterface();
        QVERIFY(text);
        QVERIFY(editable);
    }
    // The interface goes with the editor, so the three pointers must not be used again until
    // init() has set them anew.
    void cleanup() { memo.reset(); }

    // The name is "Text" until the editor is given an accessible name, which then takes its place.
    void isANamedEditableText() {
        QCOMPARE(accessible->role(), QAccessible::EditableText);
        QCOMPARE(accessible->text(QAccessible::Name), QString("Text"));
        const QAccessible::State state = accessible->state();
        QVERIFY(state.editable && state.multiLine && state.selectableText && state.focusable);
        QVERIFY(state.focused);
        // The whole text is never handed over as the value.
        memo->setPlainText("some words");
        QCOMPARE(accessible->text(QAccessible::Value), QString());
        memo->setAccessibleName("Words");
        QCOMPARE(accessible->text(QAccessible::Name), QString("Words"));
    }

    void textByRange_data() {
        QTest::addColumn<QString>("loaded");
        QTest::addColumn<QString>("expected");
        QTest::newRow("lines") << "one\ntwo\n\nfour"
                               << "one\ntwo\n\nfour";
        // The rows and the interface both hold one unit per break: the two units of CR LF count as
        // one from loading on, and so do the offsets after them.
        QTest::newRow("CR LF lines") << "one\r\ntwo\r\n\r\nfour"
                                     << "one\ntwo\n\nfour";
        // Loading takes the last "\n" as the end of "two" and opens no empty line after it: eight
        // characters go in, seven are counted.
        QTest::newRow("a final line break ends the last line") << "one\ntwo\n"
                                                               << "one\ntwo";
        QTest::newRow("multi-byte")
            << QString::fromUtf8("Grüße\nœuvre ½ €") << QString::fromUtf8("Grüße\nœuvre ½ €");
        // 13 characters make 17 units here, as each of the four astral ones takes two. An offset
        // counted in characters would drift from the first of them on.
        QTest::newRow("astral characters are two units")
            << QString::fromUtf8("𝄞 clef\n😀😀 x 𐐷") << QString::fromUtf8("𝄞 clef\n😀😀 x 𐐷");
        // 100 letters wrap into two rows, 81 words of one letter wrap at a blank: the rows of a
        // line join without a break.
        QTest::newRow("wrapped rows") << Letters(100) + "\nend" << Letters(100) + "\nend";
        QString blanks;
        // Makes a line of 162 units that ends in a blank, so blanks at a wrap and at the line's
        // end both have to be kept.
        for (int i = 0; i < 81; ++i)
            blanks += "w ";
        QTest::newRow("rows wrapped at blanks")
            << blanks + "\n" + QString::fromUtf8("😀") + Letters(90)
            << blanks + "\n" + QString::fromUtf8("😀") + Letters(90);
    }
    void textByRange() {
        QFETCH(QString, loaded);
        QFETCH(QString, expected);
        memo->setPlainText(loaded);
        // The rows are compared before the interface is asked, so a text that was loaded wrongly
        // fails here and is not taken for a wrong offset.
        QCOMPARE(LinesOf(*memo), expected);
        QCOMPARE(text->characterCount(), expected.size());
        // An end of -1 stands for the end of the text.
        QCOMPARE(text->text(0, -1), expected);
        // Every range, by the units of Qt's strings; an end inside a surrogate pair goes back to
        // its start, so that no half of a character is handed out.
        const int size = static_cast<int>(expected.size());
        // The number of ranges grows with the square of the length. The 104 units of the wrapped
        // letters are still tried in full, 5565 ranges; the 255 units of the rows wrapped at
        // blanks go in steps of 7, which leaves at most 703.
        const int step = size > 200 ? 7 : 1;
        for (int from = 0; from <= size; from += step) {
            for (int to = from; to <= size; to += step) {
                // Ends inside a pair are passed over because mid() would cut the character there,
                // while the interface moves the end back.
                if (SplitsAPair(expected, from) || SplitsAPair(expected, to))
                    continue;
                QCOMPARE(text->text(from, to), expected.mid(from, to - from));
            }
        }
        // The caret goes to every offset between characters and says where it is.
        for (int offset = 0; offset <= size; ++offset) {
            if (SplitsAPair(expected, offset))
                continue;
            // Offset 80 of a wrapped line is the end of one row and the start of the next;
            // whichever the caret is put on, the same number has to come back.
            text->setCursorPosition(offset);
            QCOMPARE(text->cursorPosition(), offset);
        }
        // A range that starts at the end is empty, even where its end lies beyond the text.
        QCOMPARE(text->text(size, size + 10), QString());
    }

    // Each row gives a text, an offset, the kind of item and the side to look on, then the item
    // with its range. The range is half open: "one" is 0 to 3.
    void itemsNearAnOffset_data() {
        QTest::addColumn<QString>("loaded");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QAccessible::TextBoundaryType>("boundary");
        QTest::addColumn<Side>("side");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        const auto c = QAccessible::CharBoundary, w = QAccessible::WordBoundary,
                   s = QAccessible::SentenceBoundary, l = QAccessible::LineBoundary,
                   p = QAccessible::ParagraphBoundary;
        const QString astral = QString::fromUtf8("a😀b");
        QTest::newRow("character") << astral << 0 << c << Side::At << "a" << 0 << 1;
        QTest::newRow("astral character")
            << astral << 1 << c << Side::At << QString::fromUtf8("😀") << 1 << 3;
        QTest::newRow("character after")
            << astral << 0 << c << Side::After << QString::fromUtf8("😀") << 1 << 3;
        QTest::newRow("character before")
            << astral << 3 << c << Side::Before << QString::fromUtf8("😀") << 1 << 3;
        // Where there is no such item the answer is empty, and both ends of the range are the
        // offset asked about. An offset outside the text gives -1 and -1 instead, as in the last
        // rows of this table.
        QTest::newRow("no character at the end") << astral << 4 << c << Side::At << "" << 4 << 4;
        QTest::newRow("no character before the start")
            << astral << 0 << c << Side::Before << "" << 0 << 0;
        QTest::newRow("line break is a character") << "ab\ncd" << 2 << c << Side::At << "\n"
                                                   << 2 << 3;

        // Words divide the text without gaps: "one" 0 to 3, the blank 3 to 4, "two" 4 to 7, the
        // line break 7 to 8, "three" 8 to 13. Blanks and breaks are thus items of their own, and
        // the word after "two" is the break.
        const QString words = "one two\nthree";
        QTest::newRow("word") << words << 1 << w << Side::At << "one" << 0 << 3;
        QTest::newRow("word at its start") << words << 4 << w << Side::At << "two" << 4 << 7;
        QTest::newRow("blanks between words") << words << 3 << w << Side::At << " " << 3 << 4;
        QTest::newRow("word after") << words << 4 << w << Side::After << "\n" << 7 << 8;
        QTest::newRow("word before") << words << 9 << w << Side::Before << "\n" << 7 << 8;
        QTest::newRow("word on the next line")
            << words << 10 << w << Side::At << "three" << 8 << 13;
        // Offset 3 is inside the pair of the first letter, which takes 2 and 3; the answer is
        // still the whole word, two pairs and the "y".
        QTest::newRow("astral word") << QString::fromUtf8("x 𐐷𐐸y z") << 3 << w << Side::At
                                     << QString::fromUtf8("𐐷𐐸y") << 2 << 7;

        // The blank after a full stop belongs to the sentence it ends, so the sentences meet at 5
        // and 16.
        const QString sentences = "One. Two three. Four";
        QTest::newRow("sentence") << sentences << 7 << s << Side::At << "Two three. " << 5 << 16;
        QTest::newRow("sentence after") << sentences << 7 << s << Side::After << "Four" << 16 << 20;
        QTest::newRow("sentence before")
            << sentences << 7 << s << Side::Before << "One. " << 0 << 5;

        // Lines of 100 letters wrap: row 0 holds 80 of them, row 1 the other 20 and the break.
        const QString wrapped = Letters(100, 'x') + "\nend\nlast";
        QTest::newRow("row") << wrapped << 10 << l << Side::At << Letters(80, 'x') << 0 << 80;
        QTest::newRow("row that ends its line")
            << wrapped << 85 << l << Side::At << Letters(20, 'x') + "\n"
            << 80 << 101;
        // 80 is both the end of row 0 and the start of row 1. The caret stands at the end of the
        // text after the paste, so the later row is taken; rowAtTheCaretIsTheCaretsRow() has the
        // other case.
        QTest::newRow("row at the start of a row")
            << wrapped << 80 << l << Side::At << Letters(20, 'x') + "\n"
            << 80 << 101;
        QTest::newRow("row after") << wrapped << 10 << l << Side::After << Letters(20, 'x') + "\n"
                                   << 80 << 101;
        QTest::newRow("row before")
            << wrapped << 102 << l << Side::Before << Letters(20, 'x') + "\n"
            << 80 << 101;
        // The end of the text still belongs to the last row, whereas no character is found there.
        QTest::newRow("last row at the end")
            << wrapped << 109 << l << Side::At << "last" << 105 << 109;
        QTest::newRow("no row after the last")
            << wrapped << 106 << l << Side::After << "" << 106 << 106;
        QTest::newRow("no row before the first")
            << wrapped << 3 << l << Side::Before << "" << 3 << 3;
        // A paragraph is a whole line whatever its rows: 80 and 20 letters and the break make 101.
        QTest::newRow("line of rows") << wrapped << 10 << p << Side::At << Letters(100, 'x') + "\n"
                                      << 0 << 101;
        QTest::newRow("line after") << wrapped << 90 << p << Side::After << "end\n" << 101 << 105;
        QTest::newRow("line before")
            << wrapped << 102 << p << Side::Before << Letters(100, 'x') + "\n"
            << 0 << 101;
        QTest::newRow("CR LF line") << "ab\r\ncd" << 1 << p << Side::At << "ab\n" << 0 << 3;
        // An empty line consists of its break alone, here the second "\n" at 3.
        QTest::newRow("empty line") << "ab\n\ncd" << 3 << l << Side::At << "\n" << 3 << 4;

        QTest::newRow("the whole text")
            << "ab\ncd" << 1 << QAccessible::NoBoundary << Side::At << "ab\ncd" << 0 << 5;
        // The end is 5 here, and the word before it is "cd", from 3 to 5.
        QTest::newRow("-1 is the end") << "ab cd" << -1 << w << Side::Before << "cd" << 3 << 5;
        QTest::newRow("past the end") << "ab" << 3 << c << Side::At << "" << -1 << -1;
        QTest::newRow("before the start") << "ab" << -3 << w << Side::At << "" << -1 << -1;
    }
    void itemsNearAnOffset() {
        QFETCH(QString, loaded);
        QFETCH(int, offset);
        QFETCH(QAccessible::TextBoundaryType, boundary);
        QFETCH(Side, side);
        QFETCH(QString, expected);
        QFETCH(int, start);
        QFETCH(int, end);
        memo->pasteText(loaded);
        // -5 is no answer the table expects, so a call that leaves the range unset fails the
        // comparison.
        int from = -5, to = -5;
        const QString found = side == Side::At ? text->textAtOffset(offset, boundary, &from, &to)
                              : side == Side::Before
                                  ? text->textBeforeOffset(offset, boundary, &from, &to)
                                  : text->textAfterOffset(offset, boundary, &from, &to);
        QCOMPARE(found, expected);
        QCOMPARE(from, start);
        QCOMPARE(to, end);
    }

    void rowAtTheCaretIsTheCaretsRow() {
        // The end of a row that the next one carries on is also the start of the next: where
        // the caret stands there (End), its own row is the row read.
        memo->pasteText(Letters(100));
        memo->setSelection({0, 0}, {0, 0});
        QTest::keyClick(memo.get(), Qt::Key_End);
        QCOMPARE(text->cursorPosition(), 80);
        int from = 0, to = 0;
        // -2 stands for the offset of the caret, so this and the next call ask about the same
        // place, 80.
        QCOMPARE(text->textAtOffset(-2, QAccessible::LineBoundary, &from, &to), Letters(80));
        QCOMPARE(text->textAtOffset(80, QAccessible::LineBoundary, &from, &to), Letters(80));
        QCOMPARE(QPair(from, to), QPair(0, 80));
        QTest::keyClick(memo.get(), Qt::Key_Home);
        // The caret has left the end of row 0, and the same offset is now read as the start of row
        // 1.
        QCOMPARE(text->textAtOffset(80, QAccessible::LineBoundary, &from, &to), Letters(20));
        QCOMPARE(QPair(from, to), QPair(80, 100));
    }

    void selection() {
        memo->pasteText(QString::fromUtf8("one 😀\ntwo"));
        QCOMPARE(text->selectionCount(), 0);
        int from = -1, to = -1;
        // Without a selection the range is 0 to 0, not the place of the caret, which is at 10
        // after the paste.
        text->selection(0, &from, &to);
        QCOMPARE(QPair(from, to), QPair(0, 0));
        // In units the text is "one " at 0 to 4, the pair at 4 to 6, the break at 6 and "two" from
        // 7, so 9 is after "tw". The editor's own selectedText() writes the break as CR LF, but
        // the offsets count it once.
        text->setSelection(0, 4, 9);
        QCOMPARE(text->selectionCount(), 1);
        QCOMPARE(memo->selectedText(), QString::fromUtf8("😀\r\ntw"));
        QCOMPARE(text->cursorPosition(), 9);
        // Selected backwards: the same range, the caret at its start.
        memo->setSelection(memo->anchorPosition(), {0, 4});
        // The anchor comes first and the caret second: row 1, column 2 is offset 9, row 0, column
        // 4 is offset 4.
        memo->setSelection({1, 2}, {0, 4});
        text->selection(0, &from, &to);
        QCOMPARE(QPair(from, to), QPair(4, 9));
        QCOMPARE(text->cursorPosition(), 4);
        // One selection only: another takes its place.
        text->addSelection(0, 3);
        QCOMPARE(text->selectionCount(), 1);
        QCOMPARE(memo->selectedText(), QString("one"));
        // Dropping the selection leaves the caret where it was, at the end of "one".
        text->removeSelection(0);
        QCOMPARE(text->selectionCount(), 0);
        QCOMPARE(text->cursorPosition(), 3);
        text->setSelection(1, 0, 2); // there is no second selection
        QCOMPARE(text->selectionCount(), 0);
    }

    // `caret` is the place expected after the edit, the end of what was inserted or, for a
    // deletion, its start.
    void edits_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("inserted");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("caret");
        QTest::newRow("insert") << "one two" << 4 << 4 << "new "
                                << "one new two" << 8;
        // The five units inserted become three, "\nx\n", so the caret lands at 3 + 3 = 6.
        QTest::newRow("insert lines, CR LF made line feeds") << "one two" << 3 << 3 << "\r\nx\r\n"
                                                             << "one\nx\n two" << 6;
        QTest::newRow("delete across lines") << "one\ntwo\nthree" << 2 << 9 << ""
                                             << "onhree" << 2;
        QTest::newRow("replace an astral character") << QString::fromUtf8("a😀b") << 1 << 3 << "c"
                                                     << "acb" << 2;
        // The range lies across the wrap at 80. With four letters gone and two dashes in, 98 units
        // are left, and the caret at 78 + 2 is at the end of a row again.
        QTest::newRow("replace in a wrapped line")
            << Letters(100) << 78 << 82 << "--" << Letters(78) + "--" + Letters(18) << 80;
    }
    // The row itself chooses the call: nothing to insert means a deletion, an empty range an
    // insertion, and the rest a replacement.
    void edits() {
        QFETCH(QString, before);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(QString, inserted);
        QFETCH(QString, after);
        QFETCH(int, caret);
        memo->setPlainText(before);
        if (inserted.isEmpty())
            editable->deleteText(start, end);
        else if (start == end)
            editable->insertText(start, inserted);
        else
            editable->replaceText(start, end, inserted);
        QCOMPARE(text->text(0, -1), after);
        QCOMPARE(LinesOf(*memo), after);
        QCOMPARE(text->cursorPosition(), caret);
        // One undo step, as a paste would be.
        QCOMPARE(memo->undoDepth(), 1);
        // Loading left no undo step of its own, so this one step has to bring back the loaded
        // text, and the interface has to follow it.
        memo->undoStep();
        QCOMPARE(text->text(0, -1), LinesOf(*memo));
        QCOMPARE(LinesOf(*memo), before);
    }

    void characterCellsOnTheScreen() {
        memo->pasteText(QString::fromUtf8("ab😀c\nsecond line"));
        const QRect view(memo->viewport()->mapToGlobal(QPoint(0, 0)), memo->viewport()->size());
        int previousRight = -1;
        // 3 is left out, as it is the second half of the pair at 2. 5 is the line break, which has
        // a cell of its own with a width.
        for (int offset : {0, 1, 2, 4, 5}) {
            const QRect cell = text->characterRect(offset);
            QVERIFY2(view.contains(cell), qPrintable(QString::number(offset)));
            QVERIFY(cell.width() > 0 && cell.height() > 0);
            if (offset < 5) { // along the first row, left to right
                QVERIFY(cell.left() >= previousRight);
                previousRight = cell.right();
            }
            // The way back: the point in the middle of a cell must lead to the offset the cell was
            // asked for.
            QCOMPARE(text->offsetAtPoint(cell.center()), offset);
        }
        // The second row lies below the first.
        QVERIFY(text->characterRect(6).top() > text->characterRect(0).bottom());
        QCOMPARE(text->offsetAtPoint(text->characterRect(8).center()), 8);
        // Outside the view, and below the last row, there is no character.
        QCOMPARE(text->offsetAtPoint(view.topLeft() - QPoint(5, 5)), -1);
        // Taking away (-20, 5) moves 20 pixels right and 5 up from the lower left corner: a point
        // inside the view, but under the two rows of text.
        QCOMPARE(text->offsetAtPoint(view.bottomLeft() - QPoint(-20, 5)), -1);
        QCOMPARE(text->characterRect(100), QRect());
    }

    void scrollsASubstringIntoView() {
        QString lines;
        for (int i = 0; i < 500; ++i)
            lines += QString("line %1\n").arg(i, 3, 10, QChar('0'));
        memo->setPlainText(lines);
        // The numbers are padded to three digits, so each line is 8 characters and a break, and
        // line n starts at 9 * n.
        const int offset = 400 * 9; // "line 400"
        text->scrollToSubstring(offset, offset + 8);
        QVERIFY(memo->verticalScrollBar()->value() > 300);
        const QRect view(memo->viewport()->mapToGlobal(QPoint(0, 0)), memo->viewport()->size());
        QVERIFY(view.contains(text->characterRect(offset)));
        QCOMPARE(text->cursorPosition(), 0); // the caret stays
    }
};

// Supplies main() and the application object that widgets need. The .moc is included after the
// class because a Q_OBJECT class declared in a .cpp file has its generated code compiled there.
QTEST_MAIN(TestEditorAccessible)
#include "test_editor_accessible.moc"
