/*
 * Handles waiting events other than input, then repaints the window synchronously.
 */
#include "ui/common/PaintNow.h"

#include <QCoreApplication>
#include <QWidget>

void PaintNow(QWidget* window) {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    window->repaint();
}
