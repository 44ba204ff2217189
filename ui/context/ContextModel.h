// The lines of the Context window's list: one per occurrence, with the columns Row, Left, Word
// and Right, in text order or ordered by the nearest word on one side. The texts of a line are
// read from the listed text when the line is shown.
#pragma once

#include <QAbstractTableModel>

#include <vector>

#include "analysis/context/listed_occurrences.h"
#include "analysis/forms/word_forms.h"

namespace lexiquant {
class WordCollator;
}

class ContextModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { RowColumn, LeftColumn, WordColumn, RightColumn };

    using QAbstractTableModel::QAbstractTableModel;

    /// Replaces the occurrences (in text order), found under the word choices `forms`; the list
    /// shows them in that order.
    void setOccurrences(lexiquant::ListedOccurrences occurrences, lexiquant::WordForms forms = {});
    /// The occurrences in text order.
    const lexiquant::ListedOccurrences& occurrences() const noexcept { return found_; }
    /// The occurrence (in text order) shown on line `line` of the list.
    std::size_t occurrenceIndexAt(int line) const { return order_[static_cast<std::size_t>(line)]; }
    /// The occurrence shown on line `line` of the list, with its texts.
    lexiquant::Occurrence occurrenceAt(int line) const;
    /// The line of the list that shows the occurrence `index` (in text order).
    int lineOf(std::size_t index) const;

    /// Orders the lines as a click on a heading does: Left and Right by the nearest word on
    /// that side, Row (and Word) back to text order.
    void sortByColumn(int column, const lexiquant::WordCollator& collator);
    /// The column whose order the lines are in: Left, Right, or Row for text order.
    Column sortColumn() const noexcept { return sortColumn_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    lexiquant::ListedOccurrences found_;
    lexiquant::WordForms forms_;        ///< what a word is for the nearest words of the orders
    std::vector<std::size_t> order_;    ///< line of the list -> occurrence
    std::vector<int> lineOfOccurrence_; ///< occurrence -> line of the list
    Column sortColumn_ = RowColumn;
};
