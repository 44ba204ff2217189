// The rows of the Keywords tab's table: the counter's columns (word, count and per million in
// the target and the reference, log-likelihood, Log Ratio), negative keywords marked, sorted by
// any heading.
#pragma once

#include <QAbstractTableModel>

#include <string>
#include <vector>

#include "analysis/compare/keyword_count.h"

namespace lexiquant {
class WordCollator;
}

class KeywordModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        WordColumn,
        CountColumn,
        PerMillionColumn,
        ReferenceCountColumn,
        ReferencePerMillionColumn,
        LogLikelihoodColumn,
        LogRatioColumn,
        ColumnCount
    };

    using QAbstractTableModel::QAbstractTableModel;

    /// Replaces the rows: the keywords of `table` in the order of its selection, their figures
    /// written with "."; the table shows them with `decimalSeparator`.
    void setTable(lexiquant::KeywordTable table, std::string decimalSeparator);
    /// The keywords found, in the selection's order whatever the table's.
    const lexiquant::KeywordTable& table() const noexcept { return table_; }
    const std::vector<lexiquant::Keyword>& keywords() const noexcept {
        return table_.selection.keywords;
    }
    /// The keyword shown on row `row`.
    const lexiquant::Keyword& keywordAt(int row) const {
        return keywords()[order_[static_cast<std::size_t>(row)]];
    }
    /// The row that shows the keyword at `place` in the selection's order.
    int rowOfKeyword(std::size_t place) const;
    /// Shows the figures with another decimal separator (the locale changed).
    void setDecimalSeparator(std::string decimalSeparator);

    /// Orders the rows as a click on heading `column` does: Word by word, the figures greatest
    /// first; equal rows keep the selection's order.
    void sortByColumn(int column, const lexiquant::WordCollator& collator);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    void reorder(std::vector<std::size_t> order);

    lexiquant::KeywordTable table_;
    std::vector<std::size_t> order_; ///< row of the table -> keyword
    std::string decimalSeparator_ = ".";
};
