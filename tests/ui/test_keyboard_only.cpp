// The windows with the keyboard alone: the chart's bars and the dispersion strip move with the
// arrow, Home, End and page keys and pick with Return as a click does, the web links open with
// Return, Ctrl and a digit click the lists' headings, F10 and Left/Right open the filter
// window's menus, and each of those widgets shows where the keyboard is.
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "ui/Startup.h"
#include "ui/about/Unit2.h"
#include "ui/chart/BarChart.h"
#include "ui/chart/ChartPane.h"
#include "ui/common/WebLink.h"
#include "ui/context/ContextModel.h"
#include "ui/context/ContextWindow.h"
#include "ui/context/DispersionStrip.h"
#include "ui/editor/AdvMemo.h"
#include "ui/filter/Unit3.h"
#include "ui/main/ResultsListView.h"
#include "ui/main/ResultsModel.h"
#include "ui/main/Unit1.h"

using KeyList = QList<Qt::Key>;
// Lets a list of keys be a test column, so that a row can give a whole series of key presses.
Q_DECLARE_METATYPE(KeyList)

namespace {

/// Words w1 ... wN, word k occurring k times: N rows, every count different.
QString Staircase(int words) {
    // Three words give "w1 w2 w2 w3 w3 w3 ". Since no two counts are equal, a sort by count has no
    // ties to settle.
    QString text;
    for (int k = 1; k <= words; ++k)
        for (int i = 0; i < k; ++i)
            text += QStringLiteral("w%1 ").arg(k);
    return text;
}

// Activation is up to the window system and comes later than the call, so this waits for it and
// gives false when the wait runs out. Callers check the result: a widget has the keyboard focus
// only while its window is the active one.
bool ActivateWindow(QWidget* window) {
    window->show();
    window->activateWindow();
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

} // namespace

// Drives the real windows by key presses. Each test, and each row of its table, gets new windows
// from init; the helpers then fill the editor, count its words and bring up the tab or window
// whose keys are tried.
class TestKeyboardOnly : public QObject {
    Q_OBJECT
    StartedWindows windows;
    // Points into windows and does not own the form: init sets it, and it must not be used once
    // cleanup has emptied windows.
    TForm1* form = nullptr;
    // Takes the addresses that the links would open, through the opener that init sets, so that no
    // browser starts.
    QList<QUrl> opened;

    // Clears the editor first, so the counts are those of the given text alone. Callers read the
    // results model right after this returns.
    void count(const QString& text) {
        form->AdvMemo1->clearAll();
        form->AdvMemo1->pasteText(text);
        form->ToolButton9Click();
    }
    // Reads the model in its present order, so the answer changes with a sort. The row must be a
    // valid one: a -1 would turn into a huge index.
    QString wordOfRow(int row) const {
        return QString::fromStdString(form->resultsModel->rows()[std::size_t(row)].word);
    }
    // Gives -1 for a word that is not in the results.
    int rowOf(const QString& word) const {
        for (int row = 0; row < form->resultsModel->rowCount(); ++row)
            if (wordOfRow(row) == word)
                return row;
        return -1;
    }
    // Needs a count before it. The command works on the list's current row, so that is set first;
    // a word missing from the results would give an invalid index and leave no current row.
    ContextWindow* showInContext(const QString& word) {
        form->ListView1->setCurrentIndex(form->resultsModel->index(rowOf(word), 0));
        form->Showincontext1Click();
        return form->frmContext;
    }
    // The number must be among the choice's texts, as findText gives -1 otherwise and the choice
    // would be emptied. The chart's tab is brought to the front before setFocus, because a hidden
    // widget does not get the focus.
    BarChart* focusedChart(int bars) {
        form->ChartPane1->barsChoice()->setCurrentIndex(
            form->ChartPane1->barsChoice()->findText(QString::number(bars)));
        form->PageControl1->setCurrentIndex(2);
        BarChart* chart = form->ChartPane1->chart();
        chart->setFocus();
        return chart;
    }

private slots:
    // The opener is in place before the windows exist. The fixed size keeps the number of bars in
    // view alike from test to test.
    void init() {
        opened.clear();
        lexiquant::SetUrlOpener([this](const QUrl& url) { opened.append(url); });
        windows = StartWindows();
        form = windows.form1.get();
        form->resize(800, 560);
        QVERIFY(ActivateWindow(form));
    }
    // The windows go first, while the opener is still set; then the opener, which holds a pointer
    // to this object, is dropped.
    void cleanup() {
        windows = {};
        lexiquant::SetUrlOpener({});
    }

