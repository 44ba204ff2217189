// What a screen reader finds of the windows' controls: each by its role and name (with a
// description where the name says too little), no control without a name, the chart's bars, the
// statistics and the dispersion strip's occurrences as lists whose items say what they show and
// press as a click does, the links, the progress bar's value, and the keyboard's moves told.
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <vector>

#include "tests/ui/accessibility_active.h"
#include "tests/ui/accessible_tree.h"
#include "ui/Startup.h"
#include "ui/about/Unit2.h"
#include "ui/chart/BarChart.h"
#include "ui/chart/ChartItemTexts.h"
#include "ui/chart/ChartPane.h"
#include "ui/common/MakerSettings.h"
#include "ui/common/WebLink.h"
#include "ui/compare/CompareWindow.h"
#include "ui/context/ContextModel.h"
#include "ui/context/ContextWindow.h"
#include "ui/context/DispersionStrip.h"
#include "ui/context/OccurrenceItemText.h"
#include "ui/editor/AdvMemo.h"
#include "ui/filter/Unit3.h"
#include "ui/main/ResultsListView.h"
#include "ui/main/ResultsModel.h"
#include "ui/main/StatusProgressBar.h"
#include "ui/main/Unit1.h"

using Role = QAccessible::Role;
// Makes the enum a meta-type, so that addColumn<Role> can store a role in a test table and QFETCH
// can read it back. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(QAccessible::Role)

namespace {

/// The roles of what a user works or reads: each needs a name of its own. (Scroll bars are
/// told by their role and value, as every program's are.)
bool IsControl(Role role) {
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::ButtonMenu:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::List:
    case QAccessible::ListItem:
    case QAccessible::Table:
    case QAccessible::ColumnHeader:
    case QAccessible::PageTab:
    case QAccessible::Link:
    case QAccessible::ProgressBar:
    case QAccessible::Dialog:
    case QAccessible::Window:
        return true;
    // Roles not listed are passed over by noControlGoesUnnamed(), static text among them. A window
    // that gains a control of another kind needs its role added above, or a missing name there
    // goes unnoticed.
    default:
        return false;
    }
}

// Identifies a node for the failure message when it has no name to give: the role in hexadecimal,
// as in "role 0x2b" for a push button, and the object name of its parent. A parent that is missing
// or has no QObject behind it is written as "?".
QString Describe(QAccessibleInterface* node) {
    return QStringLiteral("role 0x%1 in %2")
        .arg(node->role(), 0, 16)
        .arg(node->parent() && node->parent()->object() ? node->parent()->object()->objectName()
                                                        : QStringLiteral("?"));
}

// The expected figures below follow from this text: 7 words, 4 of them different, with the = 3,
// cat = 2, a = 1 and dog = 1. So the shares are 3/7 = 42.86%, 2/7 = 28.57% and 1/7 = 14.29%, and
// the type/token ratio is 4/7 = 0.5714. Changing the text means changing them all.
const QString kText = QStringLiteral("the cat the dog a cat the");

/// What the keyboard's moves told: the child of each Focus event sent for `watched`.
std::vector<int>* focusedChildren = nullptr;
// An update handler is a plain function without a context argument, so the list to fill and the
// widget to listen for reach it through these two pointers.
QObject* watched = nullptr;

// Keeps the child index of a Focus event, which is -1 when the event is about the widget itself.
// Events of other objects and other types are dropped, and nothing is recorded while
// focusedChildren is null.
void RecordFocus(QAccessibleEvent* event) {
    if (focusedChildren && event->type() == QAccessible::Focus && event->object() == watched)
        focusedChildren->push_back(event->child());
}

} // namespace

// Qt Test calls init() and cleanup() around each test function and each of its data rows, so every
// case starts from new windows in which kText is already counted. The _data functions run before
// init() and so must not use the windows.
class TestAccessibleControls : public QObject {
    Q_OBJECT
    StartedWindows windows;
    // Borrowed from windows.form1, which owns it, and usable only from init() until cleanup().
    TForm1* form = nullptr;
    // The addresses that links asked to open in the current test, caught by the opener that init()
    // sets.
    QList<QUrl> opened;

