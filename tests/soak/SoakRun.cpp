/*
 * Drives the real main window through one user action at a time and checks after each that the
 * program kept its invariants. A step records the rows, the undo depth, the results and the number
 * of error boxes, runs the action through the event loop, then compares what the widgets show with
 * a model kept here or with the engine called directly. That model (the undo and redo lists, the
 * last count's snapshot, the last saved, printed and clicked things) carries over from step to
 * step, so steps must run in order on one run. A broken invariant travels as an exception and ends
 * up as the step's returned message.
 */
#include "SoakRun.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QWindow>

#include <stdexcept>
#include <typeinfo>

#include "analysis/phrases/phrase_count.h"
#include "analysis/text/editor_text.h"
#include "analysis/words/word_count.h"
#include "output/report_printer.h"
#include "platform/errors.h"
#include "ui/chart/BarChart.h"
#include "ui/chart/ChartPane.h"
#include "ui/common/UserLocale.h"
#include "ui/common/WebLink.h"
#include "ui/context/ContextModel.h"
#include "ui/context/ContextWindow.h"
#include "ui/editor/AdvMemo.h"
#include "ui/filter/FilterMemo.h"
#include "ui/filter/Unit3.h"
#include "ui/main/ResultsListView.h"
#include "ui/main/ResultsModel.h"
#include "ui/main/Unit1.h"

namespace {

/// A broken invariant: the message says which and how.
class SoakFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws the failure that step turns into its result. The message is built before the call even
// when the condition holds, so its expression has to be valid in both cases.
void Require(bool condition, const QString& message) {
    if (!condition)
        throw SoakFailure(message.toStdString());
}

// Quotes a text for a failure message, cut to 200 UTF-16 units: one of 250 units shows its first
// 200 and three dots inside the quotes.
QString Shown(const std::string& text) {
    QString shown = QString::fromStdString(text);
    if (shown.size() > 200)
        shown = shown.left(200) + QStringLiteral("...");
    return QLatin1Char('"') + shown + QLatin1Char('"');
}

/// Runs `work` on the modal window once one is up (a modal window's loop starts after the
/// command that opens it).
void WhenModalWindowIsUp(std::function<void(QWidget*)> work) {
    // On the heap because it has to outlive this function: the caller goes on to issue the command
    // that opens the window, and that command does not return until the window closes. The timer's
    // ticks then arrive in the modal window's own loop. A caller must follow up with such a
    // command, since the polling goes on until some modal window is up.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, work = std::move(work)] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            // Stopped before the work runs, as the work may process events itself and another tick
            // would start it a second time. The deletion is deferred because this code runs inside
            // the timer's own signal.
            poll->stop();
            poll->deleteLater();
            work(modal);
        }
    });
    poll->start(5);
}

// Finds the button by its caption with the mnemonic mark taken out, so "&OK" matches as well as
// "OK". Gives null when there is none, and callers then close the window another way.
QPushButton* OkButtonOf(QWidget* window) {
    for (QPushButton* button : window->findChildren<QPushButton*>())
        if (button->text().remove(QLatin1Char('&')) == QLatin1String("OK"))
            return button;
    return nullptr;
}

/// Types each character as one key event with its text, as an input method delivers it: a
/// character outside the BMP arrives whole, never as two halves.
void TypeCharacters(QWidget* widget, const QString& text) {
    // Goes by code point: U+1F600 is one element here and becomes a single event whose text is two
    // UTF-16 units long. The events go straight to the given widget, unlike those of
    // typeCharacter, which go through the main window.
    for (char32_t c : text.toUcs4()) {
        const QString one = QString::fromUcs4(&c, 1);
        QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, one, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, one, Qt::NoModifier);
    }
}

// Handling one event may post others, so a single pass could leave work behind. The fixed three
// passes keep this finite even if something goes on posting events.
void Settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

// Converts the editor's UTF-16 rows to the UTF-8 rows that the engine's functions take, keeping
// the flag that ties a row to the one above it; without the flag the lines could not be told from
// their wrapped rows.
std::vector<lexiquant::TextRow> ToTextRows(const std::vector<lexiquant::EditorRow>& rows) {
    std::vector<lexiquant::TextRow> textRows;
    textRows.reserve(rows.size());
    for (const lexiquant::EditorRow& row : rows)
        textRows.push_back({row.text.toStdString(), row.continuation});
    return textRows;
}

} // namespace

// Stops exceptions before they unwind through Qt's event loop, and sorts them: the program's own
// errors are counted, others are listed by type and text. step resets both before an action and
// checkErrors judges them after it.
bool SoakApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const lexiquant::Error& error) {
        ++programErrors;
        showError(error.what());
    } catch (const std::exception& error) {
        // A SoakFailure thrown while act runs lands here too, since act is called from an event.
        // It is not lost: checkErrors fails the step on a non-empty list and quotes the message.
        foreignErrors << QStringLiteral("%1: %2").arg(typeid(error).name(), error.what());
        showError(error.what());
    } catch (...) {
        foreignErrors << QStringLiteral("an exception of an unknown type");
    }
    // The handler was cut short, so there is no result of its own to pass on; the event is
    // reported as handled.
    return true;
}

// The windows are started in the initializer list, before the presenter below is in place. From
// then on error texts are collected in shownBoxes, where step can count them.
SoakRun::SoakRun(SoakApplication& app, const QString& workDir)
    : app_(app), dir_(workDir), windows_(StartWindows()) {
    app_.setErrorPresenter(
        [this](const QString&, const QString& text) { app_.shownBoxes << text; });
    // Following a web link does nothing during a run, so no browser opens.
    lexiquant::SetUrlOpener([](const QUrl&) {});
    // A first Paste must not depend on what the clipboard held before the run, or a replay of the
    // same actions could differ.
    QGuiApplication::clipboard()->clear();
    windows_.form1->activateWindow();
    Settle();
}

// These hooks live outside the run, and the error presenter captures this, so it must be taken out
// before the object goes away.
SoakRun::~SoakRun() {
    lexiquant::SetPrintCommandDialog({});
    lexiquant::SetUrlOpener({});
    app_.setErrorPresenter({});
}

