/*
 * Turns the tab's node and the choices in its boxes into a ranked table and a network picture,
 * with the searching left to background work. A new node or choice leads to refresh(), which
 * starts a search in work_ unless its result is already shown or on its way; showRanked() then
 * fills model_ and network_. spans_ keeps the words read around the node, so that another span or
 * measure needs no second reading. shown_ records which node, span and selection the table stands
 * for. Choosing a collocate runs separately in linesWork_ and ends in linesChosen().
 */
#include "ui/collocates/CollocatesPane.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include "analysis/collocates/collocate_measures.h"
#include "output/collocates_csv.h"
#include "platform/file_writer.h"
#include "platform/operation_progress.h"
#include "ui/chart/ChartPicture.h"
#include "ui/chart/PictureFile.h"
#include "ui/collocates/BackgroundWork.h"
#include "ui/collocates/CollocateNetwork.h"
#include "ui/collocates/CollocatesModel.h"
#include "ui/collocates/NetworkPicture.h"
#include "ui/collocates/ShownMeasureName.h"
#include "ui/common/CsvFileDialog.h"
#include "ui/common/TextRoom.h"
#include "ui/common/UserLocale.h"
#include "ui/common/WaitCursor.h"

namespace {

/// The highest minimum the boxes take: more than any text's count needs.
constexpr int kHighestMinimum = 999999999;
/// How long a search runs before its progress shows.
constexpr int kProgressDelayMs = 300;
// The bar's range. The work's fraction is multiplied by it, so a quarter done stands at 250.
constexpr int kProgressSteps = 1000;

// The length is passed on because a string_view need not end in a zero byte.
QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The range is set before the value, since a spin box pulls a value outside its present range back
// into it. The width limit affects only how the box looks: a longer number is still accepted.
QSpinBox* NewSpinBox(QWidget* parent, const QString& name, int lowest, int highest, int value) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(name);
    box->setRange(lowest, highest);
    box->setValue(value);
    // A number typed counts once it is in (Return, or the focus leaving), not at each digit.
    box->setKeyboardTracking(false);
    // Room for the numbers that matter, not for the highest one taken, with the longer of the
    // span's suffixes.
    const QString left = QCoreApplication::translate("CollocatesPane", " left");
    // Looked up in the class's own context, so that the texts measured are the same translations
    // createChoices() sets as suffixes.
    const QString right = QCoreApplication::translate("CollocatesPane", " right");
    const QFontMetrics metrics = box->fontMetrics();
    box->setMaximumWidth(std::max(metrics.horizontalAdvance(QStringLiteral("99999999") + left),
                                  metrics.horizontalAdvance(QStringLiteral("99999999") + right)) +
                         40);
    return box;
}

QString QuotedNode(const QString& node) {
    //: The node word in the quotation marks of the language
    return QCoreApplication::translate("CollocatesPane", "\u201c%1\u201d").arg(node);
}

} // namespace

// The order matters: the three create functions add their rows to the layout made here, from top
// to bottom, and the closing showMessage() uses the boxes, labels, buttons, model and picture they
// make.
CollocatesPane::CollocatesPane(const UserLocale* locale, QWidget* parent)
    : QWidget(parent), locale_(locale) {
    setObjectName(QStringLiteral("CollocatesPane"));
    work_ = new BackgroundWork(this);
    linesWork_ = new BackgroundWork(this);
    // With an interval of 0 the timer fires once control is back in the event loop, so several
    // choices changed in one go lead to a single refresh().
    changes_ = new QTimer(this);
    changes_->setSingleShot(true);
    changes_->setInterval(0);
    progressTimer_ = new QTimer(this);
    progressTimer_->setInterval(100);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 4, 0, 0);
    createChoices();
    createButtons();
    createTable();

    connect(changes_, &QTimer::timeout, this, &CollocatesPane::refresh);
    connect(work_, &BackgroundWork::busyChanged, this, &CollocatesPane::noteBusy);
    connect(linesWork_, &BackgroundWork::busyChanged, this, &CollocatesPane::noteBusy);
    // A search that failed (its error shows in the error box) leaves the table as it was.
    connect(work_, &BackgroundWork::failed, this, [this] { status_->setText(QString()); });
    // Runs every 100 ms while a long search goes on. The bar becomes visible here and not in
    // noteBusy(), so it appears with a value already set.
    connect(progressTimer_, &QTimer::timeout, this, [this] {
        progress_->setValue(static_cast<int>(work_->fraction() * kProgressSteps));
        progress_->setVisible(true);
    });
    // The name last chosen lives inside the function object and is offered the next time. An empty
    // answer leaves it as it was, so a cancelled dialog does not lose it.
    chooseCsvFile_ = [last = QString()](QWidget* parent) mutable {
        const QString chosen = AskCsvFileName(parent, last);
        if (!chosen.isEmpty())
            last = chosen;
        return chosen;
    };
    choosePictureFile_ = [last = QString()](QWidget* parent) mutable {
        const QString chosen = AskPictureFileName(parent, last);
        if (!chosen.isEmpty())
            last = chosen;
        return chosen;
    };
    showMessage(QString());
}

