/*
 * Opens the menus of a row of tool buttons from the keyboard and steps between them. The F10
 * shortcut and the arrow keys both lead to one deferred opening, which sets a flag; the event
 * filter on the menus uses that flag up at the next Show and marks an item. The same filter turns
 * Left and Right in an open menu into closing it and asking for its neighbour.
 */
#include "ui/common/MenuButtonKeys.h"

#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>

MenuButtonKeys::MenuButtonKeys(QWidget* window, const QList<QToolButton*>& buttons)
    : QObject(window), buttons_(buttons) {
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), window);
    connect(f10, &QShortcut::activated, this, &MenuButtonKeys::openFirst);
    // The filter goes on the menus present now, so each button needs its menu before this object
    // is made.
    for (QToolButton* button : buttons_)
        if (button->menu())
            button->menu()->installEventFilter(this);
}

void MenuButtonKeys::openFirst() {
    openFromKeyboard(0);
}

void MenuButtonKeys::openFromKeyboard(qsizetype index) {
    // With no buttons, F10 arrives here with index 0 and leaves before the flag is set.
    if (index < 0 || index >= buttons_.size())
        return;
    markFirstItem_ = true;
    // A list runs its own loop; the next one starts after the key that asked for it, and the
    // loop of the list it replaces, have ended.
    QTimer::singleShot(0, buttons_[index], &QToolButton::showMenu);
}

qsizetype MenuButtonKeys::indexOfMenu(const QObject* menu) const {
    for (qsizetype i = 0; i < buttons_.size(); ++i)
        if (buttons_[i]->menu() == menu)
            return i;
    return -1;
}

bool MenuButtonKeys::eventFilter(QObject* watched, QEvent* event) {
    auto* menu = qobject_cast<QMenu*>(watched);
    const qsizetype index = indexOfMenu(watched);
    if (!menu || index < 0)
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::Show && markFirstItem_) {
        markFirstItem_ = false;
        // Separators and disabled items are passed over; a menu without an enabled item opens with
        // nothing marked by this loop.
        for (QAction* action : menu->actions()) {
            if (!action->isSeparator() && action->isEnabled()) {
                menu->setActiveAction(action);
                break;
            }
        }
    } else if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool left = key->key() == Qt::Key_Left;
        const bool right = key->key() == Qt::Key_Right;
        // Right on an item with a submenu opens the submenu, as in a menu bar.
        const QAction* marked = menu->activeAction();
        const bool opensSubmenu = right && marked && marked->menu() && marked->isEnabled();
        if ((left || right) && key->modifiers() == Qt::NoModifier && !opensSubmenu) {
            const qsizetype count = buttons_.size();
            // Adding count - 1 steps back without a negative remainder: of 3 buttons, Left from 0
            // gives (0 + 2) % 3 = 2, and Right from 2 gives 0.
            const qsizetype next = (index + (right ? 1 : count - 1)) % count;
            if (next != index) {
                menu->close();
                openFromKeyboard(next);
            }
            // The key is consumed even when a single button leaves no other list to open.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
