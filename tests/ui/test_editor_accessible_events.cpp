// What the editor tells assistive technology while it listens: text inserted, removed and
// replaced (a change of more than 1 MiB without its text), the caret moved and the selection
// changed, each agreeing with the text interface at the moment it is told; and the offsets
// following every kind of edit of a text of many chunks.
#include <QAccessible>
#include <QRandomGenerator>
#include <QTest>
#include <memory>
#include <vector>

#include "tests/ui/accessibility_active.h"
#include "ui/editor/AdvMemo.h"

namespace {

/// One thing told, with what the text interface said at that moment.
struct Told {
    QAccessible::Event type = QAccessible::InvalidEvent;
    int position = -1; ///< of the change, or the caret
    // Both stay empty for a change told without its text, which is how the tests recognise a large
    // one.
    QString removed, inserted;
    // -1 and -1 stand for an event that is not about the selection, and in a selection event for a
    // selection that is gone.
    int selectionStart = -1, selectionEnd = -1;
    QString textThere; ///< the interface's text where `inserted` went
    int caretThen = -1;
    // Compares every field, so Record() and the functions below that build expected entries must
    // fill in the same ones.
    bool operator==(const Told&) const = default;
};

// Lets QTest print an entry in words when a comparison fails. Texts are cut to 20 units to keep
// the message readable.
char* toString(const Told& told) {
    return QTest::toString(QString("type %1 at %2 removed \"%3\" inserted \"%4\" selection %5-%6 "
                                   "there \"%7\" caret %8")
                               .arg(told.type)
                               .arg(told.position)
                               .arg(told.removed.left(20), told.inserted.left(20))
                               .arg(told.selectionStart)
                               .arg(told.selectionEnd)
                               .arg(told.textThere.left(20))
                               .arg(told.caretThen));
}

// The text is given twice, as told and as found: the interface must already hold the new text at
// that offset when the event arrives.
Told Inserted(int position, const QString& text) {
    return {QAccessible::TextInserted, position, {}, text, -1, -1, text};
}
Told Removed(int position, const QString& text) {
    return {QAccessible::TextRemoved, position, text};
}
// With two empty texts this is also the entry for a large change, as Record() does not look up a
// text that was not told.
Told Updated(int position, const QString& removed, const QString& inserted) {
    return {QAccessible::TextUpdated, position, removed, inserted, -1, -1, inserted};
}
// The position is given twice as well: the one the event carries and the one the interface reports
// at that moment must agree.
Told Caret(int position) {
    return {QAccessible::TextCaretMoved, position, {}, {}, -1, -1, {}, position};
}
Told Selected(int start, int end) {
    return {QAccessible::TextSelectionChanged, -1, {}, {}, start, end};
}

// The update handler is a plain function with no object behind it, so it reaches the list of the
// running test through this pointer. While it is null, Record() drops what it gets.
std::vector<Told>* told = nullptr;

void Record(QAccessibleEvent* event) {
    QAccessibleInterface* accessible = event->accessibleInterface();
    QAccessibleTextInterface* text = accessible ? accessible->textInterface() : nullptr;
    // Events of other widgets come through the same handler and would spoil the exact lists the
    // tests compare.
    if (!told || !text || !qobject_cast<TAdvMemo*>(event->object()))
        return;
    Told entry{event->type()};
    // The type of an event tells its class, and the casts below rest on that.
    switch (event->type()) {
    case QAccessible::TextInserted: {
        const auto* inserted = static_cast<QAccessibleTextInsertEvent*>(event);
        entry.position = inserted->changePosition();
        entry.inserted = inserted->textInserted();
        break;
    }
    case QAccessible::TextRemoved: {
        const auto* removed = static_cast<QAccessibleTextRemoveEvent*>(event);
        entry.position = removed->changePosition();
        entry.removed = removed->textRemoved();
        break;
    }
    case QAccessible::TextUpdated: {
        const auto* updated = static_cast<QAccessibleTextUpdateEvent*>(event);
        entry.position = updated->changePosition();
        entry.removed = updated->textRemoved();
        entry.inserted = updated->textInserted();
        break;
    }
    case QAccessible::TextCaretMoved:
        entry.position = static_cast<QAccessibleTextCursorEvent*>(event)->cursorPosition();
        // Asked inside the handler, before the editor goes on, so a caret told too early or too
        // late shows up as a difference.
        entry.caretThen = text->cursorPosition();
        break;
    case QAccessible::TextSelectionChanged: {
        const auto* selection = static_cast<QAccessibleTextSelectionEvent*>(event);
        entry.selectionStart = selection->selectionStart();
        entry.selectionEnd = selection->selectionEnd();
        break;
    }
    // Other events, such as those of the focus, leave before the entry is stored.
    default:
        return;
    }
    // The end is worked out in UTF-16 units, the measure of both the event and the interface.
    if (!entry.inserted.isEmpty())
        entry.textThere = text->text(entry.position, entry.position + entry.inserted.size());
    told->push_back(entry);
}

/// The text as the rows hold it: the lines, their rows joined, separated by "\n".
QString LinesOf(const TAdvMemo& memo) {
    QString text;
    for (int i = 0; i < memo.rowCount(); ++i) {
        const lexiquant::EditorRow row = memo.row(i);
        // A break goes before each row that begins a line, except the first; this text is what the
        // offsets are checked against.
        if (i > 0 && !row.continuation)
            text += u'\n';
        text += row.text;
    }
    return text;
}

/// Lines of every kind: short and long (wrapped at blanks and without), empty, multi-byte
/// and astral characters.
QString MixedText(int lines) {
    // A fixed seed gives the same text in every run, so a failure can be repeated.
    QRandomGenerator random(7);
    static const QStringList words = {"word", QString::fromUtf8("Grüße"),    "x",
                                      "text", QString::fromUtf8("😀🎵"),       "longer",
                                      "a",    QString::fromUtf8("Ελληνικά"), "end."};
    QString text;
    for (int line = 0; line < lines; ++line) {
        // Of the ten values, 0 gives an empty line, 1 a run without blanks, 2 a line of 30 to 119
        // words, and the other seven a short line of 1 to 11 words.
        const int kind = random.bounded(10);
        if (kind == 0) {
            // empty
        } else if (kind == 1) {
            // The upper bound is left out, so the run has 60 to 299 letters: one row, or up to
            // four when it is cut at 80.
            text += QString(random.bounded(60, 300), QLatin1Char('z')); // no blank: cut at 80
        } else {
            const int count = kind == 2 ? random.bounded(30, 120) : random.bounded(1, 12);
            for (int w = 0; w < count; ++w)
                text += words[random.bounded(static_cast<int>(words.size()))] + u' ';
        }
        text += u'\n';
    }
    return text;
}

} // namespace

