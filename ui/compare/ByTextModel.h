// The rows of the Texts tab's table: a column per text with the word's count in it, then its
// total, range, DP and DP_norm, sorted by any heading.
#pragma once

#include <QAbstractTableModel>
#include <QStringList>

#include <string>
#include <vector>

#include "ui/compare/ByTextTable.h"

namespace lexiquant {
class WordCollator;
}

class ByTextModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    /// Replaces the rows, and the headings of the texts' columns (their tooltips in `tips`);
    /// the table shows the figures with `decimalSeparator`.
    void setTable(ByTextTable table, QStringList textNames, QStringList textTips,
                  std::string decimalSeparator, bool phrases);
    const ByTextTable& table() const noexcept { return table_; }
    /// The row of the table that row `row` shows.
    std::size_t tableRowAt(int row) const { return order_[static_cast<std::size_t>(row)]; }
    /// Shows the figures with another decimal separator (the locale changed).
    void setDecimalSeparator(std::string decimalSeparator);

    /// The columns after the word and the texts'.
    int totalColumn() const noexcept { return 1 + static_cast<int>(table_.texts()); }
    int rangeColumn() const noexcept { return totalColumn() + 1; }
    int dpColumn() const noexcept { return totalColumn() + 2; }
    int dpNormColumn() const noexcept { return totalColumn() + 3; }

    /// Orders the rows as a click on heading `column` does: the word column by word, every
    /// other greatest first; equal rows keep the count's order.
    void sortByColumn(int column, const lexiquant::WordCollator& collator);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    void reorder(std::vector<std::size_t> order);

    ByTextTable table_;
    std::vector<std::size_t> order_; ///< row shown -> row of table_
    QStringList names_;
    QStringList tips_;
    std::string decimalSeparator_ = ".";
    bool phrases_ = false;
};
