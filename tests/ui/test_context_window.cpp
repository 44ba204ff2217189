// The Context window: Show in context from the results list, the occurrences and their columns,
// the headings' orders, the dispersion strip, the jump into the editor (refused once the text
// moved), copying and saving the list.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include "ui/Startup.h"
#include "ui/context/ContextModel.h"
#include "ui/context/ContextWindow.h"
#include "ui/context/DispersionStrip.h"
#include "ui/editor/AdvMemo.h"
#include "ui/main/ResultsListView.h"
#include "ui/main/ResultsModel.h"
#include "ui/main/Unit1.h"

// Each test counts a text, opens the Context window from a row of the results, and compares the
// window's model with the text. The tests press keys or emit the view's signals, so the
// connections between the widgets are covered as well as the model.
class TestContextWindow : public QObject {
    Q_OBJECT
    StartedWindows windows;
    // Points into `windows`, so it is valid from init until cleanup.
    TForm1* form = nullptr;
    QTemporaryDir dir;

    // CountMode is indexed from 0: a length of 2 triggers CountMode[1]. ToolButton9Click then
    // counts the pasted text.
    void count(const QString& text, int length = 1) {
        form->AdvMemo1->clearAll();
        form->AdvMemo1->pasteText(text);
        form->CountMode[static_cast<std::size_t>(length - 1)]->trigger();
        form->ToolButton9Click();
    }
    // Compares the exact spelling, so callers give the row's own, such as "End" for a word first
    // met in that form. It returns -1 when there is no such row.
    int rowOf(const QString& word) const {
        const auto& rows = form->resultsModel->rows();
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (QString::fromStdString(rows[i].word) == word)
                return static_cast<int>(i);
        return -1;
    }
    // Goes through the shortcut rather than calling the handler. The key is sent to the list,
    // which therefore gets the current row and the focus first. The result is null if no Context
    // window was opened.
    ContextWindow* showInContext(const QString& word) {
        form->ListView1->setCurrentIndex(form->resultsModel->index(rowOf(word), 0));
        form->ListView1->setFocus();
        QTest::keyClick(form->ListView1, Qt::Key_K, Qt::ControlModifier);
        return form->frmContext;
    }
    // Reads the display text of one column from top to bottom, in the model's present order, so it
    // also shows the effect of a click on a heading.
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
        // Shortcuts and focus need an active window, so a key sent before this wait could be lost.
        QVERIFY(QTest::qWaitForWindowActive(form));
    }
    void cleanup() { windows = {}; }

    void menuItemFollowsAddToFilterList() {
        const QList<QAction*> items = form->PopupMenu1->actions();
        QCOMPARE(items.size(), 2);
        QCOMPARE(items[0]->text(), QString("Add to filter list"));
        QCOMPARE(items[1]->text(), QString("Show in context"));
        QCOMPARE(items[1]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_K));
    }

    void noSelectedRowDoesNothing() {
        count("one two");
        // Removes whatever selection the count left. The handler must then return without creating
        // the window, which is why the pointer is expected to be null still.
        form->ListView1->clearSelection();
        form->Showincontext1Click();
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
        // Rows count from 1. The left side of the third occurrence runs back over the second one
        // to the start of its line, "A CAT, a ", but not into the line above, and its right side
        // is empty because the text ends there.
        QTest::newRow("words of any case")
            << "The cat sat.\nA CAT, a Cat" << 1 << "cat" << QStringList{"1", "2", "2"}
            << QStringList{"The ", "A ", "A CAT, a "} << QStringList{"cat", "CAT", "Cat"}
            << QStringList{" sat.", ", a Cat", ""};
        // 72 letters, a space, "big," and two spaces make 79 characters before "dog", so the
        // editor's wrap falls inside the phrase. It must still be one occurrence with its comma
        // and both spaces, on row 1. The left side stops at 40 characters: 39 letters and the
        // space.
        QTest::newRow("a phrase across the wrap")
            << QString(72, 'a') + " big,  dog end" << 2 << "big dog" << QStringList{"1"}
            << QStringList{QString(39, 'a') + " "} << QStringList{"big,  dog"}
            << QStringList{" end"};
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
        // The number of lines must equal the count shown in the results, which the model holds as
        // text and is therefore converted here.
        QCOMPARE(window->model()->rowCount(),
                 QString::fromStdString(form->resultsModel->rows()[rowOf(row)].count).toInt());
        QCOMPARE(column(ContextModel::RowColumn), rows);
        QCOMPARE(column(ContextModel::LeftColumn), left);
        QCOMPARE(column(ContextModel::WordColumn), words);
        QCOMPARE(column(ContextModel::RightColumn), right);
        QVERIFY(window->windowTitle().startsWith(row + " - "));
        QCOMPARE(window->statusText(), QString());
    }

    // The edit changes the row's caption but not what was counted: the window lists both "dog"
    // occurrences, under a title with the new word "hound".
    void anEditedRowListsWhatItCounted() {
        count("dog cat dog");
        form->resultsModel->setData(form->resultsModel->index(rowOf("dog"), 0), "hound");
        ContextWindow* window = showInContext("hound");
        QCOMPARE(column(ContextModel::WordColumn), (QStringList{"dog", "dog"}));
        QVERIFY(window->windowTitle().startsWith("hound - 2 occurrences"));
    }

    void headingsOrderByTheNearestWord() {
        // The words before "cat" are b, none, a and B; those after it are y, x, none and z. No
        // word sorts first and case is ignored, so the left order is 2, 3, 1, 4, with b and B in
        // text order, and the right order is 3, 2, 1, 4.
        count("b cat y\ncat x\na cat\nB cat z");
        showInContext("cat");
        QHeaderView* header = form->frmContext->list()->horizontalHeader();
        // Emitting the signal replaces a mouse click on the heading, which would depend on the
        // column widths.
        emit header->sectionClicked(ContextModel::LeftColumn);
        QCOMPARE(column(ContextModel::RowColumn), (QStringList{"2", "3", "1", "4"}));
        emit header->sectionClicked(ContextModel::RightColumn);
        QCOMPARE(column(ContextModel::RowColumn), (QStringList{"3", "2", "1", "4"}));
        emit header->sectionClicked(ContextModel::RowColumn);
        QCOMPARE(column(ContextModel::RowColumn), (QStringList{"1", "2", "3", "4"}));
    }

    void jumpSelectsTheOccurrenceInTheEditor() {
        // The first line is 150 characters and wraps on to two editor rows, so the second line of
        // the text is editor row 2, counted from 0. The jump has to land there rather than on the
        // row numbered like the line.
        count(QString("word ").repeated(30) + "\nthe End and the end");
        ContextWindow* window = showInContext("End");
        QTableView* list = window->list();
        list->setCurrentIndex(window->model()->index(1, ContextModel::WordColumn));
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(form->PageControl1->currentIndex(), 0);
        QCOMPARE(form->AdvMemo1->selectedText(), QString("end"));
        QCOMPARE(form->AdvMemo1->caretPosition().row, 2);

        // The line moves on: the status says so, and a jump that would select other text is
        // refused.
        form->AdvMemo1->setSelection({2, 0}, {2, 0});
        // Two characters in front shift the row: where "end" stood, at offsets 16 to 18, there is
        // now "e e". Jumping to the stored place would select that.
        form->AdvMemo1->pasteText("xx");
        QCOMPARE(window->statusText(), QString("The text has changed since this count."));
        const lexiquant::RowPosition before = form->AdvMemo1->caretPosition();
        emit list->activated(window->model()->index(1, ContextModel::WordColumn));
        // A refused jump leaves the editor alone: the caret stays where the paste put it, and
        // nothing is selected.
        QCOMPARE(form->AdvMemo1->caretPosition(), before);
        QVERIFY(!form->AdvMemo1->hasSelection());
    }

    void stripClickPicksTheNearestOccurrence() {
        QString text;
        for (int line = 1; line <= 100; ++line)
            text += line == 10 || line == 90 ? "cat\n" : "dog\n";
        count(text);
        ContextWindow* window = showInContext("cat");
        DispersionStrip* strip = window->strip();
        // At 400 pixels for 100 lines, about 4 pixels a line, the occurrences lie near 40 and 360.
        // The clicks at 330 and 20 miss both marks, so they succeed only if the strip looks for
        // the nearest one.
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
        // The fields are row, column, left side, word and right side, separated by tabs. "cat"
        // starts at column 5, counted from 1. The tab inside the text comes out as four spaces, so
        // it cannot be taken for a separator. In the second line the right side is empty, but its
        // tab stays.
        const QString lines = "1\t5\tthe \tcat\t    sat\n2\t4\tno \tcat\t\n";
        QCOMPARE(QApplication::clipboard()->text(), lines);
        const QString path = dir.filePath("context.txt");
        // Replaces the file dialog. The path is captured by value, so the window may keep the
        // function after this test's locals are gone.
        window->setFileChooser([path](QWidget*) { return path; });
        window->Saveas1Click();
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(saved.readAll()), lines);
    }
};

QTEST_MAIN(TestContextWindow)
#include "test_context_window.moc"
