// How the Context window's cells are drawn when their column is too narrow for them: the Left
// column loses the characters farthest from the occurrence (elided on its left), the Word and
// Right columns those at their end.
#pragma once

#include <QStyledItemDelegate>

class ContextCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};
