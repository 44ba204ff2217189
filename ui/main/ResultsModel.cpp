/*
 * Holds the result rows in three parallel vectors: the rows as shown and edited, the text each was
 * counted under, and its place in the count's order. setRows fills all three, sortByColumn
 * permutes them together, and setData changes the shown word alone. An edited or moved row can
 * therefore still be traced back to what was counted. Code that adds, drops or reorders rows has
 * to treat the three vectors alike.
 */
#include "ui/main/ResultsModel.h"

#include <algorithm>
#include <numeric>

#include "analysis/words/result_ordering.h"
#include "output/report_lines.h"

namespace {

// The headings in the user's language: captions() are the printed report's, which stay English,
// and the list shows each of them translated.
[[maybe_unused]] constexpr const char* kShownCaptions[] = {
    QT_TRANSLATE_NOOP("ResultsModel", "Words"),
    QT_TRANSLATE_NOOP("ResultsModel", "Phrases"),
    QT_TRANSLATE_NOOP("ResultsModel", "Count"),
    QT_TRANSLATE_NOOP("ResultsModel", "Percentage"),
};

} // namespace

// The reset makes views drop their selection and any open editor. Three new rows get the places 0,
// 1 and 2, whatever sort was in force before.
void ResultsModel::setRows(std::vector<lexiquant::ResultRow> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    counted_.clear();
    counted_.reserve(rows_.size());
    for (const lexiquant::ResultRow& row : rows_)
        counted_.push_back(row.word);
    places_.resize(rows_.size());
    std::iota(places_.begin(), places_.end(), std::size_t{0});
    endResetModel();
}

// A linear search through the places: with places {2, 0, 1}, place 0 is found at row 1 and place 5
// gives -1.
int ResultsModel::rowAtCountPlace(std::size_t place) const {
    const auto found = std::find(places_.begin(), places_.end(), place);
    return found == places_.end() ? -1 : static_cast<int>(found - places_.begin());
}

std::vector<std::string> ResultsModel::captions() const {
    std::vector<std::string> captions = lexiquant::ResultsColumnCaptions();
    if (phraseRows_)
        captions.front() = "Phrases";
    return captions;
}

void ResultsModel::setPhraseRows(bool phrases) {
    // Unchanged means no signal, so the heading is not redrawn for nothing.
    if (phrases == phraseRows_)
        return;
    phraseRows_ = phrases;
    emit headerDataChanged(Qt::Horizontal, 0, 0);
}

// Builds a permutation, in which order[k] is the old row that moves to row k, and applies it to
// the rows and to the views' persistent indexes.
void ResultsModel::sortByColumn(int column, const lexiquant::WordCollator& collator) {
    if (column < 0 || column > 2)
        return;
    const std::vector<std::size_t> order =
        column == 0 ? lexiquant::WordOrder(rows_, collator) : lexiquant::CountOrder(rows_);
    emit layoutAboutToBeChanged();
    // The selection and an open editor follow their row.
    std::vector<int> newPosition(order.size());
    // Inverts the order to answer where an old row went: order {2, 0, 1} gives newPosition {1, 2,
    // 0}, so old row 0 is now row 1.
    for (std::size_t k = 0; k < order.size(); ++k)
        newPosition[order[k]] = static_cast<int>(k);
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& index : before)
        after.append(
            this->index(newPosition[static_cast<std::size_t>(index.row())], index.column()));
    std::vector<lexiquant::ResultRow> sorted;
    sorted.reserve(rows_.size());
    std::vector<std::string> counted;
    counted.reserve(rows_.size());
    std::vector<std::size_t> places;
    places.reserve(rows_.size());
    // Rows and texts are moved out, not copied, which relies on the order naming each old row
    // exactly once.
    for (std::size_t i : order) {
        sorted.push_back(std::move(rows_[i]));
        counted.push_back(std::move(counted_[i]));
        places.push_back(places_[i]);
    }
    rows_.swap(sorted);
    counted_.swap(counted);
    places_.swap(places);
    // Has to come between the swap and layoutChanged, when views read their persistent indexes
    // again.
    changePersistentIndexList(before, after);
    emit layoutChanged();
}

int ResultsModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells in a table have no children.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ResultsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 3;
}

QVariant ResultsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const lexiquant::ResultRow& row = rows_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: {
        // Count and percentage are already text in the row, so they are shown as they stand.
        const std::string& text = index.column() == 0   ? row.word
                                  : index.column() == 1 ? row.count
                                                        : row.percentage;
        return QString::fromStdString(text);
    }
    case Qt::TextAlignmentRole:
        return index.column() == 0 ? int(Qt::AlignLeft | Qt::AlignVCenter)
                                   : int(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant ResultsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section > 2)
        return {};
    // The English caption is the key of the lookup at run time; without a translation tr() gives
    // it back.
    if (role == Qt::DisplayRole)
        return tr(captions()[static_cast<std::size_t>(section)].c_str());
    if (role == Qt::TextAlignmentRole)
        return section == 0 ? int(Qt::AlignLeft | Qt::AlignVCenter)
                            : int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

Qt::ItemFlags ResultsModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == 0)
        flags |= Qt::ItemIsEditable;
    return flags;
}

// Changes the shown word and leaves counted_ as it was. The row keeps its position too, even if
// the list was sorted by word.
bool ResultsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid() || index.column() != 0 ||
        index.row() >= rowCount())
        return false;
    // A word edited down to nothing (or to blanks only) keeps the word it had: an empty row
    // would stand for no word in the table, the chart and the saved results.
    const QString word = value.toString();
    // Trimming serves the test only: " cat " is stored with its blanks.
    if (word.trimmed().isEmpty())
        return false;
    rows_[static_cast<std::size_t>(index.row())].word = word.toStdString();
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}
