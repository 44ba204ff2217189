// Count Words through the window: the results list, the totals, the tab in front, sorting,
// editing a word (a blank one refused, the window's keys while editing), Add to filter list,
// Save results and Print's refusal of an empty table.
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

#include "analysis/words/word_count.h"
#include "platform/errors.h"
#include "ui/Startup.h"
#include "ui/context/ContextWindow.h"
#include "ui/editor/AdvMemo.h"
#include "ui/filter/Unit3.h"
#include "ui/main/ResultsFileName.h"
#include "ui/main/ResultsListView.h"
#include "ui/main/ResultsModel.h"
#include "ui/main/Unit1.h"

namespace {
// The fixed start of a saved word table, 70 bytes long: two lines of 21 characters and one of 22,
// each with a two-byte line end. Tests below rely on that length.
const QByteArray kHeader =
    "Zuri Davoviv Results.\r\n---------------------\r\nWords,Count,Percentage\r\n";

// Returns a marker instead of an empty array when the file cannot be opened, so a failed
// comparison tells a file that was not written from one written empty.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}
} // namespace

// Drives the real main window without a user. A test usually puts text in the editor with type(),
// counts with ToolButton9Click() or a CountMode action, then reads the rows back through words()
// and cell(). ToolButton6Click() saves through a replaced file dialog that answers savePath. The
// windows are built anew for each test and each data row, but dir and savePath live as long as the
// test object, so files from earlier tests remain in dir.
class TestResultsPane : public QObject {
    Q_OBJECT
    StartedWindows windows;
    // Borrowed from windows, which owns it; it dangles between cleanup() and the next init().
    TForm1* form = nullptr;
    QTemporaryDir dir;
    // Not reset by init(), so a test that saves must set or clear it first.
    QString savePath; ///< what the stand-in save dialog answers
    // The paths the window offered to the dialog, oldest first, one for each time it was asked.
    QStringList proposals;

    // Replaces the whole text but counts nothing: the table and the totals keep the previous
    // result until a count is run.
    void type(const QString& text) {
        form->AdvMemo1->clearAll();
        form->AdvMemo1->pasteText(text);
    }
    // The first column in the model's row order. Sorting reorders the model's rows themselves, so
    // this is also the order on screen.
    QStringList words() const {
        QStringList list;
        for (const auto& row : form->resultsModel->rows())
            list << QString::fromStdString(row.word);
        return list;
    }
    // Goes through the display data, not the stored row, so it gives the text as shown, including
    // the blanks that pad a percentage.
    QString cell(int row, int column) const {
        return form->resultsModel->index(row, column).data().toString();
    }
    // Making the word cell current also selects it, which is what the filter command and the
    // editing helpers work from.
    void selectRow(int row) { form->ListView1->setCurrentIndex(form->resultsModel->index(row, 0)); }
    /// Closes `menu` once it shows (it runs a loop of its own), noting where the focus was then.
    std::unique_ptr<QTimer> closeWhenShown(QMenu* menu, QWidget*& focusWhenShown) {
        // The timer has to be running before the menu opens, since the call that opens it does not
        // return until the menu closes; the timeout then fires inside the menu's own loop. The
        // lambda writes through the reference, so the caller's pointer must start null and outlive
        // the returned timer. Declaring it before the timer ensures that.
        auto poll = std::make_unique<QTimer>();
        connect(poll.get(), &QTimer::timeout, menu, [menu, &focusWhenShown] {
            if (menu->isVisible() && !focusWhenShown) {
                focusWhenShown = QApplication::focusWidget();
                menu->close();
            }
        });
        poll->start(10);
        return poll;
    }
    /// Opens the word of row `row` for editing, as F2 does, its text selected.
    QLineEdit* editWord(int row) {
        selectRow(row);
        form->ListView1->setFocus();
        // Sent to the window, not to the list, so the key takes the same route as a real one, by
        // way of the window's shortcuts and the focused widget.
        QTest::keyClick(form->windowHandle(), Qt::Key_F2);
        // indexWidget gives the open edit box of a cell, or null when none is open. Callers must
        // check the result, as null also comes back when the box gets no focus within five
        // seconds.
        auto* editor = qobject_cast<QLineEdit*>(
            form->ListView1->indexWidget(form->resultsModel->index(row, 0)));
        // After a menu has closed, the window may take a moment to be the active one again.
        return editor && QTest::qWaitFor([editor] { return editor->hasFocus(); }, 5000) ? editor
                                                                                        : nullptr;
    }

private slots:
    // Runs before each test function and each of its data rows, so no filter word, count mode or
    // table carries over from one to the next.
    void init() {
        windows = StartWindows();
        form = windows.form1.get();
        proposals.clear();
        // Takes the place of the file dialog, which would otherwise wait for a user. It reads
        // savePath at the moment of the call, so a test may change the answer between two saves.
        form->chooseResultsFile = [this](const QString& proposed) {
            proposals << proposed;
            return savePath;
        };
    }
    // Assigning an empty value destroys the windows now, before the next init() starts new ones.
    void cleanup() { windows = {}; }

