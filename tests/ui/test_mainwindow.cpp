// The main window and the start-up: the three windows, the bands, the menu shown as buttons with
// shortcut texts that are not routed, Word Wrap, the first activation, the web link and Exit.
#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include "ui/Startup.h"
#include "ui/about/Unit2.h"
#include "ui/common/WebLink.h"
#include "ui/common/WindowPlacement.h"
#include "ui/editor/AdvMemo.h"
#include "ui/filter/Unit3.h"
#include "ui/main/MenuBand.h"
#include "ui/main/PictureBand.h"
#include "ui/main/ResultsListView.h"
#include "ui/main/Unit1.h"

// Drives a live main window with Qt Test and judges it by what is on screen, what has the focus
// and which signals fire. init and cleanup run around each test row: the first redirects web links
// into a list, the second destroys the form and removes that redirection. Tests of the window
// alone get it from shownForm, which parks it in the shared member; those that need the start-up
// path or the other two windows call StartWindows and keep the result in a local. A function
// ending in _data fills the rows that its namesake then fetches by column name. Commands that
// block in a popup or a modal window are answered by timers queued before the command runs.
class TestMainWindow : public QObject {
    Q_OBJECT
    std::unique_ptr<TForm1> form;
    // Filled by the opener that init installs, so a click on a link is recorded here and no
    // browser starts.
    QList<QUrl> opened;

    // The form is owned by the member, so the returned reference holds until cleanup or the next
    // call. Tests that must set something before the first show cannot use this and build their
    // own TForm1.
    TForm1& shownForm() {
        form = std::make_unique<TForm1>();
        form->show();
        form->activateWindow();
        // Focus and key tests need an active window. A miss is just a warning here, because
        // QVERIFY contains a plain return and does not compile in a function that returns a
        // reference; tests that read geometry or texts can still go on.
        if (!QTest::qWaitForWindowActive(form.get()))
            qWarning("main window not active");
        return *form;
    }

private slots:
    void init() {
        // One test object serves the whole run, so links caught by an earlier test would otherwise
        // still be in the list.
        opened.clear();
        lexiquant::SetUrlOpener([this](const QUrl& url) { opened.append(url); });
    }
    // Runs after a failed test too. QVERIFY and QCOMPARE leave a test early, so the form is taken
    // down here and not at the end of each test.
    void cleanup() {
        form.reset();
        lexiquant::SetUrlOpener({});
    }