    void barsFollowTheKeys_data() {
        QTest::addColumn<KeyList>("keys");
        QTest::addColumn<int>("bar");
        QTest::newRow("the focus starts on the first") << KeyList{} << 0;
        QTest::newRow("down twice") << KeyList{Qt::Key_Down, Qt::Key_Down} << 2;
        QTest::newRow("right as down") << KeyList{Qt::Key_Right} << 1;
        QTest::newRow("up at the first stays") << KeyList{Qt::Key_Up} << 0;
        QTest::newRow("end") << KeyList{Qt::Key_End} << 49;
        QTest::newRow("end, then left") << KeyList{Qt::Key_End, Qt::Key_Left} << 48;
        QTest::newRow("end, then home") << KeyList{Qt::Key_End, Qt::Key_Home} << 0;
        QTest::newRow("down at the last stays") << KeyList{Qt::Key_End, Qt::Key_Down} << 49;
    }
    void barsFollowTheKeys() {
        QFETCH(KeyList, keys);
        QFETCH(int, bar);
        // 60 different words are more than the 50 bars asked for, so the chart is full and End
        // lands on bar 49.
        count(Staircase(60));
        BarChart* chart = focusedChart(50);
        QVERIFY(chart->hasFocus());
        for (Qt::Key key : keys)
            QTest::keyClick(chart, key);
        QCOMPARE(chart->currentBar(), bar);
        // The bar the keyboard is on is in view.
        QScrollArea* area = form->ChartPane1->chartArea();
        // The part of the chart in view, in the chart's own coordinates: its top is the scroll
        // bar's value and its size the viewport's. The bar must lie in it whole, which after End
        // takes a scroll down.
        const QRect inView(QPoint(0, area->verticalScrollBar()->value()), area->viewport()->size());
        QVERIFY(inView.contains(chart->barRect(std::size_t(bar))));
    }

    // A page is the bars in view: Page Down moves by as many, and Page Up back.
    void pageKeysMoveByTheBarsInView() {
        count(Staircase(120));
        BarChart* chart = focusedChart(100);
        const QRect view = form->ChartPane1->chartArea()->viewport()->rect();
        // Whole bars only: a view 400 high with bars of 18, say, holds 22.
        const int perPage = view.height() / chart->accessibleItemRect(0).height();
        // Keeps the test meaningful: a page must differ from an arrow's single step, and the 100
        // bars must not all fit, or nothing would need to scroll.
        QVERIFY(perPage > 2 && perPage < 100);
        QTest::keyClick(chart, Qt::Key_PageDown);
        // One bar either way is allowed, for a bar cut by the edge of the view.
        QVERIFY(std::abs(chart->currentBar() - perPage) <= 1);
        QVERIFY(form->ChartPane1->chartArea()->verticalScrollBar()->value() > 0);
        QTest::keyClick(chart, Qt::Key_PageUp);
        QCOMPARE(chart->currentBar(), 0);
    }

    // Return on a bar does what a click on it does: its row in the Results tab, the list focused.
    void returnOnABarShowsItsRow_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("the keypad's Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void returnOnABarShowsItsRow() {
        QFETCH(int, key);
        // The counts are c 3, a 2, b 1, so the bars run c, a, b while the table sorted by word
        // runs a, b, c. Down goes to bar 1, the word a, which is row 0 of the table; taking the
        // bar's number for the row would select b.
        count(QStringLiteral("b a a c c c"));
        form->ListView1ColumnClick(0); // a table sorted by word: the bars keep the count's order
        BarChart* chart = focusedChart(10);
        QTest::keyClick(chart, Qt::Key_Down);
        QTest::keyClick(chart, Qt::Key(key));
        QCOMPARE(form->PageControl1->currentIndex(), 1);
        QCOMPARE(wordOfRow(form->ListView1->selectedRow()), QStringLiteral("a"));
        QCOMPARE(QApplication::focusWidget(), form->ListView1);
    }

