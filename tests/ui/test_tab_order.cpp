// The order in which Tab walks each window's controls: the layout's, top to bottom and left to
// right, round to the first again, and Shift+Tab the same way back. In the editor, where Tab
// types, Ctrl+Tab and Shift+Ctrl+Tab move on.
#include <QApplication>
#include <QTabWidget>
#include <QTest>

#include "ui/Startup.h"
#include "ui/about/Unit2.h"
#include "ui/context/ContextWindow.h"
#include "ui/editor/AdvMemo.h"
#include "ui/filter/Unit3.h"
#include "ui/main/ResultsListView.h"
#include "ui/main/ResultsModel.h"
#include "ui/main/Unit1.h"

namespace {

// Object names in Tab order, shared by the three main-window rows; each row adds the controls of
// its own page and then Label2. The last name is the one Qt gives the tab bar inside a QTabWidget,
// so the Context row uses it too.
const QStringList kToolBand{"ToolButton1",  "ToolButton6", "ToolButton2",
                            "ToolButton11", "ToolButton9", "ToolButton8",
                            "ToolButton3",  "ToolButton5", "qt_tabwidget_tabbar"};

/// Tab (or Shift+Tab) pressed where the focus is, as a user presses it.
void PressTab(bool back) {
    // Read afresh at each press, because the press before moved the focus. It must not be null:
    // Walk checks the focus before its first press and after each one.
    QWidget* focus = QApplication::focusWidget();
    const bool editor = qobject_cast<TAdvMemo*>(focus) != nullptr;
    Qt::KeyboardModifiers modifiers = editor ? Qt::ControlModifier : Qt::NoModifier;
    if (back)
        modifiers |= Qt::ShiftModifier;
    // Qt reports Shift+Tab as Key_Backtab with Shift held, so going back changes the key as well
    // as the modifiers.
    QTest::keyClick(focus, back ? Qt::Key_Backtab : Qt::Key_Tab, modifiers);
}

/// The names of the controls Tab reaches from the focus, until it comes round again.
QStringList Walk(bool back) {
    QStringList order;
    QWidget* start = QApplication::focusWidget();
    if (!start)
        return {QStringLiteral("(no focus)")};
    order << start->objectName();
    // The bound stops a walk that never meets its start, such as one caught between two other
    // controls. The longest expected round, the Chart tab's 13 names, needs 13 presses: 12 add a
    // name and the last returns to the start, which is not listed twice.
    for (int step = 0; step < 40; ++step) {
        PressTab(back);
        QWidget* now = QApplication::focusWidget();
        // The marker follows the names reached so far, so a failed comparison shows after which
        // control the focus was lost.
        if (!now)
            return order << QStringLiteral("(no focus)");
        if (now == start)
            return order;
        order << now->objectName();
    }
    return order << QStringLiteral("(never came round)");
}

} // namespace

class TestTabOrder : public QObject {
    Q_OBJECT
    StartedWindows windows;
    // Borrowed from windows.form1, so it is valid from init to cleanup only.
    TForm1* form = nullptr;

private slots:
    void init() {
        windows = StartWindows();
        form = windows.form1.get();
        form->AdvMemo1->pasteText(QStringLiteral("cat dog cat"));
        form->ToolButton9Click();
    }
    void cleanup() { windows = {}; }

    // A tab of -1 leaves the main window's page as it is.
    void tabFollowsTheLayout_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("main window, Words tab")
            << "main" << 0 << kToolBand + QStringList{"AdvMemo1", "Label2"};
        QTest::newRow("main window, Results tab")
            << "main" << 1 << kToolBand + QStringList{"ListView1", "Label2"};
        QTest::newRow("main window, Chart tab")
            << "main" << 2
            << kToolBand + QStringList{"BarsChoice", "SavePicture", "BarChart", "Label2"};
        QTest::newRow("About") << "about" << -1 << QStringList{"Label1", "OKButton"};
        QTest::newRow("filter") << "filter" << -1 << QStringList{"Memo1", "BitBtn1"};
        QTest::newRow("Context") << "context" << -1
                                 << QStringList{"qt_tabwidget_tabbar", "DispersionStrip",
                                                "OccurrenceList"};
    }
    void tabFollowsTheLayout() {
        QFETCH(QString, window);
        QFETCH(int, tab);
        QFETCH(QStringList, order);
        QWidget* shown = form;
        if (window == QLatin1String("about")) {
            shown = form->AboutBox;
        } else if (window == QLatin1String("filter")) {
            shown = form->frmFilter;
        } else if (window == QLatin1String("context")) {
            form->ListView1->setCurrentIndex(form->resultsModel->index(0, 0));
            form->Showincontext1Click();
            shown = form->frmContext;
        }
        if (tab >= 0)
            form->PageControl1->setCurrentIndex(tab);
        shown->show();
        shown->activateWindow();
        // QApplication::focusWidget() answers for the active window only, so the walk has to wait
        // for the activation.
        QTRY_COMPARE(QApplication::activeWindow(), shown);
        shown->findChild<QWidget*>(order.first())->setFocus(Qt::TabFocusReason);
        QCOMPARE(Walk(false), order);
        QStringList back{order.first()};
        // The way back has the same first name and the rest reversed: A, B, C becomes A, C, B. The
        // forward walk ended on its start, so the second walk sets out from there without a new
        // setFocus.
        for (qsizetype i = order.size() - 1; i > 0; --i)
            back << order[i];
        QCOMPARE(Walk(true), back);
    }
};

QTEST_MAIN(TestTabOrder)
#include "test_tab_order.moc"