CollocatesPane::~CollocatesPane() = default;

// Builds the boxes with their default values and connects them only at the end, so that filling
// them does not count as a change by the user.
void CollocatesPane::createChoices() {
    auto* row = new QHBoxLayout;
    auto* spanLabel = new QLabel(tr("&Span:"), this);
    leftSpan_ = NewSpinBox(this, QStringLiteral("LeftSpan"), 0, lexiquant::kMaxCollocateSpan,
                           lexiquant::kDefaultCollocateSpan);
    leftSpan_->setAccessibleName(tr("Words of the span on the left"));
    //: After the number of words of the span on the node's left: "5 left"
    leftSpan_->setSuffix(tr(" left"));
    rightSpan_ = NewSpinBox(this, QStringLiteral("RightSpan"), 0, lexiquant::kMaxCollocateSpan,
                            lexiquant::kDefaultCollocateSpan);
    rightSpan_->setAccessibleName(tr("Words of the span on the right"));
    //: After the number of words of the span on the node's right: "5 right"
    rightSpan_->setSuffix(tr(" right"));
    spanLabel->setBuddy(leftSpan_);

    auto* measureLabel = new QLabel(tr("&Measure:"), this);
    measure_ = new QComboBox(this);
    measure_->setObjectName(QStringLiteral("Measure"));
    for (lexiquant::CollocateMeasure measure : lexiquant::kCollocateMeasures)
        measure_->addItem(ShownMeasureName(measure), static_cast<int>(measure));
    // An item carries its measure as a number, and it is found by that number because its text is
    // translated. selection() casts the same number back.
    measure_->setCurrentIndex(
        measure_->findData(static_cast<int>(lexiquant::kDefaultCollocateMeasure)));
    measureLabel->setBuddy(measure_);
    measure_->view()->setAccessibleName(tr("Measures"));

    auto* cooccurrenceLabel = new QLabel(tr("Minimum &co-occurrence:"), this);
    minimumCooccurrence_ =
        NewSpinBox(this, QStringLiteral("MinimumCooccurrence"), 1, kHighestMinimum,
                   static_cast<int>(lexiquant::kDefaultMinimumCooccurrence));
    cooccurrenceLabel->setBuddy(minimumCooccurrence_);
    auto* frequencyLabel = new QLabel(tr("Minimum &frequency:"), this);
    minimumFrequency_ = NewSpinBox(this, QStringLiteral("MinimumFrequency"), 1, kHighestMinimum,
                                   static_cast<int>(lexiquant::kDefaultMinimumFrequency));
    frequencyLabel->setBuddy(minimumFrequency_);
    stopAtLineEnds_ = new QCheckBox(tr("Stop at &line ends"), this);
    stopAtLineEnds_->setObjectName(QStringLiteral("StopAtLineEnds"));
    stopAtLineEnds_->setToolTip(
        tr("A span ends where a line of the text ends (not where the editor wraps a row)"));

    // Two rows, so that the tab asks no more width than the lines do.
    row->addWidget(spanLabel);
    row->addWidget(leftSpan_);
    row->addWidget(rightSpan_);
    row->addSpacing(12);
    row->addWidget(measureLabel);
    row->addWidget(measure_);
    row->addSpacing(12);
    row->addWidget(stopAtLineEnds_);
    row->addStretch(1);
    auto* minimums = new QHBoxLayout;
    minimums->addWidget(cooccurrenceLabel);
    minimums->addWidget(minimumCooccurrence_);
    minimums->addSpacing(12);
    minimums->addWidget(frequencyLabel);
    minimums->addWidget(minimumFrequency_);
    minimums->addStretch(1);
    // The cast relies on the constructor having given the pane a QVBoxLayout before this call.
    auto* column = static_cast<QVBoxLayout*>(layout());
    column->addLayout(row);
    column->addLayout(minimums);

    for (QSpinBox* box : {leftSpan_, rightSpan_, minimumCooccurrence_, minimumFrequency_})
        connect(box, &QSpinBox::valueChanged, this, &CollocatesPane::choicesChanged);
    connect(measure_, &QComboBox::currentIndexChanged, this, &CollocatesPane::choicesChanged);
    connect(stopAtLineEnds_, &QCheckBox::toggled, this, &CollocatesPane::choicesChanged);
}

