/*
 * Helpers for widgets that paint bars: answering tooltip events through the caller's functions,
 * outlining a bar and counting how many fit in view.
 */
#include "ui/common/DrawnBars.h"

#include <QColor>
#include <QHelpEvent>
#include <QPainter>
#include <QPen>
#include <QRegion>
#include <QToolTip>
#include <QWidget>

#include <algorithm>

bool ShowBarToolTip(QWidget& widget, QEvent& event,
                    const std::function<QString(const QPoint&)>& tipAt,
                    const std::function<QRect(const QPoint&)>& placeAt) {
    if (event.type() != QEvent::ToolTip)
        return false;
    auto& help = static_cast<QHelpEvent&>(event);
    const QString tip = tipAt(help.pos());
    if (tip.isEmpty()) {
        QToolTip::hideText();
        event.ignore();
    } else {
        QToolTip::showText(help.globalPos(), tip, &widget, placeAt(help.pos()));
    }
    return true;
}

void DrawKeyboardOutline(QPainter& painter, const QRectF& slot, const QColor& colour) {
    painter.setPen(QPen(colour, 1, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    // Widens the slot by 4 pixels on both sides, then moves the edges in by half a pixel to centre
    // the pen on pixels: 10 to 50 becomes 6.5 to 53.5.
    painter.drawRect(slot.adjusted(-4, 0, 4, 0).adjusted(0.5, 0.5, -0.5, -0.5));
}

std::ptrdiff_t BarsInView(const QWidget& widget, double slotHeight) {
    if (slotHeight <= 0)
        return 1;
    const int inView = widget.visibleRegion().boundingRect().height();
    // Rounds down to whole bars: 205 pixels at 20 each give 10, and 15 pixels still give 1.
    return std::max<std::ptrdiff_t>(1, static_cast<std::ptrdiff_t>(inView / slotHeight));
}
