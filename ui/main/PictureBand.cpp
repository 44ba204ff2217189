/*
 * Draws a picture stretched over a fixed-height band, with optional etched edges, and positions
 * children from its own list instead of a layout. Adding a child, resizing, showing and layout
 * requests all lead to arrangeChildren, which recomputes every entry from the current sizes.
 */
#include "ui/main/PictureBand.h"

#include <QEvent>
#include <QPainter>

PictureBand::PictureBand(const QString& picture, int height, QWidget* parent)
    : QFrame(parent), picture_(picture) {
    setFixedHeight(height);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void PictureBand::setDrawnEdges(Qt::Edges edges) {
    edges_ = edges;
    update();
}

void PictureBand::place(QWidget* child, QPoint pos) {
    child->setParent(this);
    placed_.append({child, pos, false});
    arrangeChildren();
}

void PictureBand::placeFromRight(QWidget* child, int top, int rightGap) {
    child->setParent(this);
    // Here x holds the gap to the right edge, not a left coordinate; the flag tells
    // arrangeChildren so.
    placed_.append({child, QPoint(rightGap, top), true});
    arrangeChildren();
}

bool PictureBand::event(QEvent* event) {
    // A label whose text changed asks its parent to lay it out again.
    if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show)
        arrangeChildren();
    return QFrame::event(event);
}

void PictureBand::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    arrangeChildren();
}

void PictureBand::arrangeChildren() {
    for (const Placed& placed : placed_) {
        if (!placed.child)
            continue;
        // Must come before the move, which uses the new width: in a band 400 wide, a child 80 wide
        // with a gap of 10 lands at 400 - 10 - 80 = 310.
        placed.child->resize(placed.child->sizeHint());
        const int left =
            placed.fromRight ? width() - placed.pos.x() - placed.child->width() : placed.pos.x();
        placed.child->move(left, placed.pos.y());
    }
}

void PictureBand::paintEvent(QPaintEvent* event) {
    {
        // The inner block ends this painter before QFrame::paintEvent opens its own, as a widget
        // can have just one active painter at a time.
        QPainter painter(this);
        picture_.render(&painter, QRectF(contentsRect()));
        const QRect r = rect();
        const QColor shadow = palette().color(QPalette::Dark);
        const QColor light = palette().color(QPalette::Light);
        auto etch = [&](QLine line, QPoint offset) {
            painter.setPen(shadow);
            painter.drawLine(line);
            painter.setPen(light);
            painter.drawLine(line.translated(offset));
        };
        if (edges_ & Qt::LeftEdge)
            etch(QLine(r.left(), r.top(), r.left(), r.bottom()), QPoint(1, 0));
        if (edges_ & Qt::TopEdge)
            etch(QLine(r.left(), r.top(), r.right(), r.top()), QPoint(0, 1));
        // Starts one pixel inside so that the light line still fits: at width 100 the shadow is at
        // x = 98 and the light at 99.
        if (edges_ & Qt::RightEdge)
            etch(QLine(r.right() - 1, r.top(), r.right() - 1, r.bottom()), QPoint(1, 0));
        if (edges_ & Qt::BottomEdge)
            etch(QLine(r.left(), r.bottom() - 1, r.right(), r.bottom() - 1), QPoint(0, 1));
    }
    QFrame::paintEvent(event); // the frame's own bevel, when it has one
}