// Gives nothing when all checks pass, or the message of the first one that fails. Other exceptions
// than SoakFailure are not caught here. A failed step leaves by the first failing check, so the
// tracked state may be only partly updated.
std::optional<QString> SoakRun::step(const Action& action) {
    TForm1& form = *windows_.form1;
    // The baseline for trackEdit, which tells an edit by comparing the rows and the undo depth
    // with these. It has to be taken before the action changes anything.
    trackedRows_ = editorRows();
    trackedDepth_ = form.AdvMemo1->undoDepth();
    // shownBoxes is not emptied between steps, so the action's own boxes are those past this
    // count. With 4 before and 5 after, the action showed one.
    const int boxesBefore = static_cast<int>(app_.shownBoxes.size());
    const std::vector<lexiquant::ResultRow> resultsBefore = form.resultsModel->rows();
    app_.programErrors = 0;
    app_.foreignErrors.clear();
    try {
        perform(action);
        // Comes first because the checks below choose their expectations by whether a box
        // appeared, and that is meaningful only once the boxes are known to be the right ones.
        checkErrors(action, boxesBefore);
        checkEditor();
        checkUndo(action);
        // A refused count must leave the table exactly as it was; a successful one is compared
        // with the engine and becomes the new snapshot.
        if (action.kind == ActionKind::CountWords) {
            if (app_.shownBoxes.size() > boxesBefore)
                Require(form.resultsModel->rows() == resultsBefore,
                        QStringLiteral("a count that failed changed the table"));
            else
                checkCount(action);
        }
        // Only Return (b not zero) commits the word. From then on the table is no longer what a
        // counter would produce, so checkAgainstCounter skips it until the next count makes a new
        // snapshot.
        if (action.kind == ActionKind::EditWordInPlace && count_ && action.b &&
            form.resultsModel->rowCount() > 0)
            count_->editedInPlace = true;
        // Follows how the table is ordered. After a count, heading 1 or 2 makes it ByCount and
        // heading 0 makes it Other. Other then stays until the next count: heading 0 followed by
        // heading 1 is still Other, and the comparison with the counter is skipped.
        if (action.kind == ActionKind::SortByHeading && count_) {
            if (action.a == 0)
                count_->order = CountSnapshot::Order::Other;
            else if (count_->order == CountSnapshot::Order::Count)
                count_->order = CountSnapshot::Order::ByCount;
        }
        // The file is first held against the table and then against the command-line counter. An
        // action with c set aims at a missing folder and writes nothing to check.
        if (action.kind == ActionKind::SaveResults && !action.c &&
            app_.shownBoxes.size() == boxesBefore) {
            checkSavedFile(lastSaved_);
            checkAgainstCounter(lastSaved_);
        }
        // With an empty table act does nothing, and checkContext divides by the row count, so that
        // case must not get there.
        if (action.kind == ActionKind::ShowInContext && form.resultsModel->rowCount() > 0)
            checkContext(action);
        if (action.kind == ActionKind::JumpToOccurrence && jumpedTo_)
            checkJump();
        if (action.kind == ActionKind::ShowChart)
            checkChart();
        // act sets this only when there was an occurrence to jump to. Left set, it would make a
        // later jump action that did nothing be checked against an old occurrence.
        jumpedTo_.reset();
        // A PDF file starts with these five bytes; the check looks no further into the report. An
        // empty table prints nothing, and checkErrors has already asked for its error box.
        if (action.kind == ActionKind::Print && !form.resultsModel->rows().empty()) {
            QFile pdf(lastPrinted_);
            Require(pdf.open(QIODevice::ReadOnly) && pdf.read(5) == "%PDF-",
                    QStringLiteral("Print wrote no PDF file"));
            ++coverage_.prints;
        }
    } catch (const SoakFailure& failure) {
        return QString::fromStdString(failure.what());
    }
    return std::nullopt;
}

void SoakRun::perform(const Action& action) {
    // A modal window that the action fails to close would stop the run: close it and say so.
    bool modalLeftOpen = false;
    // The timer fires even while act is stuck in a modal window's loop, because that loop handles
    // timers too. After ten seconds it closes the window, which lets act return and the step fail
    // with a message instead of hanging.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&modalLeftOpen] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            modalLeftOpen = true;
            modal->close();
        }
    });
    guard.start(10000);
    // Through the event loop, so that an exception leaves through notify as in the program.
    bool done = false;
    // The queued call is delivered as an event to the application, so it passes through
    // SoakApplication::notify. The references captured stay valid because the loop below does not
    // come back before act has ended.
    QMetaObject::invokeMethod(
        &app_,
        [this, &action, &done] {
            // Set before act and not after it: when act throws, notify swallows the exception, and
            // a flag set afterwards would leave the loop below waiting forever.
            done = true;
            act(action);
        },
        Qt::QueuedConnection);
    while (!done)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    // Lets work that the action posted finish while the guard is still running, so that a modal
    // window opened late is caught as well.
    Settle();
    guard.stop();
    Require(!modalLeftOpen, QStringLiteral("a modal window stayed open"));
}

