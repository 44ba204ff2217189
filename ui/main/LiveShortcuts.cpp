/*
 * Finds out whether a key would trigger a shortcut while a given widget has the focus.
 * HasLiveShortcut looks through the QShortcut objects and then the actions under that widget's
 * window, and WorksFor decides for each match whether its owner and context suit the focus.
 * PressedKey turns a key event into the sequence to ask about.
 */
#include "ui/main/LiveShortcuts.h"

#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace {

/// Whether a shortcut of `context` that belongs to `owner` works while `focus` has the focus.
bool WorksFor(Qt::ShortcutContext context, const QWidget& owner, const QWidget& focus) {
    if (!owner.isVisible() || !owner.isEnabled())
        return false;
    switch (context) {
    case Qt::WidgetShortcut:
        return &owner == &focus;
    case Qt::WidgetWithChildrenShortcut:
        return &owner == &focus || owner.isAncestorOf(&focus);
    case Qt::WindowShortcut:
        return owner.window() == focus.window();
    case Qt::ApplicationShortcut:
        return true;
    }
    return false;
}

} // namespace

bool HasLiveShortcut(const QWidget& focus, const QKeySequence& key) {
    if (key.isEmpty())
        return false;
    QWidget* window = focus.window();
    for (const QShortcut* shortcut : window->findChildren<QShortcut*>()) {
        const auto* owner = qobject_cast<const QWidget*>(shortcut->parent());
        if (shortcut->isEnabled() && owner && shortcut->keys().contains(key) &&
            WorksFor(shortcut->context(), *owner, focus))
            return true;
    }
    for (const QAction* action : window->findChildren<QAction*>()) {
        if (!action->isEnabled() || !action->shortcuts().contains(key))
            continue;
        // One suitable widget among those the action was added to is enough; an action added to
        // none does not count.
        for (const QObject* object : action->associatedObjects()) {
            const auto* owner = qobject_cast<const QWidget*>(object);
            if (owner && WorksFor(action->shortcutContext(), *owner, focus))
                return true;
        }
    }
    return false;
}

QKeySequence PressedKey(const QKeyEvent& event) {
    // Without the flag, 5 on the keypad equals a shortcut bound to plain 5.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    return QKeySequence(QKeyCombination(modifiers, static_cast<Qt::Key>(event.key())));
}