// The status takes all the spare width, which keeps the bar and the buttons at the right edge.
void CollocatesPane::createButtons() {
    auto* row = new QHBoxLayout;
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("CollocatesStatus"));
    progress_ = new QProgressBar(this);
    progress_->setRange(0, kProgressSteps);
    progress_->setMaximumWidth(160);
    progress_->setTextVisible(false);
    progress_->setAccessibleName(tr("Progress"));
    progress_->hide();
    saveCsv_ = new QPushButton(tr("Save as CS&V ..."), this);
    saveCsv_->setObjectName(QStringLiteral("SaveCollocatesCsv"));
    savePicture_ = new QPushButton(tr("Save &picture ..."), this);
    savePicture_->setObjectName(QStringLiteral("SaveNetworkPicture"));
    row->addWidget(status_, 1);
    row->addWidget(progress_);
    row->addWidget(saveCsv_);
    row->addWidget(savePicture_);
    static_cast<QVBoxLayout*>(layout())->addLayout(row);
    connect(saveCsv_, &QPushButton::clicked, this, &CollocatesPane::saveCsv);
    connect(savePicture_, &QPushButton::clicked, this, &CollocatesPane::savePicture);
}

void CollocatesPane::createTable() {
    split_ = new QSplitter(Qt::Horizontal, this);
    split_->setChildrenCollapsible(false);
    model_ = new CollocatesModel(this);
    table_ = new QTableView(split_);
    table_->setObjectName(QStringLiteral("CollocatesTable"));
    table_->setAccessibleName(tr("Collocates"));
    table_->setModel(model_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setWordWrap(false);
    table_->setShowGrid(false);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 4);
    QHeaderView* header = table_->horizontalHeader();
    header->setSectionsClickable(true);
    // The arrow is shown without turning on the view's own sorting: a click goes to
    // sortByColumn(), because the model needs the locale's collator to order words.
    header->setSortIndicatorShown(true);
    header->setSortIndicator(CollocatesModel::MeasureColumn, Qt::DescendingOrder);
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setStretchLastSection(false);
    KeepHeadingsWhole(*table_);
    connect(header, &QHeaderView::sectionClicked, this, &CollocatesPane::sortByColumn);
    // The view speaks of lines and chooseCollocate() of ranks; the two differ once the table is
    // sorted by another column.
    connect(table_, &QAbstractItemView::activated, this, [this](const QModelIndex& index) {
        if (index.isValid())
            chooseCollocate(model_->rankAt(index.row()));
    });
    // Lets eventFilter() see the table's keys before the table does.
    table_->installEventFilter(this);

    network_ = new CollocateNetwork(split_);
    connect(network_, &CollocateNetwork::collocateChosen, this, &CollocatesPane::chooseCollocate);
    split_->addWidget(table_);
    split_->addWidget(network_);
    // Extra width from a wider window goes to the picture; the table keeps its own.
    split_->setStretchFactor(0, 0);
    split_->setStretchFactor(1, 1);
    // Setting the sizes from code does not send this signal, so the flag is raised by a drag of
    // the handle and fitTable() respects the user's division from then on.
    connect(split_, &QSplitter::splitterMoved, this, [this] { splitMoved_ = true; });
    static_cast<QVBoxLayout*>(layout())->addWidget(split_, 1);
    setTabOrder(stopAtLineEnds_, table_);
    setTabOrder(table_, network_);
}