// Carries out the action and leaves most of the judging to the checks in step. The row, position
// and file choices were fixed before the state of the windows was known, so cases that need a
// table row or an open Context window do nothing when there is none.
void SoakRun::act(const Action& action) {
    TForm1& form = *windows_.form1;
    TAdvMemo* memo = form.AdvMemo1;
    switch (action.kind) {
    case ActionKind::Type:
        showTab(0);
        typeText(action.text);
        break;
    case ActionKind::Backspace:
        showTab(0);
        // Each key is tracked on its own: several deletions may form one undo step or many, and
        // looking just once at the end could not tell which. checkUndo calls trackEdit again
        // afterwards, which finds nothing new.
        for (int i = 0; i < action.b; ++i) {
            pressKey(Qt::Key_Backspace);
            trackEdit();
        }
        break;
    case ActionKind::DeleteKey:
        showTab(0);
        for (int i = 0; i < action.b; ++i) {
            pressKey(Qt::Key_Delete, action.c ? Qt::ControlModifier : Qt::NoModifier);
            trackEdit();
        }
        break;
    case ActionKind::MoveCaret: {
        showTab(0);
        // Entries 8 and 9 repeat Home and End and get Ctrl added below, so a = 4 is Home and a = 8
        // is Ctrl+Home. With c set, Shift is added and the key extends the selection. The choice a
        // must be from 0 to 9.
        static const Qt::Key kKeys[] = {
            Qt::Key_Left, Qt::Key_Right,  Qt::Key_Up,       Qt::Key_Down, Qt::Key_Home,
            Qt::Key_End,  Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
        Qt::KeyboardModifiers modifiers = action.c ? Qt::ShiftModifier : Qt::NoModifier;
        if (action.a >= 8)
            modifiers |= Qt::ControlModifier;
        for (int i = 0; i < action.b; ++i)
            pressKey(kKeys[action.a], modifiers);
        break;
    }
    case ActionKind::ClickInText: {
        showTab(0);
        QWidget* viewport = memo->viewport();
        // The choices are thousandths of the visible area, so they do not depend on the window's
        // size: a = 250 in a viewport 800 wide gives x = 200.
        const QPoint at(viewport->width() * action.a / 1000, viewport->height() * action.b / 1000);
        QTest::mouseClick(viewport, Qt::LeftButton, action.c ? Qt::ShiftModifier : Qt::NoModifier,
                          at);
        break;
    }
    case ActionKind::Cut:
        showTab(0);
        pressKey(Qt::Key_X, Qt::ControlModifier);
        break;
    case ActionKind::Copy:
        showTab(0);
        pressKey(Qt::Key_Insert, Qt::ControlModifier);
        break;
    case ActionKind::Paste:
        showTab(0);
        pressKey(Qt::Key_V, Qt::ControlModifier);
        break;
    case ActionKind::PasteText:
        // The text stays on the clipboard after the click, so a later Paste action can paste it
        // again.
        QGuiApplication::clipboard()->setText(action.text);
        QTest::mouseClick(form.ToolButton2, Qt::LeftButton);
        break;
    case ActionKind::Undo:
        showTab(0);
        pressKey(Qt::Key_Backspace, Qt::AltModifier);
        break;
    case ActionKind::Redo:
        showTab(0);
        pressKey(Qt::Key_Backspace, Qt::AltModifier | Qt::ShiftModifier);
        break;
    case ActionKind::DeleteLine:
        form.DeleteLine1->trigger();
        break;
    case ActionKind::DeleteCaretRow:
        showTab(0);
        pressKey(Qt::Key_Y, Qt::ControlModifier);
        break;
    case ActionKind::SelectAll:
        form.SelectAll1->trigger();
        break;
    case ActionKind::DeleteAll:
        form.Delete1->trigger();
        break;
    case ActionKind::OpenFile: {
        // An OpenFile action has to carry at least one file; front() on an empty list is
        // undefined.
        const QString path = writeFile(action.files.front());
        // Stands in for the file dialog. The path is captured by value because the chooser stays
        // installed after this function has returned.
        memo->setFileChooser([path](QWidget*) { return path; });
        QTest::mouseClick(form.ToolButton1, Qt::LeftButton);
        break;
    }
    case ActionKind::DropFiles: {
        showTab(0);
        QList<QUrl> urls;
        for (const SoakFile& file : action.files)
            urls << QUrl::fromLocalFile(writeFile(file));
        // The three events share this object and are sent synchronously, so it can live on the
        // stack. They follow the order of a real drag: enter, move, drop.
        QMimeData data;
        data.setUrls(urls);
        const QPoint at(20, 20);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(memo->viewport(), &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(memo->viewport(), &move);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(memo->viewport(), &drop);
        break;
    }
    case ActionKind::CountWords:
        countWords(action.a);
        break;
    case ActionKind::SortByHeading: {
        showTab(1);
        QHeaderView* header = form.ListView1->horizontalHeader();
        // Aims a few pixels inside the start of the heading's section and at half its height. The
        // section's position is the one in the viewport, so it holds when the table is scrolled
        // sideways.
        const QPoint at(header->sectionViewportPosition(action.a) + 5, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        break;
    }
    case ActionKind::EditWordInPlace:
        editWordInPlace(action);
        break;
    case ActionKind::AddToFilterList: {
        const int rows = form.resultsModel->rowCount();
        if (rows == 0)
            break;
        showTab(1);
        // The remainder fits any choice to the table at hand: a = 17 with 5 rows selects row 2.
        // checkContext relies on the same rule for ShowInContext.
        form.ListView1->setCurrentIndex(form.resultsModel->index(action.a % rows, 0));
        // Menu entries are picked by position: the first one here, and the second for
        // ShowInContext. Putting a new entry before them would change what these actions do.
        form.PopupMenu1->actions().front()->trigger();
        break;
    }
    case ActionKind::EditFilterList:
        editFilterList(action);
        break;
    case ActionKind::SaveResults:
        saveResults(action);
        break;
    case ActionKind::Print:
        print();
        break;
    case ActionKind::ShowInContext: {
        const int rows = form.resultsModel->rowCount();
        if (rows == 0)
            break;
        showTab(1);
        form.ListView1->setCurrentIndex(form.resultsModel->index(action.a % rows, 0));
        form.PopupMenu1->actions().at(1)->trigger();
        // The text that the list of occurrences was made from. checkJump compares the editor with
        // it to know whether a jump has to succeed.
        listedLines_ = editorLines();
        break;
    }
    case ActionKind::JumpToOccurrence: {
        ContextWindow* context = form.frmContext;
        if (!context || !context->isVisible() || context->model()->rowCount() == 0)
            break;
        const int line = action.a % context->model()->rowCount();
        // Noted before the key is pressed, so that checkJump has the occurrence that was listed,
        // whatever the jump does to the windows.
        jumpedTo_ = context->model()->occurrenceAt(line);
        context->list()->setCurrentIndex(context->model()->index(line, ContextModel::WordColumn));
        QTest::keyClick(context->list(), Qt::Key_Return);
        break;
    }
    case ActionKind::ShowChart:
        showChart(action);
        break;
    case ActionKind::ShowAbout:
        // Has to be set up before the click, since the click returns only when the About window
        // has been closed.
        WhenModalWindowIsUp([](QWidget* about) {
            if (QPushButton* ok = OkButtonOf(about))
                QTest::mouseClick(ok, Qt::LeftButton);
            else
                about->close();
        });
        QTest::mouseClick(form.ToolButton3, Qt::LeftButton);
        break;
    }
}

void SoakRun::typeText(const QString& text) {
    TAdvMemo* memo = windows_.form1->AdvMemo1;
    const QList<uint> characters = text.toUcs4();
    // Line breaks become keys: CR LF is one Return, a lone CR is also Return, and a lone LF is the
    // keypad's Enter. So "a\r\nb" is three key strokes, with an undo check after each.
    for (qsizetype i = 0; i < characters.size(); ++i) {
        const uint c = characters[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < characters.size() && characters[i + 1] == '\n')
                ++i;
            pressKey(c == '\r' ? Qt::Key_Return : Qt::Key_Enter);
        } else if (c == '\t') {
            pressKey(Qt::Key_Tab);
        } else {
            const char32_t one = c;
            typeCharacter(QString::fromUcs4(&one, 1));
        }
        trackEdit();
    }
}

void SoakRun::pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // The empty text tells sendToWindow to send a plain key stroke; typeCharacter passes the
    // character and an unknown key, so that the text alone says what was typed.
    sendToWindow(key, modifiers, {});
}

void SoakRun::typeCharacter(const QString& character) {
    sendToWindow(Qt::Key_unknown, Qt::NoModifier, character);
}

void SoakRun::sendToWindow(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
    // As the system delivers keys: to the main window, whose shortcuts and focus decide where
    // they go. The user has put the keyboard focus into the editor, and it must stay there.
    TForm1& form = *windows_.form1;
    if (!form.isActiveWindow()) {
        form.activateWindow();
        Require(QTest::qWaitForWindowActive(&form, 5000),
                QStringLiteral("the main window cannot be made the active window"));
    }
    // Earlier actions may have left the focus in the table, the chart or a tab; keys meant for the
    // text would otherwise go there.
    if (QApplication::focusWidget() != form.AdvMemo1)
        form.AdvMemo1->setFocus(Qt::MouseFocusReason);
    QWindow* window = form.windowHandle();
    if (text.isEmpty()) {
        QTest::keyClick(window, key, modifiers);
    } else {
        QTest::sendKeyEvent(QTest::Press, window, key, text, modifiers);
        QTest::sendKeyEvent(QTest::Release, window, key, text, modifiers);
    }
    // While a modal window is up it holds the focus, so the rule applies only without one.
    // Otherwise a key that moves the focus, such as Tab, is caught at the very key that did it.
    if (!QApplication::activeModalWidget())
        Require(QApplication::focusWidget() == form.AdvMemo1,
                QStringLiteral("the keyboard focus left the editor at the key %1 (%2)")
                    .arg(QKeySequence(key | modifiers).toString(), text));
}

// Tab 0 holds the editor, 1 the results table and 2 the chart. Nothing is clicked when the tab is
// already in front, so an action on the current tab brings no extra focus change.
void SoakRun::showTab(int index) {
    QTabWidget* tabs = windows_.form1->PageControl1;
    if (tabs->currentIndex() == index)
        return;
    QTabBar* bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
}

// Gives each file a new number, so that one action's file does not overwrite that of another in
// the run. The path is returned for all three kinds; for a missing file or a folder it is the
// program's open that is meant to fail.
QString SoakRun::writeFile(const SoakFile& file) {
    const QString path = dir_.filePath(QStringLiteral("file-%1.txt").arg(++fileNumber_));
    switch (file.kind) {
    case SoakFile::Kind::Regular: {
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(file.bytes) != file.bytes.size())
            throw SoakFailure("cannot write the soak test's file " + path.toStdString());
        break;
    }
    case SoakFile::Kind::Missing:
        // The working folder may still hold a file of this name, and then the open would succeed.
        QFile::remove(path);
        break;
    case SoakFile::Kind::Folder:
        dir_.mkpath(path);
        break;
    }
    return path;
}

