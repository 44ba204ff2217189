/*
 * Sets how a table view looks and behaves, and how wide its columns are. Both looks start from one
 * base that makes a table read-only, selected by whole rows and cheap to lay out, and then differ
 * in grid and headings. The limit on measured columns serves that base and the later fitting
 * alike. Following the totals hooks onto the model the view has at that moment, so the model must
 * be set first.
 */
#include "ui/compare/CompareTableLook.h"

#include <QHeaderView>
#include <QTableView>

#include <algorithm>

#include "ui/common/TextRoom.h"
#include "ui/compare/TextListModel.h"

namespace {

/// Up to this many columns are all measured.
constexpr int kMeasuredColumns = 64;

void CommonLook(QTableView& view) {
    KeepHeadingsWhole(view, kMeasuredColumns);
    view.setSelectionBehavior(QAbstractItemView::SelectRows);
    view.setEditTriggers(QAbstractItemView::NoEditTriggers);
    view.setWordWrap(false);
    view.setTabKeyNavigation(false); // Tab leaves the view for the next control
    view.verticalHeader()->hide();
    // Every line the same height, so that a long table needs no measuring.
    view.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view.verticalHeader()->setDefaultSectionSize(view.fontMetrics().height() + 6);
}

} // namespace

void LookAsList(QTableView& view) {
    CommonLook(view);
    view.setShowGrid(false);
    view.horizontalHeader()->setSectionsClickable(false);
    view.horizontalHeader()->setHighlightSections(false);
}

void LookAsResults(QTableView& view) {
    CommonLook(view);
    view.setSelectionMode(QAbstractItemView::SingleSelection);
    view.setShowGrid(true);
    view.horizontalHeader()->setSectionsClickable(true);
    view.horizontalHeader()->setHighlightSections(false);
    view.horizontalHeader()->setStretchLastSection(false);
}

void ShowSortColumn(QTableView& view, int column) {
    QHeaderView* header = view.horizontalHeader();
    header->setSortIndicatorShown(column >= 0);
    // This marks the heading and leaves the rows alone: the caller has them in that order already.
    // For -1 the line above has hidden the mark.
    header->setSortIndicator(column, column == 0 ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void FitColumns(QTableView& view, int trailing) {
    const int columns = view.model() ? view.model()->columnCount() : 0;
    if (columns <= kMeasuredColumns) {
        view.resizeColumnsToContents();
        return;
    }
    view.resizeColumnToContents(0);
    // With 100 columns and a `trailing` of 4 this measures columns 96 to 99, after column 0 above.
    // The lower bound of 1 keeps the loop from measuring column 0 again or starting below zero
    // when `trailing` reaches the number of columns.
    for (int column = std::max(1, columns - trailing); column < columns; ++column)
        view.resizeColumnToContents(column);
}

void FollowTotalsWidth(QTableView& list) {
    // A section sized to its contents is not measured again when a cell's text changes.
    list.horizontalHeader()->setSectionResizeMode(TextListModel::WordsColumn,
                                                  QHeaderView::Interactive);
    const auto fit = [&list] { list.resizeColumnToContents(TextListModel::WordsColumn); };
    QAbstractItemModel* model = list.model();
    // The list is the context object, so the connection ends with it and the reference held by
    // `fit` is not used after the list is gone.
    QObject::connect(model, &QAbstractItemModel::dataChanged, &list, fit);
    QObject::connect(model, &QAbstractItemModel::rowsInserted, &list, fit);
    QObject::connect(model, &QAbstractItemModel::modelReset, &list, fit);
    QObject::connect(model, &QAbstractItemModel::headerDataChanged, &list, fit);
    fit();
}