    void listLooksAsDesigned() {
        auto* header = form->ListView1->horizontalHeader();
        QCOMPARE(form->resultsModel->headerData(0, Qt::Horizontal).toString(), QString("Words"));
        QCOMPARE(form->resultsModel->headerData(1, Qt::Horizontal).toString(), QString("Count"));
        QCOMPARE(form->resultsModel->headerData(2, Qt::Horizontal).toString(),
                 QString("Percentage"));
        QCOMPARE(header->sectionSize(0), 300);
        QCOMPARE(header->sectionSize(1), 50);
        QCOMPARE(header->sectionSize(2), 100);
        QVERIFY(form->ListView1->showGrid());
        // The view's own sorting stays off; the rows are reordered in answer to heading clicks, as
        // the sorting tests below show.
        QVERIFY(!form->ListView1->isSortingEnabled());
        QCOMPARE(form->ListView1->selectionMode(), QAbstractItemView::SingleSelection);
    }

    // The selection marks the word cell of its row, not the count or the percentage.
    void selectionMarksTheWordCellOnly() {
        // The highlight is compared with the active palette's, and an inactive window may paint
        // its selection in another colour.
        QVERIFY(QTest::qWaitForWindowActive(form));
        type("the cat and the dog");
        form->ToolButton9Click();
        form->ListView1->setFocus();
        selectRow(1);
        QTRY_VERIFY(form->ListView1->hasFocus());
        const QImage image = form->ListView1->viewport()->grab().toImage();
        const QColor highlight =
            form->ListView1->palette().color(QPalette::Active, QPalette::Highlight);
        // Samples near the right edge at mid height, clear of the short word in its wide column.
        // Rows 0 and 1 are "and" and "cat", both counted once out of five, so their count and
        // percentage cells show the same text and can differ only by the selection.
        const auto cellColour = [&](int row, int column) {
            const QRect cell = form->ListView1->visualRect(form->resultsModel->index(row, column));
            return image.pixelColor(cell.right() - 3, cell.center().y());
        };
        QCOMPARE(cellColour(1, 0), highlight);
        QCOMPARE(cellColour(1, 1), cellColour(0, 1));
        QCOMPARE(cellColour(1, 2), cellColour(0, 2));
    }

