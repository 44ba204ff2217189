#include "ui/common/WindowAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace {

constexpr char kOfferedAsWindow[] = "lexiquantOfferedAsWindow";

QAccessibleInterface* MakeAccessible(const QString& className, QObject* object) {
    // Qt asks for each class of the object from the most derived one up: answer only there.
    if (!object || !object->isWidgetType() || className != object->metaObject()->className() ||
        !object->property(kOfferedAsWindow).toBool())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
}

} // namespace

void OfferAsWindow(QWidget* window) {
    window->setProperty(kOfferedAsWindow, true);
    // Qt keeps a factory once however often it is installed, and forgets its factories with
    // the application, so each window installs it as it is made.
    QAccessible::installFactory(&MakeAccessible);
}
