#include "ui/main/WordCellDelegate.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>

#include "ui/main/LiveShortcuts.h"
#include "ui/main/ResultsListView.h"

namespace {

/// The menu key or Shift+F10: the list's context menu.
bool IsMenuKey(const QKeyEvent& key) {
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    return (key.key() == Qt::Key_Menu && modifiers == Qt::NoModifier) ||
           (key.key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier);
}

/// Whether the open list (pop-up menu) belongs to the edit box, as its own context menu does.
bool IsOwnPopup(const QWidget* editor) {
    for (const QWidget* popup = QApplication::activePopupWidget(); popup;
         popup = popup->parentWidget())
        if (popup == editor)
            return true;
    return false;
}

} // namespace

WordCellDelegate::WordCellDelegate(ResultsListView* list)
    : QStyledItemDelegate(list), list_(list) {}

void WordCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    QStyleOptionViewItem cell(option);
    if (index.column() != 0)
        cell.state &= ~QStyle::State_Selected;
    cell.state &= ~QStyle::State_HasFocus;
    QStyledItemDelegate::paint(painter, cell, index);
}

bool WordCellDelegate::eventFilter(QObject* object, QEvent* event) {
    auto* editor = qobject_cast<QWidget*>(object);
    if (editor && endsEdit(editor, event))
        return true;
    return QStyledItemDelegate::eventFilter(object, event);
}

void WordCellDelegate::endEdit(QWidget* editor) {
    emit commitData(editor);
    emit closeEditor(editor, QAbstractItemDelegate::NoHint);
}

bool WordCellDelegate::endsEdit(QWidget* editor, QEvent* event) {
    switch (event->type()) {
    case QEvent::ShortcutOverride: {
        // The edit box would take such keys as its own (Ctrl+K deletes to the end of the line):
        // the list gets the focus back, and the shortcut the key.
        if (!HasLiveShortcut(*list_, PressedKey(*static_cast<QKeyEvent*>(event))))
            return false;
        endEdit(editor);
        event->ignore();
        return true;
    }
    case QEvent::KeyPress:
        if (!IsMenuKey(*static_cast<QKeyEvent*>(event)))
            return false;
        endEdit(editor);
        list_->openContextMenuFromKeyboard();
        return true;
    case QEvent::ContextMenu:
        // The menu key as the system reports it; a right click keeps the edit box's own menu.
        if (static_cast<QContextMenuEvent*>(event)->reason() != QContextMenuEvent::Keyboard)
            return false;
        endEdit(editor);
        list_->openContextMenuFromKeyboard();
        return true;
    case QEvent::FocusOut:
        // A list of the menu band opened (F10, Alt, a click): the edit ends as it would on a
        // click elsewhere. An open list does not take the focus, so the edit box would stay.
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason ||
            IsOwnPopup(editor))
            return false;
        endEdit(editor);
        return true;
    default:
        return false;
    }
}
