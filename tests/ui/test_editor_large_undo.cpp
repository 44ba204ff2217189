// Undo and Redo of edits that replace a stretch of many chunks (Select All and a key, a cut, a
// paste over a long selection): the editor's rows, their marks, the caret and the selection as
// they were before and after, through the keys, round after round, and edits in between; a
// paste of the editor's own copy of many chunks, as its characters would go in, and its undo.
#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "ui/editor/AdvMemo.h"

namespace {

/// What an edit or its undo must give back exactly.
struct EditorState {
    std::string text;
    std::vector<bool> continuations;
    lexiquant::RowPosition anchor, caret;
    bool operator==(const EditorState&) const = default;
};

EditorState StateOf(const TAdvMemo& memo) {
    return {memo.textForCounting(), memo.rowContinuations(), memo.anchorPosition(),
            memo.caretPosition()};
}

/// About 1 MB (sixteen of the editor's chunks) of lines of several lengths, some wrapping into
/// many rows, with characters of two to four bytes.
QString ManyChunks() {
    QString text;
    for (int line = 0; text.size() < 900'000; ++line) {
        switch (line % 6) {
        case 0:
            text +=
                QString::fromUtf8("Grüße aus Köln, 日本語 😀 and more words ").repeated(line % 40);
            break;
        case 1:
            text += QString(300 + line % 500, u'w');
            break;
        case 2:
            break;
        default:
            text += QStringLiteral("line %1 of the text").arg(line);
        }
        text += u'\n';
    }
    return text;
}

} // namespace

class TestEditorLargeUndo : public QObject {
    Q_OBJECT
    std::unique_ptr<TAdvMemo> memo;

    void undo() { QTest::keyClick(memo.get(), Qt::Key_Backspace, Qt::AltModifier); }
    void redo() {
        QTest::keyClick(memo.get(), Qt::Key_Backspace, Qt::AltModifier | Qt::ShiftModifier);
    }

private slots:
    void init() {
        memo = std::make_unique<TAdvMemo>();
        memo->resize(600, 400);
        memo->show();
        QVERIFY(QTest::qWaitForWindowExposed(memo.get()));
        memo->setPlainText(ManyChunks());
        QVERIFY(memo->rowCount() > 10000);
    }
    void cleanup() { memo.reset(); }

