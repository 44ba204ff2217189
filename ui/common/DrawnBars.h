// What the widgets that draw a column of bars themselves (the Chart tab's bars, the Compare
// window's keyword bars) share: the tooltip of the bar under the mouse, the outline of the bar
// the keyboard is on, and how many bars a page of the view holds.
#pragma once

#include <QRect>
#include <QString>

#include <cstddef>
#include <functional>

class QColor;
class QEvent;
class QPainter;
class QRectF;
class QWidget;

/// Answers a tooltip event on `widget`: the text `tipAt` gives for the point, shown while the
/// mouse stays in `placeAt` of it, or no tooltip where the text is empty. False for any other
/// event, which the widget handles itself.
bool ShowBarToolTip(QWidget& widget, QEvent& event,
                    const std::function<QString(const QPoint&)>& tipAt,
                    const std::function<QRect(const QPoint&)>& placeAt);

/// Outlines the place `slot` of the bar the keyboard is on, a little wider than the bar, in
/// `colour` (the text's, which reads on the background whatever the theme).
void DrawKeyboardOutline(QPainter& painter, const QRectF& slot, const QColor& colour);

/// How many bars of `slotHeight` pixels the visible part of `widget` holds: at least one.
std::ptrdiff_t BarsInView(const QWidget& widget, double slotHeight);
