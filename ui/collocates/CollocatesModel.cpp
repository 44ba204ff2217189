/*
 * Keeps the collocates in the rank they come in and shows them through a permutation, so that
 * sorting never moves a row. order_ leads from a line to a rank and lineOfRank_ back again;
 * setRows() starts both as the identity and sortByColumn() rebuilds both, so they stay each
 * other's inverse. The measure's texts are written once in setRows() and, like the rows, are
 * indexed by rank. data() therefore turns the line into a rank first and lets cellText() work with
 * ranks alone.
 */
#include "ui/collocates/CollocatesModel.h"

#include <algorithm>
#include <numeric>

#include "analysis/collocates/collocate_measures.h"
#include "platform/collation.h"
#include "ui/collocates/ShownMeasureName.h"

namespace {

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Any column that is not one of the three named counts gives the frequency, so callers deal with
// the word and the measure before they come here.
std::int64_t CountOf(const lexiquant::Collocate& row, int column) {
    switch (column) {
    case CollocatesModel::LeftColumn:
        return row.left;
    case CollocatesModel::RightColumn:
        return row.right;
    case CollocatesModel::TotalColumn:
        return row.total();
    default:
        return row.frequency;
    }
}

} // namespace

void CollocatesModel::setRows(std::vector<lexiquant::Collocate> rows,
                              lexiquant::CollocateMeasure measure,
                              const std::string& decimalSeparator) {
    beginResetModel();
    rows_ = std::move(rows);
    measure_ = measure;
    // The texts are rebuilt with the rows because both are read by the same rank; a leftover text
    // would stand beside another collocate.
    measureTexts_.clear();
    measureTexts_.reserve(rows_.size());
    for (const lexiquant::Collocate& row : rows_)
        measureTexts_.push_back(lexiquant::MeasureText(row.measure, decimalSeparator));
    order_.resize(rows_.size());
    std::iota(order_.begin(), order_.end(), std::size_t{0});
    lineOfRank_.resize(rows_.size());
    std::iota(lineOfRank_.begin(), lineOfRank_.end(), 0);
    sortColumn_ = MeasureColumn;
    endResetModel();
}

// A rank beyond the rows throws std::out_of_range here, while rankAt() does not check its line.
int CollocatesModel::lineOf(std::size_t rank) const {
    return lineOfRank_.at(rank);
}

// Gives only the way the heading's arrow points. sortByColumn() has one fixed direction for a
// column and does not turn round on a second click.
Qt::SortOrder CollocatesModel::SortOrderOf(int column) {
    return column == WordColumn ? Qt::AscendingOrder : Qt::DescendingOrder;
}

void CollocatesModel::sortByColumn(int column, const lexiquant::WordCollator& collator) {
    std::vector<std::size_t> order(rows_.size());
    // Starts from the rank and not from the lines as they stand, so that ties fall back to the
    // rank whatever column was sorted before. For the measure's column this is already the
    // finished order.
    std::iota(order.begin(), order.end(), std::size_t{0});
    if (column == WordColumn) {
        // One key for each row, made beforehand, so that the collator is not asked again at each
        // comparison. The keys are indexed by rank, as the values in `order` are.
        std::vector<std::string> keys;
        keys.reserve(rows_.size());
        for (const lexiquant::Collocate& row : rows_)
            keys.push_back(collator.wordKey(row.word));
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    } else if (column != MeasureColumn) {
        // Counts of 7, 9 and 7 at ranks 0, 1 and 2 give the order 1, 0, 2. The comparison must
        // stay strict: with >= equal rows would each come before the other, which std::stable_sort
        // does not allow.
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return CountOf(rows_[a], column) > CountOf(rows_[b], column);
        });
    }
    // Views may save their place as persistent indexes when they get this signal, so the list is
    // read after it and while order_ still describes the old lines.
    emit layoutAboutToBeChanged();
    // The selection follows its row.
    const QModelIndexList before = persistentIndexList();
    // The ranks behind the persistent indexes have to be taken before order_ is replaced;
    // afterwards the old line numbers would lead to other rows.
    std::vector<std::size_t> rankOf;
    rankOf.reserve(static_cast<std::size_t>(before.size()));
    for (const QModelIndex& index : before)
        rankOf.push_back(order_[static_cast<std::size_t>(index.row())]);
    order_ = std::move(order);
    for (std::size_t line = 0; line < order_.size(); ++line)
        lineOfRank_[order_[line]] = static_cast<int>(line);
    sortColumn_ = column >= WordColumn && column <= MeasureColumn ? static_cast<Column>(column)
                                                                  : MeasureColumn;
    // Built in the sequence of `before`, since Qt pairs the two lists entry by entry.
    QModelIndexList after;
    after.reserve(before.size());
    for (qsizetype i = 0; i < before.size(); ++i)
        after.append(index(lineOfRank_[rankOf[static_cast<std::size_t>(i)]], before[i].column()));
    changePersistentIndexList(before, after);
    emit layoutChanged();
}

QString CollocatesModel::cellText(std::size_t rank, int column) const {
    const lexiquant::Collocate& row = rows_[rank];
    switch (column) {
    case WordColumn:
        return FromUtf8(row.word);
    case MeasureColumn:
        return FromUtf8(measureTexts_[rank]);
    default:
        return QString::number(CountOf(row, column));
    }
}

// The table is flat: a valid parent is a cell, and cells have no children.
int CollocatesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int CollocatesModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 6;
}

QVariant CollocatesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::DisplayRole)
        return cellText(rankAt(index.row()), index.column());
    if (role == Qt::TextAlignmentRole)
        return index.column() == WordColumn ? int(Qt::AlignLeft | Qt::AlignVCenter)
                                            : int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant CollocatesModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::DisplayRole) {
        // O11 (the observed co-occurrences) and f(c) (the collocate's frequency) are the
        // measures' usual notation.
        static const char* const kCaptions[] = {QT_TRANSLATE_NOOP("CollocatesModel", "Collocate"),
                                                QT_TRANSLATE_NOOP("CollocatesModel", "O11 left"),
                                                QT_TRANSLATE_NOOP("CollocatesModel", "O11 right"),
                                                QT_TRANSLATE_NOOP("CollocatesModel", "O11"),
                                                QT_TRANSLATE_NOOP("CollocatesModel", "f(c)")};
        // The measure's heading depends on the measure chosen, so it is answered before kCaptions,
        // which has entries for columns 0 to 4 only. The tips below cover column 5 too.
        if (section == MeasureColumn)
            return ShownMeasureName(measure_);
        return section >= 0 && section < MeasureColumn ? tr(kCaptions[section]) : QVariant();
    }
    if (role == Qt::ToolTipRole) {
        static const char* const kTips[] = {
            QT_TRANSLATE_NOOP("CollocatesModel", "The word that keeps company with the node"),
            QT_TRANSLATE_NOOP("CollocatesModel", "Times it stands in a span on the node's left"),
            QT_TRANSLATE_NOOP("CollocatesModel", "Times it stands in a span on the node's right"),
            QT_TRANSLATE_NOOP("CollocatesModel",
                              "Times it stands in a span: its co-occurrences with the node"),
            QT_TRANSLATE_NOOP("CollocatesModel", "Its count in the whole text"),
            QT_TRANSLATE_NOOP("CollocatesModel", "Its association with the node by the measure")};
        return section >= 0 && section <= MeasureColumn ? tr(kTips[section]) : QVariant();
    }
    return {};
}
