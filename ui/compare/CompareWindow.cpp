/*
 * Builds the Compare window and keeps its parts in step. The constructor makes the menu, the two
 * tabs and the progress line, then connects buttons, menu items and tables to the command slots.
 * The models report changes of the texts and results, and each report leads to one method that
 * enables or disables the commands. Keys take several paths, through the window's own events and a
 * filter on its children, so that they work wherever the focus is. Both tabs share one list of
 * texts, one locale and one long operation.
 */
#include "ui/compare/CompareWindow.h"
#include "ui/common/WindowAccessible.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include "ui/chart/PictureFile.h"
#include "ui/common/CsvFileDialog.h"
#include "ui/common/LongOperation.h"
#include "ui/common/MenuShortcutStyle.h"
#include "ui/common/UserLocale.h"
#include "ui/compare/ByTextModel.h"
#include "ui/compare/ComparePlacement.h"
#include "ui/compare/CompareTableLook.h"
#include "ui/compare/KeywordChart.h"
#include "ui/compare/KeywordModel.h"
#include "ui/compare/KeywordsPane.h"
#include "ui/compare/TextListModel.h"
#include "ui/compare/TextsPane.h"

namespace {

constexpr QSize kDefaultSize(1040, 680);

// Several files can be chosen at once. Cancelling gives an empty list, which the caller takes as
// nothing to do.
QStringList AskFilesToAdd(QWidget* parent, const QStringList& filters) {
    QFileDialog dialog(parent, CompareWindow::tr("Add Files"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setNameFilters(filters);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

QString AskFolder(QWidget* parent) {
    return QFileDialog::getExistingDirectory(parent, CompareWindow::tr("Add Folder"));
}

/// The local files and folders of a drop, as a file manager hands them over.
QStringList DroppedPaths(const QMimeData* data) {
    QStringList paths;
    if (!data || !data->hasUrls())
        return paths;
    // Addresses that are not local, such as a link dragged from a browser, are left out. A drop of
    // nothing else gives an empty list and is not accepted.
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    return paths;
}

/// Keys of the main window's own shortcuts, which a tool window shares: kept for this window,
/// where they mean what they mean here (its menu, its tabs).
bool IsOwnWindowKey(const QKeyEvent& key) {
    // Keys of the number pad carry an extra modifier. It is masked out so that Page Down there
    // counts the same as the one on the main block.
    const auto mods = key.modifiers() & ~Qt::KeypadModifier;
    if (key.key() == Qt::Key_F10 && mods == Qt::NoModifier)
        return true;
    return mods == Qt::ControlModifier &&
           (key.key() == Qt::Key_PageDown || key.key() == Qt::Key_PageUp);
}

/// 1 for Ctrl+Page Down, -1 for Ctrl+Page Up: the next or the previous tab; else 0.
int TabStep(const QKeyEvent& key) {
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::ControlModifier)
        return 0;
    // Other keys held with Ctrl give 0 as well, and the callers then pass the key on.
    return key.key() == Qt::Key_PageDown ? 1 : key.key() == Qt::Key_PageUp ? -1 : 0;
}

} // namespace

// The order of the steps matters. The column layout must exist before the progress line is added
// to it, the tabs before their buttons are connected, and the menu's actions before
// updateCommands() sets their state. The locale is kept as a pointer and not owned, so it must
// outlive the window.
CompareWindow::CompareWindow(QWidget* mainWindow, const UserLocale* locale, CompareSource source)
    : QWidget(mainWindow, Qt::Tool), locale_(locale), source_(std::move(source)) {
    setObjectName(QStringLiteral("frmCompare"));
    OfferAsWindow(this);
    setWindowTitle(tr("Compare Texts"));
    setAcceptDrops(true);
    // These are the defaults, real dialogs. Commands call the members and not the functions, so
    // replacing a member is enough to change what is asked.
    chooseFiles = &AskFilesToAdd;
    chooseFolder = &AskFolder;
    // The last chosen name lives inside the function object and is handed to the next dialog. A
    // cancel leaves it as it was. Replacing the chooser drops it too.
    chooseTableFile = [last = QString()](QWidget* parent) mutable {
        const QString chosen = AskCsvFileName(parent, last);
        if (!chosen.isEmpty())
            last = chosen;
        return chosen;
    };
    // Has a `last` of its own, so the name of a saved picture does not turn up as the proposal for
    // a table.
    choosePictureFile = [last = QString()](QWidget* parent) mutable {
        const QString chosen = AskPictureFileName(parent, last);
        if (!chosen.isEmpty())
            last = chosen;
        return chosen;
    };

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    createMenu();
    column->setMenuBar(menuBar_);
    createTabs();
    column->addWidget(tabs_, 1);
    createProgressLine();
    connectCommands();
    updateCommands();
    resize(kDefaultSize);
    // Ctrl+Page Down and Up switch this window's tabs wherever the focus is, before a table or
    // a list takes them to move by a page.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

// The widgets need no deleting here: they are children of the window, directly or through the
// layout and the tabs, and Qt deletes them with it.
CompareWindow::~CompareWindow() = default;

void CompareWindow::createMenu() {
    // As the Context window's: no access keys, shortcuts at the right edge, F10 opens it.
    menuBar_ = new QMenuBar(this);
    menuStyle_ = new MenuShortcutStyle;
    // A menu does not take ownership of the style set on it, so the window is made the style's
    // parent and deletes it.
    menuStyle_->setParent(this);
    fileMenu_ = menuBar_->addMenu(tr("File"));
    fileMenu_->setObjectName(QStringLiteral("File1"));
    fileMenu_->setStyle(menuStyle_);
    // Makes one entry of the File menu and wires it to a slot. The object name lets the action be
    // found by name whatever the language of its caption. An entry without a key gets no shortcut.
    const auto item = [this](const QString& name, const QString& caption, const QKeySequence& key,
                             void (CompareWindow::*handler)()) {
        QAction* action = fileMenu_->addAction(caption);
        action->setObjectName(name);
        if (!key.isEmpty()) {
            action->setShortcut(key);
            action->setShortcutContext(Qt::WindowShortcut);
            addAction(action); // heard while the menu is closed too
        }
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    item(QStringLiteral("AddFiles1"), tr("Add Files ..."), QKeySequence(Qt::CTRL | Qt::Key_O),
         &CompareWindow::AddFiles1Click);
    item(QStringLiteral("AddFolder1"), tr("Add Folder ..."), {}, &CompareWindow::AddFolder1Click);
    addEditorText_ = item(QStringLiteral("AddEditorText1"), tr("Add the Editor's Text"), {},
                          &CompareWindow::AddEditorText1Click);
    remove_ = item(QStringLiteral("Remove1"), tr("Remove"), {}, &CompareWindow::Remove1Click);
    fileMenu_->addSeparator();
    item(QStringLiteral("SaveTable1"), tr("Save as CSV ..."), QKeySequence(Qt::CTRL | Qt::Key_S),
         &CompareWindow::SaveTable1Click);
    item(QStringLiteral("SavePicture1"), tr("Save picture ..."), {},
         &CompareWindow::SavePicture1Click);
    fileMenu_->addSeparator();
    // Added by hand because QWidget::close() returns a bool and so does not fit the handler type
    // that `item` takes.
    QAction* close = fileMenu_->addAction(tr("Close"));
    close->setObjectName(QStringLiteral("Close1"));
    connect(close, &QAction::triggered, this, &QWidget::close);
}

void CompareWindow::createTabs() {
    // The models come first because the panes take them in their constructors. Both panes get the
    // same `texts_`, so a text added on one tab is known on the other.
    texts_ = new TextListModel(this);
    byText_ = new ByTextModel(this);
    keywords_ = new KeywordModel(this);
    tabs_ = new QTabWidget;
    tabs_->setObjectName(QStringLiteral("CompareTabs"));
    textsPane_ = new TextsPane(texts_, byText_);
    keywordsPane_ = new KeywordsPane(texts_, keywords_);
    tabs_->addTab(textsPane_, tr("Texts"));
    tabs_->addTab(keywordsPane_, tr("Keywords"));
}

void CompareWindow::createProgressLine() {
    // A line under the tabs that is there only while a long count shows its progress.
    progressLine_ = new QWidget;
    progressLine_->setObjectName(QStringLiteral("ProgressLine"));
    auto* row = new QHBoxLayout(progressLine_);
    row->setContentsMargins(8, 2, 8, 4);
    progressBar_ = new QProgressBar;
    progressBar_->setObjectName(QStringLiteral("CompareProgress"));
    progressBar_->setAccessibleName(tr("Progress"));
    progressBar_->setFixedWidth(240);
    row->addStretch(1);
    row->addWidget(progressBar_);
    // layout() is the column made in the constructor, so the line lands below the tabs.
    layout()->addWidget(progressLine_);
    longOperation_ = new LongOperation(this, progressBar_);
    progressLine_->hide();
    // The filter makes the whole line follow the bar as it is shown and hidden. The constructor
    // later installs the same filter on all children; Qt then moves it rather than adding it
    // twice, so the bar's events are not handled double.
    progressBar_->installEventFilter(this);
}

void CompareWindow::connectCommands() {
    connect(textsPane_->addFilesButton(), &QPushButton::clicked, this,
            &CompareWindow::AddFiles1Click);
    connect(textsPane_->addFolderButton(), &QPushButton::clicked, this,
            &CompareWindow::AddFolder1Click);
    connect(textsPane_->removeButton(), &QPushButton::clicked, this, &CompareWindow::Remove1Click);
    connect(textsPane_->compareButton(), &QPushButton::clicked, this,
            &CompareWindow::Compare1Click);
    connect(textsPane_->showInContextButton(), &QPushButton::clicked, this,
            &CompareWindow::ShowInContext1Click);
    connect(textsPane_->saveButton(), &QPushButton::clicked, this, &CompareWindow::SaveTable1Click);
    connect(keywordsPane_->addCountsButton(), &QPushButton::clicked, this,
            &CompareWindow::AddCountsFile1Click);
    connect(keywordsPane_->findButton(), &QPushButton::clicked, this,
            &CompareWindow::FindKeywords1Click);
    connect(keywordsPane_->showInContextButton(), &QPushButton::clicked, this,
            &CompareWindow::ShowKeywordInContext1Click);
    connect(keywordsPane_->saveButton(), &QPushButton::clicked, this,
            &CompareWindow::SaveKeywords1Click);
    connect(keywordsPane_->savePictureButton(), &QPushButton::clicked, this,
            &CompareWindow::SavePicture1Click);
    connect(keywordsPane_->chart(), &KeywordChart::barClicked, this,
            &CompareWindow::KeywordBarClick);

    // Delete takes out the selected texts; Return in a table shows its row in context.
    auto* removeKey = new QAction(textsPane_->textList());
    removeKey->setShortcut(QKeySequence::Delete);
    // Only while the list itself has the focus. With a wider context, Delete pressed in another
    // control of the window would remove texts.
    removeKey->setShortcutContext(Qt::WidgetShortcut);
    textsPane_->textList()->addAction(removeKey);
    connect(removeKey, &QAction::triggered, this, &CompareWindow::Remove1Click);
    connect(textsPane_->table(), &QAbstractItemView::activated, this,
            &CompareWindow::ShowInContext1Click);
    connect(keywordsPane_->table(), &QAbstractItemView::activated, this,
            &CompareWindow::ShowKeywordInContext1Click);

    // Headings sort through these slots rather than through the view's own sorting, because the
    // models need the user's collator for it.
    connect(textsPane_->table()->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &CompareWindow::sortByTextTable);
    connect(keywordsPane_->table()->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &CompareWindow::sortKeywordTable);
    connect(texts_, &TextListModel::textsChanged, this, &CompareWindow::updateCommands);
    // A view gets a new selection model when its model is set. This connection therefore needs the
    // list to have its model already, and would not follow a later change of model.
    connect(textsPane_->textList()->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CompareWindow::updateCommands);
    // A new result resets its model, which is how the commands learn that there is a table to save
    // or a row to show.
    connect(byText_, &QAbstractItemModel::modelReset, this, &CompareWindow::updateCommands);
    connect(keywords_, &QAbstractItemModel::modelReset, this, &CompareWindow::updateCommands);
    connect(tabs_, &QTabWidget::currentChanged, this, &CompareWindow::updateCommands);
}

// Works out each state afresh from the models, the selection and the flag, so it can be called at
// any time and any number of times. A new condition for a command belongs here, together with a
// signal in connectCommands() that tells when it changes.
void CompareWindow::updateCommands() {
    addEditorText_->setEnabled(!texts_->texts().hasEditorText());
    const bool textsSelected = !textsPane_->selectedTexts().empty();
    remove_->setEnabled(textsSelected);
    textsPane_->removeButton()->setEnabled(textsSelected);
    // Saving asks for columns and showing in context asks for rows: a result with columns but no
    // words can still be saved, yet has no row to show.
    const bool byTextRows = byText_->columnCount() > 0;
    textsPane_->saveButton()->setEnabled(byTextRows);
    textsPane_->showInContextButton()->setEnabled(byText_->rowCount() > 0);
    const bool keywordsFound = keywordsFound_;
    keywordsPane_->saveButton()->setEnabled(keywordsFound);
    keywordsPane_->savePictureButton()->setEnabled(keywordsFound);
    keywordsPane_->showInContextButton()->setEnabled(keywords_->rowCount() > 0);
}

void CompareWindow::present() {
    if (!placed_) {
        // Set at once, so that a further call, even one made while the first count is still
        // running, takes the short way below and does not move the window.
        placed_ = true;
        if (QWidget* owner = parentWidget()) {
            // The frame is not known before the window first shows: the main window's tells.
            const QSize frame = owner->frameGeometry().size() - owner->size();
            if (const QScreen* screen = owner->screen()) {
                // Fitting comes before placing, since the centring uses size() as it is after the
                // resize.
                resize(FittedToScreen(size(), screen->availableGeometry().size()));
                move(CentredOverOwner(screen->availableGeometry(), owner->frameGeometry(),
                                      size() + frame));
            }
        }
        // Shown before the count starts, so that the progress is seen and the count can be
        // cancelled in the window.
        show();
        raise();
        activateWindow();
        // The editor's text in the list, with its word total.
        countEditorTextTotal();
        return;
    }
    show();
    raise();
    activateWindow();
}

bool CompareWindow::event(QEvent* event) {
    // Qt asks with this event before it looks for a matching shortcut. Accepting it makes the key
    // arrive as an ordinary key press, which eventFilter() or keyPressEvent() then handles.
    if (event->type() == QEvent::ShortcutOverride &&
        IsOwnWindowKey(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    // After the user's locale, which the main window's change rereads.
    if (event->type() == QEvent::LocaleChange)
        QTimer::singleShot(0, this, &CompareWindow::followLocale);
    return QWidget::event(event);
}

bool CompareWindow::eventFilter(QObject* watched, QEvent* event) {
    // These two events tell that the bar itself was shown or hidden, even while its parent is
    // hidden. The plain Show event would not do: it does not come as long as the line around the
    // bar is hidden, so the line would stay hidden.
    if (watched == progressBar_ &&
        (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
        progressLine_->setVisible(event->type() == QEvent::ShowToParent);
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const int step = TabStep(*key);
        if (step != 0) {
            // Adding the count before the remainder lets a step back from the first tab wrap to
            // the last. With two tabs, (0 - 1 + 2) % 2 is 1, while -1 % 2 would be -1 in C++.
            tabs_->setCurrentIndex((tabs_->currentIndex() + step + tabs_->count()) %
                                   tabs_->count());
            // The key ends here and does not reach the child, which would otherwise also move by a
            // page.
            return true;
        }
    }
    // Everything else goes on to the child as usual, the bar's show and hide events included.
    return QWidget::eventFilter(watched, event);
}

void CompareWindow::keyPressEvent(QKeyEvent* event) {
    // Keys, not shortcuts: while a long command works, Escape pressed here reaches that command,
    // which it cancels, instead of a shortcut that the command keeps from acting.
    const auto mods = event->modifiers() & ~Qt::KeypadModifier;
    // Exactly Escape without modifiers; with Shift or Ctrl held, the key goes on to the base
    // class.
    if (mods == Qt::NoModifier && event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if (mods == Qt::NoModifier && event->key() == Qt::Key_F10) {
        // Making the File entry active from the keyboard path replaces the F10 of the main window,
        // which event() has kept away from it.
        menuBar_->setActiveAction(fileMenu_->menuAction());
        return;
    }
    // The filter sits on the children and not on the window, so the same step is needed here for
    // keys that come to the window itself.
    if (const int step = TabStep(*event); step != 0) {
        tabs_->setCurrentIndex((tabs_->currentIndex() + step + tabs_->count()) % tabs_->count());
        return;
    }
    QWidget::keyPressEvent(event);
}

void CompareWindow::dragEnterEvent(QDragEnterEvent* event) {
    // Without an accepted enter event Qt sends no drop, so this decides which drags the window
    // takes at all.
    if (!DroppedPaths(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void CompareWindow::dropEvent(QDropEvent* event) {
    const QStringList paths = DroppedPaths(event->mimeData());
    if (paths.isEmpty())
        return;
    event->acceptProposedAction();
    // The focus may still be with the program the files came from. The window comes forward before
    // the count starts, so that Escape can reach it.
    activateWindow();
    addPaths(paths);
}

// Sorts the model first and then marks the heading, so the mark does not run ahead of the rows.
// The collator is read from the locale at each click, and a changed locale takes effect with the
// next sort.
void CompareWindow::sortByTextTable(int column) {
    byText_->sortByColumn(column, locale_->collator());
    ShowSortColumn(*textsPane_->table(), column);
}

void CompareWindow::sortKeywordTable(int column) {
    keywords_->sortByColumn(column, locale_->collator());
    ShowSortColumn(*keywordsPane_->table(), column);
}

// Numbers already on show take the new decimal separator without a new count. The rows are not
// sorted again here.
void CompareWindow::followLocale() {
    byText_->setDecimalSeparator(locale_->decimalSeparator());
    keywords_->setDecimalSeparator(locale_->decimalSeparator());
    KeywordChart* chart = keywordsPane_->chart();
    // The chart gets the separator together with its bars, so its present bars and its text for
    // the empty state are handed back unchanged.
    chart->setBars(chart->bars(), locale_->decimalSeparator(), chart->emptyText());
}
