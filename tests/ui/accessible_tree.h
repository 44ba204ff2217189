// Walking what Qt offers assistive technology of a window, as a screen reader walks it: every
// interface under a root, and the first of a role and name.
#pragma once

#include <QAccessible>
#include <QList>
#include <QString>

/// Every interface under `root` (itself included), depth first, as far as `depth` levels down.
inline QList<QAccessibleInterface*> AccessibleTree(QAccessibleInterface* root, int depth = 40) {
    QList<QAccessibleInterface*> found;
    if (!root || !root->isValid())
        return found;
    found.append(root);
    if (depth == 0)
        return found;
    for (int i = 0; i < root->childCount(); ++i)
        found += AccessibleTree(root->child(i), depth - 1);
    return found;
}

/// The first interface under `root` of `role` whose name is `name`, or null.
inline QAccessibleInterface* FindAccessible(QAccessibleInterface* root, QAccessible::Role role,
                                            const QString& name) {
    for (QAccessibleInterface* node : AccessibleTree(root))
        if (node->role() == role && node->text(QAccessible::Name) == name)
            return node;
    return nullptr;
}

inline QAccessibleInterface* FindAccessible(QObject* window, QAccessible::Role role,
                                            const QString& name) {
    return FindAccessible(QAccessible::queryAccessibleInterface(window), role, name);
}
