// Turns Qt's accessibility on as the arrival of a screen reader does, on a platform without
// one (offscreen): QAccessible::isActive() becomes true and the events reach the update
// handler. QAccessible::setActive() alone only tells the activation observers.
#pragma once

#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

inline void SetAccessibilityActive(bool active) {
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(active);
}
