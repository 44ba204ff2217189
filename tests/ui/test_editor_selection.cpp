// The editor's selections as other programs meet them: the clipboard keeps the text as it was
// copied (made into characters only when asked for), X11's selection follows what the user
// selects and not what the program selects, dragging past the view's edge scrolls on while the
// button is held, and selected line ends show.
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <memory>

#include "ui/editor/AdvMemo.h"
#include "ui/editor/TextPieceMimeData.h"

namespace {

QString Letters(int count, char letter = 'a') {
    return QString(count, QLatin1Char(letter));
}

/// A mouse event with the left button held, as the system sends it while dragging.
void SendMouse(QWidget* to, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
    QMouseEvent event(type, at, to->mapToGlobal(at),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                      Qt::NoModifier);
    QApplication::sendEvent(to, &event);
}

} // namespace

class TestEditorSelection : public QObject {
    Q_OBJECT
    std::unique_ptr<TAdvMemo> memo;
    QStringList offered; ///< the texts offered as X11's selection, in order

private slots:
    void init() {
        memo = std::make_unique<TAdvMemo>();
        memo->resize(800, 300);
        offered.clear();
        memo->setSelectionOwner([this](QMimeData* selected) {
            offered << selected->text();
            delete selected;
        });
        memo->show();
        QVERIFY(QTest::qWaitForWindowExposed(memo.get()));
        memo->setFocus();
    }
    void cleanup() { memo.reset(); }

    void clipboardKeepsTheTextAsCopied() {
        // A line of two rows, then a short one: rows of a line join, lines end in CR LF.
        memo->pasteText(Letters(100) + "\nsecond line\nthird");
        memo->setSelection({0, 78}, {3, 2});
        memo->copyToClipboard();
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(qobject_cast<const TextPieceMimeData*>(data));
        // Edits after the copy change nothing on the clipboard.
        memo->selectAllText();
        memo->pasteText("replaced");
        memo->setSelection({0, 0}, {0, 0});
        memo->pasteText("more ");
        const QString copied = Letters(22) + "\r\nsecond line\r\nth";
        QCOMPARE(QGuiApplication::clipboard()->text(), copied);
        QCOMPARE(QGuiApplication::clipboard()->mimeData()->data("text/plain"), copied.toUtf8());
        // A paste gives the rows back as they were copied.
        memo->clearAll();
        memo->pasteFromClipboard();
        QCOMPARE(memo->rowCount(), 3);
        QCOMPARE(memo->row(0).text, Letters(22));
        QCOMPARE(memo->row(2).text, QString("th"));
        memo->undoStep();
        QCOMPARE(memo->rowCount(), 0);
    }

    void cutKeepsTheTextAndUndoesInOneStep() {
        memo->pasteText(QString::fromUtf8("Grüße\naus Köln ") + Letters(90));
        memo->selectAllText();
        const QString all = memo->selectedText();
        memo->cutToClipboard();
        QCOMPARE(memo->rowCount(), 1);
        QCOMPARE(memo->row(0).text, QString());
        QCOMPARE(QGuiApplication::clipboard()->text(), all);
        memo->undoStep();
        memo->selectAllText();
        QCOMPARE(memo->selectedText(), all);
    }

    // A removal of many chunks is kept in the undo history as those chunks: undo and redo
    // still give the texts back exactly, also after typing over such a selection.
    void largeRemovalsUndoAndRedoExactly() {
        QString text;
        for (int line = 0; line < 12000; ++line)
            text += QStringLiteral("line %1 ").arg(line) + Letters(line % 97, 'b') + u'\n';
        memo->pasteText(text);
        const std::string whole = memo->textForCounting();
        QVERIFY(whole.size() > 4 * (std::size_t{64} << 10));
        memo->setSelection({3, 4}, {memo->rowCount() - 5, 2});
        memo->cutToClipboard();
        const std::string cut = memo->textForCounting();
        QVERIFY(cut.size() < 1000);
        memo->undoStep();
        QVERIFY(memo->textForCounting() == whole);
        memo->redoStep();
        QVERIFY(memo->textForCounting() == cut);
        memo->undoStep();
        memo->setSelection({1, 2}, {memo->rowCount() - 1, 3});
        QTest::keyClicks(memo.get(), "xyz");
        const std::string typed = memo->textForCounting();
        memo->undoStep(); // the three keys, joined
        memo->undoStep(); // the text typed over
        QVERIFY(memo->textForCounting() == whole);
        memo->redoStep();
        memo->redoStep();
        QVERIFY(memo->textForCounting() == typed);
    }

