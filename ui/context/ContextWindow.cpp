/*
 * Sets a dispersion strip above a table of occurrences and keeps the two in step. A click on the
 * strip makes a table line current, and a change of the current line, whatever caused it, marks
 * its occurrence on the strip. The strip counts occurrences in text order while the table counts
 * lines as sorted, so the model translates between them. The strip reads the model's own vector
 * through a pointer, so a new list goes to the model first and to the strip right after. Copy and
 * save take their lines from the model in the order shown.
 */
#include "ui/context/ContextWindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

#include "platform/file_writer.h"
#include "ui/common/UserLocale.h"
#include "ui/common/WaitCursor.h"
#include "ui/context/ContextModel.h"
#include "ui/context/DispersionStrip.h"

namespace {

const QString kTextChanged = QStringLiteral("The text has changed since this count.");

QString AskListFileName(QWidget* parent, const QString& proposed) {
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Save as"), proposed,
                                        QStringLiteral("Text File (*.txt);;All Files (*)"));
}

} // namespace

ContextWindow::ContextWindow(QWidget* mainWindow, const UserLocale* locale)
    : QWidget(mainWindow, Qt::Window), locale_(locale) {
    setObjectName(QStringLiteral("frmContext"));
    setWindowTitle(QStringLiteral("Context"));
    resize(760, 460);
    // The lambda reads lastSaveName_ when it is called, so each dialog proposes the name used
    // last.
    chooser_ = [this](QWidget* parent) { return AskListFileName(parent, lastSaveName_); };

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 0, 6, 6);
    column->setSpacing(4);
    createMenu();
    // createMenu keeps no pointer to the bar it makes; the bar is found here as a child of this
    // window, so createMenu has to run first.
    column->setMenuBar(findChild<QMenuBar*>());
    // Has to exist before createList, which connects the strip's signal.
    strip_ = new DispersionStrip(this);
    column->addWidget(strip_);
    createList();
    column->addWidget(list_, 1);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("StatusLine"));
    column->addWidget(status_);
}

void ContextWindow::createMenu() {
    auto* bar = new QMenuBar(this);
    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    QAction* saveAs = file->addAction(QStringLiteral("Save as ..."));
    saveAs->setObjectName(QStringLiteral("Saveas1"));
    saveAs->setShortcut(QKeySequence::SaveAs);
    connect(saveAs, &QAction::triggered, this, &ContextWindow::Saveas1Click);
    file->addSeparator();
    QAction* close = file->addAction(QStringLiteral("Close"));
    close->setObjectName(QStringLiteral("Close1"));
    connect(close, &QAction::triggered, this, &QWidget::close);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

void ContextWindow::createList() {
    model_ = new ContextModel(this);
    list_ = new QTableView(this);
    list_->setObjectName(QStringLiteral("OccurrenceList"));
    list_->setModel(model_);
    list_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setShowGrid(false);
    list_->setWordWrap(false);
    list_->setTextElideMode(Qt::ElideNone);
    list_->verticalHeader()->hide();
    // Every line the same height, so that a long list needs no measuring.
    list_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    list_->verticalHeader()->setDefaultSectionSize(list_->fontMetrics().height() + 4);
    QHeaderView* header = list_->horizontalHeader();
    header->setSectionsClickable(true);
    header->setSectionResizeMode(QHeaderView::Interactive);
    // Column widths are counted in characters of the list's font, so this comes after setFont: 8
    // for the row number, 44 for the left side, 16 for the word. The last column takes the
    // remaining width.
    const int character = list_->fontMetrics().horizontalAdvance(QLatin1Char('M'));
    list_->setColumnWidth(ContextModel::RowColumn, character * 8);
    list_->setColumnWidth(ContextModel::LeftColumn, character * 44);
    list_->setColumnWidth(ContextModel::WordColumn, character * 16);
    header->setStretchLastSection(true);
    // The collator is fetched at each click and not kept, so locale_ has to live as long as this
    // window.
    connect(header, &QHeaderView::sectionClicked, this,
            [this](int column) { model_->sortByColumn(column, locale_->collator()); });
    connect(list_, &QAbstractItemView::activated, this, &ContextWindow::chooseLine);
    // setModel gives the view a new selection model, so this connection is made after it; a later
    // setModel would leave it behind on the old one.
    connect(list_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (!current.isValid())
                    return;
                const lexiquant::Occurrence& occurrence = model_->occurrenceAt(current.row());
                const auto& all = model_->occurrences();
                strip_->setCurrent(&occurrence - all.data());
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

void ContextWindow::showOccurrences(const QString& rowText,
                                    std::vector<lexiquant::Occurrence> occurrences,
                                    std::int64_t rowCount, bool textChanged) {
    // Taken before the move, which gives the contents of the vector away.
    const std::size_t count = occurrences.size();
    model_->setOccurrences(std::move(occurrences));
    // Clears the strip's mark, so it comes before setCurrentIndex below, which marks the first
    // occurrence through currentRowChanged.
    strip_->setOccurrences(&model_->occurrences(), rowCount);
    setWindowTitle(count == 1 ? QStringLiteral("%1 - 1 occurrence").arg(rowText)
                              : QStringLiteral("%1 - %2 occurrences").arg(rowText).arg(count));
    status_->setText(textChanged ? kTextChanged : QString());
    if (count > 0)
        list_->setCurrentIndex(model_->index(0, ContextModel::WordColumn));
}

void ContextWindow::markTextChanged() {
    status_->setText(kTextChanged);
}

void ContextWindow::refuseJump() {
    status_->setText(kTextChanged);
}

QString ContextWindow::statusText() const {
    return status_->text();
}

void ContextWindow::chooseLine(const QModelIndex& index) {
    if (index.isValid())
        emit occurrenceChosen(model_->occurrenceAt(index.row()));
}

// Takes an index in text order and finds its line in the present sort order. The strip is not
// marked here: making the line current does that through currentRowChanged.
void ContextWindow::selectOccurrence(std::ptrdiff_t index) {
    const QModelIndex line =
        model_->index(model_->lineOf(static_cast<std::size_t>(index)), ContextModel::WordColumn);
    list_->setCurrentIndex(line);
    list_->scrollTo(line);
}

// The lines are joined as UTF-8 and converted once at the end. Each one, the last included, ends
// in a line feed.
QString ContextWindow::linesOf(const std::vector<int>& lines) const {
    std::string text;
    for (int line : lines) {
        text += lexiquant::OccurrenceListLine(model_->occurrenceAt(line));
        text += '\n';
    }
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

// Writes the whole list in the order shown, whatever is selected. An empty name means the dialog
// was cancelled, and the name proposed next time then stays as it was.
void ContextWindow::Saveas1Click() {
    const QString name = chooser_(this);
    if (name.isEmpty())
        return;
    lastSaveName_ = name;
    WaitCursor busy;
    lexiquant::FileWriter writer(QFile::encodeName(name).toStdString());
    for (int line = 0; line < model_->rowCount(); ++line) {
        writer.write(lexiquant::OccurrenceListLine(model_->occurrenceAt(line)));
        writer.write("\n");
    }
    writer.close();
}
