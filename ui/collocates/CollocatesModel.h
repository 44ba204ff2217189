// The rows of the Collocates tab's table: collocate, O11 left, O11 right, O11, f(c) and the
// measure, in the rank by the measure or ordered by a heading's click; the measure written with
// four decimals and the locale's decimal separator.
#pragma once

#include <QAbstractTableModel>

#include <string>
#include <vector>

#include "analysis/collocates/collocate_tally.h"

namespace lexiquant {
class WordCollator;
}

class CollocatesModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        WordColumn,
        LeftColumn,
        RightColumn,
        TotalColumn,
        FrequencyColumn,
        MeasureColumn
    };

    using QAbstractTableModel::QAbstractTableModel;

    /// Replaces the rows (ranked by `measure`, the greatest first), shown in that order; the
    /// measure's texts use `decimalSeparator`.
    void setRows(std::vector<lexiquant::Collocate> rows, lexiquant::CollocateMeasure measure,
                 const std::string& decimalSeparator);
    /// The rows in their rank.
    const std::vector<lexiquant::Collocate>& rows() const noexcept { return rows_; }
    lexiquant::CollocateMeasure measure() const noexcept { return measure_; }
    /// The row (in rank) shown on line `line`.
    std::size_t rankAt(int line) const { return order_[static_cast<std::size_t>(line)]; }
    /// The line that shows the row of rank `rank`.
    int lineOf(std::size_t rank) const;

    /// Orders the lines as a click on a heading does: the collocates alphabetically, the counts
    /// the greatest first, the measure in its rank; equal values keep the rank's order.
    void sortByColumn(int column, const lexiquant::WordCollator& collator);
    /// The column whose order the lines are in (the measure's for the rank).
    Column sortColumn() const noexcept { return sortColumn_; }
    /// The way the lines go for a column: up for the collocates, down for the others.
    static Qt::SortOrder SortOrderOf(int column);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QString cellText(std::size_t rank, int column) const;

    std::vector<lexiquant::Collocate> rows_;
    std::vector<std::string> measureTexts_;
    std::vector<std::size_t> order_; ///< line -> rank
    std::vector<int> lineOfRank_;
    lexiquant::CollocateMeasure measure_ = lexiquant::kDefaultCollocateMeasure;
    Column sortColumn_ = MeasureColumn;
};