// Each test brings the editor to a state, empties the list of what was heard, does one thing and
// compares the whole list, so an event too many or in the wrong order fails as well as a missing
// one.
class TestEditorAccessibleEvents : public QObject {
    Q_OBJECT
    std::unique_ptr<TAdvMemo> memo;
    QAccessibleTextInterface* text = nullptr;
    std::vector<Told> heard;

    // The list is emptied after the switch, so nothing told while it happens is left in it.
    void listen() {
        SetAccessibilityActive(true);
        heard.clear();
    }

private slots:
    void init() {
        memo = std::make_unique<TAdvMemo>();
        memo->resize(800, 300);
        memo->show();
        QVERIFY(QTest::qWaitForWindowExposed(memo.get()));
        memo->setFocus();
        text = QAccessible::queryAccessibleInterface(memo.get())->textInterface();
        // The handler and the list are in place before accessibility is switched on, so the first
        // event already finds both.
        QAccessible::installUpdateHandler(&Record);
        told = &heard;
        listen();
        QVERIFY(QAccessible::isActive());
    }
    void cleanup() {
        // Cut off first: whatever is told while the editor is being taken down no longer reaches
        // the list.
        told = nullptr;
        SetAccessibilityActive(false);
        QAccessible::installUpdateHandler(nullptr);
        memo.reset();
    }

