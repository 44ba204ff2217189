#include "ui/context/ContextWindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

#include "output/context_lines.h"
#include "platform/file_writer.h"
#include "ui/collocates/CollocatesPane.h"
#include "ui/common/HeadingKeys.h"
#include "ui/common/MenuShortcutStyle.h"
#include "ui/common/UserLocale.h"
#include "ui/common/WaitCursor.h"
#include "ui/common/WindowAccessible.h"
#include "ui/context/ContextCellDelegate.h"
#include "ui/context/ContextColumns.h"
#include "ui/context/ContextModel.h"
#include "ui/context/ContextPlacement.h"
#include "ui/context/DispersionStrip.h"

namespace {

QString TextChangedNote() {
    return QCoreApplication::translate("ContextWindow", "The text has changed since this count.");
}

QString AskListFileName(QWidget* parent, const QString& proposed) {
    // The patterns stay as they are in every language.
    const QString filters = QStringLiteral("%1 (*.txt);;%2 (*)")
                                .arg(QCoreApplication::translate("ContextWindow", "Text File"),
                                     QCoreApplication::translate("ContextWindow", "All Files"));
    return QFileDialog::getSaveFileName(
        parent, QCoreApplication::translate("ContextWindow", "Save as"), proposed, filters);
}

/// The window's first width makes room for a row number and a word of this many characters
/// beside two contexts of the full width.
constexpr int kDefaultRowDigits = 7;
constexpr int kDefaultWordCharacters = 16;

/// The columns are never made narrower than this many characters.
constexpr std::size_t kNarrowestColumn = 4;

std::size_t DigitsOf(std::int64_t number) {
    std::size_t digits = 1;
    for (; number >= 10; number /= 10)
        ++digits;
    return digits;
}

} // namespace

ContextWindow::ContextWindow(QWidget* mainWindow, const UserLocale* locale)
    : QWidget(mainWindow, Qt::Tool), locale_(locale) {
    setObjectName(QStringLiteral("frmContext"));
    OfferAsWindow(this);
    setWindowTitle(tr("Context"));
    chooser_ = [this](QWidget* parent) { return AskListFileName(parent, lastSaveName_); };

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 0, 6, 6);
    column->setSpacing(4);
    createMenu();
    column->setMenuBar(menuBar_);
    createTabs();
    column->addWidget(tabs_, 1);
    // The lines have the keyboard when the window opens; Shift+Tab goes up to the strip.
    list_->setFocus();
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("StatusLine"));
    column->addWidget(status_);
    resize(defaultSize());
}

void ContextWindow::createMenu() {
    // The menu looks as the main window's lists do: no access keys, shortcuts at the right edge;
    // F10 opens it from the keyboard as it opens the main window's first list (keyPressEvent).
    menuBar_ = new QMenuBar(this);
    menuStyle_ = new MenuShortcutStyle;
    menuStyle_->setParent(this);
    fileMenu_ = menuBar_->addMenu(tr("File"));
    fileMenu_->setObjectName(QStringLiteral("File1"));
    fileMenu_->setStyle(menuStyle_);
    QAction* saveAs = fileMenu_->addAction(tr("Save as ..."));
    saveAs->setObjectName(QStringLiteral("Saveas1"));
    QList<QKeySequence> saveKeys{QKeySequence(Qt::CTRL | Qt::Key_S)};
    for (const QKeySequence& key : QKeySequence::keyBindings(QKeySequence::SaveAs))
        if (!saveKeys.contains(key))
            saveKeys.append(key);
    saveAs->setShortcuts(saveKeys);
    saveAs->setShortcutContext(Qt::WindowShortcut);
    addAction(saveAs); // heard while the menu is closed too
    connect(saveAs, &QAction::triggered, this, &ContextWindow::Saveas1Click);
    fileMenu_->addSeparator();
    QAction* close = fileMenu_->addAction(tr("Close"));
    close->setObjectName(QStringLiteral("Close1"));
    connect(close, &QAction::triggered, this, &QWidget::close);
}

