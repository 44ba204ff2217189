/*
 * Measures and paints a picture of keyword bars and hands the painting to SavePictureFile. The
 * size and the drawing both rest on BarsArea() and Slot(), so the surface fits the bars as long as
 * both are given the same picture. The bars are only pointed to: picture.bars must not be null and
 * must outlive the call.
 */
#include "ui/compare/KeywordPicture.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>

#include <cmath>

#include "ui/chart/PictureFile.h"
#include "ui/compare/KeywordChartDrawing.h"

namespace {

constexpr int kWidth = 960; ///< the picture's width: 1920 pixels in a PNG file, as the Chart tab's
constexpr int kMargin = 24;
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

double HeadingHeight() {
    return std::ceil(QFontMetricsF(HeadingFont()).height() * 1.8);
}

double Slot() {
    // 1.3 times the smallest slot, but no more than the largest one BarLayout allows.
    return std::min(KeywordBarLayout::MinimumSlot(TextFont()) * kSlotScale,
                    BarLayout::MaximumSlot(TextFont()));
}

QRectF BarsArea(const KeywordPicture& picture) {
    const QFont font = TextFont();
    const double legend = KeywordBarLayout::NeededHeight(0, font, kWidth - 2 * kMargin);
    // An empty list still takes one slot, so the area keeps some height below the legend; 20 bars
    // take 20 slots.
    const double bars =
        Slot() * static_cast<double>(std::max<std::size_t>(picture.bars->size(), 1));
    return QRectF(kMargin, kMargin + HeadingHeight(), kWidth - 2 * kMargin, legend + bars);
}

} // namespace

QSize KeywordPictureSize(const KeywordPicture& picture) {
    const QRectF area = BarsArea(picture);
    // Rounded up, so that a fraction of a pixel does not cut into the bottom margin.
    return QSize(kWidth, static_cast<int>(std::ceil(area.bottom() + kMargin)));
}

void PaintKeywordPicture(QPainter& painter, const KeywordPicture& picture) {
    const KeywordColours colours = KeywordColours::Light();
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(QRect(QPoint(0, 0), KeywordPictureSize(picture)), colours.chart.background);
    painter.setFont(HeadingFont());
    painter.setPen(colours.chart.text);
    const QRectF area = BarsArea(picture);
    painter.drawText(QRectF(area.left(), kMargin, area.width(), HeadingHeight()),
                     Qt::AlignLeft | Qt::AlignTop, picture.heading);
    // Without bars the picture ends with its heading; the legend is left out too.
    if (picture.bars->empty())
        return;
    painter.setFont(TextFont());
    DrawKeywordBars(painter, KeywordBarLayout(*picture.bars, TextFont(), area, Slot()),
                    *picture.bars, colours, picture.decimalSeparator);
}

void SaveKeywordPicture(const QString& path, const KeywordPicture& picture) {
    SavePictureFile(path, KeywordPictureSize(picture), picture.heading,
                    [&picture](QPainter& painter) { PaintKeywordPicture(painter, picture); });
}
