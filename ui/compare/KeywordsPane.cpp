/*
 * Builds the Keywords tab from widgets and reports what the user chose; it counts nothing and
 * connects no signals itself. The constructor puts the text list and the choices above a splitter
 * with the keyword table and the chart, and the accessors hand the widgets out so that their
 * signals can be connected elsewhere. Both models come from the caller and stay the caller's,
 * because a view does not own its model. options() reads the choices afresh at each call.
 * refitChart() and fitTableWidth() adjust the results to content that has changed, so they belong
 * after the change.
 */
#include "ui/compare/KeywordsPane.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QSplitter>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

#include "ui/compare/CompareTableLook.h"
#include "ui/compare/KeywordChart.h"
#include "ui/compare/TextListModel.h"

namespace {

QPushButton* Button(const QString& name, const QString& caption) {
    auto* button = new QPushButton(caption);
    button->setObjectName(name);
    // In a dialog a push button is auto-default unless told otherwise, and Enter pressed in
    // another field could then click it.
    button->setAutoDefault(false);
    return button;
}

/// The chart keeps at least this width beside a wide table.
constexpr int kNarrowestChart = 320;

// The levels in the order the list offers them. Each is stored with its item as data, so options()
// does not depend on an item's position or its translated text.
constexpr lexiquant::Significance kLevels[] = {
    lexiquant::Significance::P05, lexiquant::Significance::P01, lexiquant::Significance::P001,
    lexiquant::Significance::P0001};

} // namespace

KeywordsPane::KeywordsPane(TextListModel* texts, QAbstractItemModel* table, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("KeywordsPane"));
    roles_ = new QTableView;
    roles_->setObjectName(QStringLiteral("RoleList"));
    roles_->setAccessibleName(tr("Target and reference texts"));
    roles_->setModel(texts);
    LookAsList(*roles_);
    roles_->setSelectionMode(QAbstractItemView::SingleSelection);
    QHeaderView* header = roles_->horizontalHeader();
    // The name column takes the width the other columns leave, while the two check box columns
    // stay as narrow as their contents.
    header->setSectionResizeMode(TextListModel::NameColumn, QHeaderView::Stretch);
    for (int column : {int(TextListModel::TargetColumn), int(TextListModel::ReferenceColumn)})
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    FollowTotalsWidth(*roles_);
    roles_->setToolTip(
        tr("Check the texts of the target and of the reference (Space checks the current cell)"));

    addCounts_ = Button(QStringLiteral("AddCountsFile"), tr("&Add Counts File ..."));
    auto* roleButtons = new QVBoxLayout;
    roleButtons->setContentsMargins(0, 0, 0, 0);
    roleButtons->addWidget(addCounts_);
    roleButtons->addStretch(1);

    auto* top = new QWidget;
    auto* topRow = new QHBoxLayout(top);
    topRow->setContentsMargins(0, 0, 0, 0);
    topRow->addWidget(roles_, 1);
    topRow->addLayout(roleButtons);
    // createChoices() also sets significance_, bonferroni_, minimumCount_, negative_ and find_, so
    // it must run before the tab order below uses them.
    topRow->addWidget(createChoices());

    table_ = new QTableView;
    table_->setObjectName(QStringLiteral("KeywordTable"));
    table_->setAccessibleName(tr("Keywords"));
    table_->setModel(table);
    LookAsResults(*table_);
    chart_ = new KeywordChart;
    chartArea_ = new QScrollArea;
    chartArea_->setObjectName(QStringLiteral("KeywordChartArea"));
    chartArea_->setWidget(chart_);
    // The scroll area sets the chart's size itself. With the horizontal bar off as well, the chart
    // is meant to follow the view's width and scroll only up and down.
    chartArea_->setWidgetResizable(true);
    chartArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    chartArea_->setBackgroundRole(QPalette::Base);
    // The scroll area takes no keyboard focus, which agrees with the tab order below: it goes from
    // the table straight to the buttons.
    chartArea_->setFocusPolicy(Qt::NoFocus);
    results_ = new QSplitter(Qt::Horizontal);
    results_->setObjectName(QStringLiteral("KeywordsSplitter"));
    results_->setChildrenCollapsible(false);
    results_->addWidget(table_);
    results_->addWidget(chartArea_);
    // The stretch factors share out the space gained or lost on resizing, 3 to 2; fitTableWidth()
    // later sets the sizes outright.
    results_->setStretchFactor(0, 3);
    results_->setStretchFactor(1, 2);

    caption_ = new QLabel(tr("Find the keywords of the target against the reference."));
    caption_->setObjectName(QStringLiteral("KeywordsCaption"));
    showInContext_ = Button(QStringLiteral("ShowKeywordInContext"), tr("Show in conte&xt"));
    save_ = Button(QStringLiteral("SaveKeywords"), tr("&Save as CSV ..."));
    savePicture_ = Button(QStringLiteral("SaveKeywordPicture"), tr("Save &picture ..."));
    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->addWidget(caption_, 1);
    bottom->addWidget(showInContext_);
    bottom->addWidget(save_);
    bottom->addWidget(savePicture_);
    auto* below = new QWidget;
    auto* belowColumn = new QVBoxLayout(below);
    belowColumn->setContentsMargins(0, 0, 0, 0);
    belowColumn->addWidget(results_, 1);
    belowColumn->addLayout(bottom);

    auto* splitter = new QSplitter(Qt::Vertical);
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(top);
    splitter->addWidget(below);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 3);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 6);
    // From here on the widgets made above belong to this pane's window. setTabOrder needs both its
    // widgets in one window, so the tab order can be set only after this.
    column->addWidget(splitter);

    // The keyboard follows the layout: the texts, the choices, the table, then its buttons.
    setTabOrder(roles_, addCounts_);
    // Each call starts from the widget the call before ended with. A widget added to the chain has
    // to be linked on both sides, or the order breaks there.
    setTabOrder(addCounts_, significance_);
    setTabOrder(significance_, bonferroni_);
    setTabOrder(bonferroni_, minimumCount_);
    setTabOrder(minimumCount_, negative_);
    setTabOrder(negative_, find_);
    setTabOrder(find_, table_);
    setTabOrder(table_, showInContext_);
    setTabOrder(showInContext_, save_);
    setTabOrder(save_, savePicture_);
}