void ContextWindow::createTabs() {
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("ContextTabs"));
    // No frame around the pages: the lines are as wide as the window allows, as they were before
    // there were tabs.
    tabs_->setDocumentMode(true);

    auto* lines = new QWidget(tabs_);
    lines->setObjectName(QStringLiteral("LinesPage"));
    auto* column = new QVBoxLayout(lines);
    column->setContentsMargins(0, 4, 0, 0);
    column->setSpacing(4);
    strip_ = new DispersionStrip(lines);
    column->addWidget(strip_);
    keptBar_ = new QWidget(lines);
    auto* keptRow = new QHBoxLayout(keptBar_);
    keptRow->setContentsMargins(0, 0, 0, 0);
    kept_ = new QLabel(keptBar_);
    kept_->setObjectName(QStringLiteral("KeptLines"));
    showAll_ = new QPushButton(tr("Show &all lines"), keptBar_);
    showAll_->setObjectName(QStringLiteral("ShowAllLines"));
    keptRow->addWidget(kept_, 1);
    keptRow->addWidget(showAll_);
    keptBar_->hide();
    column->addWidget(keptBar_);
    createList();
    column->addWidget(list_, 1);
    tabs_->addTab(lines, tr("Lines"));

    collocates_ = new CollocatesPane(locale_, tabs_);
    tabs_->addTab(collocates_, tr("Collocates"));
    connect(collocates_, &CollocatesPane::linesChosen, this, &ContextWindow::keepLinesHolding);
    connect(showAll_, &QPushButton::clicked, this, &ContextWindow::showAllLines);
}

void ContextWindow::createList() {
    model_ = new ContextModel(this);
    list_ = new QTableView(strip_->parentWidget());
    list_->setObjectName(QStringLiteral("OccurrenceList"));
    list_->setAccessibleName(tr("Occurrences"));
    list_->setAccessibleDescription(
        tr("Each occurrence in its line. Return shows it in the Words tab; Ctrl+1, Ctrl+2 and "
           "Ctrl+4 order the lines by Row, Left and Right, as a click on the heading does"));
    AddHeadingKeys(list_);
    list_->setModel(model_);
    list_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setTabKeyNavigation(false); // Tab leaves the list, as in the other windows
    list_->setShowGrid(false);
    list_->setWordWrap(false);
    list_->setItemDelegate(new ContextCellDelegate(list_));
    list_->verticalHeader()->hide();
    // Every line the same height, so that a long list needs no measuring.
    list_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    list_->verticalHeader()->setDefaultSectionSize(list_->fontMetrics().height() + 4);
    QHeaderView* header = list_->horizontalHeader();
    header->setSectionsClickable(true);
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setStretchLastSection(true);
    header->setSortIndicatorShown(true);
    header->setSortIndicator(model_->sortColumn(), Qt::AscendingOrder);
    connect(header, &QHeaderView::sectionClicked, this, &ContextWindow::sortByColumn);
    connect(list_, &QAbstractItemView::activated, this, &ContextWindow::chooseLine);
    connect(list_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (!current.isValid())
                    return;
                const std::size_t occurrence = model_->occurrenceIndexAt(current.row());
                if (stripOccurrences_.empty()) {
                    strip_->setCurrent(static_cast<std::ptrdiff_t>(occurrence));
                    return;
                }
                // The strip shows the lines kept: its ticks are theirs.
                const auto found = std::lower_bound(stripOccurrences_.begin(),
                                                    stripOccurrences_.end(), occurrence);
                strip_->setCurrent(found - stripOccurrences_.begin());
            });
    connect(strip_, &DispersionStrip::occurrenceClicked, this, &ContextWindow::selectOccurrence);
    // The list's own Copy would take the current cell alone.
    list_->installEventFilter(this);
}

bool ContextWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        // Returning true keeps the key press from reaching the table, whose own handling would
        // otherwise run too.
        copySelectedLines();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

QSize ContextWindow::defaultSize() const {
    const int characters = kDefaultRowDigits + kDefaultWordCharacters +
                           2 * static_cast<int>(lexiquant::kDefaultContextWidth);
    const QMargins margins = layout()->contentsMargins();
    QSize size(textWidth(static_cast<std::size_t>(characters)) + 4 * cellMargin() + listChrome() +
                   margins.left() + margins.right(),
               460);
    if (const QScreen* screen = parentWidget() ? parentWidget()->screen() : this->screen())
        size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    return size;
}

int ContextWindow::textWidth(std::size_t characters) const {
    // The list's font is of fixed pitch; a character's advance need not be a whole pixel.
    return list_->fontMetrics().horizontalAdvance(
        QString(static_cast<qsizetype>(characters), QLatin1Char('M')));
}

int ContextWindow::cellMargin() const {
    // What the item delegate leaves on both sides of a cell's text, and a character's slack.
    return 2 * (list_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list_) + 1) + 2;
}