    // Puts kText into the editor and counts it by calling the button's handler directly. A test
    // that needs another text clears the editor first and then repeats these two steps.
    void count() {
        form->AdvMemo1->pasteText(kText);
        form->ToolButton9Click();
    }
    // Finds the word's row in the results and makes it current before running the command, which
    // takes no word itself. The word has to be among the counted ones: without a match the current
    // row stays as it was.
    ContextWindow* showInContext(const QString& word) {
        const auto& rows = form->resultsModel->rows();
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (QString::fromStdString(rows[i].word) == word)
                form->ListView1->setCurrentIndex(form->resultsModel->index(int(i), 0));
        form->Showincontext1Click();
        return form->frmContext;
    }
    // Turns the window name of a data row into the window. The Compare and Context windows are
    // brought up by their commands first and their pointers read afterwards. Any name not tested
    // for ends at the Context window for "cat".
    QWidget* window(const QString& which) {
        if (which == QLatin1String("main"))
            return form;
        if (which == QLatin1String("about"))
            return form->AboutBox;
        if (which == QLatin1String("filter"))
            return form->frmFilter;
        if (which == QLatin1String("compare")) {
            form->CompareTexts1Click();
            return form->frmCompare;
        }
        return showInContext(QStringLiteral("cat"));
    }

private slots:
    void init() {
        opened.clear();
        // Set before the windows are made, so that a pressed link is noted in the list and can be
        // compared.
        lexiquant::SetUrlOpener([this](const QUrl& url) { opened.append(url); });
        windows = StartWindows();
        form = windows.form1.get();
        count();
    }
    // The windows go first, while the recording opener is still in place, and then the opener that
    // captured this object is taken away.
    void cleanup() {
        windows = {};
        lexiquant::SetUrlOpener({});
    }

