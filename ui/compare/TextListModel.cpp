/*
 * Wraps a ComparedTexts list as a table model and tells views and listeners about its changes. The
 * editing methods change texts_ between the begin and end calls Qt asks for, and emit textsChanged
 * or rolesChanged only afterwards, so listeners read the new state. A text has one role, from
 * which both check box columns are drawn; it can therefore never be checked as target and
 * reference at once.
 */
#include "ui/compare/TextListModel.h"

void TextListModel::appendFiles(const QStringList& paths, const std::vector<std::int64_t>& words) {
    if (paths.isEmpty())
        return;
    // The last row of the range is included: adding 2 files to 3 rows announces rows 3 to 4. An
    // empty list would give a last row before the first, hence the return above.
    const int first = rowCount();
    beginInsertRows({}, first, first + static_cast<int>(paths.size()) - 1);
    texts_.appendFiles(paths, words);
    endInsertRows();
    emit textsChanged();
}

void TextListModel::addEditorText() {
    // The editor's text is in the list at most once; a second call changes and signals nothing.
    if (texts_.hasEditorText())
        return;
    beginResetModel();
    texts_.addEditorText();
    endResetModel();
    emit textsChanged();
    emit rolesChanged();
}

void TextListModel::remove(const std::vector<int>& rows) {
    if (rows.empty())
        return;
    // The rows need not be adjacent, while beginRemoveRows takes a single run, so the whole model
    // is reset. Views lose their selection and current cell by it.
    beginResetModel();
    texts_.remove(rows);
    endResetModel();
    emit textsChanged();
    // Sent whether or not a removed text had a role, so listeners may be told without a real
    // change.
    emit rolesChanged();
}

void TextListModel::setWords(const std::vector<std::int64_t>& words) {
    texts_.setWords(words);
    if (rowCount() > 0)
        emit dataChanged(index(0, WordsColumn), index(rowCount() - 1, WordsColumn));
}

void TextListModel::setEditorTextWords(std::int64_t words) {
    texts_.setEditorTextWords(words);
    // The row of the editor's text is not looked up; the whole column is announced instead.
    if (rowCount() > 0)
        emit dataChanged(index(0, WordsColumn), index(rowCount() - 1, WordsColumn));
}

void TextListModel::setPhraseTotals(bool phrases) {
    if (phrases == phraseTotals_)
        return;
    phraseTotals_ = phrases;
    emit headerDataChanged(Qt::Horizontal, WordsColumn, WordsColumn);
}

int TextListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(texts_.size());
}

int TextListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TextListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const auto row = static_cast<std::size_t>(index.row());
    const ComparedText& text = texts_.at(row);
    switch (index.column()) {
    case NameColumn:
        if (role == Qt::DisplayRole)
            return texts_.shownName(row);
        if (role == Qt::ToolTipRole)
            return texts_.fullName(row);
        break;
    case WordsColumn:
        // A text without a total shows an empty cell, which keeps it apart from a counted 0.
        if (role == Qt::DisplayRole)
            return text.words ? QString::number(*text.words) : QString();
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        break;
    case TargetColumn:
    case ReferenceColumn: {
        const KeywordRole cell =
            index.column() == TargetColumn ? KeywordRole::Target : KeywordRole::Reference;
        // Other columns return nothing for this role, so views draw no check box there.
        if (role == Qt::CheckStateRole)
            return text.role == cell ? Qt::Checked : Qt::Unchecked;
        break;
    }
    default:
        break;
    }
    return {};
}

QVariant TextListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::TextAlignmentRole)
        return section == WordsColumn ? int(Qt::AlignRight | Qt::AlignVCenter)
                                      : int(Qt::AlignLeft | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    switch (section) {
    case NameColumn:
        return tr("Text");
    case WordsColumn:
        return phraseTotals_ ? tr("Phrases") : tr("Words");
    case TargetColumn:
        return tr("Target");
    case ReferenceColumn:
        return tr("Reference");
    default:
        return {};
    }
}

Qt::ItemFlags TextListModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Without this flag Qt's standard delegate ignores clicks and Space on the box and never calls
    // setData().
    if (index.column() == TargetColumn || index.column() == ReferenceColumn)
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

bool TextListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::CheckStateRole || !index.isValid() || index.row() >= rowCount() ||
        (index.column() != TargetColumn && index.column() != ReferenceColumn))
        return false;
    const KeywordRole cell =
        index.column() == TargetColumn ? KeywordRole::Target : KeywordRole::Reference;
    // Anything but Qt::Checked, a partial check included, counts as unchecked.
    const bool checked = value.toInt() == Qt::Checked;
    const auto row = static_cast<std::size_t>(index.row());
    const KeywordRole before = texts_.at(row).role;
    // Checking Target on a reference text makes it Target, which clears the other box. Unchecking
    // Target on a target text gives Neither, but on a reference text it leaves Reference.
    const KeywordRole after = checked ? cell : (before == cell ? KeywordRole::Neither : before);
    if (after == before)
        return true;
    texts_.setRole(row, after);
    // Both cells are announced, because one change of role can alter both boxes.
    emit dataChanged(this->index(index.row(), TargetColumn),
                     this->index(index.row(), ReferenceColumn), {Qt::CheckStateRole});
    emit rolesChanged();
    return true;
}