int ContextWindow::listChrome() const {
    // The list's frame, and the vertical scroll bar that a long list shows.
    return 2 * list_->frameWidth() + list_->style()->pixelMetric(QStyle::PM_ScrollBarExtent,
                                                                 nullptr,
                                                                 list_->verticalScrollBar());
}

void ContextWindow::sizeColumns() {
    const lexiquant::ListedOccurrences& found = model_->occurrences();
    const QHeaderView* header = list_->horizontalHeader();
    const auto fit = [&](int column, std::size_t characters) {
        return std::max(textWidth(characters) + cellMargin(), header->sectionSizeHint(column));
    };
    const std::int64_t lastRow = found.empty() ? 1 : found.places().back().row;
    const ContextColumnWidths content{fit(ContextModel::RowColumn, DigitsOf(lastRow)),
                                      fit(ContextModel::LeftColumn, found.widestLeft()),
                                      fit(ContextModel::WordColumn, found.widestMatch()),
                                      fit(ContextModel::RightColumn, found.widestRight())};
    // The window may not have been laid out yet: its list's width follows from the window's.
    const QMargins margins = layout()->contentsMargins();
    const int available = width() - margins.left() - margins.right() - listChrome();
    const ContextColumnWidths widths =
        FitContextColumns(available, content, textWidth(kNarrowestColumn));
    list_->setColumnWidth(ContextModel::RowColumn, widths.row);
    list_->setColumnWidth(ContextModel::LeftColumn, widths.left);
    list_->setColumnWidth(ContextModel::WordColumn, widths.word);
    list_->setColumnWidth(ContextModel::RightColumn, widths.right);
}

void ContextWindow::sortByColumn(int column) {
    model_->sortByColumn(column, locale_->collator());
    // The heading shows which column orders the lines, always the one way.
    list_->horizontalHeader()->setSortIndicator(model_->sortColumn(), Qt::AscendingOrder);
}

void ContextWindow::showOccurrences(const QString& rowText,
                                    lexiquant::ListedOccurrences occurrences, bool textChanged,
                                    const lexiquant::WordForms& forms, std::size_t length,
                                    lexiquant::FilterList filter) {
    const std::size_t count = occurrences.size();
    model_->setOccurrences(std::move(occurrences), forms);
    list_->horizontalHeader()->setSortIndicator(model_->sortColumn(), Qt::AscendingOrder);
    keptBar_->hide();
    showListedInStrip();
    collocates_->setNode(CollocatesNode{rowText, model_->sharedOccurrences(), length, forms,
                                        std::move(filter), locale_->collator().localeName()});
    sizeColumns();
    setWindowTitle(count == 1 ? tr("%1 - 1 occurrence").arg(rowText)
                              : tr("%1 - %2 occurrences").arg(rowText, QString::number(count)));
    status_->setText(textChanged ? TextChangedNote() : QString());
    if (count > 0)
        list_->setCurrentIndex(model_->index(0, ContextModel::WordColumn));
}

void ContextWindow::present() {
    if (!placed_) {
        placed_ = true;
        if (QWidget* owner = parentWidget()) {
            // The frame is not known before the window first shows: the main window's tells.
            const QSize frame = owner->frameGeometry().size() - owner->size();
            const QScreen* screen = owner->screen();
            if (screen)
                move(FirstContextWindowPlace(screen->availableGeometry(), owner->frameGeometry(),
                                             size() + frame));
        }
    }
    show();
    raise();
    activateWindow();
}