// The mode is chosen from the View menu (which counts at once when there is text), then Count
// Words is pressed.
void SoakRun::countWords(int mode) {
    // Modes start at 1 and the menu's entries at 0, so mode 3 triggers CountMode[2]; mode 0 would
    // wrap round to a huge index. With text in the editor one action counts twice, while blank
    // text must still give just one error box.
    TForm1& form = *windows_.form1;
    form.CountMode[static_cast<std::size_t>(mode - 1)]->trigger();
    QTest::mouseClick(form.ToolButton9, Qt::LeftButton);
}

// Makes its own check, because what was typed is known only here. A failure passes through notify
// and is reported by checkErrors.
void SoakRun::editWordInPlace(const Action& action) {
    TForm1& form = *windows_.form1;
    const int rows = form.resultsModel->rowCount();
    if (rows == 0)
        return;
    showTab(1);
    const QModelIndex index = form.resultsModel->index(action.a % rows, 0);
    // A copy, since the row itself may change below.
    const std::string before =
        form.resultsModel->rows()[static_cast<std::size_t>(index.row())].word;
    form.ListView1->setCurrentIndex(index);
    QTest::keyClick(form.ListView1, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(form.ListView1->indexWidget(index));
    Require(editor != nullptr, QStringLiteral("F2 opened no editor on the selected word"));
    editor->selectAll();
    TypeCharacters(editor, action.text);
    // Read back from the editor instead of taken from the action, as a line edit may not keep all
    // the characters it is sent.
    const QString typed = editor->text();
    QTest::keyClick(editor, action.b ? Qt::Key_Return : Qt::Key_Escape);
    // The commit and the closing of the editor may finish in posted events, so the model is read
    // after these.
    Settle();
    const std::string after = form.resultsModel->rows()[static_cast<std::size_t>(index.row())].word;
    Require(after == (action.b ? typed.toStdString() : before),
            QStringLiteral("the word edited in place reads %1").arg(Shown(after)));
}

void SoakRun::editFilterList(const Action& action) {
    TfrmFilter* filter = windows_.frmFilter;
    // The work runs inside the click at the end, in the filter window's modal loop, so the action
    // captured by reference is still there.
    WhenModalWindowIsUp([filter, &action](QWidget*) {
        auto* memo = filter->findChild<FilterMemo*>(QStringLiteral("Memo1"));
        if (memo) {
            // 0 adds a line at the end of the list, 1 empties it, and other values type at the
            // place clicked in the middle.
            switch (action.a) {
            case 0:
                QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
                QTest::keyClick(memo, Qt::Key_Return);
                TypeCharacters(memo, action.text);
                break;
            case 1:
                QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClick(memo, Qt::Key_Delete);
                break;
            default:
                QTest::mouseClick(memo->viewport(), Qt::LeftButton, Qt::NoModifier,
                                  memo->viewport()->rect().center());
                TypeCharacters(memo, action.text);
                break;
            }
        }
        // With b set the list is accepted with OK. Without it, or when no OK button is found,
        // Escape ends the window, so that its modal loop does not wait for the guard.
        QPushButton* ok = OkButtonOf(filter);
        if (action.b && ok)
            QTest::mouseClick(ok, Qt::LeftButton);
        else
            QTest::keyClick(filter, Qt::Key_Escape);
    });
    QTest::mouseClick(windows_.form1->ToolButton11, Qt::LeftButton);
}

void SoakRun::saveResults(const Action& action) {
    TForm1& form = *windows_.form1;
    // With c set the path lies in a folder that this code does not create, and checkErrors then
    // expects the "Invalid filename" box. step reads lastSaved_ after the action to find the file.
    lastSaved_ = action.c ? dir_.filePath(QStringLiteral("no-such-folder/results.csv"))
                          : dir_.filePath(QStringLiteral("results-%1.csv").arg(++fileNumber_));
    const QString path = lastSaved_;
    form.chooseResultsFile = [path](const QString&) { return path; };
    QTest::mouseClick(form.ToolButton6, Qt::LeftButton);
}

void SoakRun::print() {
    lastPrinted_ = dir_.filePath(QStringLiteral("report-%1.pdf").arg(++fileNumber_));
    const QString path = lastPrinted_;
    // Takes the place of the print dialog: it sends the output to a PDF file and answers as if the
    // user had accepted.
    lexiquant::SetPrintCommandDialog([path](QPrinter& printer, QWidget*) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        return true;
    });
    QTest::mouseClick(windows_.form1->ToolButton8, Qt::LeftButton);
}

