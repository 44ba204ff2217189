#include "ui/compare/ByTextModel.h"

#include <numeric>

#include "ui/compare/CompareOrders.h"

void ByTextModel::setTable(ByTextTable table, QStringList textNames, QStringList textTips,
                           std::string decimalSeparator, bool phrases) {
    beginResetModel();
    table_ = std::move(table);
    order_.resize(table_.size());
    std::iota(order_.begin(), order_.end(), std::size_t{0});
    names_ = std::move(textNames);
    tips_ = std::move(textTips);
    decimalSeparator_ = std::move(decimalSeparator);
    phrases_ = phrases;
    endResetModel();
}

void ByTextModel::setDecimalSeparator(std::string decimalSeparator) {
    decimalSeparator_ = std::move(decimalSeparator);
    if (rowCount() > 0)
        emit dataChanged(index(0, dpColumn()), index(rowCount() - 1, dpNormColumn()));
}

void ByTextModel::sortByColumn(int column, const lexiquant::WordCollator& collator) {
    if (column < 0 || column >= columnCount())
        return;
    const std::size_t rows = table_.size();
    if (column == 0) {
        reorder(WordsOrder(table_.words(), collator));
        return;
    }
    if (column == dpColumn() || column == dpNormColumn()) {
        std::vector<double> values(rows);
        for (std::size_t row = 0; row < rows; ++row) {
            const lexiquant::TextDispersion& dispersion = table_.dispersion(row);
            values[row] = column == dpColumn() ? dispersion.dp.value : dispersion.dpNorm.value;
        }
        reorder(GreatestFirst(values));
        return;
    }
    std::vector<std::int64_t> values(rows);
    for (std::size_t row = 0; row < rows; ++row)
        values[row] = column == totalColumn() ? table_.total(row)
                      : column == rangeColumn()
                          ? table_.dispersion(row).range
                          : table_.count(row, static_cast<std::size_t>(column - 1));
    reorder(GreatestFirst(values));
}

void ByTextModel::reorder(std::vector<std::size_t> order) {
    emit layoutAboutToBeChanged();
    // The current row and the selection follow their word.
    std::vector<int> shownAt(order.size());
    for (std::size_t k = 0; k < order.size(); ++k)
        shownAt[order[k]] = static_cast<int>(k);
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& index : before)
        after.append(
            this->index(shownAt[order_[static_cast<std::size_t>(index.row())]], index.column()));
    order_ = std::move(order);
    changePersistentIndexList(before, after);
    emit layoutChanged();
}

int ByTextModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(table_.size());
}

int ByTextModel::columnCount(const QModelIndex& parent) const {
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
    const std::size_t row = tableRowAt(index.row());
    if (column == 0)
        return QString::fromStdString(table_.word(row));
    if (column == totalColumn())
        return QString::number(table_.total(row));
    const lexiquant::TextDispersion& dispersion = table_.dispersion(row);
    if (column == rangeColumn())
        return QString::number(dispersion.range);
    if (column == dpColumn())
        return QString::fromStdString(WithDecimalSeparator(dispersion.dp.text, decimalSeparator_));
    if (column == dpNormColumn())
        return QString::fromStdString(
            WithDecimalSeparator(dispersion.dpNorm.text, decimalSeparator_));
    return QString::number(table_.count(row, static_cast<std::size_t>(column - 1)));
}

QVariant ByTextModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    if (role == Qt::TextAlignmentRole)
        return section == 0 ? int(Qt::AlignLeft | Qt::AlignVCenter)
                            : int(Qt::AlignRight | Qt::AlignVCenter);
    const bool textColumn = section >= 1 && section < totalColumn();
    if (role == Qt::ToolTipRole)
        return textColumn ? tips_[section - 1] : QVariant();
    if (role != Qt::DisplayRole)
        return {};
    if (section == 0)
        return phrases_ ? QStringLiteral("Phrases") : QStringLiteral("Words");
    if (textColumn)
        return names_[section - 1];
    if (section == totalColumn())
        return QStringLiteral("Total");
    if (section == rangeColumn())
        return QStringLiteral("Range");
    if (section == dpColumn())
        return QStringLiteral("DP");
    return QStringLiteral("DP_norm");
}
