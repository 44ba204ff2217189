// The Context window: Show in context from the results list, the occurrences and their columns,
// the headings' orders, the dispersion strip, the jump into the editor (refused once the text
// moved), copying and saving the list; a tool window of the main window, its menu, its columns'
// widths, and a cancelled search that leaves it as it was.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QWindow>

#include "tests/ui/held_work.h"
#include "ui/Startup.h"
#include "ui/common/MenuShortcutStyle.h"
#include "ui/context/ContextModel.h"
#include "ui/context/ContextWindow.h"
#include "ui/context/DispersionStrip.h"
#include "ui/editor/AdvMemo.h"
#include "ui/filter/Unit3.h"
#include "ui/main/ResultsListView.h"
#include "ui/main/ResultsModel.h"
#include "ui/main/StatusProgressBar.h"
#include "ui/main/Unit1.h"

// Drives the real main window from a counted text to the Context window and back to the editor.
// Each test gets fresh windows from init, fills the results table with count, opens the Context
// window with showInContext and reads its lines with column. The order matters: showInContext
// needs a row that a count has made, and column needs a Context window that exists. The tests of
// cancelling hold the search at a step and press Escape while the command is still running.
class TestContextWindow : public QObject {
    Q_OBJECT
    StartedWindows windows;
    // Borrowed from windows, which owns it; each init sets it anew, so no test may keep it for the
    // next.
    TForm1* form = nullptr;
    // Lives as long as the test object, so tests share it and use file names of their own. The
    // rows of menuAndSaveKeys save to one name again and again, and so also need a save to replace
    // the old content.
    QTemporaryDir dir;
    HeldWork held;

    // Replaces the whole text and counts it. CountMode is indexed from 0, so length 2 triggers
    // CountMode[1]; length must be at least 1.
    void count(const QString& text, int length = 1) {
        form->AdvMemo1->clearAll();
        form->AdvMemo1->pasteText(text);
        form->CountMode[static_cast<std::size_t>(length - 1)]->trigger();
        form->ToolButton9Click();
    }
    // Finds a row by its exact spelling, letter case included, and gives -1 when the table has
    // none. Callers that index rows() with the result must know that the word is there.
    int rowOf(const QString& word) const {
        const auto& rows = form->resultsModel->rows();
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (QString::fromStdString(rows[i].word) == word)
                return static_cast<int>(i);
        return -1;
    }
    // Selects the word's row and presses Ctrl+K in the list. The search has ended when keyClick
    // returns, so the callers can read the lines at once. The result is null if no Context window
    // has been made yet, as after a cancelled first search.
    ContextWindow* showInContext(const QString& word) {
        form->ListView1->setCurrentIndex(form->resultsModel->index(rowOf(word), 0));
        form->ListView1->setFocus();
        QTest::keyClick(form->ListView1, Qt::Key_K, Qt::ControlModifier);
        return form->frmContext;
    }
    // Gives the displayed texts from top to bottom in the model's present order, so a comparison
    // checks the sorting as well as the content.
    QStringList column(int column) const {
        QStringList cells;
        ContextModel* model = form->frmContext->model();
        for (int line = 0; line < model->rowCount(); ++line)
            cells << model->index(line, column).data().toString();
        return cells;
    }

private slots:
    void init() {
        windows = StartWindows();
        form = windows.form1.get();
        form->activateWindow();
        // Shortcuts and focus work only in an active window, so a test that began sooner could
        // lose its keys.
        QVERIFY(QTest::qWaitForWindowActive(form));
    }
    // Lets go of this test's windows, so that texts, filter words and a Context window don't carry
    // over into the next test.
    void cleanup() { windows = {}; }