    // The refusal arrives as an exception, before anything is touched: the totals still lack a
    // number, the editor's tab stays in front and no busy cursor is left behind.
    void emptyEditorChangesNothing() {
        form->AdvMemo1->clearAll();
        try {
            form->ToolButton9Click();
            QFAIL("no error");
        } catch (const lexiquant::Error& error) {
            QCOMPARE(QString(error.what()), QString("No text to count!"));
        }
        QCOMPARE(form->resultsModel->rowCount(), 0);
        QCOMPARE(form->Label4->text(), QString("Total Word Count: "));
        QCOMPARE(form->Label1->text(), QString("Total Unique Words: "));
        QCOMPARE(form->PageControl1->currentIndex(), 0);
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // Blanks and tabs are treated like an empty editor, and the refusal must come before the old
    // table is cleared.
    void blankTextAfterACountKeepsTheResults() {
        type("one two");
        form->ToolButton9Click();
        // The first count brought the results tab forward; going back to the editor lets the last
        // check show that the refused count did not switch tabs.
        form->PageControl1->setCurrentIndex(0);
        type("   \t  ");
        QVERIFY_THROWS_EXCEPTION(lexiquant::NoTextError, form->ToolButton9Click());
        QCOMPARE(words(), (QStringList{"one", "two"}));
        QCOMPARE(form->Label4->text(), QString("Total Word Count: 2"));
        QCOMPARE(form->PageControl1->currentIndex(), 0);
    }

    // Words merge regardless of case and show the spelling met first, so "The" stands for The and
    // the, and "cat" for cat and CAT. Of 5 words, 2 give 40% and 1 gives 20%; the order ignores
    // case too, putting "The" last.
    void countFillsListTotalsAndTab() {
        type("The cat saw the CAT");
        form->ToolButton9Click();
        QCOMPARE(words(), (QStringList{"cat", "saw", "The"}));
        QCOMPARE(cell(0, 1), QString("2"));
        QCOMPARE(cell(0, 2), QString("   40.00%"));
        QCOMPARE(cell(1, 2), QString("   20.00%"));
        QCOMPARE(form->Label4->text(), QString("Total Word Count: 5"));
        QCOMPARE(form->Label1->text(), QString("Total Unique Words: 3"));
        QCOMPARE(form->PageControl1->currentIndex(), 1);
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // Text without a word is not the same as no text: the count succeeds with zero totals and the
    // results tab comes forward, where a blank editor raises an error.
    void punctuationOnlyGivesZeroTotals() {
        type("!!! ???");
        form->ToolButton9Click();
        QCOMPARE(form->resultsModel->rowCount(), 0);
        QCOMPARE(form->Label4->text(), QString("Total Word Count: 0"));
        QCOMPARE(form->Label1->text(), QString("Total Unique Words: 0"));
        QCOMPARE(form->PageControl1->currentIndex(), 1);
    }

    // The filter matches regardless of case and hides rows only; the totals still cover the hidden
    // words.
    void filterHidingEveryWordKeepsTotals() {
        form->frmFilter->appendWord("THE");
        form->frmFilter->appendWord("cat");
        form->frmFilter->appendWord("Saw");
        type("The cat saw the CAT");
        form->ToolButton9Click();
        QCOMPARE(form->resultsModel->rowCount(), 0);
        QCOMPARE(form->Label4->text(), QString("Total Word Count: 5"));
        QCOMPARE(form->Label1->text(), QString("Total Unique Words: 3"));
    }

    // The counts are c 3, b and 9 2, a and 10 1. Sorting by count puts the largest first and
    // leaves ties in word order, hence c, 9, b, 10, a. Words compare as text, so "10" comes before
    // "9".
    void headingClicksSortAndANewCountRestoresWordOrder() {
        type("b a c c b c 10 9 9");
        form->ToolButton9Click();
        QCOMPARE(words(), (QStringList{"10", "9", "a", "b", "c"}));
        form->ListView1->horizontalHeader()->sectionClicked(1);
        QCOMPARE(words(), (QStringList{"c", "9", "b", "10", "a"}));
        form->ListView1->horizontalHeader()->sectionClicked(1); // no direction to toggle
        QCOMPARE(words().first(), QString("c"));
        form->ListView1->horizontalHeader()->sectionClicked(0);
        QCOMPARE(words(), (QStringList{"10", "9", "a", "b", "c"}));
        form->ListView1->horizontalHeader()->sectionClicked(2);
        QCOMPARE(words().first(), QString("c"));
        form->ToolButton9Click();
        QCOMPARE(words(), (QStringList{"10", "9", "a", "b", "c"}));
    }

    // Sorting by count moves "a" from row 0 to row 1, and the selection has to move with it;
    // otherwise the next command would act on "b".
    void selectionFollowsItsRowWhenSorted() {
        type("a b b");
        form->ToolButton9Click();
        selectRow(0); // a, count 1
        form->ListView1ColumnClick(1);
        QCOMPARE(words(), (QStringList{"b", "a"}));
        QCOMPARE(form->ListView1->selectedRow(), 1);
    }

    // An edit changes the word alone: "dog" keeps the count and percentage of "cat". Saving,
    // sorting and the filter command must then each use the new word, while the totals stay as
    // counted.
    void editedWordIsSavedSortedAndFiltered() {
        type("The cat saw the CAT");
        form->ToolButton9Click();
        selectRow(0);
        form->ListView1->setFocus();
        form->ListView1->edit(form->resultsModel->index(0, 0));
        auto* editor =
            qobject_cast<QLineEdit*>(form->ListView1->indexWidget(form->resultsModel->index(0, 0)));
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, "dog");
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents(); // the edit is stored from the event loop
        QCOMPARE(cell(0, 0), QString("dog"));
        QCOMPARE(cell(0, 1), QString("2"));

        savePath = dir.filePath("edited.csv");
        form->ToolButton6Click();
        QCOMPARE(ReadAll(savePath), kHeader + "dog,2,   40.00%\r\nsaw,1,   20.00%\r\n"
                                              "The,2,   40.00%\r\n");
        form->ListView1ColumnClick(0);
        QCOMPARE(words(), (QStringList{"dog", "saw", "The"}));
        selectRow(0);
        form->Addtofilterlist1Click();
        QCOMPARE(form->frmFilter->filterList(), (lexiquant::FilterList{"dog"}));
        QCOMPARE(form->Label4->text(), QString("Total Word Count: 5")); // nothing recounted
    }

    // Escape closes the edit box without storing what was typed.
    void escapeKeepsTheWord() {
        type("cat");
        form->ToolButton9Click();
        selectRow(0);
        form->ListView1->setFocus();
        form->ListView1->edit(form->resultsModel->index(0, 0));
        auto* editor =
            qobject_cast<QLineEdit*>(form->ListView1->indexWidget(form->resultsModel->index(0, 0)));
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, "dog");
        QTest::keyClick(editor, Qt::Key_Escape);
        QCOMPARE(cell(0, 0), QString("cat"));
    }

