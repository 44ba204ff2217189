/*
 * Paints both pictures when asked: the gradient row by row, the check mark as one vector path
 * redrawn for each icon size.
 */
#include "ui/filter/FilterPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QtMath>

QImage FilterGradientPicture() {
    constexpr int side = 25;
    const QColor top(255, 255, 255);
    const QColor bottom(202, 216, 229);
    QImage picture(side, side, QImage::Format_RGB888);
    for (int y = 0; y < side; ++y) {
        // Dividing by side - 1 makes the last row exactly `bottom`: red is 255 in row 0, 228.5
        // rounded to 229 in row 12, and 202 in row 24.
        auto mix = [&](int from, int to) {
            return qRound(from + (to - from) * y / double(side - 1));
        };
        const QColor row(mix(top.red(), bottom.red()), mix(top.green(), bottom.green()),
                         mix(top.blue(), bottom.blue()));
        for (int x = 0; x < side; ++x)
            picture.setPixelColor(x, y, row);
    }
    return picture;
}

namespace {

QPixmap CheckMark(int side) {
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The path and pens are in 16 x 16 units; at side 48 the factor 3 also widens the 3.6 pen to
    // 10.8 pixels.
    painter.scale(side / 16.0, side / 16.0);
    QPainterPath mark;
    mark.moveTo(2.0, 8.5);
    mark.lineTo(6.0, 12.5);
    mark.lineTo(14.0, 3.5);
    painter.setPen(QPen(QColor(0, 96, 0), 3.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(mark);
    // The narrower stroke leaves a dark rim of (3.6 - 2.2) / 2 = 0.7 units.
    painter.setPen(QPen(QColor(40, 170, 40), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(mark);
    return pixmap;
}

} // namespace

QIcon FilterOkGlyph() {
    QIcon glyph;
    for (int side : {16, 24, 32, 48})
        glyph.addPixmap(CheckMark(side));
    return glyph;
}
