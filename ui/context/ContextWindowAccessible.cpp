/*
 * Registers a factory with Qt that gives an object of class ContextWindow an accessible interface
 * in the window role and returns null for other classes, which leaves them to Qt's other
 * factories.
 */
#include "ui/context/ContextWindowAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "ui/context/ContextWindow.h"

namespace {

QAccessibleInterface* MakeAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("ContextWindow"))
        if (auto* window = qobject_cast<ContextWindow*>(object))
            return new QAccessibleWidget(window, QAccessible::Window);
    return nullptr;
}

} // namespace

void InstallContextWindowAccessible() {
    QAccessible::installFactory(&MakeAccessible); // once: Qt keeps a factory only once
}
