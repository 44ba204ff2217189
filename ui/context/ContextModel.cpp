/*
 * Orders and filters the occurrences through index vectors, leaving the occurrences themselves in
 * text order. sorted_ holds them all in the chosen order and kept_ marks those to show; placeLines
 * derives from the two order_ and its inverse lineOfOccurrence_, which the lookups and data read.
 * A change to the occurrences, the order or the filter must therefore run placeLines before the
 * views are told that it is done.
 */
#include "ui/context/ContextModel.h"

#include "platform/collation.h"

namespace {

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

void ContextModel::setOccurrences(lexiquant::ListedOccurrences occurrences,
                                  lexiquant::WordForms forms) {
    beginResetModel();
    // A new object replaces the old one, so a thread still holding the earlier pointer reads on
    // undisturbed.
    found_ = std::make_shared<const lexiquant::ListedOccurrences>(std::move(occurrences));
    forms_ = std::move(forms);
    sortColumn_ = RowColumn;
    // The marks are indexed by the old occurrences and would be wrong for the new ones.
    kept_.clear();
    sorted_.resize(found_->size());
    for (std::size_t i = 0; i < found_->size(); ++i)
        sorted_[i] = i;
    placeLines(sorted_);
    endResetModel();
}

// With `sorted` 2, 0, 1 and occurrence 0 left out, order_ becomes 2, 1 and lineOfOccurrence_
// becomes -1, 1, 0.
void ContextModel::placeLines(const std::vector<std::size_t>& sorted) {
    order_.clear();
    order_.reserve(kept_.empty() ? sorted.size() : 0);
    lineOfOccurrence_.assign(found_->size(), -1);
    for (std::size_t occurrence : sorted) {
        if (!kept_.empty() && !kept_[occurrence])
            continue;
        lineOfOccurrence_[occurrence] = static_cast<int>(order_.size());
        order_.push_back(occurrence);
    }
}

// The number of lines changes, so the model is reset and views lose their selection and current
// line; the caller sets these again. sorted_ is untouched, so the order outlives the filter. An
// index past the last occurrence makes at() throw.
void ContextModel::keepOnly(const std::vector<std::size_t>& kept) {
    beginResetModel();
    kept_.assign(found_->size(), false);
    for (std::size_t occurrence : kept)
        kept_.at(occurrence) = true;
    placeLines(sorted_);
    endResetModel();
}

void ContextModel::keepAll() {
    beginResetModel();
    kept_.clear();
    placeLines(sorted_);
    endResetModel();
}

lexiquant::Occurrence ContextModel::occurrenceAt(int line) const {
    return found_->at(occurrenceIndexAt(line));
}

// The index is not checked and must be below the number of occurrences.
int ContextModel::lineOf(std::size_t index) const {
    return lineOfOccurrence_[index];
}

// The order is worked out for every occurrence, even those left out, so keepAll needs no new sort.
// Columns other than Left and Right give text order.
void ContextModel::sortByColumn(int column, const lexiquant::WordCollator& collator) {
    std::vector<std::size_t> order;
    const bool byNearestWord = column == LeftColumn || column == RightColumn;
    if (byNearestWord) {
        order = lexiquant::OrderByNearestWord(*found_, column == LeftColumn, collator, forms_);
    } else {
        order.resize(found_->size());
        for (std::size_t i = 0; i < order.size(); ++i)
            order[i] = i;
    }
    emit layoutAboutToBeChanged();
    // The selection follows its occurrence.
    const QModelIndexList before = persistentIndexList();
    // The occurrence behind each index is noted while order_ still has the old lines, since
    // placeLines overwrites it. The filter stays the same, so each of them has a line afterwards
    // and none maps to -1.
    std::vector<std::size_t> occurrenceOf;
    occurrenceOf.reserve(before.size());
    for (const QModelIndex& index : before)
        occurrenceOf.push_back(order_[static_cast<std::size_t>(index.row())]);
    sorted_ = std::move(order);
    sortColumn_ = byNearestWord ? static_cast<Column>(column) : RowColumn;
    placeLines(sorted_);
    QModelIndexList after;
    after.reserve(before.size());
    for (qsizetype i = 0; i < before.size(); ++i)
        after.append(this->index(lineOfOccurrence_[occurrenceOf[static_cast<std::size_t>(i)]],
                                 before[i].column()));
    changePersistentIndexList(before, after);
    emit layoutChanged();
}

int ContextModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(order_.size());
}

int ContextModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 4;
}

QVariant ContextModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const std::size_t occurrence = occurrenceIndexAt(index.row());
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case RowColumn:
            return QString::number(found_->places()[occurrence].row);
        case LeftColumn:
            return FromUtf8(found_->left(occurrence));
        case WordColumn:
            return FromUtf8(found_->match(occurrence));
        case RightColumn:
            return FromUtf8(found_->right(occurrence));
        default:
            return {};
        }
    }
    // Left is set flush right so that its text ends next to the word.
    if (role == Qt::TextAlignmentRole)
        return index.column() == RowColumn || index.column() == LeftColumn
                   ? int(Qt::AlignRight | Qt::AlignVCenter)
                   : int(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}

QVariant ContextModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    // The captions follow the order of the Column enum. They are only marked here and translated
    // on each call.
    static const char* const kCaptions[] = {
        QT_TRANSLATE_NOOP("ContextModel", "Row"), QT_TRANSLATE_NOOP("ContextModel", "Left"),
        QT_TRANSLATE_NOOP("ContextModel", "Word"), QT_TRANSLATE_NOOP("ContextModel", "Right")};
    return section >= 0 && section < 4 ? tr(kCaptions[section]) : QVariant();
}
