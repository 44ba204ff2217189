/*
 * Presents a finished keyword table to Qt's views and lets its rows be reordered without moving
 * the keywords themselves. The keywords stay in the selection's order and order_ maps a shown row
 * to a place in it, so sorting only replaces that map. data() reaches a keyword through
 * keywordAt(), which reads the map, and rowOfKeyword() searches it the other way. Sorting compares
 * the numbers, while cells show the ready-made texts in figures with the decimal separator put in.
 * The map must stay a permutation of the keywords' places, or rows would repeat, vanish or point
 * outside the list.
 */
#include "ui/compare/KeywordModel.h"

#include <QBrush>
#include <QColor>

#include <algorithm>
#include <numeric>

#include "output/by_text_output.h"
#include "ui/compare/CompareOrders.h"

namespace {

/// The text colour of a negative keyword's row: a dark red that reads on a light list and,
/// lightened by the style, on a dark one.
const QColor kNegativeText(0xa0, 0x20, 0x20);

} // namespace

void KeywordModel::setTable(lexiquant::KeywordTable table, std::string decimalSeparator) {
    beginResetModel();
    table_ = std::move(table);
    // keywords() reads table_, so the map can be sized only once the new table is in place.
    // Filling it with 0, 1, 2 and so on drops any earlier sort.
    order_.resize(keywords().size());
    std::iota(order_.begin(), order_.end(), std::size_t{0});
    decimalSeparator_ = std::move(decimalSeparator);
    endResetModel();
    // The first heading depends on the table's phraseLength, so it may change with the new table.
    emit headerDataChanged(Qt::Horizontal, WordColumn, WordColumn);
}

int KeywordModel::rowOfKeyword(std::size_t place) const {
    // A linear search through the map; a place that no row shows, such as one beyond the list,
    // gives -1.
    const auto found = std::find(order_.begin(), order_.end(), place);
    return found == order_.end() ? -1 : static_cast<int>(found - order_.begin());
}

void KeywordModel::setDecimalSeparator(std::string decimalSeparator) {
    decimalSeparator_ = std::move(decimalSeparator);
    // With no rows the last index would be on row -1 and so invalid; an empty table signals
    // nothing.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

void KeywordModel::sortByColumn(int column, const lexiquant::WordCollator& collator) {
    if (column < 0 || column >= ColumnCount)
        return;
    if (column == WordColumn) {
        // The sort keys are gathered in the selection's order, not in the shown one, so the
        // resulting order holds places in the selection and does not build on the sort before.
        std::vector<std::string> words;
        words.reserve(keywords().size());
        for (const lexiquant::Keyword& keyword : keywords())
            words.push_back(keyword.word);
        reorder(WordsOrder(words, collator));
        return;
    }
    if (column == CountColumn || column == ReferenceCountColumn) {
        // Counts are compared as 64-bit integers, because a double cannot tell all integers beyond
        // 2^53 apart.
        std::vector<std::int64_t> counts;
        counts.reserve(keywords().size());
        for (const lexiquant::Keyword& keyword : keywords())
            counts.push_back(column == CountColumn ? keyword.targetCount : keyword.referenceCount);
        reorder(GreatestFirst(counts));
        return;
    }
    std::vector<double> values;
    values.reserve(keywords().size());
    for (const lexiquant::Keyword& keyword : keywords()) {
        const lexiquant::KeywordMeasures& measures = keyword.measures;
        // The checks above leave four columns for this choice, so its last branch is
        // LogRatioColumn.
        values.push_back(column == PerMillionColumn            ? measures.targetPerMillion
                         : column == ReferencePerMillionColumn ? measures.referencePerMillion
                         : column == LogLikelihoodColumn       ? measures.logLikelihood
                                                               : measures.logRatio);
    }
    reorder(GreatestFirst(values));
}

void KeywordModel::reorder(std::vector<std::size_t> order) {
    emit layoutAboutToBeChanged();
    // The current row and the selection follow their keyword.
    std::vector<int> rowOf(order.size());
    // Inverts the new order, from keyword to row. For the order {2, 0, 1} rowOf becomes {1, 2, 0}:
    // keyword 0 goes to row 1, keyword 1 to row 2 and keyword 2 to row 0.
    for (std::size_t k = 0; k < order.size(); ++k)
        rowOf[order[k]] = static_cast<int>(k);
    // Read after layoutAboutToBeChanged, since a selection model may create persistent indexes
    // while it handles that signal. The loop below still needs the old order_ to tell which
    // keyword an old row showed.
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& index : before)
        after.append(
            this->index(rowOf[order_[static_cast<std::size_t>(index.row())]], index.column()));
    // `order` ranks the keywords in the selection's order.
    order_ = std::move(order);
    changePersistentIndexList(before, after);
    emit layoutChanged();
}

int KeywordModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : static_cast<int>(keywords().size());
}

int KeywordModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant KeywordModel::data(const QModelIndex& index, int role) const {
    // keywordAt() indexes without a range check, so a row past the end has to be stopped here.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const lexiquant::Keyword& keyword = keywordAt(index.row());
    const bool negative = keyword.measures.sign == lexiquant::KeywordSign::Negative;
    switch (role) {
    case Qt::DisplayRole: {
        const auto figure = [this](const std::string& text) {
            return QString::fromStdString(lexiquant::WithDecimalSeparator(text, decimalSeparator_));
        };
        switch (index.column()) {
        case WordColumn:
            return QString::fromStdString(keyword.word);
        case CountColumn:
            return QString::number(keyword.targetCount);
        case PerMillionColumn:
            return figure(keyword.figures.targetPerMillion);
        case ReferenceCountColumn:
            return QString::number(keyword.referenceCount);
        case ReferencePerMillionColumn:
            return figure(keyword.figures.referencePerMillion);
        case LogLikelihoodColumn:
            return figure(keyword.figures.logLikelihood);
        case LogRatioColumn:
            return figure(keyword.figures.logRatio);
        default:
            return {};
        }
    }
    case Qt::TextAlignmentRole:
        return index.column() == WordColumn ? int(Qt::AlignLeft | Qt::AlignVCenter)
                                            : int(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::ForegroundRole:
        // The column is not looked at, so the colour marks the whole row. An empty QVariant leaves
        // the view's own text colour.
        return negative ? QVariant(QBrush(kNegativeText)) : QVariant();
    case Qt::ToolTipRole:
        if (index.column() != WordColumn)
            return {};
        return negative ? tr("Negative keyword: less frequent in the target")
                        : tr("Positive keyword: more frequent in the target");
    default:
        return {};
    }
}

QVariant KeywordModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return {};
    if (role == Qt::TextAlignmentRole)
        return section == WordColumn ? int(Qt::AlignLeft | Qt::AlignVCenter)
                                     : int(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    switch (section) {
    case WordColumn:
        return table_.phraseLength > 1 ? tr("Phrase") : tr("Word");
    case CountColumn:
        return tr("Count");
    case PerMillionColumn:
        return tr("Per million");
    case ReferenceCountColumn:
        return tr("Reference count");
    case ReferencePerMillionColumn:
        return tr("Reference per million");
    case LogLikelihoodColumn:
        return tr("Log-likelihood");
    case LogRatioColumn:
        return tr("Log Ratio");
    default:
        return {};
    }
}