// The Chart tab in front, a number of bars chosen with the keys, then a click on one bar
// scrolled into view.
void SoakRun::showChart(const Action& action) {
    TForm1& form = *windows_.form1;
    showTab(2);
    ChartPane* pane = form.ChartPane1;
    // The closed list steps through its choices with the arrow keys.
    QComboBox* choice = pane->barsChoice();
    // a is the wanted entry of the list. From entry 1 to entry 3 takes two presses of Down, from 2
    // to 0 two of Up, and the same entry none.
    const int steps = action.a - choice->currentIndex();
    for (int i = 0; i < std::abs(steps); ++i)
        QTest::keyClick(choice, steps > 0 ? Qt::Key_Down : Qt::Key_Up);
    Settle();
    // The bars are copied before the click, since the click brings another tab to the front and
    // checkChart still has to compare them.
    chartBars_ = pane->shownBars();
    // Without this an empty chart would be checked against the bar clicked in an earlier action.
    clickedBar_.reset();
    if (chartBars_.empty())
        return;
    const std::size_t bar = static_cast<std::size_t>(action.b) % chartBars_.size();
    const QPoint at = pane->chart()->barRect(bar).center();
    // A bar outside the scrolled area cannot be clicked, so its centre is brought into view first.
    // The click uses the chart's own coordinates, which scrolling does not change.
    pane->chartArea()->ensureVisible(at.x(), at.y());
    Settle();
    clickedBar_ = chartBars_[bar];
    QTest::mouseClick(pane->chart(), Qt::LeftButton, Qt::NoModifier, at);
}

std::vector<lexiquant::EditorRow> SoakRun::editorRows() const {
    const TAdvMemo* memo = windows_.form1->AdvMemo1;
    std::vector<lexiquant::EditorRow> rows;
    for (int i = 0; i < memo->rowCount(); ++i)
        rows.push_back(memo->row(i));
    return rows;
}

// Undoes the wrapping: rows "ab", "cd" (a continuation) and "e" give "abcd\ne". No line break
// follows the last line, so an editor with no rows and one with a single empty row both give an
// empty text.
QString SoakRun::editorLines() const {
    QString lines;
    bool first = true;
    for (const lexiquant::EditorRow& row : editorRows()) {
        if (!first && !row.continuation)
            lines += QLatin1Char('\n');
        lines += row.text;
        first = false;
    }
    return lines;
}

// Checks each row by itself, then joins the rows into lines, wraps these again with the engine and
// expects the same rows. An edit that rewrapped too little shows up as a difference here.
void SoakRun::checkEditor() {
    const std::vector<lexiquant::EditorRow> rows = editorRows();
    Require(rows.empty() || !rows.front().continuation,
            QStringLiteral("the first row continues a line above it"));
    std::vector<lexiquant::TextRow> rewrapped;
    std::string line;
    const auto wrapLine = [&] {
        for (lexiquant::TextRow& row : lexiquant::WrapLine(line))
            rewrapped.push_back(std::move(row));
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const QString& text = rows[i].text;
        Require(QStringView(text).isValidUtf16(),
                QStringLiteral("row %1 holds half of a surrogate pair").arg(i + 1));
        Require(!text.contains(QLatin1Char('\t')) && !text.contains(QLatin1Char('\r')) &&
                    !text.contains(QLatin1Char('\n')),
                QStringLiteral("row %1 holds a tab or a line break").arg(i + 1));
        // The width is counted in code points, so a character outside the BMP takes one place
        // though it is two UTF-16 units.
        Require(text.toUcs4().size() <= static_cast<qsizetype>(lexiquant::kRightMargin),
                QStringLiteral("row %1 is wider than the margin").arg(i + 1));
        // A row that is no continuation ends the line gathered so far. The first row has nothing
        // before it, hence the test of i.
        if (i > 0 && !rows[i].continuation) {
            wrapLine();
            line.clear();
        }
        line += text.toStdString();
    }
    // No row follows the last line to set off its wrapping. An editor without rows must give no
    // line at all, not one empty line.
    if (!rows.empty())
        wrapLine();
    const std::vector<lexiquant::TextRow> shown = ToTextRows(rows);
    if (shown != rewrapped) {
        // Finds the first row that differs, or the end of the shorter list; the message then says
        // "none" for the side that has run out.
        std::size_t k = 0;
        while (k < shown.size() && k < rewrapped.size() && shown[k] == rewrapped[k])
            ++k;
        Require(false,
                QStringLiteral("the rows are not the wrap of their lines: row %1 is %2, "
                               "wrapping gives %3")
                    .arg(k + 1)
                    .arg(k < shown.size() ? Shown(shown[k].text) : QStringLiteral("none"))
                    .arg(k < rewrapped.size() ? Shown(rewrapped[k].text) : QStringLiteral("none")));
    }
    const std::string& counted = windows_.form1->AdvMemo1->textForCounting();
    Require(counted == lexiquant::TextForCounting(shown),
            QStringLiteral("the text for counting is not the rows each followed by CR LF"));
}