    void menuItemFollowsAddToFilterList() {
        const QList<QAction*> items = form->PopupMenu1->actions();
        QCOMPARE(items.size(), 2);
        QCOMPARE(items[0]->text(), QString("Add to filter list"));
        QCOMPARE(items[1]->text(), QString("Show in context"));
        // showInContext presses this key, so changing the shortcut means changing the helper too.
        QCOMPARE(items[1]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_K));
    }

    void noSelectedRowDoesNothing() {
        count("one two");
        form->ListView1->clearSelection();
        form->Showincontext1Click();
        // The Context window is made on demand: with nothing to look up, the pointer stays null.
        QVERIFY(!form->frmContext);
    }

    void listsEveryOccurrenceOfTheRow_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QStringList>("right");
        // One table row stands for every letter case of its word. Row numbers start at 1, and the
        // contexts stop at the ends of the line, so the last Cat has an empty right context.
        QTest::newRow("words of any case")
            << "The cat sat.\nA CAT, a Cat" << 1 << "cat" << QStringList{"1", "2", "2"}
            << QStringList{"The ", "A ", "A CAT, a "} << QStringList{"cat", "CAT", "Cat"}
            << QStringList{" sat.", ", a Cat", ""};
        // The row number is that of the phrase's start, and Word keeps the comma and both spaces
        // as they stand in the text. The left context is cut to 40 characters: 39 letters and the
        // space.
        QTest::newRow("a phrase across the wrap")
            << QString(72, 'a') + " big,  dog end" << 2 << "big dog" << QStringList{"1"}
            << QStringList{QString(39, 'a') + " "} << QStringList{"big,  dog"}
            << QStringList{" end"};
        // A context runs back over the wrap and still holds 40 characters: for "sat" that is 31 +
        // 9, for "SAT" 27 + 13.
        QTest::newRow("a word that three forms make, in a wrapped line")
            << QString(70, 'x') + " Sat and sat SAT" << 1 << "Sat" << QStringList{"1", "2", "2"}
            << QStringList{QString(39, 'x') + " ", QString(31, 'x') + " Sat and ",
                           QString(27, 'x') + " Sat and sat "}
            << QStringList{"Sat", "sat", "SAT"} << QStringList{" and sat SAT", " SAT", ""};
    }
    void listsEveryOccurrenceOfTheRow() {
        QFETCH(QString, text);
        QFETCH(int, length);
        QFETCH(QString, row);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, left);
        QFETCH(QStringList, words);
        QFETCH(QStringList, right);
        count(text, length);
        ContextWindow* window = showInContext(row);
        QVERIFY(window && window->isVisible());
        // The count is kept as text in the results row, hence the conversion. The window must list
        // as many lines as the table says there are.
        QCOMPARE(window->model()->rowCount(),
                 QString::fromStdString(form->resultsModel->rows()[rowOf(row)].count).toInt());
        QCOMPARE(column(ContextModel::RowColumn), rows);
        QCOMPARE(column(ContextModel::LeftColumn), left);
        QCOMPARE(column(ContextModel::WordColumn), words);
        QCOMPARE(column(ContextModel::RightColumn), right);
        QVERIFY(window->windowTitle().startsWith(row + " - "));
        // The status speaks up once the text differs from the counted one; here it is unchanged.
        QCOMPARE(window->statusText(), QString());
    }

    // With the filter list hiding words, a phrase row lists what its count counts.
    void filteredWordsLeaveThePhrasesCounted() {
        // The word has to be in the filter list before the count, as the count is what leaves it
        // out.
        form->frmFilter->appendWord("the");
        count("the big dog and a big dog. Big the dog big DOG", 2);
        QCOMPARE(rowOf("the big"), -1);
        ContextWindow* window = showInContext("big dog");
        QCOMPARE(
            window->model()->rowCount(),
            QString::fromStdString(form->resultsModel->rows()[rowOf("big dog")].count).toInt());
        // "Big the dog" is not among them: a hidden word still stands between its neighbours and
        // doesn't let them join into a phrase. Dropping "the" before the search would give a
        // fourth line here.
        QCOMPARE(column(ContextModel::WordColumn), (QStringList{"big dog", "big dog", "big DOG"}));
    }

    void anEditedRowListsWhatItCounted() {
        count("dog cat dog");
        // Editing changes the row's text alone. The search must still look for "dog", which the
        // text holds, while the title shows "hound"; a search for the shown text would find
        // nothing.
        form->resultsModel->setData(form->resultsModel->index(rowOf("dog"), 0), "hound");
        ContextWindow* window = showInContext("hound");
        QCOMPARE(column(ContextModel::WordColumn), (QStringList{"dog", "dog"}));
        QVERIFY(window->windowTitle().startsWith("hound - 2 occurrences"));
    }

    void headingsOrderByTheNearestWord() {
        count("b cat y\ncat x\na cat\nB cat z");
        showInContext("cat");
        QHeaderView* header = form->frmContext->list()->horizontalHeader();
        // The signal is emitted directly, so no header coordinates are needed. By the word to the
        // left: none in row 2, a in row 3, then b in row 1 before B in row 4.
        emit header->sectionClicked(ContextModel::LeftColumn);
        QCOMPARE(column(ContextModel::RowColumn), (QStringList{"2", "3", "1", "4"}));
        // By the word to the right: none in row 3, then x, y and z in rows 2, 1 and 4.
        emit header->sectionClicked(ContextModel::RightColumn);
        QCOMPARE(column(ContextModel::RowColumn), (QStringList{"3", "2", "1", "4"}));
        emit header->sectionClicked(ContextModel::RowColumn);
        QCOMPARE(column(ContextModel::RowColumn), (QStringList{"1", "2", "3", "4"}));
    }

    void jumpSelectsTheOccurrenceInTheEditor() {
        // The repeated words make 150 characters, which wrap into two rows, so the second line is
        // row 2 counting from 0. "End" names the table row, as the first spelling met.
        count(QString("word ").repeated(30) + "\nthe End and the end");
        ContextWindow* window = showInContext("End");
        QTableView* list = window->list();
        // Index 1 is the second occurrence, spelled "end"; selecting "End" would show that the
        // jump took the wrong one.
        list->setCurrentIndex(window->model()->index(1, ContextModel::WordColumn));
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(form->PageControl1->currentIndex(), 0);
        QCOMPARE(form->AdvMemo1->selectedText(), QString("end"));
        QCOMPARE(form->AdvMemo1->caretPosition().row, 2);

        // The line moves on: the status says so, and a jump that would select other text is
        // refused.
        form->AdvMemo1->setSelection({2, 0}, {2, 0});
        // Pasting at the start of row 2 pushes its text two places on. Columns 16 to 18, which
        // held "end", now hold "e e".
        form->AdvMemo1->pasteText("xx");
        QCOMPARE(window->statusText(), QString("The text has changed since this count."));
        // Taken after the paste, so that the comparison below sees a move by the refused jump and
        // not the one made by typing.
        const lexiquant::RowPosition before = form->AdvMemo1->caretPosition();
        emit list->activated(window->model()->index(1, ContextModel::WordColumn));
        QCOMPARE(form->AdvMemo1->caretPosition(), before);
        QVERIFY(!form->AdvMemo1->hasSelection());
    }

    // A tool window of the main window, not modal: it stays above it, also after a jump.
    void staysAboveTheMainWindow() {
        count("cat dog cat");
        ContextWindow* window = showInContext("cat");
        // The flags also carry hints for the window's frame; the mask leaves the window type alone
        // to compare.
        QCOMPARE(window->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
        QCOMPARE(window->windowModality(), Qt::NonModal);
        // The native window must exist before its transient parent can be asked for.
        QVERIFY(window->windowHandle());
        QCOMPARE(window->windowHandle()->transientParent(), form->windowHandle());
        QTest::keyClick(window->list(), Qt::Key_Return);
        QCOMPARE(form->AdvMemo1->selectedText(), QString("cat"));
        QVERIFY(window->isVisible());
    }

    // The menu looks as the main window's do: no access keys, the shortcuts drawn by the same
    // style, F10 to open it; Save as answers Ctrl+S beside the desktop's own key.
    void menuAndSaveKeys_data() {
        QTest::addColumn<QKeySequence>("key");
        QTest::newRow("Ctrl+S") << QKeySequence(Qt::CTRL | Qt::Key_S);
        // The standard keys differ between desktops and there may be none, so Ctrl+S has a row of
        // its own above.
        for (const QKeySequence& key : QKeySequence::keyBindings(QKeySequence::SaveAs))
            QTest::newRow(qPrintable("the desktop's " + key.toString())) << key;
    }
    void menuAndSaveKeys() {
        QFETCH(QKeySequence, key);
        count("the cat sat");
        ContextWindow* window = showInContext("cat");
        QMenu* file = window->fileMenu();
        QCOMPARE(file->title(), QString("File"));
        QVERIFY(qobject_cast<MenuShortcutStyle*>(file->style()));
        // Qt takes an ampersand in an item's text as the mark of an access key.
        for (QAction* item : file->actions())
            QVERIFY2(!item->text().contains('&'), qPrintable(item->text()));
        QAction* saveAs = window->findChild<QAction*>("Saveas1");
        QVERIFY(saveAs->shortcuts().contains(key));
        window->activateWindow();
        // The window system activates a window in its own time, so the test polls; F10 and the
        // save key depend on which window is active.
        QTRY_COMPARE(QApplication::activeWindow(), window);
        // F10 opens this window's menu, not the main window's first list.
        QTest::keyClick(window->list(), Qt::Key_F10);
        QTRY_VERIFY(file->isVisible());
        QVERIFY(!form->File1->isVisible());
        // An open menu takes the keyboard, so it must be shut before the save key is sent to the
        // list.
        QTest::keyClick(file, Qt::Key_Escape);
        QTRY_VERIFY(!file->isVisible());

        const QString path = dir.filePath("keyed.txt");
        // Stands in for the file dialog, which would wait for a user. The path is captured by
        // value, as the window keeps the function after this statement.
        window->setFileChooser([path](QWidget*) { return path; });
        window->list()->setFocus();
        QTest::keySequence(window->list(), key);
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // The fields are row, column, left, word and right, parted by tabs. The column counts from
        // 1: "the " takes four characters, so "cat" starts at 5.
        QCOMPARE(QString::fromUtf8(saved.readAll()), QString("1\t5\tthe \tcat\t sat\n"));
    }

    // The heading of the column that orders the lines shows it; Word orders by Row.
    void sortIndicatorFollowsTheOrder() {
        count("b cat y\ncat x\na cat");
        ContextWindow* window = showInContext("cat");
        QHeaderView* header = window->list()->horizontalHeader();
        QVERIFY(header->isSortIndicatorShown());
        QCOMPARE(header->sortIndicatorSection(), int(ContextModel::RowColumn));
        const int row = int(ContextModel::RowColumn);
        // Each pair is the heading clicked and the heading that must then show the mark. Left
        // comes twice because a header turns its arrow round on a second click by itself, while
        // the order here has to stay ascending.
        for (auto [clicked, shown] :
             {std::pair{int(ContextModel::LeftColumn), int(ContextModel::LeftColumn)},
              std::pair{int(ContextModel::LeftColumn), int(ContextModel::LeftColumn)},
              std::pair{int(ContextModel::RightColumn), int(ContextModel::RightColumn)},
              std::pair{int(ContextModel::WordColumn), row}}) {
            // A real click, unlike an emitted signal, lets the header change its own indicator
            // first. Five pixels in lands on the heading and not on its edge.
            QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                              QPoint(header->sectionViewportPosition(clicked) + 5, 5));
            QCOMPARE(header->sortIndicatorSection(), shown);
            QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
        }
        emit header->sectionClicked(ContextModel::LeftColumn);
        // A new search starts in Row order again, whatever heading was chosen before; the Left
        // order would have given 2, 3, 1.
        showInContext("cat");
        QCOMPARE(header->sortIndicatorSection(), row);
        QCOMPARE(column(ContextModel::RowColumn), (QStringList{"1", "2", "3"}));
    }

    // At the window's first size, every column is as wide as its texts for a word; for a phrase
    // of five words the Word column still is, and the contexts are cut; a phrase too long for
    // the window is cut too.
    void columnsFitWhatTheyShow_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("row");
        QTest::addColumn<bool>("contextsWhole");
        QTest::addColumn<bool>("wordWhole");
        // Both contexts have 39 characters, one short of the 40 that a context can hold in the
        // tests above, so the columns are tried near their fullest.
        const QString before = "and it came to pass in those days that ";
        const QString after = " went out from the presence of the lord";
        QTest::newRow("a word") << before + "there" + after << 1 << "there" << true << true;
        QTest::newRow("a phrase of five words")
            << before + "the children of israel went" + after << 5 << "the children of israel went"
            << false << true;
        QTest::newRow("a phrase too long for the window")
            << before +
                   "incomprehensibilities indistinguishabilities uncharacteristically "
                   "counterrevolutionaries intercommunications" +
                   after
            << 5
            << "incomprehensibilities indistinguishabilities uncharacteristically "
               "counterrevolutionaries intercommunications"
            << false << false;
    }
    void columnsFitWhatTheyShow() {
        QFETCH(QString, text);
        QFETCH(int, length);
        QFETCH(QString, row);
        QFETCH(bool, contextsWhole);
        QFETCH(bool, wordWhole);
        count(text, length);
        ContextWindow* window = showInContext(row);
        QTableView* list = window->list();
        // The widths are read once the window is on screen, when its first size has been settled.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QFontMetrics metrics(list->font());
        const auto holds = [&](int column) {
            const QString cell = list->model()->index(0, column).data().toString();
            return list->columnWidth(column) >= metrics.horizontalAdvance(cell) + 6;
        };
        QVERIFY(holds(ContextModel::RowColumn));
        QCOMPARE(holds(ContextModel::WordColumn), wordWhole);
        QCOMPARE(holds(ContextModel::LeftColumn), contextsWhole);
        QCOMPARE(holds(ContextModel::RightColumn), contextsWhole);
        int widths = 0;
        for (int column = 0; column < 4; ++column)
            widths += list->columnWidth(column);
        // The four columns fill the view exactly, with neither a gap at the right nor anything to
        // scroll to.
        QCOMPARE(widths, list->viewport()->width());
        QCOMPARE(list->horizontalScrollBar()->maximum(), 0);
    }

    // A cancelled search leaves the window as it was: not made yet, or listing what it did.
    void cancelledSearchLeavesTheWindowAsItWas() {
        // With no delay the bar comes up at once, so the last check below would catch one left
        // standing.
        form->longOperation->setProgressDelay(std::chrono::milliseconds(0));
        count("cat dog cat dog dog");
        // Arms the cancelling and returns at once: the search will stop at its "find" step, and
        // Escape then goes to whatever widget has the focus. It must be called before the command,
        // because the command doesn't return until the search has ended.
        const auto cancelHeldSearch = [this] {
            held.holdAtStep(*form->longOperation, "find");
            HeldWork::OnceTrue(
                form, [this] { return held.heldAtStep(); },
                [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); });
        };
        cancelHeldSearch();
        showInContext("cat");
        // Shows that the search really got as far as the hold; otherwise a missing window would
        // prove nothing.
        QVERIFY(held.heldAtStep());
        QVERIFY(!form->frmContext);

        // Escape in the Context window, active over the main window, cancels the next search.
        form->longOperation->setStepHook({});
        ContextWindow* window = showInContext("cat");
        window->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), window);
        window->list()->setFocus();
        form->ListView1->setCurrentIndex(form->resultsModel->index(rowOf("dog"), 0));
        cancelHeldSearch();
        // Called directly, since showInContext would move the focus to the results list, and
        // Escape has to arrive in the Context window's list.
        form->Showincontext1Click();
        QCOMPARE(QApplication::focusWidget(), window->list());
        QVERIFY(window->isVisible());
        // The search for "dog" was given up, so title and lines still belong to "cat".
        QCOMPARE(window->windowTitle(), QString("cat - 2 occurrences"));
        QCOMPARE(column(ContextModel::WordColumn), (QStringList{"cat", "cat"}));
        QVERIFY(!form->ProgressBar1->isVisible());
    }

    void stripClickPicksTheNearestOccurrence() {
        QString text;
        for (int line = 1; line <= 100; ++line)
            text += line == 10 || line == 90 ? "cat\n" : "dog\n";
        count(text);
        ContextWindow* window = showInContext("cat");
        DispersionStrip* strip = window->strip();
        // A fixed width makes the click positions independent of the window's size.
        strip->resize(400, strip->height());
        QTest::mouseClick(strip, Qt::LeftButton, Qt::NoModifier, QPoint(330, 10));
        QCOMPARE(window->list()->currentIndex().row(), 1);
        QTest::mouseClick(strip, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
        QCOMPARE(window->list()->currentIndex().row(), 0);
    }

    void copyAndSaveTheLines() {
        count("the cat\tsat\nno cat");
        ContextWindow* window = showInContext("cat");
        QTableView* list = window->list();
        list->selectAll();
        list->setFocus();
        QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
        // The tab in the text comes out as four spaces, so that tabs only part the fields. An
        // empty right context still keeps the tab before it, and every line ends in a line break,
        // the last included.
        const QString lines = "1\t5\tthe \tcat\t    sat\n2\t4\tno \tcat\t\n";
        QCOMPARE(QApplication::clipboard()->text(), lines);
        const QString path = dir.filePath("context.txt");
        window->setFileChooser([path](QWidget*) { return path; });
        // Saves the same lines that were copied, so one expected string serves both.
        window->Saveas1Click();
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(saved.readAll()), lines);
    }
};

QTEST_MAIN(TestContextWindow)
#include "test_context_window.moc"