    void undoAndRedoGiveBackTheTextExactly_data() {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<int>("fromRow");
        QTest::addColumn<int>("fromColumn");
        QTest::addColumn<int>("toRow");
        QTest::addColumn<int>("toColumn");
        QTest::newRow("Select All, a key") << "key" << -1 << 0 << 0 << 0;
        QTest::newRow("Select All, Delete") << "delete" << -1 << 0 << 0 << 0;
        QTest::newRow("Select All, Ctrl+X") << "cut" << -1 << 0 << 0 << 0;
        QTest::newRow("Select All, paste of lines") << "paste" << -1 << 0 << 0 << 0;
        QTest::newRow("inside wrapped rows far apart, a key") << "key" << 7 << 30 << 9000 << 41;
        QTest::newRow("backwards from a far row, Backspace") << "backspace" << 9500 << 3 << 2 << 1;
        QTest::newRow("row starts far apart, Enter") << "enter" << 100 << 0 << 8000 << 0;
        QTest::newRow("to the end of the text, paste of lines") << "paste" << 50 << 5 << -2 << 0;
    }
    void undoAndRedoGiveBackTheTextExactly() {
        QFETCH(QString, edit);
        QFETCH(int, fromRow);
        QFETCH(int, fromColumn);
        QFETCH(int, toRow);
        QFETCH(int, toColumn);
        memo->setFocus();
        if (fromRow < 0) {
            QTest::keyClick(memo.get(), Qt::Key_A, Qt::ControlModifier);
        } else {
            if (toRow == -2) { // the text's end
                toRow = memo->rowCount() - 1;
                toColumn = static_cast<int>(memo->row(toRow).text.size());
            }
            memo->setSelection({fromRow, fromColumn}, {toRow, toColumn});
        }
        const EditorState before = StateOf(*memo);
        QVERIFY(memo->hasSelection());
        if (edit == "key")
            QTest::keyClicks(memo.get(), "x");
        else if (edit == "delete")
            QTest::keyClick(memo.get(), Qt::Key_Delete);
        else if (edit == "backspace")
            QTest::keyClick(memo.get(), Qt::Key_Backspace);
        else if (edit == "enter")
            QTest::keyClick(memo.get(), Qt::Key_Return);
        else if (edit == "cut")
            QTest::keyClick(memo.get(), Qt::Key_X, Qt::ControlModifier);
        else
            memo->pasteText(QStringLiteral("pasted\nover two lines"));
        const EditorState after = StateOf(*memo);
        QVERIFY(after.text.size() < before.text.size());

        for (int round = 0; round < 3; ++round) {
            undo();
            QVERIFY(StateOf(*memo) == before);
            redo();
            QVERIFY(StateOf(*memo) == after);
        }
        // Typing after the undo: that edit, and its own undo, leave the text as they should.
        undo();
        memo->setSelection({5000, 2}, {5000, 2});
        const EditorState undone = StateOf(*memo);
        QTest::keyClicks(memo.get(), "typed");
        QCOMPARE(memo->row(5000).text.mid(2, 5), QString("typed"));
        undo();
        QVERIFY(StateOf(*memo).text == undone.text);
        QVERIFY(StateOf(*memo).continuations == undone.continuations);
        undo();
        QVERIFY(StateOf(*memo).text == before.text); // nothing older to undo: the loaded text
        QVERIFY(!memo->canUndo());
    }

    void pasteOfItsOwnCopy_data() {
        QTest::addColumn<int>("copyFrom");
        QTest::addColumn<int>("copyTo");
        QTest::addColumn<int>("pasteFrom");
        QTest::addColumn<int>("pasteTo");
        QTest::newRow("after the copy") << 100 << 6000 << 9000 << 9000;
        QTest::newRow("over a selection inside the copy") << 10 << 8000 << 500 << 700;
        QTest::newRow("over the whole text") << 0 << -1 << 0 << -1;
    }
    void pasteOfItsOwnCopy() {
        QFETCH(int, copyFrom);
        QFETCH(int, copyTo);
        QFETCH(int, pasteFrom);
        QFETCH(int, pasteTo);
        auto position = [&](const TAdvMemo& editor, int row) {
            if (row < 0) // the text's end
                return lexiquant::RowPosition{
                    editor.rowCount() - 1,
                    static_cast<int>(editor.row(editor.rowCount() - 1).text.size())};
            return lexiquant::RowPosition{row, std::min(7, int(editor.row(row).text.size()))};
        };
        memo->setFocus();
        memo->setSelection(position(*memo, copyFrom), position(*memo, copyTo));
        QTest::keyClick(memo.get(), Qt::Key_C, Qt::ControlModifier);
        const QString copied = QGuiApplication::clipboard()->text();
        memo->setSelection(position(*memo, pasteFrom), position(*memo, pasteTo));
        const EditorState before = StateOf(*memo);
        // The same paste as characters, in an editor of the same text.
        TAdvMemo typed;
        typed.setPlainText(ManyChunks());
        typed.setSelection(position(typed, pasteFrom), position(typed, pasteTo));
        typed.pasteText(copied);

        QTest::keyClick(memo.get(), Qt::Key_V, Qt::ControlModifier);
        const EditorState after = StateOf(*memo);
        QVERIFY(after == StateOf(typed));
        for (int round = 0; round < 2; ++round) {
            undo();
            QVERIFY(StateOf(*memo) == before);
            redo();
            QVERIFY(StateOf(*memo) == after);
        }
    }
};

QTEST_MAIN(TestEditorLargeUndo)
#include "test_editor_large_undo.moc"
