// The Compare window's list of texts for its views: each text's name and word total, and, as
// check boxes, whether it is in the keywords' target or reference.
#pragma once

#include <QAbstractTableModel>

#include "ui/compare/ComparedTexts.h"

class TextListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { NameColumn, WordsColumn, TargetColumn, ReferenceColumn, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    const ComparedTexts& texts() const noexcept { return texts_; }

    /// Adds files at the end with their word totals.
    void appendFiles(const QStringList& paths, const std::vector<std::int64_t>& words);
    void addEditorText();
    void remove(const std::vector<int>& rows);
    /// Each text's word total under the choices of the count just made, in list order.
    void setWords(const std::vector<std::int64_t>& words);
    /// The word total of the editor's text, when it is in the list.
    void setEditorTextWords(std::int64_t words);
    /// "Words" or, for a count of phrases, "Phrases": the heading of the totals.
    void setPhraseTotals(bool phrases);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    /// Checking a text in the target takes it out of the reference, and the other way round.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

signals:
    /// The texts or their order changed (not only their totals or parts).
    void textsChanged();
    /// A text's part in the keywords changed.
    void rolesChanged();

private:
    ComparedTexts texts_;
    bool phraseTotals_ = false;
};
