#include "ui/compare/CompareTableLook.h"

#include <QHeaderView>
#include <QTableView>

namespace {

void CommonLook(QTableView& view) {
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
    header->setSortIndicator(column, column == 0 ? Qt::AscendingOrder : Qt::DescendingOrder);
}
