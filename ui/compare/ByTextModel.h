// The rows of the Texts tab's table: a column per text with the word's count in it, then its
// total, range, DP and DP_norm, sorted by any heading.
#pragma once

#include <QAbstractTableModel>
#include <QStringList>

#include <string>
#include <vector>

#include "analysis/compare/by_text_count.h"

namespace lexiquant {
class WordCollator;
}

class ByTextModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    /// Replaces the rows (their figures written with "."), and the headings of the texts'
    /// columns (their tooltips in `tips`); the table shows the figures with `decimalSeparator`.
    void setResult(lexiquant::ByTextResult result, QStringList textNames, QStringList textTips,
                   std::string decimalSeparator);
    /// The rows in the count's order, whatever the table's.
    const lexiquant::ByTextResult& result() const noexcept { return result_; }
    /// The row shown on line `line` of the table.
    const lexiquant::ByTextRow& rowAt(int line) const {
        return result_.rows[order_[static_cast<std::size_t>(line)]];
    }
    /// The number of texts compared.
    std::size_t texts() const noexcept { return result_.textTotals.size(); }
    /// Shows the figures with another decimal separator (the locale changed).
    void setDecimalSeparator(std::string decimalSeparator);

    /// The columns after the word and the texts'.
    int totalColumn() const noexcept { return 1 + static_cast<int>(texts()); }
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

    lexiquant::ByTextResult result_;
    std::vector<std::size_t> order_; ///< line of the table -> row of result_
    QStringList names_;
    QStringList tips_;
    std::string decimalSeparator_ = ".";
};