    // The strip's mark moves with the keys; Return picks the marked occurrence in the list.
    void stripFollowsTheKeysAndReturnPicks_data() {
        QTest::addColumn<KeyList>("keys");
        QTest::addColumn<int>("occurrence");
        QTest::newRow("right") << KeyList{Qt::Key_Right} << 1;
        // The text has twelve occurrences, so the last is 11.
        QTest::newRow("end") << KeyList{Qt::Key_End} << 11;
        QTest::newRow("end, then up") << KeyList{Qt::Key_End, Qt::Key_Up} << 10;
        // 12 / 10 is 1 in whole numbers, so a page is a single step here.
        QTest::newRow("page down: a tenth of them") << KeyList{Qt::Key_PageDown} << 1;
        QTest::newRow("home after right") << KeyList{Qt::Key_Right, Qt::Key_Home} << 0;
    }
    void stripFollowsTheKeysAndReturnPicks() {
        QFETCH(KeyList, keys);
        QFETCH(int, occurrence);
        QString text;
        for (int row = 1; row <= 12; ++row)
            text += QStringLiteral("cat line %1\n").arg(row);
        count(text);
        ContextWindow* context = showInContext(QStringLiteral("cat"));
        QVERIFY(ActivateWindow(context));
        QCOMPARE(QApplication::focusWidget(), context->list()); // the lines have it at first
        // Shift+Tab reaches a widget as Key_Backtab. Going back from the list must land on the
        // strip, which shows that the strip can be reached without the mouse.
        QTest::keyClick(context->list(), Qt::Key_Backtab, Qt::ShiftModifier);
        DispersionStrip* strip = context->strip();
        QCOMPARE(QApplication::focusWidget(), strip);
        for (Qt::Key key : keys)
            QTest::keyClick(strip, key);
        QCOMPARE(strip->current(), occurrence);
        // Moving the mark must leave the list alone until Return.
        QCOMPARE(context->list()->currentIndex().row(), 0); // not picked yet
        QTest::keyClick(strip, Qt::Key_Return);
        const int line = context->list()->currentIndex().row();
        // Compared by the occurrence's row in the text, not by its line in the list. Rows count
        // from 1 and each holds one "cat", so occurrence 11 is in row 12.
        QCOMPARE(context->model()->occurrenceAt(line).row, std::int64_t(occurrence + 1));
    }

    void linksOpenWithReturn_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("main window") << "main";
        QTest::newRow("About") << "about";
    }
    void linksOpenWithReturn() {
        QFETCH(QString, window);
        QLabel* link = window == QLatin1String("main") ? form->Label2 : form->AboutBox->Label1;
        // The About link sits in a window of its own, which must be active before the link can
        // have the focus.
        QVERIFY(ActivateWindow(link->window()));
        link->setFocus(Qt::TabFocusReason);
        QVERIFY(link->hasFocus());
        QTest::keyClick(link, Qt::Key_Return);
        QTest::keyClick(link, Qt::Key_Space);
        // One opening for each of the two keys; init emptied the list.
        QCOMPARE(opened.size(), 2);
    }

    // Ctrl and a digit sort as a click on that heading does.
    void digitsClickTheResultsHeadings() {
        // By word the first row is a; by count it is c, with 3. The first row therefore tells
        // which heading was clicked.
        count(QStringLiteral("b a a c c c"));
        form->ListView1->setFocus();
        QTest::keyClick(form->ListView1, Qt::Key_1, Qt::ControlModifier);
        QCOMPARE(wordOfRow(0), QStringLiteral("a"));
        QTest::keyClick(form->ListView1, Qt::Key_2, Qt::ControlModifier);
        QCOMPARE(wordOfRow(0), QStringLiteral("c"));
        QTest::keyClick(form->ListView1, Qt::Key_1, Qt::ControlModifier);
        QCOMPARE(wordOfRow(0), QStringLiteral("a"));
        // Must change nothing, so the sort by word from the step before still stands.
        QTest::keyClick(form->ListView1, Qt::Key_4, Qt::ControlModifier); // no fourth heading
        QCOMPARE(wordOfRow(0), QStringLiteral("a"));
    }