    void typingAndErasing() {
        memo->pasteText("one two");
        // An anchor equal to the caret selects nothing and only places the caret, here after
        // "one".
        memo->setSelection({0, 3}, {0, 3});
        heard.clear();
        QTest::keyClick(memo.get(), Qt::Key_X);
        QCOMPARE(heard, (std::vector{Inserted(3, "x"), Caret(4)}));
        heard.clear();
        QTest::keyClick(memo.get(), Qt::Key_Backspace);
        QCOMPARE(heard, (std::vector{Removed(3, "x"), Caret(3)}));
        heard.clear();
        // Takes the blank at 3 from "one two". The caret does not move and a change this small is
        // told with its text, so no caret event follows.
        QTest::keyClick(memo.get(), Qt::Key_Delete); // the caret stays
        QCOMPARE(heard, (std::vector{Removed(3, " ")}));
        heard.clear();
        // Return splits "onetwo" and is told as a plain insertion of "\n", one unit.
        QTest::keyClick(memo.get(), Qt::Key_Return);
        QCOMPARE(heard, (std::vector{Inserted(3, "\n"), Caret(4)}));
        heard.clear();
        QTest::keyClick(memo.get(), Qt::Key_Right);
        QCOMPARE(heard, (std::vector{Caret(5)}));
    }

    void undoAndRedo() {
        memo->pasteText(QString::fromUtf8("a😀"));
        heard.clear();
        // The paste is taken back as a whole, three units, the pair counting for two; the redo
        // therefore puts the caret at 3.
        memo->undoStep();
        QCOMPARE(heard, (std::vector{Removed(0, QString::fromUtf8("a😀")), Caret(0)}));
        heard.clear();
        memo->redoStep();
        QCOMPARE(heard, (std::vector{Inserted(0, QString::fromUtf8("a😀")), Caret(3)}));
    }

