// The rows of the results table for ListView1: three columns, the word editable in place, and
// the two orders of the column headings.
#pragma once

#include <QAbstractTableModel>
#include <string>
#include <vector>

#include "analysis/words/result_row.h"

namespace lexiquant {
class WordCollator;
}

class ResultsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    /// Replaces every row.
    void setRows(std::vector<lexiquant::ResultRow> rows);
    /// The rows in the order shown, with the words as edited.
    const std::vector<lexiquant::ResultRow>& rows() const noexcept { return rows_; }
    /// The word (or phrase) that row `row` counted, as the count showed it before any edit.
    const std::string& countedText(int row) const {
        return counted_[static_cast<std::size_t>(row)];
    }
    /// The place of row `row` in the order the count gave the rows, whatever the sort since.
    std::size_t countPlace(int row) const { return places_[static_cast<std::size_t>(row)]; }
    /// Every row's place in the count's order, in the rows' order.
    const std::vector<std::size_t>& countPlaces() const noexcept { return places_; }
    /// The row at `place` in the count's order; -1 when there is none.
    int rowAtCountPlace(std::size_t place) const;
    /// The column captions: "Words" (or "Phrases" while the rows are phrases), "Count",
    /// "Percentage".
    std::vector<std::string> captions() const;
    /// Whether the rows are phrases rather than words: the first column's caption.
    void setPhraseRows(bool phrases);

    /// Sorts as a click on a heading does: column 0 by word, columns 1 and 2 by count;
    /// any other column changes nothing.
    void sortByColumn(int column, const lexiquant::WordCollator& collator);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    /// Edits a word in place; a blank word is refused and the row keeps its word.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

private:
    std::vector<lexiquant::ResultRow> rows_;
    std::vector<std::string> counted_; ///< each row's text as counted, in the rows' order
    std::vector<std::size_t> places_;  ///< each row's place in the count's order, likewise
    bool phraseRows_ = false;
};