    void digitsClickTheContextHeadings() {
        // The texts to the left are "zz " and "aa ", in falling order, so sorting by them has to
        // swap the two lines.
        count(QStringLiteral("zz cat\naa cat"));
        ContextWindow* context = showInContext(QStringLiteral("cat"));
        QVERIFY(ActivateWindow(context));
        QTest::keyClick(context->list(), Qt::Key_2, Qt::ControlModifier);
        QCOMPARE(context->model()->sortColumn(), ContextModel::LeftColumn);
        QCOMPARE(context->list()->horizontalHeader()->sortIndicatorSection(),
                 int(ContextModel::LeftColumn));
        QCOMPARE(context->model()->index(0, ContextModel::LeftColumn).data().toString(),
                 QStringLiteral("aa "));
        QTest::keyClick(context->list(), Qt::Key_1, Qt::ControlModifier);
        QCOMPARE(context->model()->sortColumn(), ContextModel::RowColumn);
    }

    // F10 drops the File list down with its first item marked; Right moves to Edit, Left back.
    void filterMenusOpenFromTheKeyboard() {
        TfrmFilter* filter = form->frmFilter;
        QVERIFY(ActivateWindow(filter));
        QList<QMenu*> menus;
        for (QToolButton* button : filter->findChildren<QToolButton*>())
            if (button->menu())
                menus << button->menu();
        // Also guards the use of menus[0] and menus[1] below.
        QCOMPARE(menus.size(), 2);
        QStringList shown;
        QList<QAction*> marked;
        for (QMenu* menu : menus)
            connect(menu, &QMenu::aboutToShow, this,
                    [&shown, menu] { shown.append(menu->title()); });
        // Started before F10 is pressed, so that it goes on answering the menus even if an open
        // menu runs an event loop of its own and the key press does not return until it closes.
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            QMenu* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            // Waits until a menu is open with an item marked. Equal sizes mean that the latest
            // opening was already answered; without this check a later tick would press the key
            // twice.
            if (!open || !open->activeAction() || marked.size() == shown.size())
                return;
            // Noted before the key is pressed, as the key opens the next menu and adds to shown.
            // The sizes go 1 and 0, then Right; 2 and 1, then Left; 3 and 2, then Escape.
            marked << open->activeAction();
            if (shown.size() == 1)
                QTest::keyClick(open, Qt::Key_Right);
            else if (shown.size() == 2)
                QTest::keyClick(open, Qt::Key_Left);
            else
                QTest::keyClick(open, Qt::Key_Escape);
        });
        poll.start(10);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
        QTRY_COMPARE(shown.size(), 3);
        // The third opening is counted before its Escape is sent, so the menu's closing is waited
        // for too. The timer's function uses locals of this test and must be done with them before
        // it returns.
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QCOMPARE(shown, (QStringList{"File", "Edit", "File"}));
        // value gives a null pointer if nothing was noted, so the comparison fails instead of
        // reading past the list's end.
        QCOMPARE(marked.value(0), menus[0]->actions().constFirst());
        QCOMPARE(marked.value(1), menus[1]->actions().constFirst());
    }

    // Where the keyboard is shows: each of these widgets draws itself otherwise with the focus.
    void theFocusShows_data() {
        QTest::addColumn<QString>("widget");
        QTest::newRow("bars") << "bars";
        QTest::newRow("dispersion strip") << "strip";
        QTest::newRow("web link") << "link";
    }
    void theFocusShows() {
        QFETCH(QString, widget);
        count(QStringLiteral("one two two"));
        QWidget* shown = nullptr;
        if (widget == QLatin1String("bars")) {
            form->PageControl1->setCurrentIndex(2);
            shown = form->ChartPane1->chart();
        } else if (widget == QLatin1String("strip")) {
            ContextWindow* context = showInContext(QStringLiteral("two"));
            QVERIFY(ActivateWindow(context));
            shown = context->strip();
        } else {
            shown = form->Label2;
        }
        QVERIFY(ActivateWindow(shown->window()));
        // Taken with the window already active but the widget without the focus, so that the focus
        // is what differs between the two pictures.
        const QImage without = shown->grab().toImage();
        shown->setFocus(Qt::TabFocusReason);
        QVERIFY(shown->hasFocus());
        QVERIFY(shown->grab().toImage() != without);
        form->AdvMemo1->window()->activateWindow();
        shown->clearFocus();
        // The first picture must come back exactly; a change that stayed would not be the focus
        // being shown.
        QCOMPARE(shown->grab().toImage(), without);
    }
};

QTEST_MAIN(TestKeyboardOnly)
#include "test_keyboard_only.moc"