// The history as the test sees it: each key that may edit is looked at on its own, since
// typing that goes on where the last step ended joins that step, while a line break starts one.
void SoakRun::trackEdit() {
    const TAdvMemo* memo = windows_.form1->AdvMemo1;
    std::vector<lexiquant::EditorRow> after = editorRows();
    const int depth = memo->undoDepth();
    // Nothing to undo or redo means that the history is empty, so an empty model matches it again.
    // This is the one way back once undoKnown_ has become false.
    if (depth == 0 && !memo->canRedo()) {
        undo_.clear();
        redo_.clear();
        undoKnown_ = true;
    } else if (!undoKnown_) {
    } else if (depth == trackedDepth_ + 1) {
        // One step deeper is a new step. Like the editor's own history, the model drops what could
        // be redone.
        undo_.push_back({trackedRows_, after});
        redo_.clear();
    } else if (depth == trackedDepth_ && after != trackedRows_) {
        // Joined to the last step; at the history's limit a new step and a joined one look
        // alike, so the check rests until the history is cleared.
        if (depth < TAdvMemo::kUndoLimit && !undo_.empty()) {
            // The joined step keeps its first "before": typing "a" and then "b" into an empty
            // editor is one entry that leads from no text to "ab", and a single Undo must take
            // back both.
            undo_.back().after = after;
            redo_.clear();
        } else {
            undoKnown_ = false;
        }
    } else if (depth != trackedDepth_) {
        // The depth moved in a way that one edit does not explain, so the entries can no longer be
        // matched to the editor's steps and the checks pause.
        undoKnown_ = false;
    }
    trackedRows_ = std::move(after);
    trackedDepth_ = depth;
}

// Mirrors the editor's history with two stacks. After steps E1 and E2, Undo must show E2's
// "before" and moves E2 to the redo stack; Redo must then show its "after" and moves it back.
// Other actions are passed to trackEdit.
void SoakRun::checkUndo(const Action& action) {
    const TAdvMemo* memo = windows_.form1->AdvMemo1;
    if (action.kind == ActionKind::Undo || action.kind == ActionKind::Redo) {
        const std::vector<lexiquant::EditorRow> after = editorRows();
        // Without a trusted model there is nothing to compare with; just the baseline is brought
        // up to date.
        if (!undoKnown_) {
            trackedRows_ = after;
            trackedDepth_ = memo->undoDepth();
            return;
        }
        const bool undo = action.kind == ActionKind::Undo;
        std::vector<UndoEntry>& from = undo ? undo_ : redo_;
        std::vector<UndoEntry>& to = undo ? redo_ : undo_;
        if (from.empty()) {
            // trackedRows_ still holds the rows from before the action, so this says that the key
            // did nothing.
            Require(after == trackedRows_,
                    undo ? QStringLiteral("Undo with nothing to undo changed the text")
                         : QStringLiteral("Redo with nothing to redo changed the text"));
        } else {
            ++coverage_.undoChecks;
            UndoEntry entry = std::move(from.back());
            from.pop_back();
            Require(after == (undo ? entry.before : entry.after),
                    undo ? QStringLiteral("Undo did not bring back the text before the step")
                         : QStringLiteral("Redo did not bring back the text after the step"));
            to.push_back(std::move(entry));
        }
        trackedRows_ = after;
        trackedDepth_ = memo->undoDepth();
    } else {
        trackEdit();
    }
    // Checked after all kinds of action, so a step that the editor records or loses without need
    // is noticed at once and not first at a later Undo.
    if (undoKnown_) {
        Require(static_cast<int>(undo_.size()) == memo->undoDepth(),
                QStringLiteral("the editor can undo %1 steps, %2 were made")
                    .arg(memo->undoDepth())
                    .arg(undo_.size()));
        Require(memo->canRedo() == !redo_.empty(),
                memo->canRedo() ? QStringLiteral("Redo is available with nothing to redo")
                                : QStringLiteral("Redo is not available after an Undo"));
    }
}

// Calls the engine with the window's own text, filter list and locale and expects the table, its
// cells and the status band to agree. It tests the way from the editor to the table, not the
// counting itself. The result is kept as the snapshot that later checks of files, contexts and
// charts refer to.
void SoakRun::checkCount(const Action& action) {
    TForm1& form = *windows_.form1;
    const std::string& text = form.AdvMemo1->textForCounting();
    const lexiquant::FilterList filter = form.frmFilter->filterList();
    const bool phrases = action.a > 1;
    const lexiquant::CountResult expected =
        phrases ? lexiquant::CountPhrases(ToTextRows(editorRows()), action.a, filter,
                                          form.userLocale->collator(),
                                          form.userLocale->decimalSeparator())
                : lexiquant::CountWords(text, filter, form.userLocale->collator(),
                                        form.userLocale->decimalSeparator());
    const std::vector<lexiquant::ResultRow>& shown = form.resultsModel->rows();
    Require(shown == expected.rows, QStringLiteral("Count Words shows %1 rows, the engine gives %2")
                                        .arg(shown.size())
                                        .arg(expected.rows.size()));
    for (int r = 0; r < form.resultsModel->rowCount(); ++r)
        for (int c = 0; c < 3; ++c) {
            const std::string& cell = c == 0   ? shown[static_cast<std::size_t>(r)].word
                                      : c == 1 ? shown[static_cast<std::size_t>(r)].count
                                               : shown[static_cast<std::size_t>(r)].percentage;
            // Reads the cell through the model as the view does, since the rows could be right and
            // their display wrong.
            Require(form.resultsModel->index(r, c).data().toString() ==
                        QString::fromStdString(cell),
                    QStringLiteral("the table shows row %1 otherwise than it holds it").arg(r + 1));
        }
    const QString noun = phrases ? QStringLiteral("Phrase") : QStringLiteral("Word");
    Require(form.Label4->text() ==
                QStringLiteral("Total %1 Count: %2").arg(noun).arg(expected.totals.totalWords),
            QStringLiteral("the status band reads %1").arg(form.Label4->text()));
    Require(form.Label1->text() ==
                QStringLiteral("Total Unique %1s: %2").arg(noun).arg(expected.totals.uniqueWords),
            QStringLiteral("the status band reads %1").arg(form.Label1->text()));
    Require(form.resultsModel->captions().front() == (phrases ? "Phrases" : "Words"),
            QStringLiteral("the first column's caption does not follow the count"));
    ++coverage_.counts;
    // A new snapshot starts unedited and in the count's own order, which ends the effects of
    // earlier sorting and editing in place.
    count_ = CountSnapshot{action.a, editorLines(), filter, false, CountSnapshot::Order::Count};
}