    // A word edited down to nothing, or to blanks, keeps the word it had.
    void blankWordIsNotStored_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("nothing") << "";
        QTest::newRow("blanks") << "  \t ";
    }
    void blankWordIsNotStored() {
        QFETCH(QString, typed);
        QVERIFY(QTest::qWaitForWindowActive(form));
        type("The cat saw the CAT");
        form->ToolButton9Click();
        QLineEdit* editor = editWord(0);
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_End);
        // With the caret at the end, this empties the box, so what is typed next does not get
        // added to "cat".
        QTest::keyClick(editor, Qt::Key_Backspace, Qt::ControlModifier); // the word goes
        QCOMPARE(editor->text(), QString());
        QTest::keyClicks(editor, typed);
        // The cell's text alone would not reveal "cat" being stored over itself; the absence of a
        // change signal shows that the model was not written at all.
        QSignalSpy changed(form->resultsModel, &ResultsModel::dataChanged);
        QTest::keyClick(form->windowHandle(), Qt::Key_Return);
        QCoreApplication::processEvents();
        QVERIFY(!form->ListView1->indexWidget(form->resultsModel->index(0, 0)));
        QCOMPARE(cell(0, 0), QString("cat"));
        QCOMPARE(changed.count(), 0);
    }

    // The window's keys and the list's, pressed while a word is being edited, end the edit,
    // storing the word as typed, and do what they do in the list. The caret stands inside the
    // word, where Ctrl+K would otherwise delete the rest of it.
    void windowKeysWhileAWordIsEdited_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("Ctrl+K") << int(Qt::Key_K) << int(Qt::ControlModifier) << "context";
        QTest::newRow("Ctrl+Page Down")
            << int(Qt::Key_PageDown) << int(Qt::ControlModifier) << "chart tab";
        QTest::newRow("F10") << int(Qt::Key_F10) << int(Qt::NoModifier) << "file menu";
        QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier) << "list menu";
        QTest::newRow("menu key") << int(Qt::Key_Menu) << int(Qt::NoModifier) << "list menu";
    }
    void windowKeysWhileAWordIsEdited() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, outcome);
        QVERIFY(QTest::qWaitForWindowActive(form));
        type("The cat saw the CAT");
        form->ToolButton9Click();
        QLineEdit* editor = editWord(0);
        QVERIFY(editor);
        QTest::keyClicks(editor, "dog");
        // Leaves the caret after the "d" of "dog": if the edit box took Ctrl+K for itself, the
        // word would be cut to "d" and the comparison below would fail.
        QTest::keyClick(editor, Qt::Key_Home);
        QTest::keyClick(editor, Qt::Key_Right);
        QSignalSpy listMenu(form->ListView1, &ResultsListView::contextMenuRequested);
        QWidget* focusInFileMenu = nullptr;
        // Armed before the key is sent, because F10 opens the File menu and its loop would block
        // the test. For the other keys that menu does not show and the timer merely polls.
        const auto closeFileMenu = closeWhenShown(form->File1, focusInFileMenu);
        QTest::keyClick(form->windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCoreApplication::processEvents();
        QCOMPARE(cell(0, 0), QString("dog"));
        QVERIFY(!form->ListView1->indexWidget(form->resultsModel->index(0, 0)));
        if (outcome == "context") {
            QVERIFY(form->frmContext && form->frmContext->isVisible());
            // The title joins the new word with the row's old count: 2 comes from "cat", as the
            // text contains no "dog".
            QCOMPARE(form->frmContext->windowTitle(), QString("dog - 2 occurrences"));
        } else if (outcome == "chart tab") {
            QCOMPARE(form->PageControl1->currentIndex(), 2);
        } else if (outcome == "file menu") {
            // Focus on the list while the menu was open shows that the edit had ended before the
            // menu appeared, not after it closed.
            QTRY_COMPARE(focusInFileMenu, form->ListView1);
        } else {
            // Exactly one request: a key handled by both the edit box and the list would be
            // counted twice.
            QCOMPARE(listMenu.count(), 1);
            QVERIFY(form->PopupMenu1->isVisible());
            form->PopupMenu1->close();
        }
    }

    // A menu of the menu band opened with Alt or the mouse ends the edit, as a click elsewhere
    // does; the edit box's own menu does not.
    void menuBandEndsTheWordEdit() {
        QVERIFY(QTest::qWaitForWindowActive(form));
        type("The cat saw the CAT");
        form->ToolButton9Click();
        QLineEdit* editor = editWord(0);
        QVERIFY(editor);
        QTest::keyClicks(editor, "dog");
        QWidget* focusInFileMenu = nullptr;
        const auto closeFileMenu = closeWhenShown(form->File1, focusInFileMenu);
        // Alt pressed and released with no other key in between opens the first menu, so the poll
        // timer above has to be running already.
        QTest::keyPress(form->windowHandle(), Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(form->windowHandle(), Qt::Key_Alt, Qt::NoModifier);
        QTRY_COMPARE(focusInFileMenu, form->ListView1);
        QCOMPARE(cell(0, 0), QString("dog"));
        QVERIFY(!form->ListView1->indexWidget(form->resultsModel->index(0, 0)));
        // The closed list hands the keyboard back to the window, in its own time under a slow
        // sanitizer run.
        QTRY_VERIFY(!form->File1->isVisible());
        // The second edit needs the window active, since editWord() waits for the edit box to have
        // the focus.
        form->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(form));

        editor = editWord(0);
        QVERIFY(editor);
        QTest::keyClicks(editor, "cow");
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(2, 2),
                                     editor->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(editor, &rightClick); // the edit box's own menu
        QTRY_VERIFY(QApplication::activePopupWidget());
        // The same edit box must still be open: its own menu takes the focus too, yet must not end
        // the edit as the menu band does.
        QCOMPARE(form->ListView1->indexWidget(form->resultsModel->index(0, 0)), editor);
        QApplication::activePopupWidget()->close();
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents(); // the edit is stored from the event loop
        QCOMPARE(cell(0, 0), QString("cow"));
    }

    // The filter is applied when counting, so the visible table keeps "saw" until the next count.
    // Even then only its row goes, and the totals of 5 and 3 still include it.
    void addToFilterListHidesTheWordAtTheNextCount() {
        type("The cat saw the CAT");
        form->ToolButton9Click();
        selectRow(1);
        form->Addtofilterlist1Click();
        QCOMPARE(words(), (QStringList{"cat", "saw", "The"})); // the list is unchanged
        QCOMPARE(form->frmFilter->filterList(), (lexiquant::FilterList{"saw"}));
        form->ToolButton9Click();
        QCOMPARE(words(), (QStringList{"cat", "The"}));
        QCOMPARE(form->Label4->text(), QString("Total Word Count: 5"));
        QCOMPARE(form->Label1->text(), QString("Total Unique Words: 3"));
    }

    void addToFilterListWithoutASelectedRowDoesNothing() {
        form->Addtofilterlist1Click(); // empty list
        type("one");
        form->ToolButton9Click();
        // Clearing the selection leaves the view's current cell as it was, so the command has to
        // go by the selected row, not by the current one.
        form->ListView1->clearSelection();
        form->Addtofilterlist1Click();
        QCOMPARE(form->frmFilter->filterList(), lexiquant::FilterList{});
    }

    // The row must be selected by the time the menu opens, as its filter command takes the
    // selected row: a right click on row 1 has to add "beta".
    void rightClickSelectsTheRowBeforeTheMenu() {
        type("alpha beta gamma");
        form->ToolButton9Click();
        QSignalSpy requested(form->ListView1, &ResultsListView::contextMenuRequested);
        const QRect second = form->ListView1->visualRect(form->resultsModel->index(1, 0));
        // A context menu event carries the position twice, within the viewport to find the row and
        // on the screen to place the menu, so both must mean the same point.
        QContextMenuEvent event(QContextMenuEvent::Mouse, second.center(),
                                form->ListView1->viewport()->mapToGlobal(second.center()));
        QApplication::sendEvent(form->ListView1->viewport(), &event);
        QCOMPARE(requested.count(), 1);
        QCOMPARE(form->ListView1->selectedRow(), 1);
        form->PopupMenu1->close();
        form->Addtofilterlist1Click();
        QCOMPARE(form->frmFilter->filterList(), (lexiquant::FilterList{"beta"}));
    }

    // A key has no mouse position to go by, so the menu opens at the lower left of the selected
    // word cell, or at the top left corner of the list when no row is selected. Both are given in
    // screen coordinates.
    void keyboardMenuOpensAtTheSelectedRowOrTheCorner() {
        type("alpha beta");
        form->ToolButton9Click();
        form->ListView1->clearSelection();
        QSignalSpy requested(form->ListView1, &ResultsListView::contextMenuRequested);
        form->ListView1->setFocus();
        QTest::keyClick(form->ListView1, Qt::Key_F10, Qt::ShiftModifier);
        QCOMPARE(requested.count(), 1);
        QCOMPARE(requested.at(0).at(0).toPoint(),
                 form->ListView1->viewport()->mapToGlobal(QPoint(0, 0)));
        form->PopupMenu1->close();
        selectRow(1);
        QTest::keyClick(form->ListView1, Qt::Key_Menu);
        QCOMPARE(requested.count(), 2);
        const QRect row = form->ListView1->visualRect(form->resultsModel->index(1, 0));
        QCOMPARE(requested.at(1).at(0).toPoint(),
                 form->ListView1->viewport()->mapToGlobal(row.bottomLeft()));
        form->PopupMenu1->close();
    }

    // By count, b comes before a, and the file must follow that order instead of word order; 2 of
    // 3 words give 66.67%.
    void saveWritesTheRowsInScreenOrder() {
        type("b a b");
        form->ToolButton9Click();
        form->ListView1ColumnClick(1);
        savePath = dir.filePath("counted.csv");
        form->ToolButton6Click();
        QCOMPARE(ReadAll(savePath), kHeader + "b,2,   66.67%\r\na,1,   33.33%\r\n");
    }

    // Saving an empty table is allowed, unlike printing one: the file is the 70 bytes of kHeader,
    // 23 + 23 + 24 with the line ends.
    void saveBeforeAnyCountWritesTheHeaderAlone() {
        savePath = dir.filePath("empty.csv");
        form->ToolButton6Click();
        QCOMPARE(ReadAll(savePath).size(), 70);
    }

    // The extension is added before the file is written and the path remembered: the first save
    // proposes nothing, the second proposes results.CSV, not the bare name that was typed. A name
    // with another extension is left alone.
    void typedNameWithoutExtensionGetsCsv() {
        savePath = dir.filePath("results");
        form->ToolButton6Click();
        QVERIFY(QFile::exists(dir.filePath("results.CSV")));
        QVERIFY(!QFile::exists(dir.filePath("results")));
        savePath = dir.filePath("results.txt");
        form->ToolButton6Click();
        QVERIFY(QFile::exists(dir.filePath("results.txt")));
        // The dialog proposes the path chosen last.
        QCOMPARE(proposals, (QStringList{"", dir.filePath("results.CSV")}));
    }

    void cancelledDialogWritesNothing() {
        // An empty path stands for a dialog closed without a choice.
        savePath.clear();
        form->ToolButton6Click();
        QVERIFY(QDir(dir.path()).entryList(QDir::Files).filter("cancel").isEmpty());
    }

    // The folder does not exist, so writing fails and the error leaves the click handler as an
    // exception. The path is remembered before the write is tried, which is why the next dialog
    // still offers it.
    void saveErrorsReachTheUser() {
        savePath = dir.filePath("no/such/folder/out.csv");
        try {
            form->ToolButton6Click();
            QFAIL("no error");
        } catch (const lexiquant::FileError& error) {
            QCOMPARE(QString(error.what()), QString("Invalid filename"));
        }
        // The failed path is proposed the next time all the same.
        savePath.clear();
        form->ToolButton6Click();
        QCOMPARE(proposals.last(), dir.filePath("no/such/folder/out.csv"));
    }

    void printRefusesAnEmptyTable() {
        try {
            form->ToolButton8Click();
            QFAIL("no error");
        } catch (const lexiquant::Error& error) {
            QCOMPARE(QString(error.what()), QString("No result to print!"));
        }
    }

    // The window and lexiquant-count count the same file to the same bytes, words and phrases.
    void savedFileMatchesTheCounter_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("length");
        QByteArray longLine;
        // Thirty words of six bytes with their blank make a line of 180 bytes. Seven different
        // words take turns, so Word0 and Word1 occur five times and the others four.
        for (int i = 0; i < 30; ++i)
            longLine += "Word" + QByteArray::number(i % 7) + " ";
        // Puts a tab, a lone carriage return, a Windows line end, an empty line and an unbroken
        // run of 130 letters into one text, so both programs must split lines and words alike.
        const QByteArray mixed("The cat\tsaw\rthe CAT\r\n\n" + longLine + QByteArray(130, 'z') +
                               "\nend. The cat; saw the cat: end");
        QTest::newRow("mixed lines") << mixed << 1;
        QTest::newRow("Windows-1252") << QByteArray("Caf\xe9 caf\xc9 na\xefve\x85 \x80uro") << 1;
        // The length is given because the text contains zero bytes; without it the array would end
        // at the first of them.
        QTest::newRow("UTF-16") << QByteArray("\xff\xfeo\0n\0e\0\r\0\n\0O\0N\0E\0", 18) << 1;
        QTest::newRow("mixed lines, 2-word phrases") << mixed << 2;
        QTest::newRow("mixed lines, 3-word phrases") << mixed << 3;
        QTest::newRow("mixed lines, 5-word phrases") << mixed << 5;
        QTest::newRow("Windows-1252, 2-word phrases")
            << QByteArray("Caf\xe9 caf\xc9 na\xefve\x85 \x80uro caf\xe9 CAF\xc9") << 2;
    }
    // The text is loaded from a file, not typed, so that the window decodes the same bytes as the
    // command-line counter. Both outputs are then compared byte for byte, heading included.
    void savedFileMatchesTheCounter() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, length);
        const QString input = dir.filePath("input.txt");
        QFile file(input);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        form->AdvMemo1->loadFromFile(input);
        // A new window starts in word mode, so the button is enough for length 1. Other lengths
        // need their menu entry, whose index is one less than the length.
        if (length == 1)
            form->ToolButton9Click();
        else
            form->CountMode[length - 1]->trigger(); // counts at once
        savePath = dir.filePath("window.csv");
        form->ToolButton6Click();

        QProcess counter;
        counter.start(LEXIQUANT_COUNT_EXE, {"-p", QString::number(length), input});
        QVERIFY(counter.waitForFinished());
        QCOMPARE(counter.exitCode(), 0);
        const QByteArray expected = counter.readAllStandardOutput();
        // Guards against an empty agreement: the heading of a word table alone takes 70 bytes, so
        // more means that rows were really compared.
        QVERIFY(expected.size() > 70);
        QCOMPARE(ReadAll(savePath), expected);
    }

    void viewMenuOffersTheCountModes() {
        const QList<QAction*> items = form->View1->actions();
        QVERIFY(items.size() > 7); // the word choices follow
        QCOMPARE(items[0], form->WordWrap1);
        QVERIFY(items[1]->isSeparator());
        QStringList captions;
        // Entries 2 to 6 are the count modes, which is why the array index is i - 2: CountMode[0]
        // counts words and CountMode[4] phrases of five.
        for (int i = 2; i < 7; ++i) {
            QCOMPARE(items[i], form->CountMode[static_cast<std::size_t>(i - 2)]);
            QVERIFY(items[i]->isCheckable());
            captions << items[i]->text();
        }
        QCOMPARE(captions, (QStringList{"Words", "Phrases of 2 Words", "Phrases of 3 Words",
                                        "Phrases of 4 Words", "Phrases of 5 Words"}));
        QVERIFY(form->CountMode[0]->isChecked());
        // The editor is empty here, so this only changes the choice; the modes exclude one
        // another, so the check mark has to leave Words.
        form->CountMode[3]->trigger();
        QVERIFY(form->CountMode[3]->isChecked());
        QVERIFY(!form->CountMode[0]->isChecked());
    }

    void phraseCount_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("length");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("unique");
        // The full stop ends a phrase but the comma does not: "density word" is left out and
        // "Density the" counts. That leaves five pairs, three of them the same but for case.
        QTest::newRow("pairs merge by case, shown as first met")
            << "Word density. word Density, the word density" << 2
            << QStringList{"Density the", "the word", "Word density"} << "Total Phrase Count: 5"
            << "Total Unique Phrases: 3";
        // Here 39 times "a" and three more words make 42 words, hence 40 phrases: "a a a" 37 times
        // and three others once each. Wrapping a long line on screen must not break a phrase.
        QTest::newRow("three words across a wrap point")
            << QString("a ").repeated(39) + "bb cc dd" << 3
            << QStringList{"a a a", "a a bb", "a bb cc", "bb cc dd"} << "Total Phrase Count: 40"
            << "Total Unique Phrases: 4";
        // Six words are enough for a phrase of five, but the line break splits them into four and
        // two. The result is zero totals, not an error.
        QTest::newRow("words but no phrase of five")
            << "one two three four\nfive six" << 5 << QStringList{} << "Total Phrase Count: 0"
            << "Total Unique Phrases: 0";
    }
    void phraseCount() {
        QFETCH(QString, text);
        QFETCH(int, length);
        QFETCH(QStringList, rows);
        QFETCH(QString, total);
        QFETCH(QString, unique);
        type(text);
        // With text in the editor, choosing a mode counts at once, so the button is not needed.
        form->CountMode[length - 1]->trigger();
        QCOMPARE(words(), rows);
        QCOMPARE(form->Label4->text(), total);
        QCOMPARE(form->Label1->text(), unique);
        QCOMPARE(form->resultsModel->headerData(0, Qt::Horizontal).toString(), QString("Phrases"));
        QCOMPARE(form->resultsModel->captions().front(), std::string("Phrases"));
        QCOMPARE(form->PageControl1->currentIndex(), 1);
    }

    // Choosing a mode over blank text must neither raise the button's error nor clear the table,
    // yet the choice has to stick: the next press of the button counts pairs.
    void countModeWithABlankEditorOnlySetsTheChoice() {
        type("one two three");
        form->ToolButton9Click();
        type("  \t ");
        form->CountMode[1]->trigger(); // no message, the table stays
        QCOMPARE(words(), (QStringList{"one", "three", "two"}));
        QCOMPARE(form->Label4->text(), QString("Total Word Count: 3"));
        QCOMPARE(form->resultsModel->captions().front(), std::string("Words"));
        type("one two three");
        form->ToolButton9Click();
        QCOMPARE(words(), (QStringList{"one two", "two three"}));
    }

    // The heading and the totals describe what the table holds, not what the menu says. Choosing
    // Words over an empty editor leaves the phrase table and its captions, and they change only
    // with the next count.
    void captionsFollowTheTableNotTheMenu() {
        type("one two three");
        form->CountMode[2]->trigger();
        QCOMPARE(words(), QStringList{"one two three"});
        form->AdvMemo1->clearAll();
        form->CountMode[0]->trigger(); // Words chosen, nothing counted
        QCOMPARE(form->resultsModel->headerData(0, Qt::Horizontal).toString(), QString("Phrases"));
        QCOMPARE(form->Label4->text(), QString("Total Phrase Count: 1"));
        type("one two three");
        form->ToolButton9Click();
        QCOMPARE(form->resultsModel->headerData(0, Qt::Horizontal).toString(), QString("Words"));
        QCOMPARE(form->Label4->text(), QString("Total Word Count: 3"));
        QCOMPARE(form->Label1->text(), QString("Total Unique Words: 3"));
    }

    // Nine words without a full stop give eight pairs, five of them different. Filtering "of the"
    // hides that row alone: "by the" and "the people" share a word with it and stay, and the total
    // remains 8.
    void addToFilterListAddsThePhraseAsShown() {
        type("of the people, by the people, of THE people");
        form->CountMode[1]->trigger();
        QCOMPARE(words(),
                 (QStringList{"by the", "of the", "people by", "people of", "the people"}));
        selectRow(1);
        form->Addtofilterlist1Click();
        QCOMPARE(windows.frmFilter->filterList(), (lexiquant::FilterList{"of the"}));
        form->ToolButton9Click(); // the whole phrase is hidden, its words alone are not
        QCOMPARE(words(), (QStringList{"by the", "people by", "people of", "the people"}));
        QCOMPARE(form->Label4->text(), QString("Total Phrase Count: 8"));
    }

    void defaultExtension_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("used");
        QTest::newRow("no extension") << "/tmp/results"
                                      << "/tmp/results.CSV";
        QTest::newRow("csv kept") << "/tmp/results.csv"
                                  << "/tmp/results.csv";
        QTest::newRow("other extension kept") << "/tmp/results.txt"
                                              << "/tmp/results.txt";
        // Only a dot in the file name counts as an extension; searching the whole path would take
        // "b/results" for one and add nothing.
        QTest::newRow("dot in the folder only") << "/tmp/a.b/results"
                                                << "/tmp/a.b/results.CSV";
    }
    void defaultExtension() {
        QFETCH(QString, typed);
        QFETCH(QString, used);
        QCOMPARE(WithDefaultResultsExtension(typed), used);
    }
};

// The tests show real widgets, so they need a full QApplication.
QTEST_MAIN(TestResultsPane)
#include "test_results_pane.moc"
