#include "ui/chart/ChartPicture.h"

#include <QBuffer>
#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>

#include "platform/file_writer.h"
#include "ui/chart/ChartDrawing.h"
#include "ui/chart/StatisticsPanel.h"

namespace {

constexpr int kWidth = 960; ///< the picture's width: 1920 pixels in a PNG file
constexpr int kMargin = 24;
constexpr int kColumnGap = 40; ///< between the bars and the statistics
constexpr int kMaximumFiguresWidth = 380;
constexpr double kSlotScale = 1.3; ///< bars a little roomier than the smallest readable slot
constexpr int kPngScale = 2;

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
    const double headingHeight = std::ceil(QFontMetricsF(HeadingFont()).height() * 1.8);
    const double figuresWidth = std::min<double>(
        std::ceil(FigureLayout::NaturalSize(*picture.lines, font).width()), kMaximumFiguresWidth);
    // A value wider than the column wraps onto a second row, as on the screen.
    const QSizeF figures = FigureLayout(*picture.lines, font, QPointF(), figuresWidth).size();
    const double top = kMargin + headingHeight;
    const double barsWidth = kWidth - 2 * kMargin - kColumnGap - figuresWidth;
    const double slot =
        std::min(BarLayout::MinimumSlot(font) * kSlotScale, BarLayout::MaximumSlot(font));
    const double barsHeight = std::max(slot * static_cast<double>(picture.shown), slot * 2);
    const double height = top + std::max(barsHeight, figures.height()) + kMargin;
    return Geometry{headingHeight, QRectF(kMargin, top, barsWidth, barsHeight),
                    QRectF(kWidth - kMargin - figuresWidth, top, figuresWidth, figures.height()),
                    QSize(kWidth, static_cast<int>(std::ceil(height)))};
}

QByteArray PngBytes(const ChartPicture& picture) {
    const QSize size = PictureSize(picture);
    QImage image(size * kPngScale, QImage::Format_RGB32);
    image.setDevicePixelRatio(kPngScale);
    image.fill(ChartColours::Light().background);
    {
        QPainter painter(&image);
        PaintChartPicture(painter, picture);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray SvgBytes(const ChartPicture& picture) {
    const QSize size = PictureSize(picture);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setResolution(96);
    generator.setTitle(picture.heading);
    generator.setDescription(QStringLiteral("Made by Lexiquant"));
    {
        QPainter painter(&generator);
        PaintChartPicture(painter, picture);
    }
    return bytes;
}

} // namespace

bool IsSvgPath(const QString& path) {
    return path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive);
}

QString WithPictureExtension(const QString& chosen, bool svgChosen) {
    if (IsSvgPath(chosen) || chosen.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive))
        return chosen;
    return chosen + (svgChosen ? QStringLiteral(".svg") : QStringLiteral(".png"));
}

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

    const QFont font = TextFont();
    painter.setFont(font);
    DrawBars(painter, BarLayout(*picture.bars, picture.shown, font, geometry.bars), *picture.bars,
             colours);
    DrawFigures(
        painter,
        FigureLayout(*picture.lines, font, geometry.figures.topLeft(), geometry.figures.width()),
        *picture.lines, font, colours);
}

void SaveChartPicture(const QString& path, const ChartPicture& picture) {
    const QByteArray bytes = IsSvgPath(path) ? SvgBytes(picture) : PngBytes(picture);
    lexiquant::FileWriter writer(QFile::encodeName(path).toStdString());
    writer.write(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    writer.close();
}