    void eachControlHasItsRoleAndName_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<Role>("role");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("described");
        // The links use the bare page name as their accessible name, so the same constant serves
        // to find them.
        const QString webPage = QString::fromUtf8(lexiquant::maker::kWebPage);
        // The tag joins window and name without the role, so the tab and the table called
        // "Results" get the same tag. The role in the failure message tells them apart.
        const auto row = [](const char* window, Role role, const QString& name, bool described) {
            QTest::addRow("%s: %s", window, qPrintable(name))
                << QString::fromLatin1(window) << role << name << described;
        };
        for (const char* menu : {"File", "Edit", "View", "Help"})
            row("main", QAccessible::ButtonMenu, menu, false);
        for (const char* tool : {"Open File", "Save results", "Paste", "Word Filter", "Count Words",
                                 "Print", "About", "Exit"})
            row("main", QAccessible::PushButton, tool, true);
        for (const char* tab : {"Words", "Results", "Chart"})
            row("main", QAccessible::PageTab, tab, false);
        row("main", QAccessible::EditableText, "Text", false);
        row("main", QAccessible::Table, "Results", true);
        for (const char* heading : {"Words", "Count", "Percentage"})
            row("main", QAccessible::ColumnHeader, heading, false);
        row("main", QAccessible::ComboBox, "20", false);
        row("main", QAccessible::List, "Number of bars", false);
        row("main", QAccessible::PushButton, "Save picture ...", true);
        row("main", QAccessible::List, "Bars", true);
        row("main", QAccessible::List, "Statistics", false);
        row("main", QAccessible::StaticText, "Total Word Count: 7", false);
        row("main", QAccessible::StaticText, "Total Unique Words: 4", false);
        row("main", QAccessible::Link, webPage, true);
        row("main", QAccessible::ProgressBar, "Progress", true);
        row("about", QAccessible::Dialog, "About", true);
        row("about", QAccessible::StaticText, "Lexiquant", false);
        row("about", QAccessible::StaticText, "Version 1.02", false);
        row("about", QAccessible::Link, webPage, true);
        row("about", QAccessible::PushButton, "OK", false);
        row("filter", QAccessible::Dialog, "Filter", true);
        row("filter", QAccessible::ButtonMenu, "File", false);
        row("filter", QAccessible::ButtonMenu, "Edit", false);
        row("filter", QAccessible::StaticText, "Filter words from the results display", false);
        row("filter", QAccessible::EditableText, "Filter list", true);
        row("filter", QAccessible::PushButton, "OK", false);
        row("context", QAccessible::List, "Dispersion", true);
        row("context", QAccessible::Table, "Occurrences", true);
        for (const char* heading : {"Row", "Left", "Word", "Right"})
            row("context", QAccessible::ColumnHeader, heading, false);
    }
    void eachControlHasItsRoleAndName() {
        QFETCH(QString, window);
        QFETCH(Role, role);
        QFETCH(QString, name);
        QFETCH(bool, described);
        // The fetched string hides the member function of the same name, hence the explicit this.
        QAccessibleInterface* found = FindAccessible(this->window(window), role, name);
        QVERIFY2(found, qPrintable(QStringLiteral("no %1 named \"%2\"").arg(role).arg(name)));
        // Compared both ways: a missing description fails, and so does one on a control whose name
        // should be enough.
        QCOMPARE(!found->text(QAccessible::Description).isEmpty(), described);
    }

    // Where a control's name is its value (a drop-down list on Linux), its label names it.
    void theBarsChoiceIsLabelled() {
        QAccessibleInterface* choice =
            QAccessible::queryAccessibleInterface(form->ChartPane1->barsChoice());
        // Collects every label related to the drop-down list, so a second label would fail the
        // comparison as well as none.
        QStringList labels;
        for (const auto& [label, relation] : choice->relations(QAccessible::Label))
            labels << label->text(QAccessible::Name);
        QCOMPARE(labels, QStringList{"Bars:"});
    }

    void toolWindowsAreWindowsNamedByTheirTitles() {
        QAccessibleInterface* context =
            QAccessible::queryAccessibleInterface(showInContext(QStringLiteral("cat")));
        QCOMPARE(context->role(), QAccessible::Window);
        // The title carries the word's count, and "cat" stands twice in kText.
        QCOMPARE(context->text(QAccessible::Name), QStringLiteral("cat - 2 occurrences"));
        // Triggers the menu action instead of calling its handler, so the connection between the
        // two is tested as well.
        form->CompareTexts1->trigger();
        QAccessibleInterface* compare = QAccessible::queryAccessibleInterface(form->frmCompare);
        QCOMPARE(compare->role(), QAccessible::Window);
        QCOMPARE(compare->text(QAccessible::Name), QStringLiteral("Compare Texts"));
    }

    // A tab of -1 marks a window without tabs to choose from; the main window is walked once with
    // each of its tabs in front.
    void noControlGoesUnnamed_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("tab");
        QTest::newRow("main, Words tab") << "main" << 0;
        QTest::newRow("main, Results tab") << "main" << 1;
        QTest::newRow("main, Chart tab") << "main" << 2;
        QTest::newRow("About") << "about" << -1;
        QTest::newRow("filter") << "filter" << -1;
        QTest::newRow("Context") << "context" << -1;
        QTest::newRow("Compare") << "compare" << -1;
    }
    void noControlGoesUnnamed() {
        QFETCH(QString, window);
        QFETCH(int, tab);
        if (tab >= 0)
            form->PageControl1->setCurrentIndex(tab);
        // Gathers every unnamed control before failing, so that one run reports them all. A name
        // made of blanks counts as none.
        QStringList unnamed;
        for (QAccessibleInterface* node :
             AccessibleTree(QAccessible::queryAccessibleInterface(this->window(window))))
            if (IsControl(node->role()) && node->text(QAccessible::Name).trimmed().isEmpty())
                unnamed << Describe(node);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral("; "))));
    }

    // Each bar reads "word, count, share", in the chart's order, and knows where it stands.
    void barsAreReadAsTheChartShowsThem() {
        form->PageControl1->setCurrentIndex(2);
        form->show();
        // The rectangles compared below are screen positions, so the window has to be really shown
        // and laid out first.
        QVERIFY(QTest::qWaitForWindowExposed(form));
        BarChart* chart = form->ChartPane1->chart();
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(chart);
        QCOMPARE(list->role(), QAccessible::List);
        QStringList items;
        for (int i = 0; i < list->childCount(); ++i) {
            QAccessibleInterface* item = list->child(i);
            QCOMPARE(item->role(), QAccessible::ListItem);
            // Index, parent and position must all lead back to the same item, since a screen
            // reader may come to it by any of these ways. The middle of the item's own rectangle
            // is used as the point, in the screen coordinates that childAt() expects.
            QCOMPARE(list->indexOfChild(item), i);
            QCOMPARE(item->parent(), list);
            QVERIFY(list->rect().contains(item->rect()));
            QCOMPARE(list->childAt(item->rect().center().x(), item->rect().center().y()), item);
            items << item->text(QAccessible::Name);
        }
        QCOMPARE(items, (QStringList{"the, 3, 42.86% of all words", "cat, 2, 28.57% of all words",
                                     "a, 1, 14.29% of all words", "dog, 1, 14.29% of all words"}));
        // Fewer bars after the next count: the items past them are gone.
        QAccessibleInterface* last = list->child(3);
        // The id is taken while the fourth bar exists. After the next count the pointer may no
        // longer be valid, but the id can still be looked up.
        const QAccessible::Id lastId = QAccessible::uniqueId(last);
        // Without clearing, the pasted words would join the old text. Now "one" is 2 of 3 words,
        // which gives 66.67%, and two bars remain.
        form->AdvMemo1->clearAll();
        form->AdvMemo1->pasteText(QStringLiteral("one two one"));
        form->ToolButton9Click();
        QCOMPARE(list->childCount(), 2);
        QCOMPARE(list->child(0)->text(QAccessible::Name),
                 QStringLiteral("one, 2, 66.67% of all words"));
        // Either outcome will do: the id is no longer known, or its interface says that it is not
        // valid.
        QVERIFY(!QAccessible::accessibleInterface(lastId) ||
                !QAccessible::accessibleInterface(lastId)->isValid());
    }

    // Pressing a bar through assistive technology does what a click on it does.
    void pressingABarShowsItsRow() {
        form->PageControl1->setCurrentIndex(2);
        // The second bar is "cat", so a press that always went to the first row would be noticed.
        QAccessibleInterface* bar =
            QAccessible::queryAccessibleInterface(form->ChartPane1->chart())->child(1);
        QVERIFY(bar->actionInterface());
        QCOMPARE(bar->actionInterface()->actionNames(),
                 QStringList{QAccessibleActionInterface::pressAction()});
        bar->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(form->PageControl1->currentIndex(), 1);
        // The selection is checked through the word in the model's row, not through a fixed row
        // number.
        const int row = form->ListView1->selectedRow();
        QCOMPARE(QString::fromStdString(form->resultsModel->rows()[std::size_t(row)].word),
                 QStringLiteral("cat"));
    }

    void statisticsAreReadLineByLine() {
        QAccessibleInterface* list =
            FindAccessible(form, QAccessible::List, QStringLiteral("Statistics"));
        QVERIFY(list);
        QStringList lines;
        for (int i = 0; i < list->childCount(); ++i)
            lines << list->child(i)->text(QAccessible::Name);
        // The first three lines and the last are compared; those between are left open. Three
        // words tie at 3 characters, and "cat" is the one expected.
        QCOMPARE(lines.mid(0, 3), (QStringList{"Total Word Count: 7", "Total Unique Words: 4",
                                               "Type/Token Ratio: 0.5714"}));
        QCOMPARE(lines.last(), QStringLiteral("Longest Word: cat (3 characters)"));
        // The lines are there to be read, so they offer no press action, unlike the bars and the
        // occurrences.
        QVERIFY(!list->child(0)->actionInterface());
    }

    // The strip's occurrences are read in text order with their places; pressing one picks it.
    void occurrencesAreReadAndPicked() {
        form->AdvMemo1->clearAll();
        // Rows and columns count from 1: in the third row "dog " takes columns 1 to 4, so the two
        // cats start at 5 and 9.
        form->AdvMemo1->pasteText(QStringLiteral("cat\ndog\ndog cat cat"));
        form->ToolButton9Click();
        ContextWindow* context = showInContext(QStringLiteral("cat"));
        QAccessibleInterface* strip = QAccessible::queryAccessibleInterface(context->strip());
        QCOMPARE(strip->role(), QAccessible::List);
        QStringList items;
        for (int i = 0; i < strip->childCount(); ++i)
            items << strip->child(i)->text(QAccessible::Name);
        QCOMPARE(items, (QStringList{"Occurrence 1 of 3: row 1 of 3, column 1",
                                     "Occurrence 2 of 3: row 3 of 3, column 5",
                                     "Occurrence 3 of 3: row 3 of 3, column 9"}));
        strip->child(2)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        const int line = context->list()->currentIndex().row();
        // Occurrences 2 and 3 share a row, so the column is what shows that the third was picked.
        QCOMPARE(context->model()->occurrenceAt(line).column, 9u);
        QVERIFY(strip->child(2)->state().selected);
        QVERIFY(!strip->child(0)->state().selected);
    }

    void linksArePressedAsClicked_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("main window's status band") << "main";
        QTest::newRow("About") << "about";
    }
    void linksArePressedAsClicked() {
        QFETCH(QString, window);
        QAccessibleInterface* link = FindAccessible(this->window(window), QAccessible::Link,
                                                    QString::fromUtf8(lexiquant::maker::kWebPage));
        QVERIFY(link && link->actionInterface());
        QVERIFY(link->state().focusable);
        link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(opened.size(), 1);
        // The page name has no scheme, so it is compared with the host of the opened address.
        QCOMPARE(opened.first().host(), QString::fromUtf8(lexiquant::maker::kWebPage));
    }

    void progressBarTellsItsValue() {
        form->ProgressBar1->setRange(0, 100);
        form->ProgressBar1->setValue(40);
        QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(form->ProgressBar1);
        QVERIFY(bar->valueInterface());
        QCOMPARE(bar->valueInterface()->currentValue().toInt(), 40);
        QCOMPARE(bar->valueInterface()->maximumValue().toInt(), 100);
    }

    // While a screen reader listens, the bar or occurrence the keys move to is told as focused.
    void keyboardMovesAreToldAsFocus_data() {
        QTest::addColumn<QString>("widget");
        QTest::newRow("bars") << "bars";
        QTest::newRow("dispersion strip") << "strip";
    }
    void keyboardMovesAreToldAsFocus() {
        QFETCH(QString, widget);
        QWidget* target = nullptr;
        if (widget == QLatin1String("bars")) {
            form->PageControl1->setCurrentIndex(2);
            target = form->ChartPane1->chart();
        } else {
            // "the" occurs three times, so Down ends on child 1 and End on child 2. With "cat"
            // both keys would end on child 1 and could not be told apart.
            target = showInContext(QStringLiteral("the"))->strip();
        }
        QWidget* shown = target->window();
        shown->show();
        shown->activateWindow();
        // Activation arrives through the event loop, so it is waited for; keyboard focus needs an
        // active window.
        QTRY_COMPARE(QApplication::activeWindow(), shown);
        std::vector<int> children;
        // Focus events reach the handler only while accessibility is active, and the two pointers
        // are set before the handler is installed.
        SetAccessibilityActive(true);
        focusedChildren = &children;
        watched = target;
        QAccessible::installUpdateHandler(&RecordFocus);
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Down);
        QTest::keyClick(target, Qt::Key_End);
        // Everything is undone before the first check, because a failing check returns at once and
        // would leave the handler pointing at a local list that is gone.
        QAccessible::installUpdateHandler(nullptr);
        focusedChildren = nullptr;
        SetAccessibilityActive(false);
        const int last = QAccessible::queryAccessibleInterface(target)->childCount() - 1;
        // Taking the focus tells one event and the two keys one each, so at least three are
        // expected. This also keeps end() - 2 within the list.
        QVERIFY(children.size() >= 3);
        QCOMPARE(std::vector<int>(children.end() - 2, children.end()), (std::vector<int>{1, last}));
        // A screen reader may also ask for the focus instead of waiting for events, and must then
        // get the same item.
        QVERIFY(QAccessible::queryAccessibleInterface(target)->focusChild());
        QCOMPARE(
            QAccessible::queryAccessibleInterface(target)->focusChild()->text(QAccessible::Name),
            QAccessible::queryAccessibleInterface(target)->child(last)->text(QAccessible::Name));
    }
};

// The class with Q_OBJECT is declared in a source file, so its moc output has to be included after
// it.
QTEST_MAIN(TestAccessibleControls)
#include "test_accessible_controls.moc"