void SoakRun::checkSavedFile(const QString& path) {
    QFile file(path);
    Require(file.open(QIODevice::ReadOnly), QStringLiteral("Save results wrote no file"));
    const QByteArray bytes = file.readAll();
    Require(bytes.endsWith("\r\n"), QStringLiteral("the results file does not end with CR LF"));
    ++coverage_.savedFiles;
    // The last CR LF is cut off first, or the split would give an extra empty line and the row
    // count would be one too high.
    const QStringList lines = QString::fromUtf8(bytes.chopped(2)).split(QStringLiteral("\r\n"));
    Require(lines.size() >= 3, QStringLiteral("the results file has no header"));
    const ResultsModel& model = *windows_.form1->resultsModel;
    // Three header lines come before the rows, so a file of 10 lines holds 7 rows and table row r
    // is line r + 3.
    Require(lines.size() - 3 == model.rowCount(),
            QStringLiteral("the results file has %1 rows, the table %2")
                .arg(lines.size() - 3)
                .arg(model.rowCount()));
    for (int r = 0; r < model.rowCount(); ++r) {
        const QString shown = model.index(r, 0).data().toString() + QLatin1Char(',') +
                              model.index(r, 1).data().toString() + QLatin1Char(',') +
                              model.index(r, 2).data().toString();
        Require(lines[r + 3] == shown,
                QStringLiteral("row %1 of the results file differs from the table").arg(r + 1));
    }
}

void SoakRun::checkAgainstCounter(const QString& path) {
    // The counter can only repeat a table that still holds the count's own words in an order it
    // can produce.
    if (!count_ || count_->editedInPlace || count_->order == CountSnapshot::Order::Other)
        return;
    // The text as the editor held it at the count, with a byte-order mark so that a text that
    // starts with U+FEFF keeps it, and the filter list as the window read it.
    const QString textPath = dir_.filePath(QStringLiteral("counted.txt"));
    const QString filterPath = dir_.filePath(QStringLiteral("filter.txt"));
    QFile text(textPath), filter(filterPath);
    Require(text.open(QIODevice::WriteOnly) && filter.open(QIODevice::WriteOnly),
            QStringLiteral("cannot write the counter's input"));
    text.write("\xEF\xBB\xBF" + count_->lines.toUtf8());
    for (const std::string& entry : count_->filter)
        filter.write(QByteArray::fromStdString(entry) + "\r\n");
    // Closed before the counter starts, so that all buffered bytes are in the files it reads.
    text.close();
    filter.close();

    QStringList arguments{QStringLiteral("-f"), filterPath, QStringLiteral("-p"),
                          QString::number(count_->mode)};
    // A table sorted by a count heading is asked for with this option; the count's own order needs
    // none.
    if (count_->order == CountSnapshot::Order::ByCount)
        arguments << QStringLiteral("-s") << QStringLiteral("count");
    arguments << textPath;
    QProcess counter;
    counter.start(QStringLiteral(LEXIQUANT_COUNT_EXE), arguments);
    Require(counter.waitForFinished(60000) && counter.exitCode() == 0,
            QStringLiteral("lexiquant-count failed: %1")
                .arg(QString::fromUtf8(counter.readAllStandardError())));
    QFile saved(path);
    Require(saved.open(QIODevice::ReadOnly), QStringLiteral("the results file is gone"));
    // Compares byte for byte, so the header, the line ends and the encoding have to agree as well
    // as the rows.
    Require(counter.readAllStandardOutput() == saved.readAll(),
            QStringLiteral("the results file differs from lexiquant-count over the same text"));
    ++coverage_.counterMatches;
}

// Each error of the program must show exactly one box, and the action decides whether an error was
// due. A missing box is as much a failure as an unexpected one.
void SoakRun::checkErrors(const Action& action, int boxesBefore) {
    Require(app_.foreignErrors.isEmpty(),
            QStringLiteral("an error that is not the program's own: %1")
                .arg(app_.foreignErrors.join(QStringLiteral("; "))));
    const QStringList boxes = app_.shownBoxes.mid(boxesBefore);
    coverage_.errorBoxes += static_cast<int>(boxes.size());
    Require(
        boxes.size() == app_.programErrors,
        QStringLiteral("%1 errors but %2 error boxes").arg(app_.programErrors).arg(boxes.size()));
    // When an error is due, exactly one box with the given beginning must have come up, otherwise
    // none. The size is tested before front(), which must not be called on an empty list.
    const auto onlyBoxes = [&boxes](const QString& start, bool expected) {
        if (!expected) {
            Require(
                boxes.isEmpty(),
                QStringLiteral("an unexpected error box: %1").arg(boxes.join(QLatin1Char('|'))));
            return;
        }
        Require(boxes.size() == 1 && boxes.front().startsWith(start),
                QStringLiteral("expected one error box \"%1...\", got: %2")
                    .arg(start, boxes.join(QLatin1Char('|'))));
    };
    // One failing file is enough, and a drop with two of them is still expected to show a single
    // box.
    bool failingFile = false;
    for (const SoakFile& file : action.files)
        failingFile = failingFile || file.kind != SoakFile::Kind::Regular;
    const TForm1& form = *windows_.form1;
    switch (action.kind) {
    case ActionKind::OpenFile:
    case ActionKind::DropFiles:
        onlyBoxes(QStringLiteral("Cannot open file"), failingFile);
        break;
    case ActionKind::CountWords:
        onlyBoxes(QStringLiteral("No text to count!"),
                  lexiquant::IsBlankText(form.AdvMemo1->textForCounting()));
        break;
    case ActionKind::SaveResults:
        onlyBoxes(QStringLiteral("Invalid filename"), action.c != 0); // a missing folder
        break;
    case ActionKind::Print:
        onlyBoxes(QStringLiteral("No result to print!"), form.resultsModel->rows().empty());
        break;
    default:
        onlyBoxes(QString(), false);
        break;
    }
}