lexiquant::CollocateSpan CollocatesPane::span() const {
    return lexiquant::CollocateSpan{leftSpan_->value(), rightSpan_->value(),
                                    stopAtLineEnds_->isChecked()};
}

lexiquant::CollocateSelection CollocatesPane::selection() const {
    return lexiquant::CollocateSelection{
        static_cast<lexiquant::CollocateMeasure>(measure_->currentData().toInt()),
        minimumCooccurrence_->value(), minimumFrequency_->value()};
}

// A changed choice still waiting in changes_ is not counted as busy; isCurrent() tells that the
// table is behind.
bool CollocatesPane::isBusy() const {
    return work_->isBusy() || linesWork_->isBusy();
}

// Compares with the boxes as they stand now, so it turns false as soon as one changes, before any
// search has begun. If the table was made for 5 words on the left and the box says 4, it is not
// current.
bool CollocatesPane::isCurrent() const {
    return node_ && shown_ && *shown_ == Shown{nodeNumber_, span(), selection()};
}

QString CollocatesPane::statusText() const {
    return status_->text();
}

void CollocatesPane::setNode(CollocatesNode node) {
    // Both works are cancelled first, so that no result for the old node is put in under the new
    // one. A worker shares ownership of the node and spans it uses, so letting them go here does
    // not take them away from it.
    work_->cancel();
    linesWork_->cancel();
    node_ = std::make_shared<const CollocatesNode>(std::move(node));
    // The number is part of what shown_ and wanted_ are compared by. Without it a new node with
    // the same span and measure would look as if it were already shown.
    ++nodeNumber_;
    spans_.reset();
    shown_.reset();
    wanted_.reset();
    showMessage(QString());
    // A hidden tab puts the search off until showEvent().
    if (isVisible())
        refresh();
}

// With no node, refresh() returns at once, so changed boxes or showing the tab start nothing until
// setNode() is called again.
void CollocatesPane::clear() {
    work_->cancel();
    linesWork_->cancel();
    node_.reset();
    ++nodeNumber_;
    spans_.reset();
    shown_.reset();
    wanted_.reset();
    showMessage(QString());
}

void CollocatesPane::clearChosen() {
    // Cancelled before the mark is removed, or a lookup still running could set it again when it
    // finishes.
    linesWork_->cancel();
    network_->setChosen(-1);
}

// The widget already counts as visible when this event arrives, so the test in refresh() passes.
// Coming back to a tab whose table is current starts no work.
void CollocatesPane::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    refresh();
}

void CollocatesPane::choicesChanged() {
    changes_->start();
}

// Every route to a search ends here: a new node, a changed choice and the tab being shown. What is
// wanted is read from the boxes once, and that copy goes to the worker and on to showRanked(), so
// later changes to the boxes cannot mix into the result.
void CollocatesPane::refresh() {
    if (!node_ || !isVisible())
        return;
    const Shown wanted{nodeNumber_, span(), selection()};
    // Nothing to do when the table shows it or the work running makes it.
    if (work_->isBusy() ? wanted_ && *wanted_ == wanted : shown_ && *shown_ == wanted)
        return;
    // Compared only while work_ is busy. After a failed search it is ignored, and since shown_
    // does not match, the next refresh() tries again.
    wanted_ = wanted;
    // A lookup still running would mark a rank in a table that is about to be replaced.
    linesWork_->cancel();
    status_->setText(tr("Finding the collocates of %1 \u2026").arg(QuotedNode(node_->shown)));
    work_->start<Ranked>(
        // The text is read once for a node; another span or measure is tallied from its spans.
        [node = node_, spans = spans_, wanted](lexiquant::OperationProgress& progress) {
            Ranked ranked;
            ranked.spans =
                spans ? spans
                      : std::make_shared<const lexiquant::NodeSpans>(GatherSpans(*node, progress));
            // Asked once more before the ranking, which gets no progress object and so cannot be
            // stopped through it.
            progress.stopIfCancelled();
            ranked.rows =
                lexiquant::RankCollocates(ranked.spans->tally(wanted.span), wanted.selection);
            return ranked;
        },
        [this, wanted](Ranked& ranked) { showRanked(wanted, ranked); });
}

