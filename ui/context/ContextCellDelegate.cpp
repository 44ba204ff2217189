/*
 * Chooses the elide side per column in the style option, replacing the single mode the view sets
 * for its cells.
 */
#include "ui/context/ContextCellDelegate.h"

#include "ui/context/ContextModel.h"

void ContextCellDelegate::initStyleOption(QStyleOptionViewItem* option,
                                          const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    option->textElideMode =
        index.column() == ContextModel::LeftColumn ? Qt::ElideLeft : Qt::ElideRight;
}
