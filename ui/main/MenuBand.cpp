#include "ui/main/MenuBand.h"

#include <QApplication>
#include <QCursor>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>

#include "ui/common/MenuShortcutStyle.h"

MenuBand::MenuBand(const QString& picture, int height, QWidget* parent)
    : PictureBand(picture, height, parent), row_(new QHBoxLayout(this)),
      shortcutStyle_(new MenuShortcutStyle) {
    // QWidget::setStyle takes no ownership, so the band owns the one style that its menus share.
    shortcutStyle_->setParent(this);
    // The bottom margin holds the 21-pixel buttons at the top: a band 30 high leaves 9 below them.
    row_->setContentsMargins(2, 0, 2, height - 21);
    row_->setSpacing(0);
    row_->addStretch(1);
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(f10, &QShortcut::activated, this, &MenuBand::openFromKeyboard);
    // Alt alone is heard wherever the keyboard focus is in the window, and the lists' own
    // events (pointing at another button, Left and Right) are heard here too.
    QCoreApplication::instance()->installEventFilter(this);
}

QToolButton* MenuBand::addMenu(QMenu* menu, const QFont& font) {
    auto* button = new QToolButton(this);
    button->setObjectName(menu->objectName() + QLatin1String("Button"));
    button->setText(menu->title());
    button->setFont(font);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setMenu(menu);
    button->setFixedHeight(21);
    button->setStyleSheet(QStringLiteral(
        "QToolButton { color: black; padding: 0 6px; border: 1px solid transparent; }"
        "QToolButton:hover, QToolButton:open { background: #dbe6f5; border-color: #9fb3d3; }"
        "QToolButton::menu-indicator { image: none; width: 0; }"));
    menu->setStyle(shortcutStyle_); // its events reach eventFilter through the application
    // This index is the slot just before the constructor's stretch, so the buttons stand from left
    // to right in the order they were added.
    row_->insertWidget(static_cast<int>(buttons_.size()), button);
    buttons_.append(button);
    return button;
}

void MenuBand::openFromKeyboard() {
    if (buttons_.isEmpty())
        return;
    // Set before the list shows; eventFilter clears it at the list's Show event, so a list opened
    // later with the mouse gets no marked item.
    markFirstItem_ = true;
    // The list runs its own loop; it starts once the key that asked for it has been handled.
    QTimer::singleShot(0, buttons_.first(), &QToolButton::showMenu);
}

QToolButton* MenuBand::buttonAt(QPoint globalPos) const {
    for (QToolButton* button : buttons_) {
        if (button->rect().contains(button->mapFromGlobal(globalPos)))
            return button;
    }
    return nullptr;
}

namespace {

/// The list of the band that `menu` opens from: itself, or the list that holds it as a submenu.
const QMenu* RootMenu(const QMenu* menu) {
    while (const auto* parent = qobject_cast<const QMenu*>(menu->parentWidget()))
        menu = parent;
    return menu;
}

} // namespace

// Compares addresses only, so eventFilter can pass it any object in the application; null means it
// is not a list of this band.
QToolButton* MenuBand::buttonOf(const QObject* menu) const {
    for (QToolButton* button : buttons_) {
        if (button->menu() == menu)
            return button;
    }
    return nullptr;
}

void MenuBand::switchTo(QMenu* open, QToolButton* next) {
    open->close();
    // The open list runs its own loop; the next one starts after that loop has ended.
    QTimer::singleShot(0, next, &QToolButton::showMenu);
}

void MenuBand::forgetPointerIfGone(QToolButton* button) {
    if (button->rect().contains(button->mapFromGlobal(QCursor::pos())))
        return;
    button->setAttribute(Qt::WA_UnderMouse, false);
    button->update();
}

void MenuBand::watchForAltTap(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride &&
        type != QEvent::KeyRelease && type != QEvent::MouseButtonPress &&
        type != QEvent::WindowDeactivate)
        return;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget)
        return;
    // Keys in this window, or in one of its lists (or their submenus) while that is open.
    auto* openList = qobject_cast<QMenu*>(widget->window());
    const bool inList = openList && buttonOf(RootMenu(openList));
    if (widget->window() != window() && !inList)
        return;
    if (type == QEvent::KeyPress || type == QEvent::ShortcutOverride) {
        // A key that a shortcut takes (Alt+B, a label's access key) is seen as its override
        // only: it never arrives as a key press.
        const auto* key = static_cast<QKeyEvent*>(event);
        altTap_.keyPressed(key->key(), key->modifiers(), key->isAutoRepeat());
    } else if (type == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->isAutoRepeat() || !altTap_.keyReleased(key->key()))
            return;
        if (inList) {
            // Alt again leaves the menu, as it does in a menu bar: the submenus and their list.
            for (QMenu* list = openList; list; list = qobject_cast<QMenu*>(list->parentWidget()))
                list->close();
        } else
            openFromKeyboard();
    } else {
        altTap_.interrupt();
    }
}

bool MenuBand::eventFilter(QObject* watched, QEvent* event) {
    watchForAltTap(watched, event);
    auto* menu = qobject_cast<QMenu*>(watched);
    QToolButton* current = buttonOf(watched);
    if (!menu || !current)
        return PictureBand::eventFilter(watched, event);

    if (event->type() == QEvent::Show && markFirstItem_) {
        markFirstItem_ = false;
        for (QAction* action : menu->actions()) {
            if (!action->isSeparator() && action->isEnabled()) {
                menu->setActiveAction(action);
                break;
            }
        }
    } else if (event->type() == QEvent::Hide) {
        QTimer::singleShot(0, current, [this, current] { forgetPointerIfGone(current); });
    } else if (event->type() == QEvent::MouseMove) {
        const auto* move = static_cast<QMouseEvent*>(event);
        QToolButton* pointed = buttonAt(move->globalPosition().toPoint());
        if (pointed && pointed != current) {
            switchTo(menu, pointed);
            return true;
        }
    } else if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool left = key->key() == Qt::Key_Left;
        const bool right = key->key() == Qt::Key_Right;
        // Right on an item with a submenu opens the submenu, as in a menu bar.
        const QAction* marked = menu->activeAction();
        const bool opensSubmenu = right && marked && marked->menu() && marked->isEnabled();
        if ((left || right) && key->modifiers() == Qt::NoModifier && !opensSubmenu) {
            const auto count = buttons_.size();
            const auto index = buttons_.indexOf(current);
            const auto next = (index + (right ? 1 : count - 1)) % count;
            if (next != index) {
                markFirstItem_ = true;
                switchTo(menu, buttons_[next]);
            }
            return true;
        }
    }
    return PictureBand::eventFilter(watched, event);
}