    void selectionsTheUserMakesBecomeX11sSelection() {
        memo->pasteText("one two three\nfour");
        memo->setSelection({0, 0}, {0, 0});
        QVERIFY(offered.isEmpty());
        QTest::keyClick(memo.get(), Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(memo.get(), Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(offered, (QStringList{"o", "on"}));
        QTest::keyClick(memo.get(), Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(offered.last(), QString("one two three\r\nfo"));
        // Moving without Shift selects nothing and offers nothing.
        QTest::keyClick(memo.get(), Qt::Key_Left);
        QCOMPARE(offered.size(), 3);

        offered.clear();
        QTest::mouseDClick(memo->viewport(), Qt::LeftButton, Qt::NoModifier, memo->pointOf({0, 5}));
        QCOMPARE(offered, QStringList{"two"});
        QTest::keyClick(memo.get(), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(offered.last(), QString("one two three\r\nfour"));

        // Dragging with the mouse offers the selection once, on release.
        memo->setSelection({0, 0}, {0, 0});
        offered.clear();
        QTest::mousePress(memo->viewport(), Qt::LeftButton, Qt::NoModifier, memo->pointOf({1, 0}));
        SendMouse(memo->viewport(), QEvent::MouseMove, memo->pointOf({1, 3}), Qt::LeftButton);
        QVERIFY(offered.isEmpty());
        QTest::mouseRelease(memo->viewport(), Qt::LeftButton, Qt::NoModifier,
                            memo->pointOf({1, 3}));
        QCOMPARE(offered, QStringList{"fou"});

        // A selection the program makes (a jump to an occurrence) is not the user's.
        offered.clear();
        QVERIFY(memo->selectTextAt(0, 4, "two"));
        QVERIFY(offered.isEmpty());
    }

    void draggingPastTheEdgeScrollsWhileTheButtonIsHeld() {
        QString text;
        for (int line = 1; line <= 300; ++line)
            text += QStringLiteral("line %1\n").arg(line);
        memo->pasteText(text);
        memo->setSelection({0, 0}, {0, 0});
        memo->verticalScrollBar()->setValue(0);
        QWidget* view = memo->viewport();
        QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, memo->pointOf({2, 0}));
        // The pointer goes below the view and stays there: the view goes on scrolling, and the
        // selection follows it.
        SendMouse(view, QEvent::MouseMove, QPoint(20, view->height() + 40), Qt::LeftButton);
        const int first = memo->verticalScrollBar()->value();
        QTRY_VERIFY(memo->verticalScrollBar()->value() >= first + 10);
        const int scrolled = memo->verticalScrollBar()->value();
        QVERIFY(memo->caretPosition().row >= scrolled);
        QCOMPARE(memo->anchorPosition(), (lexiquant::RowPosition{2, 0}));
        // Released, it stops.
        QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, QPoint(20, view->height() + 40));
        const int stopped = memo->verticalScrollBar()->value();
        QTest::qWait(200);
        QCOMPARE(memo->verticalScrollBar()->value(), stopped);
        // Above the view, it scrolls back up, farther out faster.
        memo->setSelection({scrolled, 0}, {scrolled, 0});
        QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
        SendMouse(view, QEvent::MouseMove, QPoint(20, -200), Qt::LeftButton);
        QTRY_COMPARE(memo->verticalScrollBar()->value(), 0);
        QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, QPoint(20, -200));
    }

    void selectedEmptyRowsShowAHighlight() {
        memo->pasteText("first\n\n\nlast");
        memo->selectAllText();
        memo->viewport()->repaint();
        const QImage shown = memo->viewport()->grab().toImage();
        const QColor highlight = memo->palette().color(QPalette::Highlight);
        // The empty second row: its line end is selected, so it shows a narrow highlight at
        // the row's start.
        const QPoint emptyRow = memo->pointOf({1, 0});
        const QPoint leftEdge(memo->pointOf({0, 0}).x() -
                                  memo->fontMetrics().averageCharWidth() / 2 + 1,
                              emptyRow.y());
        QCOMPARE(shown.pixelColor(leftEdge * shown.devicePixelRatio()), highlight);
        // Without a selection it is white.
        memo->setSelection({0, 0}, {0, 0});
        memo->viewport()->repaint();
        const QImage plain = memo->viewport()->grab().toImage();
        QCOMPARE(plain.pixelColor(leftEdge * plain.devicePixelRatio()), QColor(Qt::white));
    }
};

QTEST_MAIN(TestEditorSelection)
#include "test_editor_selection.moc"