void CollocatesPane::showRanked(const Shown& shown, Ranked& ranked) {
    wanted_.reset();
    // Kept for the node's next search: going from 5 words a side to 3 only tallies again.
    spans_ = std::move(ranked.spans);
    shown_ = shown;
    // Taken before the rows are moved into the model.
    const std::size_t count = ranked.rows.size();
    model_->setRows(std::move(ranked.rows), shown.selection.measure, locale_->decimalSeparator());
    // setRows() puts the lines back in rank order, so the arrow has to return to the measure even
    // if the user had sorted by another column.
    table_->horizontalHeader()->setSortIndicator(CollocatesModel::MeasureColumn,
                                                 Qt::DescendingOrder);
    fitTable();
    const QString node = QuotedNode(node_->shown);
    if (count == 0) {
        const QString none = tr("No collocate of %1 reaches the minimums.").arg(node);
        status_->setText(none);
        network_->setMessage(none);
    } else {
        status_->setText(count == 1 ? tr("1 collocate of %1").arg(node)
                                    : tr("%1 collocates of %2").arg(QString::number(count), node));
        std::vector<NetworkEntry> entries;
        const std::size_t shownCount = std::min(count, kNetworkCollocates);
        // The picture gets the first ranks, at most kNetworkCollocates of them. An entry's place
        // in the list is its rank, which is why collocateChosen() can be connected straight to
        // chooseCollocate().
        for (std::size_t rank = 0; rank < shownCount; ++rank) {
            const lexiquant::Collocate& row = model_->rows()[rank];
            entries.push_back(NetworkEntry{
                FromUtf8(row.word), static_cast<std::uint64_t>(row.left),
                static_cast<std::uint64_t>(row.right), static_cast<std::uint64_t>(row.total()),
                static_cast<std::uint64_t>(row.frequency),
                model_->index(model_->lineOf(rank), CollocatesModel::MeasureColumn)
                    .data()
                    .toString()});
        }
        network_->setNetwork(node_->shown, std::move(entries),
                             ShownMeasureName(shown.selection.measure));
    }
    // Enabled for an empty result as well, since shown_ is set in both cases.
    saveCsv_->setEnabled(true);
    savePicture_->setEnabled(true);
}

// The columns are fitted to each new result, the division between table and picture only until the
// user has moved the handle.
void CollocatesPane::fitTable() {
    table_->resizeColumnsToContents();
    if (splitMoved_)
        return;
    // The table as wide as its columns, the picture the rest; the picture keeps two fifths.
    int wanted = 2 * table_->frameWidth() +
                 style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table_);
    for (int column = 0; column < model_->columnCount(); ++column)
        wanted += table_->columnWidth(column);
    // With 1000 pixels to share, a table that wants 700 gets 600 and the picture 400; one that
    // wants 450 gets just that and the picture 550.
    const int whole = split_->width() - split_->handleWidth();
    const int table = std::min(wanted, whole * 3 / 5);
    split_->setSizes({table, whole - table});
}

// Empties the table and the picture together and says why in both the status and the picture. It
// leaves shown_ alone, so setNode() and clear() reset that themselves before they call it.
void CollocatesPane::showMessage(const QString& message) {
    model_->setRows({}, selection().measure, locale_->decimalSeparator());
    network_->setMessage(message);
    status_->setText(message);
    saveCsv_->setEnabled(false);
    savePicture_->setEnabled(false);
}

// Called by both works. The busy cursor stands for either of them, the progress bar for a search
// alone.
void CollocatesPane::noteBusy() {
    if (isBusy()) {
        setCursor(Qt::BusyCursor);
        if (!progressTimer_->isActive()) {
            // Put back to 0 so that the bar does not open with the last search's value.
            progress_->setValue(0);
            // The work is asked again after the delay, so a search done within 300 ms shows no
            // bar. With the timer as context the call is dropped if the pane has been destroyed
            // meanwhile.
            QTimer::singleShot(kProgressDelayMs, progressTimer_, [this] {
                if (work_->isBusy())
                    progressTimer_->start();
            });
        }
        return;
    }
    unsetCursor();
    progressTimer_->stop();
    progress_->hide();
}