QWidget* KeywordsPane::createChoices() {
    significance_ = new QComboBox;
    // The drop-down list is a widget of its own, so it needs its own accessible name.
    significance_->view()->setAccessibleName(tr("Significance levels"));
    significance_->setObjectName(QStringLiteral("Significance"));
    for (lexiquant::Significance level : kLevels)
        //: A significance level: "p < 0.05"
        significance_->addItem(
            tr("p < %1").arg(QString::fromUtf8(lexiquant::SignificanceText(level))),
            static_cast<int>(level));
    // Starts on the default level of KeywordOptions. That level has to be in kLevels: otherwise
    // findData gives -1 and nothing is selected.
    significance_->setCurrentIndex(
        significance_->findData(static_cast<int>(lexiquant::KeywordOptions{}.significance)));
    bonferroni_ = new QCheckBox(tr("Bonferroni's &correction"));
    bonferroni_->setObjectName(QStringLiteral("Bonferroni"));
    minimumCount_ = new QSpinBox;
    minimumCount_->setObjectName(QStringLiteral("MinimumCount"));
    // The range must be set before the value: a spin box starts with 0 to 99 and would cut a
    // default of 250 down to 99.
    minimumCount_->setRange(0, std::numeric_limits<int>::max());
    minimumCount_->setValue(static_cast<int>(lexiquant::KeywordOptions{}.minimumCount));
    negative_ = new QCheckBox(tr("&Negative keywords too"));
    negative_->setObjectName(QStringLiteral("NegativeKeywords"));
    find_ = Button(QStringLiteral("FindKeywords"), tr("&Find Keywords"));

    auto* choices = new QWidget;
    auto* form = new QFormLayout(choices);
    form->setContentsMargins(0, 0, 0, 0);
    auto* significanceLabel = new QLabel(tr("Si&gnificance:"));
    // The buddy makes the label's shortcut key move the focus to its field.
    significanceLabel->setBuddy(significance_);
    auto* minimumLabel = new QLabel(tr("&Minimum count:"));
    minimumLabel->setBuddy(minimumCount_);
    form->addRow(significanceLabel, significance_);
    form->addRow(bonferroni_);
    form->addRow(minimumLabel, minimumCount_);
    form->addRow(negative_);
    form->addRow(find_);
    return choices;
}

lexiquant::KeywordOptions KeywordsPane::options() const {
    lexiquant::KeywordOptions options;
    options.significance =
        static_cast<lexiquant::Significance>(significance_->currentData().toInt());
    options.bonferroni = bonferroni_->isChecked();
    options.minimumCount = minimumCount_->value();
    options.negative = negative_->isChecked();
    return options;
}

int KeywordsPane::currentRow() const {
    // The row counts in the order the table shows now, so it changes its meaning when the model is
    // sorted.
    const QModelIndex current = table_->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void KeywordsPane::fitTableWidth() {
    const int total = results_->width() - results_->handleWidth();
    // The table needs its frame on both sides, room for a vertical scroll bar, whether or not one
    // shows, and its columns.
    int needed = 2 * table_->frameWidth() +
                 table_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table_);
    for (int column = 0; column < table_->model()->columnCount(); ++column)
        needed += table_->columnWidth(column);
    // The chart gets what the table leaves, but at least 320. With a total of 1000, a table
    // needing 600 leaves the chart 400; one needing 800 gets only 680 and has to scroll.
    const int chart = std::max(kNarrowestChart, total - needed);
    // In a splitter too narrow for the smallest chart, the table would get no width or a negative
    // one, so the sizes stay as they are.
    if (total > chart)
        results_->setSizes({total - chart, chart});
}

void KeywordsPane::refitChart() {
    // The scroll area fits the chart to its view anew on a layout request of its own only.
    QEvent request(QEvent::LayoutRequest);
    // sendEvent handles the request before it returns, so the event can live on the stack and the
    // chart is refitted when refitChart() ends.
    QCoreApplication::sendEvent(chartArea_, &request);
}
