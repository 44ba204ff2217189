/*
 * Lays out and paints the chart with its statistics as one picture of fixed width, its height set
 * by the content. GeometryOf works out every rectangle from the fonts and the data; PictureSize
 * and PaintChartPicture both go through it, so the size given to SavePictureFile matches what is
 * painted.
 */
#include "ui/chart/ChartPicture.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "ui/chart/ChartDrawing.h"
#include "ui/chart/StatisticsPanel.h"

namespace {

constexpr int kWidth = 960; ///< the picture's width: 1920 pixels in a PNG file
constexpr int kMargin = 24;
constexpr int kColumnGap = 40; ///< between the bars and the statistics
constexpr int kMaximumFiguresWidth = 380;
constexpr double kSlotScale = 1.3; ///< bars a little roomier than the smallest readable slot

/// The picture's fonts in pixels, so that it looks the same whatever the screen's resolution.
QFont TextFont() {
    QFont font = QGuiApplication::font();
    font.setPixelSize(13);
    return font;
}

QFont HeadingFont() {
    QFont font = TextFont();
    font.setPixelSize(17);
    font.setBold(true);
    return font;
}

struct Geometry {
    double headingHeight;
    QRectF bars;
    QRectF figures;
    QSize size;
};

Geometry GeometryOf(const ChartPicture& picture) {
    const QFont font = TextFont();
    // The factor leaves a gap below the heading, which is drawn at the top of this height.
    const double headingHeight = std::ceil(QFontMetricsF(HeadingFont()).height() * 1.8);
    // The statistics take their natural width up to the limit, and the bars get the rest: at the
    // full 380, 960 - 48 - 40 - 380 leaves them 492.
    const double figuresWidth = std::min<double>(
        std::ceil(FigureLayout::NaturalSize(*picture.lines, font).width()), kMaximumFiguresWidth);
    // A value wider than the column wraps onto a second row, as on the screen.
    const QSizeF figures = FigureLayout(*picture.lines, font, QPointF(), figuresWidth).size();
    const double top = kMargin + headingHeight;
    const double barsWidth = kWidth - 2 * kMargin - kColumnGap - figuresWidth;
    const double slot =
        std::min(BarLayout::MinimumSlot(font) * kSlotScale, BarLayout::MaximumSlot(font));
    // Never less than two slots, so that the area keeps some height with no bars: at a slot of 20
    // pixels, 10 bars take 200, and 0 or 1 take 40.
    const double barsHeight = std::max(slot * static_cast<double>(picture.shown), slot * 2);
    const double height = top + std::max(barsHeight, figures.height()) + kMargin;
    return Geometry{headingHeight, QRectF(kMargin, top, barsWidth, barsHeight),
                    QRectF(kWidth - kMargin - figuresWidth, top, figuresWidth, figures.height()),
                    QSize(kWidth, static_cast<int>(std::ceil(height)))};
}

} // namespace

QSize PictureSize(const ChartPicture& picture) {
    return GeometryOf(picture).size;
}

void PaintChartPicture(QPainter& painter, const ChartPicture& picture) {
    const Geometry geometry = GeometryOf(picture);
    const ChartColours colours = ChartColours::Light();
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(QRect(QPoint(0, 0), geometry.size), colours.background);

    painter.setFont(HeadingFont());
    painter.setPen(colours.text);
    painter.drawText(
        QRectF(geometry.bars.left(), kMargin, geometry.bars.width(), geometry.headingHeight),
        Qt::AlignLeft | Qt::AlignTop, picture.heading);
    painter.drawText(
        QRectF(geometry.figures.left(), kMargin, geometry.figures.width(), geometry.headingHeight),
        Qt::AlignLeft | Qt::AlignTop, StatisticsPanel::heading());

    // The same font as in GeometryOf, so that the layouts below wrap and fit as measured there.
    // The painter still has the heading's font and must be switched before DrawBars, which is
    // passed none.
    const QFont font = TextFont();
    painter.setFont(font);
    DrawBars(painter, BarLayout(*picture.bars, picture.shown, font, geometry.bars), *picture.bars,
             colours);
    DrawFigures(
        painter,
        FigureLayout(*picture.lines, font, geometry.figures.topLeft(), geometry.figures.width()),
        *picture.lines, font, colours);
}

// The picture only points to its bars and lines, so both must outlive this call.
void SaveChartPicture(const QString& path, const ChartPicture& picture) {
    SavePictureFile(path, PictureSize(picture), picture.heading,
                    [&picture](QPainter& painter) { PaintChartPicture(painter, picture); });
}