// Takes a rank, whether the choice came from the table or the picture. Nothing is marked until the
// occurrences are found, so the mark and the listed lines change together.
void CollocatesPane::chooseCollocate(std::size_t rank) {
    if (!spans_ || !shown_ || rank >= model_->rows().size())
        return;
    const lexiquant::Collocate& collocate = model_->rows()[rank];
    // The worker gets copies of what it needs and does not read the model, which belongs to the
    // window. The span is the one the table was made with, not the one in the boxes, so that the
    // lines found agree with the counts shown.
    linesWork_->start<std::vector<std::size_t>>(
        [spans = spans_, span = shown_->span, row = collocate.row](lexiquant::OperationProgress&) {
            return spans->occurrencesHolding(row, span);
        },
        [this, rank, word = FromUtf8(collocate.word)](std::vector<std::size_t>& occurrences) {
            network_->setChosen(static_cast<std::ptrdiff_t>(rank));
            // The table shows the choice too, wherever it was made.
            const QModelIndex row = model_->index(model_->lineOf(rank), 0);
            table_->setCurrentIndex(row);
            table_->scrollTo(row);
            emit linesChosen(word, occurrences);
        });
}

void CollocatesPane::sortByColumn(int column) {
    model_->sortByColumn(column, locale_->collator());
    // The header turns its arrow round when the same heading is clicked again, but the model's
    // order does not turn, so the arrow is set from the model.
    table_->horizontalHeader()->setSortIndicator(
        model_->sortColumn(), CollocatesModel::SortOrderOf(model_->sortColumn()));
}

bool CollocatesPane::eventFilter(QObject* watched, QEvent* event) {
    // The table's own Copy would take the current cell alone.
    if (watched == table_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        // Handled here and not passed on, so the table does not overwrite the clipboard
        // afterwards.
        copySelectedRows();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void CollocatesPane::copySelectedRows() {
    std::vector<int> lines;
    for (const QModelIndex& index : table_->selectionModel()->selectedRows())
        lines.push_back(index.row());
    // With no row selected the clipboard keeps what it holds.
    if (lines.empty())
        return;
    // The selection lists rows in no promised order; sorted by line, the copy reads from top to
    // bottom as on the screen.
    std::sort(lines.begin(), lines.end());
    std::string text;
    for (int line : lines)
        text += lexiquant::CollocateCsvLine(model_->rows()[model_->rankAt(line)]);
    QApplication::clipboard()->setText(QString::fromStdString(text));
}

// Writes the rows in their rank, whatever column the table is sorted by; copySelectedRows()
// follows the screen instead.
void CollocatesPane::saveCsv() {
    if (!shown_)
        return;
    const QString name = chooseCsvFile_(this);
    if (name.isEmpty())
        return;
    // Made after the dialog has closed, so that the wait cursor covers the writing and not the
    // user's choosing.
    WaitCursor busy;
    lexiquant::FileWriter writer(QFile::encodeName(name).toStdString());
    lexiquant::WriteCollocatesCsv(model_->rows(), model_->measure(), writer);
    writer.close();
}

QString CollocatesPane::pictureHeading() const {
    // The span comes from the result shown, since the boxes may have changed after it was made and
    // the picture would then carry a wrong heading.
    const lexiquant::CollocateSpan span = shown_ ? shown_->span : this->span();
    const QString heading =
        span.stopAtLineEnds
            ? tr("Collocates of %1 by %2, span %3 left and %4 right, stopping at line ends")
            : tr("Collocates of %1 by %2, span %3 left and %4 right");
    // The four texts are filled in by one call, so a "%2" within the node's own text is not taken
    // for a place to fill.
    return heading.arg(QuotedNode(node_ ? node_->shown : QString()),
                       ShownMeasureName(model_->measure()), QString::number(span.left),
                       QString::number(span.right));
}

void CollocatesPane::savePicture() {
    if (!shown_)
        return;
    const QString chosen = choosePictureFile_(this);
    if (chosen.isEmpty())
        return;
    WaitCursor busy;
    // The picture only points at the entries held by network_, so it must not be kept beyond the
    // time they stay unchanged.
    const NetworkPicture picture{pictureHeading(), network_->node(), &network_->entries()};
    SaveNetworkPicture(WithPictureExtension(chosen, false), picture);
}