bool ContextWindow::event(QEvent* event) {
    // A tool window shares its main window's shortcuts: F10 is kept for this window's own menu,
    // which the main window's menu band would otherwise claim too, so that neither acted.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::NoModifier) {
            event->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

void ContextWindow::keyPressEvent(QKeyEvent* event) {
    // Keys, not shortcuts: while a long command works, Escape pressed here reaches that command,
    // which it cancels, instead of a shortcut that the command keeps from acting.
    if (event->modifiers() == Qt::NoModifier && event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if (event->modifiers() == Qt::NoModifier && event->key() == Qt::Key_F10) {
        menuBar_->setActiveAction(fileMenu_->menuAction());
        return;
    }
    QWidget::keyPressEvent(event);
}

void ContextWindow::closeEvent(QCloseEvent* event) {
    // A closed window lists nothing: the text it held is let go, and the collocates' work.
    collocates_->clear();
    model_->setOccurrences({});
    keptBar_->hide();
    showListedInStrip();
    QWidget::closeEvent(event);
}

void ContextWindow::markTextChanged() {
    status_->setText(TextChangedNote());
}

void ContextWindow::refuseJump() {
    status_->setText(TextChangedNote());
}

QString ContextWindow::statusText() const {
    return status_->text();
}

void ContextWindow::chooseLine(const QModelIndex& index) {
    if (index.isValid())
        emit occurrenceChosen(model_->occurrenceAt(index.row()));
}

void ContextWindow::selectOccurrence(std::ptrdiff_t index) {
    const std::size_t occurrence = stripOccurrences_.empty()
                                       ? static_cast<std::size_t>(index)
                                       : stripOccurrences_[static_cast<std::size_t>(index)];
    const QModelIndex line = model_->index(model_->lineOf(occurrence), ContextModel::WordColumn);
    list_->setCurrentIndex(line);
    list_->scrollTo(line);
}

void ContextWindow::showListedInStrip() {
    const lexiquant::ListedOccurrences& found = model_->occurrences();
    stripPlaces_.clear();
    stripOccurrences_.clear();
    if (!model_->keepsSome()) {
        strip_->setOccurrences(&found.places(), found.rowCount());
        return;
    }
    for (std::size_t occurrence = 0; occurrence < found.size(); ++occurrence)
        if (model_->lineOf(occurrence) >= 0) {
            stripOccurrences_.push_back(occurrence);
            stripPlaces_.push_back(found.places()[occurrence]);
        }
    strip_->setOccurrences(&stripPlaces_, found.rowCount());
}

void ContextWindow::keepLinesHolding(const QString& collocate,
                                     const std::vector<std::size_t>& kept) {
    model_->keepOnly(kept);
    const std::size_t all = model_->occurrences().size();
    //: %3 is the collocate, in the quotation marks of the language
    kept_->setText(tr("%1 of %2 lines: those whose span holds \u201c%3\u201d")
                       .arg(QString::number(kept.size()), QString::number(all), collocate));
    keptBar_->show();
    showListedInStrip();
    tabs_->setCurrentIndex(0);
    if (model_->rowCount() > 0)
        list_->setCurrentIndex(model_->index(0, ContextModel::WordColumn));
    list_->setFocus();
}

void ContextWindow::showAllLines() {
    // The line that was current stays current.
    const QModelIndex current = list_->currentIndex();
    const std::ptrdiff_t occurrence =
        current.isValid() ? static_cast<std::ptrdiff_t>(model_->occurrenceIndexAt(current.row()))
                          : -1;
    model_->keepAll();
    keptBar_->hide();
    showListedInStrip();
    collocates_->clearChosen();
    if (occurrence >= 0) {
        const QModelIndex line = model_->index(model_->lineOf(static_cast<std::size_t>(occurrence)),
                                               ContextModel::WordColumn);
        list_->setCurrentIndex(line);
        list_->scrollTo(line);
    }
    list_->setFocus();
}

QString ContextWindow::keptText() const {
    return keptBar_->isHidden() ? QString() : kept_->text();
}

QString ContextWindow::linesOf(const std::vector<int>& lines) const {
    const lexiquant::ContextLineWriter lineWriter(lexiquant::ContextWindowFields());
    std::string text;
    for (int line : lines)
        lineWriter.append(model_->occurrenceAt(line), text);
    return QString::fromStdString(text);
}

void ContextWindow::copySelectedLines() {
    std::vector<int> lines;
    for (const QModelIndex& index : list_->selectionModel()->selectedRows())
        lines.push_back(index.row());
    // With nothing selected the clipboard keeps what it holds.
    if (lines.empty())
        return;
    // The selection model may list rows in the order they were picked; lines picked as 5, 2, 9 are
    // copied as 2, 5, 9, as they stand on the screen.
    std::sort(lines.begin(), lines.end());
    QApplication::clipboard()->setText(linesOf(lines));
}

void ContextWindow::Saveas1Click() {
    const QString name = chooser_(this);
    if (name.isEmpty())
        return;
    lastSaveName_ = name;
    WaitCursor busy;
    const lexiquant::ContextLineWriter lineWriter(lexiquant::ContextWindowFields());
    lexiquant::FileWriter writer(QFile::encodeName(name).toStdString());
    for (int line = 0; line < model_->rowCount(); ++line)
        lineWriter.write(model_->occurrenceAt(line), writer);
    writer.close();
}