    void startupCreatesThreeWindowsInOrder() {
        QStringList order;
        // The callback is handed each window as it is created; the object names it collects give
        // the order.
        StartedWindows windows =
            StartWindows([&order](QWidget* window) { order.append(window->objectName()); });
        QCOMPARE(order, (QStringList{"Form1", "AboutBox", "frmFilter"}));
        QVERIFY(windows.form1->isVisible());
        QVERIFY(!windows.aboutBox->isVisible());
        QVERIFY(!windows.frmFilter->isVisible());
        QCOMPARE(windows.form1->AboutBox, windows.aboutBox);
        QCOMPARE(windows.form1->frmFilter, windows.frmFilter);
        // topLevelWidgets also lists hidden windows and popup lists, hence the filter on
        // visibility. What remains must be the main form alone.
        QWidgetList visible;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible())
                visible.append(window);
        }
        QCOMPARE(visible, QWidgetList{windows.form1.get()});
    }

    void startStateTabsAndTotals() {
        TForm1& window = shownForm();
        QCOMPARE(window.windowTitle(), QStringLiteral("Lexiquant"));
        QCOMPARE(window.PageControl1->count(), 3);
        QCOMPARE(window.PageControl1->tabText(0), QStringLiteral("Words"));
        QCOMPARE(window.PageControl1->tabText(1), QStringLiteral("Results"));
        QCOMPARE(window.PageControl1->tabText(2), QStringLiteral("Chart"));
        QCOMPARE(window.PageControl1->currentIndex(), 0);
        // The totals start as bare captions ending in a blank, with no number after it.
        QCOMPARE(window.Label4->text(), QStringLiteral("Total Word Count: "));
        QCOMPARE(window.Label1->text(), QStringLiteral("Total Unique Words: "));
        // The panes sit below their tab's 36-pixel band.
        QVERIFY(window.PageControl1->widget(0)->isAncestorOf(window.AdvMemo1));
        // A pane on the wrong page would still exist and still pass a null check; asking the page
        // whether it is an ancestor ties each pane to its tab.
        QVERIFY(window.PageControl1->widget(1)->isAncestorOf(window.ListView1));
        QVERIFY(window.AdvMemo1->y() >= window.Panel3->height());
    }

    void firstShowIsCentredAtTheDesignSize() {
        TForm1& window = shownForm();
        // The design size is that of the frame, title bar and borders included, so frameGeometry
        // is compared and not size.
        QCOMPARE(window.frameGeometry().size(), QSize(789, 555));
        // The position is worked out from the full screen geometry, not from the part that panels
        // leave free. On a screen of 800 by 600 it would be 5, 22.
        QCOMPARE(window.frameGeometry().topLeft(),
                 lexiquant::CentredOnScreen(window.screen()->geometry(), QSize(789, 555)));
    }

    // Typing works at once: the editor has the focus, and the menu band's buttons take none.
    void editorHasTheFocusAtStartUp() {
        // Goes through StartWindows and sets no focus itself, so the focus found below is the one
        // that start-up left.
        StartedWindows windows = StartWindows();
        TForm1& window = *windows.form1;
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(QApplication::focusWidget(), window.AdvMemo1);
        // The keys go to whichever widget has the focus, not to the editor by name, so the text
        // arrives in row 0 only if the focus really is there.
        QTest::keyClicks(QApplication::focusWidget(), "hello world");
        QCOMPARE(window.AdvMemo1->row(0).text, QStringLiteral("hello world"));
        for (QToolButton* button : window.ToolBar2->buttons())
            QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    }

    // Keys pressed as the system delivers them, to the window: Tab is the editor's own key,
    // Ctrl+Tab and Shift+Ctrl+Tab take the focus out of it, Ctrl+Page Down and Ctrl+Page Up
    // switch the tabs from wherever the focus is.
    void keysThroughTheWindow() {
        StartedWindows windows = StartWindows();
        TForm1& window = *windows.form1;
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Events sent to the QWindow pass through Qt's own dispatch to the focus widget, shortcuts
        // included. Sending them straight to the editor would skip the step under test. The handle
        // exists because the window has been shown.
        QWindow* system = window.windowHandle();
        QTest::keyClick(system, Qt::Key_A);
        QTest::keyClick(system, Qt::Key_B);
        QTest::keyClick(system, Qt::Key_Tab);
        QTest::keyClick(system, Qt::Key_C);
        QCOMPARE(QApplication::focusWidget(), window.AdvMemo1);
        // Tab typed at column 2 puts in four blanks, not the two that would reach column 4: "ab",
        // four blanks, "c", seven characters in all.
        QCOMPARE(window.AdvMemo1->row(0).text, QStringLiteral("ab    c"));
        // In overwrite mode Tab moves four columns.
        QTest::keyClick(system, Qt::Key_Home);
        // Insert switches to overwriting. From column 0 Tab then moves the caret to column 4
        // without changing the text, and x replaces the third of the four blanks. The row stays
        // seven characters long.
        QTest::keyClick(system, Qt::Key_Insert);
        QTest::keyClick(system, Qt::Key_Tab);
        QTest::keyClick(system, Qt::Key_X);
        QCOMPARE(window.AdvMemo1->row(0).text, QStringLiteral("ab  x c"));

        // Focus must leave the editor, and the row compared further down shows that neither key
        // combination typed anything on the way out.
        QTest::keyClick(system, Qt::Key_Tab, Qt::ControlModifier);
        QVERIFY(QApplication::focusWidget() != window.AdvMemo1);
        window.AdvMemo1->setFocus();
        // Qt reports Tab with Shift held as Key_Backtab, so that is the key to send.
        QTest::keyClick(system, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(QApplication::focusWidget() != window.AdvMemo1);
        QCOMPARE(window.AdvMemo1->row(0).text, QStringLiteral("ab  x c"));

        window.AdvMemo1->setFocus();
        QTest::keyClick(system, Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(window.PageControl1->currentIndex(), 1);
        // Puts the focus on the results list before the next switch, so that the key is tried from
        // outside the editor as well.
        window.ListView1->setFocus();
        QTest::keyClick(system, Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(window.PageControl1->currentIndex(), 2);
        // The tabs wrap round: from the last page, 2, forward to 0, and then with Page Up from 0
        // back to 2.
        QTest::keyClick(system, Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(window.PageControl1->currentIndex(), 0);
        QTest::keyClick(system, Qt::Key_PageUp, Qt::ControlModifier);
        QCOMPARE(window.PageControl1->currentIndex(), 2);
    }

    // F10, or Alt pressed and released alone, drops the File list down with its first item
    // marked, so that the arrow keys and Return work on at once.
    void menuBandFromTheKeyboard_data() {
        QTest::addColumn<QString>("key");
        QTest::newRow("F10") << "F10";
        QTest::newRow("Alt alone") << "Alt";
    }
    // The test key may not return until the list has closed, so a polling timer started beforehand
    // plays the user. It takes two steps: once the File list is up it notes the marked item and
    // presses Right; once the Edit list is up it notes that item and presses Escape.
    void menuBandFromTheKeyboard() {
        QFETCH(QString, key);
        TForm1& window = shownForm();
        window.AdvMemo1->setFocus();
        // The two pointers are results and step flags at once: each branch of the timer is closed
        // as soon as its pointer is set.
        QAction* marked = nullptr;
        QAction* markedAfterRight = nullptr;
        QStringList shown;
        for (QMenu* menu : {window.File1, window.Edit1, window.View1, window.Help1})
            connect(menu, &QMenu::aboutToShow, this,
                    [&shown, menu] { shown.append(menu->title()); });
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            // aboutToShow comes before the list is on screen, so the count of titles alone is not
            // enough; the list must also be visible before it gets a key.
            if (shown.size() == 1 && window.File1->isVisible() && !marked) {
                marked = window.File1->activeAction();
                QTest::keyClick(window.File1, Qt::Key_Right); // on to the Edit list
            } else if (shown.size() == 2 && window.Edit1->isVisible() && !markedAfterRight) {
                markedAfterRight = window.Edit1->activeAction();
                QTest::keyClick(window.Edit1, Qt::Key_Escape);
            }
        });
        poll.start(10);
        // Read before the key is pressed, so that the press and the release of Alt go to the same
        // widget even if the focus moves in between.
        QWidget* focus = QApplication::focusWidget();
        if (key == "F10") {
            QTest::keyClick(focus, Qt::Key_F10);
        } else {
            // No other key comes between press and release, which is what makes this Alt alone and
            // not the start of a key combination.
            QTest::keyPress(focus, Qt::Key_Alt, Qt::AltModifier);
            QTest::keyRelease(focus, Qt::Key_Alt, Qt::NoModifier);
        }
        // Keeps the event loop turning until the timer has been through both steps, or fails when
        // the wait runs out.
        QTRY_VERIFY(markedAfterRight);
        QTRY_VERIFY(!window.Edit1->isVisible());
        QCOMPARE(shown, (QStringList{"File", "Edit"}));
        QCOMPARE(marked, window.File1->actions().constFirst()); // its first item
        // Moving on with Right marks the first item of the next list as well, so the arrow keys
        // work there at once.
        QCOMPARE(markedAfterRight, window.Cut1);
        QCOMPARE(window.AdvMemo1->row(0).text, QString()); // the keys did not reach the editor
    }

    // A list closed with Escape after the pointer went elsewhere: its button no longer looks
    // pointed at.
    void menuButtonLooksPlainOnceItsListClosesElsewhere() {
        TForm1& window = shownForm();
        QToolButton* file = window.ToolBar2->buttons().first();
        QToolButton* help = window.ToolBar2->buttons().last();
        // Parks the real pointer in the lower middle of the window, well away from the band, so
        // that no button is truly pointed at.
        QCursor::setPos(window.mapToGlobal(QPoint(window.width() / 2, window.height() - 60)));
        // Reads one pixel three in from the button's top left corner, where the background shows
        // rather than the caption, from a fresh picture of the band.
        const auto look = [&](QToolButton* button) {
            return window.ToolBar2->grab().toImage().pixelColor(button->geometry().topLeft() +
                                                                QPoint(3, 3));
        };
        // Help is not touched in this test, so its background serves as the plain look.
        const QColor plain = look(help);
        // The button as an X server leaves it: the list took the pointer while the pointer was
        // on the button, so the button was never told that the pointer went elsewhere.
        file->setAttribute(Qt::WA_UnderMouse, true);
        // Checks the check: if the highlight did not change this pixel, the comparison at the end
        // would pass whatever the button looked like.
        QVERIFY(look(file) != plain);
        // Queued before showMenu because that call blocks; the timer fires inside the list's own
        // event loop and closes it.
        QTimer::singleShot(0, this, [&] { QTest::keyClick(window.File1, Qt::Key_Escape); });
        file->showMenu(); // returns when the list has closed
        QTRY_VERIFY(!file->underMouse());
        QCOMPARE(look(file), plain);
    }

    void menuIsFourButtonsAndNoMenuBar() {
        TForm1& window = shownForm();
        // The search goes through all descendants, so a menu bar nested in a panel would be found
        // too.
        QVERIFY(window.findChildren<QMenuBar*>().isEmpty());
        QStringList captions;
        for (QToolButton* button : window.ToolBar2->buttons()) {
            QVERIFY(button->isVisible());
            QVERIFY(button->menu());
            // With InstantPopup a press on the button drops the list at once, with no delay and no
            // action of the button's own.
            QCOMPARE(button->popupMode(), QToolButton::InstantPopup);
            captions.append(button->text());
        }
        QCOMPARE(captions, (QStringList{"File", "Edit", "View", "Help"}));
        QCOMPARE(window.ToolBar2->height(), 22);
    }

    void anotherMenuButtonTakesOverTheOpenList_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("next");
        // The test opens Edit, the second button. Right therefore leads to View and Left to File;
        // pointing names its target directly.
        QTest::newRow("pointing at View") << "point"
                                          << "View";
        QTest::newRow("Right") << "right"
                               << "View";
        QTest::newRow("Left") << "left"
                              << "File";
    }
    // Opening Edit blocks until that list closes, so the move to the neighbour is queued first and
    // runs while Edit is open. The titles collected from aboutToShow then tell which list followed
    // which.
    void anotherMenuButtonTakesOverTheOpenList() {
        QFETCH(QString, how);
        QFETCH(QString, next);
        TForm1& window = shownForm();
        QStringList shown;
        for (QMenu* menu : {window.File1, window.Edit1, window.View1, window.Help1}) {
            connect(menu, &QMenu::aboutToShow, this, [&shown, menu] {
                shown.append(menu->title());
                // The first list must stay up until its neighbour takes over. The second is closed
                // through the event loop, because aboutToShow comes before the list is visible and
                // there would be nothing to close yet.
                if (shown.size() > 1) // the second list closes itself once open
                    QTimer::singleShot(0, menu, &QMenu::close);
            });
        }
        QTimer::singleShot(0, this, [&] {
            QMenu* edit = window.Edit1;
            if (how == QLatin1String("point")) {
                QToolButton* view = window.ToolBar2->buttons()[2];
                const QPoint global = view->mapToGlobal(view->rect().center());
                // An open popup list receives the mouse moves wherever the pointer is, so the
                // event goes to the Edit list. Its local position lies outside the list, while the
                // global one is the middle of the View button.
                QMouseEvent move(QEvent::MouseMove, edit->mapFromGlobal(global), global,
                                 Qt::NoButton, Qt::NoButton, Qt::NoModifier);
                QApplication::sendEvent(edit, &move);
            } else {
                QTest::keyClick(edit, how == QLatin1String("right") ? Qt::Key_Right : Qt::Key_Left);
            }
        });
        window.ToolBar2->buttons()[1]->showMenu(); // returns when the Edit list closes
        // The next list may open only after showMenu has returned, so the comparison is retried.
        QTRY_COMPARE(shown, (QStringList{"Edit", next}));
        QTRY_VERIFY(!window.File1->isVisible() && !window.View1->isVisible());
        QVERIFY(!window.Edit1->isVisible());
    }

    void menuItemsShowShortcutTexts_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shortcut");
        // The first two columns are object names, by which the test looks up the list and then the
        // item in it. An empty last column means that the item shows no shortcut text.
        QTest::newRow("Exit") << "File1"
                              << "Exit1"
                              << "Exit"
                              << "";
        QTest::newRow("Cut") << "Edit1"
                             << "Cut1"
                             << "Cut"
                             << "Ctrl+X";
        QTest::newRow("Copy") << "Edit1"
                              << "Copy1"
                              << "Copy"
                              << "Ctrl+C";
        QTest::newRow("Paste") << "Edit1"
                               << "Paste1"
                               << "Paste"
                               << "Ctrl+V";
        QTest::newRow("Delete") << "Edit1"
                                << "Delete1"
                                << "Delete"
                                << "Ctrl+Del";
        QTest::newRow("Select All") << "Edit1"
                                    << "SelectAll1"
                                    << "Select All"
                                    << "Ctrl+A";
        QTest::newRow("Delete Line") << "Edit1"
                                     << "DeleteLine1"
                                     << "Delete Line"
                                     << "Ctrl+Y";
        QTest::newRow("Word Wrap") << "View1"
                                   << "WordWrap1"
                                   << "Word Wrap"
                                   << "";
        QTest::newRow("About") << "Help1"
                               << "About1"
                               << "About"
                               << "";
    }
    void menuItemsShowShortcutTexts() {
        QFETCH(QString, menu);
        QFETCH(QString, item);
        QFETCH(QString, caption);
        QFETCH(QString, shortcut);
        TForm1& window = shownForm();
        auto* list = window.findChild<QMenu*>(menu);
        QVERIFY(list);
        auto* action = list->findChild<QAction*>(item);
        QVERIFY(action);
        QVERIFY(list->actions().contains(action));
        // QMenu draws what follows a tab character in its shortcut column. An item without a tab
        // gives a single part, and value(1) then returns an empty string, which matches the empty
        // column of Exit, Word Wrap and About.
        const QStringList parts = action->text().split(QLatin1Char('\t'));
        QCOMPARE(parts.value(0), caption);
        QCOMPARE(parts.value(1), shortcut);
        QVERIFY(!caption.contains(QLatin1Char('&'))); // no access letters
        // A real shortcut on the action would make Qt route the key to it from anywhere in the
        // window. The text is for show, so the action's own shortcut must stay empty.
        QVERIFY(action->shortcut().isEmpty());
        QVERIFY(action->isEnabled());
    }

    // The shortcut texts stand right-aligned beside their items: Ctrl+X and Ctrl+Del end at the
    // same place, near the list's right edge.
    void shortcutTextsAreRightAligned() {
        TForm1& window = shownForm();
        QMenu* edit = window.Edit1;
        // The list has not been shown yet, so its style and size are settled here; otherwise the
        // item rectangles and the picture would be taken at a provisional size.
        edit->ensurePolished();
        edit->adjustSize();
        const QImage image = edit->grab().toImage();
        QList<int> rightEnds;
        for (QAction* action : edit->actions()) {
            const QRect item = edit->actionGeometry(action);
            // Stays -1 when an item has no dark pixel in its right half, which the checks below
            // then turn into a failure.
            int rightEnd = -1;
            // Dark text pixels, right of the middle and left of the list's frame.
            for (int x = item.right() - 2; x > item.center().x() && rightEnd < 0; --x)
                for (int y = item.top(); y <= item.bottom(); ++y)
                    if (qGray(image.pixel(x, y)) < 100)
                        rightEnd = x;
            rightEnds.append(rightEnd);
        }
        // One entry for each of the six Edit items. A separator would be an action too and would
        // make it seven.
        QCOMPARE(rightEnds.size(), 6);
        const auto [lowest, highest] = std::minmax_element(rightEnds.begin(), rightEnds.end());
        QVERIFY2(*highest - *lowest <= 3, // letters end at slightly different places
                 qPrintable(QDebug::toString(rightEnds)));
        // Being aligned is not enough, since texts aligned in the middle of the list would pass
        // too; the leftmost end must also lie within 30 pixels of the edge.
        QVERIFY(*lowest > edit->width() - 30);
    }

    void editKeysDoNotRunTheMenuCommands_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("key");
        QTest::newRow("Ctrl+X") << "Cut1" << int(Qt::Key_X);
        QTest::newRow("Ctrl+C") << "Copy1" << int(Qt::Key_C);
        QTest::newRow("Ctrl+V") << "Paste1" << int(Qt::Key_V);
        QTest::newRow("Ctrl+Del") << "Delete1" << int(Qt::Key_Delete);
        QTest::newRow("Ctrl+A") << "SelectAll1" << int(Qt::Key_A);
        QTest::newRow("Ctrl+Y") << "DeleteLine1" << int(Qt::Key_Y);
    }
    // Sends the key whose text stands beside an item to two widgets outside the editor, the
    // results list and the tab bar. The spy watches that same item, and neither press may trigger
    // it.
    void editKeysDoNotRunTheMenuCommands() {
        QFETCH(QString, item);
        QFETCH(int, key);
        TForm1& window = shownForm();
        auto* action = window.Edit1->findChild<QAction*>(item);
        QVERIFY(action);
        QSignalSpy triggered(action, &QAction::triggered);
        window.ListView1->setFocus();
        QTest::keyClick(window.ListView1, Qt::Key(key), Qt::ControlModifier);
        window.PageControl1->tabBar()->setFocus();
        QTest::keyClick(window.PageControl1->tabBar(), Qt::Key(key), Qt::ControlModifier);
        QCOMPARE(triggered.count(), 0);
    }

    void wordWrapKeepsItsCheckMark() {
        TForm1& window = shownForm();
        QVERIFY(window.WordWrap1->isCheckable());
        QVERIFY(window.WordWrap1->isChecked());
        QSignalSpy triggered(window.WordWrap1, &QAction::triggered);
        // Triggering a checkable action normally flips its mark, so the form has to put the mark
        // back after each trigger, and also after the direct setChecked below.
        window.WordWrap1->trigger();
        QVERIFY(window.WordWrap1->isChecked());
        window.WordWrap1->trigger();
        window.WordWrap1->setChecked(false);
        QVERIFY(window.WordWrap1->isChecked());
        // Two calls of trigger give two signals. setChecked reports through toggled and not
        // through triggered, so it adds nothing.
        QCOMPARE(triggered.count(), 2);
    }

    void toolBandButtonsInOrder() {
        TForm1& window = shownForm();
        QStringList order;
        QLayout* row = window.ToolBar1->layout();
        for (int i = 0; i < row->count(); ++i) {
            QWidget* widget = row->itemAt(i)->widget();
            // Layout items without a widget, such as stretches, take no part in the order.
            if (!widget)
                continue;
            if (auto* button = qobject_cast<QToolButton*>(widget)) {
                order.append(button->text());
                QCOMPARE(button->size(), QSize(81, 52));
                QCOMPARE(button->iconSize(), QSize(32, 32));
                QVERIFY(!button->icon().isNull());
                QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
            } else {
                // A widget in the row that is no tool button counts as a separator, written as a
                // bar in the list compared below.
                order.append(QStringLiteral("|"));
                QCOMPARE(widget->width(), 8);
            }
        }
        QCOMPARE(order, (QStringList{"Open File", "Save results", "Paste", "|", "Word Filter",
                                     "Count Words", "|", "Print", "|", "About", "|", "Exit"}));
        QCOMPARE(window.ToolBar1->height(), 59);
        QCOMPARE(window.Panel1->height(), 36);
        QCOMPARE(window.Panel2->height(), 33);
    }

    void wordsComeToTheFrontOnTheFirstActivationOnly() {
        TForm1 window;
        // Starts on Results before the window is shown, so finding page 0 afterwards proves that
        // the activation made the switch.
        window.PageControl1->setCurrentIndex(1);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(window.PageControl1->currentIndex(), 0);

        // After a count the Results tab is in front; coming back to the window keeps it there.
        window.PageControl1->setCurrentIndex(1);
        // The events are made by hand and delivered at once, so a second activation can be tried
        // without a second window or the help of a window manager.
        QEvent deactivate(QEvent::WindowDeactivate);
        QApplication::sendEvent(&window, &deactivate);
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(&window, &activate);
        QCOMPARE(window.PageControl1->currentIndex(), 1);
    }

    void totalsGrowWithTheirText() {
        TForm1& window = shownForm();
        window.Label4->setText(QStringLiteral("Total Word Count: 1234567890"));
        window.Label1->setText(QStringLiteral("Total Unique Words: 1234567"));
        // The labels are resized when the layout next runs, after setText has returned, hence the
        // retry. The positions checked below must not move while the widths grow.
        QTRY_COMPARE(window.Label4->width(), window.Label4->sizeHint().width());
        QTRY_COMPARE(window.Label1->width(), window.Label1->sizeHint().width());
        QCOMPARE(window.Label4->pos(), QPoint(10, 2));
        QCOMPARE(window.Label1->pos(), QPoint(10, 17));
    }

    void webLinkKeepsItsDistanceFromTheRightEdge() {
        TForm1& window = shownForm();
        // right() is the last pixel inside the label, so this value is one more than the visible
        // gap. Both measurements are taken the same way, so the comparison holds.
        const int gap = window.Panel2->width() - window.Label2->geometry().right();
        const int pageHeight = window.PageControl1->height();
        window.resize(window.width() + 200, window.height() + 100);
        QTRY_COMPARE(window.Panel2->width() - window.Label2->geometry().right(), gap);
        QCOMPARE(window.Label2->y(), 10);
        QCOMPARE(window.Label4->x(), 10);
        // The whole extra height of 100 goes to the tabs; the bands above and below keep theirs.
        QCOMPARE(window.PageControl1->height(), pageHeight + 100);
    }

    void webLinkOpensTheMakersPage() {
        TForm1& window = shownForm();
        QCOMPARE(window.Label2->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseClick(window.Label2, Qt::LeftButton);
        // Compares the whole list, so one click must give exactly one address.
        QCOMPARE(opened, QList<QUrl>{QUrl(QStringLiteral("http://www.example.org"))});
        // A click on a total opens nothing, so the count stays at one.
        QTest::mouseClick(window.Label4, Qt::LeftButton);
        QCOMPARE(opened.size(), 1);
    }

    void aboutCommandsShowTheAboutWindowModally() {
        StartedWindows windows = StartWindows();
        bool wasModal = false;
        // Runs inside the modal loop of the About window: it notes which window is modal and then
        // presses OK, without which the command that opened it would not return.
        auto closeAbout = [&] {
            wasModal = QApplication::activeModalWidget() == windows.aboutBox;
            windows.aboutBox->OKButton->click();
        };
        QTimer::singleShot(0, this, closeAbout);
        QTest::mouseClick(windows.form1->ToolButton3, Qt::LeftButton);
        QVERIFY(wasModal);
        QVERIFY(!windows.aboutBox->isVisible());

        // Cleared so that the menu command has to prove itself and cannot pass on the result of
        // the tool button.
        wasModal = false;
        QTimer::singleShot(0, this, closeAbout);
        windows.form1->About1->trigger();
        QVERIFY(wasModal);
        QVERIFY(windows.form1->isVisible());
    }

    void exitEndsWithNoQuestion_data() {
        QTest::addColumn<int>("how");
        QTest::newRow("File > Exit") << 0;
        QTest::newRow("tool button Exit") << 1;
        QTest::newRow("close box") << 2;
    }
    void exitEndsWithNoQuestion() {
        QFETCH(int, how);
        TForm1& window = shownForm();
        // Gives the editor text that would be lost, the case in which a question might be
        // expected.
        window.AdvMemo1->setPlainText(QStringLiteral("unsaved text"));
        if (how == 0)
            window.Exit1->trigger();
        else if (how == 1)
            QTest::mouseClick(window.ToolButton5, Qt::LeftButton);
        else
            window.close();
        // Each of the three ways must have closed the window by the time its call returns, with no
        // modal window left waiting.
        QVERIFY(!window.isVisible());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    void centredOnScreen_data() {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QPoint>("position");
        // Half of what is left over on each axis: (1280 - 790) / 2 = 245 and (900 - 556) / 2 =
        // 172.
        QTest::newRow("even") << QRect(0, 0, 1280, 900) << QSize(790, 556) << QPoint(245, 172);
        // 11 and 45 pixels are left over; their halves, 5.5 and 22.5, become 5 and 22.
        QTest::newRow("odd halves round down")
            << QRect(0, 0, 800, 600) << QSize(789, 555) << QPoint(5, 22);
        // The leftover is negative, 640 - 789 = -149. The result is held at 0, 0, so the title bar
        // and the left edge stay reachable.
        QTest::newRow("larger than the screen")
            << QRect(0, 0, 640, 480) << QSize(789, 555) << QPoint(0, 0);
        // The screen's own origin is added: (1280 - 313) / 2 gives 483, counted from 1920, and
        // (1024 - 344) / 2 gives 340.
        QTest::newRow("second screen")
            << QRect(1920, 0, 1280, 1024) << QSize(313, 344) << QPoint(1920 + 483, 340);
    }
    void centredOnScreen() {
        QFETCH(QRect, screen);
        QFETCH(QSize, window);
        QFETCH(QPoint, position);
        QCOMPARE(lexiquant::CentredOnScreen(screen, window), position);
    }

    void addressesBecomeUrls_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QUrl>("url");
        QTest::newRow("www gets http") << "www.example.org" << QUrl("http://www.example.org");
        // The www prefix is recognised whatever its case. QUrl lower-cases host names itself, on
        // both sides of the comparison.
        QTest::newRow("upper-case WWW") << "WWW.example.org/a" << QUrl("http://WWW.example.org/a");
        QTest::newRow("full address unchanged")
            << "https://www.example.org/x" << QUrl("https://www.example.org/x");
        // An address that already names its scheme is left alone, even one that is not a web
        // address.
        QTest::newRow("mail address unchanged")
            << "mailto:a@example.org" << QUrl("mailto:a@example.org");
    }
    void addressesBecomeUrls() {
        QFETCH(QString, address);
        QFETCH(QUrl, url);
        QCOMPARE(lexiquant::UrlForAddress(address), url);
    }
};

// Supplies main with a QApplication and runs the private slots in the order of their declaration.
// The moc file is included below because the Q_OBJECT class is defined in this source file and not
// in a header.
QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