void SoakRun::checkContext(const Action& action) {
    TForm1& form = *windows_.form1;
    ContextWindow* context = form.frmContext;
    Require(context && context->isVisible(), QStringLiteral("Show in context opened no window"));
    // The same remainder that act used, so this is the row whose occurrences were asked for.
    const int row = action.a % form.resultsModel->rowCount();
    // The status line must be empty exactly when the text is still the counted one. After an edit
    // the list may rightly differ from the row's count, so the comparison below is left out.
    const bool unchanged = count_ && editorLines() == count_->lines;
    Require(
        unchanged == context->statusText().isEmpty(),
        QStringLiteral("the Context window's status line reads \"%1\"").arg(context->statusText()));
    if (!unchanged)
        return;
    // Over the text that was counted, the occurrences are exactly what the row's Count counts.
    const std::string& counted = form.resultsModel->rows()[static_cast<std::size_t>(row)].count;
    Require(std::to_string(context->model()->rowCount()) == counted,
            QStringLiteral("the Context window lists %1 occurrences of a row that counted %2")
                .arg(context->model()->rowCount())
                .arg(QString::fromStdString(counted)));
    ++coverage_.contexts;
}

// The bars are the table's rows with the greatest counts, equal counts in the count's order,
// each with its text as the table shows it; a click shows that row in the Results tab.
void SoakRun::checkChart() {
    TForm1& form = *windows_.form1;
    const ResultsModel& model = *form.resultsModel;
    ChartPane* pane = form.ChartPane1;
    // The limit is looked up from the entry chosen in the list, so the choice and the chart's own
    // limit are checked against each other.
    const std::size_t limit =
        lexiquant::kChartBarChoices[static_cast<std::size_t>(pane->barsChoice()->currentIndex())];
    Require(
        pane->barLimit() == limit,
        QStringLiteral("the chart shows up to %1 bars, not %2").arg(pane->barLimit()).arg(limit));
    if (!count_) {
        Require(chartBars_.empty() && !pane->hasCount(),
                QStringLiteral("the Chart tab shows bars before any count"));
        return;
    }
    // Puts the rows back into the count's order, whatever the table is sorted by now. The places
    // must be 0 to the row count less one, each once, or the writes would collide or leave the
    // vector.
    std::vector<int> rows(static_cast<std::size_t>(model.rowCount()));
    for (int row = 0; row < model.rowCount(); ++row)
        rows[model.countPlace(row)] = row;
    // Compares numbers, as "9" would sort above "10" as text. The stable sort keeps equal counts
    // in their order: counts 3, 5, 3 at places 0, 1, 2 give the places 1, 0, 2.
    std::stable_sort(rows.begin(), rows.end(), [&model](int a, int b) {
        return std::stoll(model.rows()[static_cast<std::size_t>(a)].count) >
               std::stoll(model.rows()[static_cast<std::size_t>(b)].count);
    });
    // The smaller of the two sizes, because resize with the limit alone would add rows of index 0
    // to a short table.
    rows.resize(std::min(rows.size(), limit));
    Require(chartBars_.size() == rows.size(),
            QStringLiteral("the chart shows %1 bars of %2 rows with up to %3 bars")
                .arg(chartBars_.size())
                .arg(model.rowCount())
                .arg(limit));
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const lexiquant::ResultRow& row = model.rows()[static_cast<std::size_t>(rows[k])];
        Require(chartBars_[k].label == row.word && chartBars_[k].countText == row.count &&
                    chartBars_[k].place == model.countPlace(rows[k]),
                QStringLiteral("bar %1 reads %2 %3, the table's row %4 %5")
                    .arg(k + 1)
                    .arg(Shown(chartBars_[k].label),
                         QString::fromStdString(chartBars_[k].countText), Shown(row.word),
                         QString::fromStdString(row.count)));
    }
    // Unset when the chart had no bars. Rows are matched by place and not by word, since a word
    // edited in place may equal another.
    if (clickedBar_) {
        const int row = form.ListView1->selectedRow();
        Require(form.PageControl1->currentIndex() == 1 && row >= 0 &&
                    model.countPlace(row) == clickedBar_->place &&
                    form.focusWidget() == form.ListView1,
                QStringLiteral("a click on the bar of %1 did not show its row in the Results tab")
                    .arg(Shown(clickedBar_->label)));
        const QRect cell = form.ListView1->visualRect(model.index(row, 0));
        // A row that is partly visible is enough.
        Require(form.ListView1->viewport()->rect().intersects(cell),
                QStringLiteral("the row of a clicked bar is out of view"));
    }
    ++coverage_.charts;
}

void SoakRun::checkJump() {
    TForm1& form = *windows_.form1;
    ContextWindow* context = form.frmContext;
    const QString selected = form.AdvMemo1->selectedText();
    // A jump counts as made when the editor's tab is in front and the selected text is the
    // occurrence itself.
    const bool jumped = form.PageControl1->currentIndex() == 0 &&
                        selected == QString::fromStdString(jumpedTo_->match);
    // Over the listed text the jump has to succeed. After an edit the occurrence may have moved or
    // gone, so the window may either still find it or say that the text has changed.
    if (editorLines() == listedLines_) {
        Require(jumped, QStringLiteral("a jump to an occurrence selected \"%1\"").arg(selected));
        ++coverage_.jumps;
    } else {
        Require(jumped || context->statusText() == "The text has changed since this count.",
                QStringLiteral("a jump into a changed text was neither made nor refused"));
    }
}
