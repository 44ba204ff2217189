// The lines of the Context window's list: one per occurrence, with the columns Row, Left, Word
// and Right, in text order or ordered by the nearest word on one side, all of them or only some
// (those whose span holds a collocate). The texts of a line are read from the listed text when
// the line is shown.
#pragma once

#include <QAbstractTableModel>

#include <memory>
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
    const lexiquant::ListedOccurrences& occurrences() const noexcept { return *found_; }
    /// The same, to be read where the lines may be replaced meanwhile (on a worker thread).
    std::shared_ptr<const lexiquant::ListedOccurrences> sharedOccurrences() const noexcept {
        return found_;
    }
    /// The occurrence (in text order) shown on line `line` of the list.
    std::size_t occurrenceIndexAt(int line) const { return order_[static_cast<std::size_t>(line)]; }
    /// The occurrence shown on line `line` of the list, with its texts.
    lexiquant::Occurrence occurrenceAt(int line) const;
    /// The line of the list that shows the occurrence `index` (in text order); -1 while the
    /// lines leave it out.
    int lineOf(std::size_t index) const;

    /// Lists only the occurrences `kept` (indices in text order, ascending), in the order of the
    /// lines.
    void keepOnly(const std::vector<std::size_t>& kept);
    /// Lists every occurrence again.
    void keepAll();
    /// Whether the lines leave some occurrences out.
    bool keepsSome() const noexcept { return !kept_.empty(); }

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
    /// Makes the lines of the occurrences in `sorted` order that are kept.
    void placeLines(const std::vector<std::size_t>& sorted);

    /// Shared with the collocates' work, which reads it on its thread.
    std::shared_ptr<const lexiquant::ListedOccurrences> found_ =
        std::make_shared<const lexiquant::ListedOccurrences>();
    lexiquant::WordForms forms_; ///< what a word is for the nearest words of the orders

    std::vector<std::size_t> sorted_;   ///< every occurrence in the order of the lines
    std::vector<bool> kept_;            ///< occurrence -> listed; empty: all are
    std::vector<std::size_t> order_;    ///< line of the list -> occurrence
    std::vector<int> lineOfOccurrence_; ///< occurrence -> line of the list, or -1
    Column sortColumn_ = RowColumn;
};
