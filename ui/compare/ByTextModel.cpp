/*
 * Presents per-text word counts as a sortable table while leaving the counted rows in their
 * original order. Sorting only replaces a permutation from table lines to rows, and every cell is
 * looked up through it. The column layout follows from the number of texts, so sorting, cells and
 * headings all test a column against the same computed positions. A new result resets the whole
 * model; a new order or separator keeps it and only notifies the views.
 */
#include "ui/compare/ByTextModel.h"

#include <numeric>

#include "output/by_text_output.h"
#include "ui/compare/CompareOrders.h"

void ByTextModel::setResult(lexiquant::ByTextResult result, QStringList textNames,
                            QStringList textTips, std::string decimalSeparator) {
    beginResetModel();
    result_ = std::move(result);
    order_.resize(result_.rows.size());
    // Starts with line k showing row k, so a new result appears in the count's order and an
    // earlier sort is not carried over.
    std::iota(order_.begin(), order_.end(), std::size_t{0});
    names_ = std::move(textNames);
    tips_ = std::move(textTips);
    decimalSeparator_ = std::move(decimalSeparator);
    endResetModel();
}

void ByTextModel::setDecimalSeparator(std::string decimalSeparator) {
    decimalSeparator_ = std::move(decimalSeparator);
    // Only the two DP columns contain a decimal separator, so only their cells are announced as
    // changed; an empty table has no valid range to announce.
    if (rowCount() > 0)
        emit dataChanged(index(0, dpColumn()), index(rowCount() - 1, dpNormColumn()));
}

void ByTextModel::sortByColumn(int column, const lexiquant::WordCollator& collator) {
    if (column < 0 || column >= columnCount())
        return;
    // The sort keys are gathered in the order of the result's rows, not of the lines shown. Each
    // sort therefore yields a complete new permutation and does not build on the one before.
    const std::vector<lexiquant::ByTextRow>& rows = result_.rows;
    if (column == 0) {
        std::vector<std::string> words;
        words.reserve(rows.size());
        for (const lexiquant::ByTextRow& row : rows)
            words.push_back(row.word);
        reorder(WordsOrder(words, collator));
        return;
    }
    if (column == dpColumn() || column == dpNormColumn()) {
        // Compares the numeric values; the cells show the separately stored texts of the same
        // figures.
        std::vector<double> values;
        values.reserve(rows.size());
        for (const lexiquant::ByTextRow& row : rows)
            values.push_back(column == dpColumn() ? row.dispersion.dp.value
                                                  : row.dispersion.dpNorm.value);
        reorder(GreatestFirst(values));
        return;
    }
    // What remains are whole numbers: the total, the range, or the count in one text. Column 0
    // holds the word, so text number t stands in column t + 1.
    std::vector<std::int64_t> values;
    values.reserve(rows.size());
    for (const lexiquant::ByTextRow& row : rows)
        values.push_back(column == totalColumn() ? row.total
                         : column == rangeColumn()
                             ? row.dispersion.range
                             : lexiquant::CountInText(row, static_cast<std::size_t>(column - 1)));
    reorder(GreatestFirst(values));
}

void ByTextModel::reorder(std::vector<std::size_t> order) {
    emit layoutAboutToBeChanged();
    // The current row and the selection follow their word.
    std::vector<int> lineOf(order.size());
    for (std::size_t k = 0; k < order.size(); ++k)
        lineOf[order[k]] = static_cast<int>(k);
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& index : before)
        after.append(
            this->index(lineOf[order_[static_cast<std::size_t>(index.row())]], index.column()));
    order_ = std::move(order);
    changePersistentIndexList(before, after);
    emit layoutChanged();
}

int ByTextModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : static_cast<int>(result_.rows.size());
}

int ByTextModel::columnCount(const QModelIndex& parent) const {
    // Without names there are no columns at all, which is the state before the first result.
    return parent.isValid() || names_.isEmpty() ? 0 : dpNormColumn() + 1;
}

QVariant ByTextModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const int column = index.column();
    if (role == Qt::TextAlignmentRole)
        return column == 0 ? int(Qt::AlignLeft | Qt::AlignVCenter)
                           : int(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    const lexiquant::ByTextRow& row = rowAt(index.row());
    if (column == 0)
        return QString::fromStdString(row.word);
    if (column == totalColumn())
        return QString::number(row.total);
    if (column == rangeColumn())
        return QString::number(row.dispersion.range);
    if (column == dpColumn())
        return QString::fromStdString(
            lexiquant::WithDecimalSeparator(row.dispersion.dp.text, decimalSeparator_));
    if (column == dpNormColumn())
        return QString::fromStdString(
            lexiquant::WithDecimalSeparator(row.dispersion.dpNorm.text, decimalSeparator_));
    // Every other column has been handled above, so this one belongs to a text.
    return QString::number(lexiquant::CountInText(row, static_cast<std::size_t>(column - 1)));
}

QVariant ByTextModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    if (role == Qt::TextAlignmentRole)
        return section == 0 ? int(Qt::AlignLeft | Qt::AlignVCenter)
                            : int(Qt::AlignRight | Qt::AlignVCenter);
    // With two texts, columns 1 and 2 are theirs, followed by total 3, range 4, DP 5 and DP_norm
    // 6. The names and tooltips are indexed by section - 1, so setResult must be given at least
    // one of each per text.
    const bool textColumn = section >= 1 && section < totalColumn();
    if (role == Qt::ToolTipRole)
        return textColumn ? tips_[section - 1] : QVariant();
    if (role != Qt::DisplayRole)
        return {};
    if (section == 0)
        return result_.phraseLength > 1 ? tr("Phrases") : tr("Words");
    if (textColumn)
        return names_[section - 1];
    if (section == totalColumn())
        return tr("Total");
    if (section == rangeColumn())
        return tr("Range");
    //: Gries's deviation of proportions, a measure of dispersion
    if (section == dpColumn())
        return tr("DP");
    //: The deviation of proportions normalized to 0 ... 1
    return tr("DP_norm");
}