    void selecting() {
        memo->pasteText("one two");
        memo->setSelection({0, 0}, {0, 0});
        heard.clear();
        QTest::keyClick(memo.get(), Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(memo.get(), Qt::Key_Right, Qt::ShiftModifier);
        // Each key tells the selection first and then the caret, which is at the moving end.
        QCOMPARE(heard, (std::vector{Selected(0, 1), Caret(1), Selected(0, 2), Caret(2)}));
        heard.clear();
        QTest::keyClick(memo.get(), Qt::Key_Z);
        // Typing over a selection is one replacement, not a removal and an insertion. The
        // selection is then told as gone, and the caret follows the "z".
        QCOMPARE(heard, (std::vector{Updated(0, "on", "z"), Selected(-1, -1), Caret(1)}));
        heard.clear();
        memo->selectAllText();
        // "ze two" is left, six units, all selected with the caret at the end.
        QCOMPARE(heard, (std::vector{Selected(0, 6), Caret(6)}));
    }

    void editsThroughTheInterface() {
        memo->pasteText("one\ntwo");
        heard.clear();
        QAccessible::queryAccessibleInterface(memo.get())
            ->editableTextInterface()
            ->replaceText(2, 5, "XY");
        // 2 to 5 is "e", the break and "t"; with "XY" in their place the caret is at 2 + 2 = 4.
        QCOMPARE(heard, (std::vector{Updated(2, "e\nt", "XY"), Caret(4)}));
    }

    void aNewTextIsToldWhole() {
        memo->pasteText("one two");
        heard.clear();
        // Loading over a text replaces all of it in one event, whatever the two texts have in
        // common.
        memo->setPlainText("abc\ndef");
        // The caret is told although it was at the start before: the text changed under it.
        QCOMPARE(heard, (std::vector{Updated(0, "one two", "abc\ndef"), Caret(0)}));
        heard.clear();
        memo->clearAll();
        // With nothing put in its place, the change is told as a removal and not as a replacement.
        QCOMPARE(heard, (std::vector{Removed(0, "abc\ndef"), Caret(0)}));
    }

    void largeChangesAreToldWithoutTheirText() {
        // 16 characters 70000 times are 1,120,000 bytes, above the limit of 1 MiB, 1,048,576.
        const QString large = QString("many words here\n").repeated(70000); // 1.1 MB
        memo->pasteText("start ");
        heard.clear();
        memo->pasteText(large);
        // 6 for "start ". Pasting keeps the final line break, so the count takes in the full
        // length.
        const int end = 6 + static_cast<int>(large.size());
        QCOMPARE(heard, (std::vector{Updated(6, {}, {}), Caret(end)}));
        QCOMPARE(text->characterCount(), end);
        QCOMPARE(text->text(end - 10, end), QString("ords here\n"));
        heard.clear();
        // The limit holds for text taken out too: the undo removes as much as the paste put in.
        memo->undoStep();
        QCOMPARE(heard, (std::vector{Updated(6, {}, {}), Caret(6)}));
        heard.clear();
        memo->setPlainText(large);
        QCOMPARE(heard, (std::vector{Updated(0, {}, {}), Caret(0)}));
        // The caret is told even where it does not move, for the text around it changed.
        memo->setSelection({memo->rowCount() - 1, 0}, {0, 0});
        heard.clear();
        // The selection runs from the start of the last row back to 0, so 69,999 lines of 16 units
        // go, 1,119,984 in all, which is still over the limit.
        QTest::keyClick(memo.get(), Qt::Key_Delete);
        QCOMPARE(heard, (std::vector{Updated(0, {}, {}), Selected(-1, -1), Caret(0)}));
    }

    void editsWhileNobodyListensKeepTheOffsets() {
        memo->setPlainText(MixedText(3000));
        // Makes the interface count the text before listening ends, so there are offsets that the
        // unheard edits below could leave out of date.
        QVERIFY(text->characterCount() > 0); // counted while listened to
        SetAccessibilityActive(false);
        heard.clear();
        memo->setSelection({10, 0}, {10, 0});
        memo->pasteText("new\nlines\n");
        // Two edits of different kinds, an insertion near the start and the removal of 200 rows
        // further on, move the offsets of the text after them.
        memo->setSelection({2000, 0}, {2200, 0});
        memo->removeSelection();
        QCOMPARE(heard.size(), 0u);
        listen();
        // Typed where the removal left the caret, so its offset depends on both edits made in
        // silence.
        QTest::keyClick(memo.get(), Qt::Key_Q);
        const QString expected = LinesOf(*memo);
        QCOMPARE(text->characterCount(), expected.size());
        QCOMPARE(heard.size(), 2u);
        QCOMPARE(heard[0].textThere, QString("q"));
        // Neither the mixed text nor the pasted lines contain a "q", so finding one at this offset
        // of the rows' text shows that the position told is right.
        QCOMPARE(expected.mid(heard[0].position, 1), QString("q"));
    }

    void offsetsFollowEveryKindOfEdit() {
        // About 500 kB: the store holds it in several chunks, the offsets in many blocks.
        memo->setPlainText(MixedText(8000));
        QAccessibleEditableTextInterface* editable =
            QAccessible::queryAccessibleInterface(memo.get())->editableTextInterface();
        // Seeded apart from the text but fixed too, so the 40 rounds are the same each time.
        QRandomGenerator random(11);
        QString expected = LinesOf(*memo);
        // Compares the interface with the rows, which are read afresh on each call; `expected`
        // also gives the next round the length to choose an offset from.
        auto check = [&](const char* step) {
            expected = LinesOf(*memo);
            const int size = static_cast<int>(expected.size());
            // First what a screen reader reads after a key: the caret, the row there and the
            // rows after it.
            const lexiquant::RowPosition caret = memo->caretPosition();
            int before = 0;
            // Adds up the rows above the caret, and one more for the break wherever the next row
            // begins a new line. A row that the next one carries on adds nothing beyond its text.
            for (int row = 0; row < caret.row; ++row)
                before += static_cast<int>(memo->row(row).text.size()) +
                          (memo->row(row + 1).continuation ? 0 : 1);
            QCOMPARE(text->cursorPosition(), before + caret.column);
            int rowStart = 0, rowEnd = 0;
            const QString row = text->textAtOffset(before + caret.column, QAccessible::LineBoundary,
                                                   &rowStart, &rowEnd);
            const QString shown = memo->row(caret.row).text;
            // The row's item includes the break only where its line ends and another follows: the
            // last row has none, and neither has a row that is carried on.
            const bool lineEnds =
                caret.row + 1 < memo->rowCount() && !memo->row(caret.row + 1).continuation;
            QCOMPARE(rowStart, before);
            QCOMPARE(rowEnd, before + static_cast<int>(shown.size()) + (lineEnds ? 1 : 0));
            QCOMPARE(row, shown + (lineEnds ? "\n" : ""));
            // Walks on from the end of the caret's row for up to 20 rows. Each must begin exactly
            // where the one before ended, so a gap or an overlap shows at once.
            for (int next = 0, at = rowEnd; next < 20 && at < size; ++next) {
                const QString after =
                    text->textAtOffset(at, QAccessible::LineBoundary, &rowStart, &rowEnd);
                QCOMPARE(rowStart, at);
                QVERIFY2(after == expected.mid(rowStart, rowEnd - rowStart), step);
                at = rowEnd;
            }
            QCOMPARE(text->characterCount(), size);
            // Deep in the text, near the start, anywhere.
            for (const int at : {size - 30, 40, random.bounded(size), random.bounded(size)}) {
                // Whole characters: an end inside a surrogate pair goes back to its start.
                int from = std::max(0, at), to = std::min(size, from + 30);
                // The two ends are moved back just as the interface moves them, so both sides of
                // the comparison cover the same characters.
                if (from > 0 && from < size && expected[from].isLowSurrogate())
                    --from;
                if (to < size && expected[to].isLowSurrogate())
                    --to;
                QVERIFY2(text->text(from, to) == expected.mid(from, to - from), step);
            }
        };
        check("loaded");
        // Five kinds of edit in turn, eight times each, on the text that the rounds before have
        // left.
        for (int round = 0; round < 40; ++round) {
            const int size = static_cast<int>(expected.size());
            const int at = random.bounded(size);
            switch (round % 5) {
            case 0:
                // 216 units at once: two lines, an empty one and a run of 200 letters that has to
                // wrap in front of whatever stood there.
                editable->insertText(at, "inserted\nlines\n\n" + QString(200, QLatin1Char('q')));
                check("insert");
                break;
            case 1:
                // Up to 199,999 units, held to the end of the text, so one deletion can take a
                // large part of it.
                editable->deleteText(at, std::min(size, at + random.bounded(200000)));
                check("delete");
                break;
            case 2:
                text->setCursorPosition(at);
                // The keys write within a line, split it and join it again: the first Backspace
                // takes the "b", the second the break before it. The check after each key finds
                // the one that went wrong.
                for (const Qt::Key key : {Qt::Key_A, Qt::Key_Space, Qt::Key_Return, Qt::Key_B,
                                          Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_Delete}) {
                    QTest::keyClick(memo.get(), key);
                    check("key");
                }
                break;
            case 3:
                // Follows the round of keys, so it takes back the latest step they left.
                memo->undoStep();
                check("undo");
                break;
            default:
                // The caret is placed first, as the row to go is the one it stands in.
                text->setCursorPosition(at);
                memo->deleteCaretRow();
                check("delete row");
                break;
            }
        }
        // Nothing emptied the list during the rounds, so it shows that the edits were told as they
        // happened and the offsets were followed while being listened to.
        QVERIFY(heard.size() > 40);
    }
};

// Supplies main() with the application object; the generated .moc has to come after the class it
// belongs to.
QTEST_MAIN(TestEditorAccessibleEvents)
#include "test_editor_accessible_events.moc"
