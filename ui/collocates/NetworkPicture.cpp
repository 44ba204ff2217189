/*
 * Composes a heading, the network and a legend on a canvas of fixed size and saves it as PNG or
 * SVG. Both formats go through PaintNetworkPicture, so they show the same content, and the file is
 * encoded in memory before anything is written to the path. Text is measured with the same fonts
 * it is drawn in, which the layout relies on.
 */
#include "ui/collocates/NetworkPicture.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include <cmath>

#include "platform/file_writer.h"
#include "ui/chart/ChartPicture.h"

namespace {

constexpr int kWidth = 960; ///< 1920 pixels in a PNG file
constexpr int kHeight = 680;
constexpr int kMargin = 24;
// Painting stays in units of 960 by 680; the PNG's 1920 by 1360 pixels only make it finer.
constexpr int kPngScale = 2;

/// How to read the picture, below it: a saved file has no tooltips.
QString Legend() {
    return QCoreApplication::translate(
        "NetworkPicture",
        "Nearer the node: the stronger collocates. Larger dots: words more frequent in the text.\n"
        "On its left: those seen more often before it than after it; on its right: the others.");
}

/// The picture's fonts in pixels, so that it looks the same whatever the screen's resolution.
QFont TextFont() {
    QFont font = QGuiApplication::font();
    font.setPixelSize(14);
    return font;
}

QFont HeadingFont() {
    QFont font = TextFont();
    font.setPixelSize(17);
    font.setBold(true);
    return font;
}

QByteArray PngBytes(const NetworkPicture& picture) {
    QImage image(NetworkPictureSize() * kPngScale, QImage::Format_RGB32);
    // Set before the painter opens, so that its coordinates are the logical ones
    // PaintNetworkPicture uses.
    image.setDevicePixelRatio(kPngScale);
    // A new QImage holds undefined pixels until it is filled.
    image.fill(NetworkColours::Light().background);
    {
        // The block ends the painter before the image is encoded.
        QPainter painter(&image);
        PaintNetworkPicture(painter, picture);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray SvgBytes(const NetworkPicture& picture) {
    const QSize size = NetworkPictureSize();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    // The view box equals the size, so one drawing unit is one pixel; at 96 dots per inch, 960
    // units come to 10 inches.
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setResolution(96);
    generator.setTitle(picture.heading);
    generator.setDescription(QStringLiteral("Made by Lexiquant"));
    {
        // QSvgGenerator completes its document when the painter ends, so the block must close
        // before `bytes` is returned.
        QPainter painter(&generator);
        PaintNetworkPicture(painter, picture);
    }
    return bytes;
}

} // namespace

QSize NetworkPictureSize() {
    return QSize(kWidth, kHeight);
}

// `picture.entries` is dereferenced without a check: it must point to a vector, though that may be
// empty.
void PaintNetworkPicture(QPainter& painter, const NetworkPicture& picture) {
    const NetworkColours colours = NetworkColours::Light();
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(QRect(QPoint(0, 0), NetworkPictureSize()), colours.background);
    const double headingHeight = std::ceil(QFontMetricsF(HeadingFont()).height() * 1.8);
    painter.setFont(HeadingFont());
    painter.setPen(colours.text);
    painter.drawText(QRectF(kMargin, kMargin, kWidth - 2 * kMargin, headingHeight),
                     Qt::AlignLeft | Qt::AlignTop, picture.heading);

    const QFont font = TextFont();
    // Room for the legend's two lines with some air above: a line height of 16 reserves 40.
    const double legendHeight = std::ceil(QFontMetricsF(font).height() * 2.5);
    painter.setFont(font);
    painter.setPen(colours.faintText);
    painter.drawText(
        QRectF(kMargin, kHeight - kMargin - legendHeight, kWidth - 2 * kMargin, legendHeight),
        Qt::AlignLeft | Qt::AlignBottom, Legend());
    // What the heading and legend leave over: with 36 and 40 reserved for them, 912 by 556.
    const QRectF area(kMargin, kMargin + headingHeight, kWidth - 2 * kMargin,
                      kHeight - 2 * kMargin - headingHeight - legendHeight);
    // Without a collocate the node stands alone; the heading says why.
    const NetworkLayout layout =
        PlaceNetwork(area, QFontMetricsF(NodeFont(font)).size(Qt::TextSingleLine, picture.node),
                     NetworkItemsOf(*picture.entries, font));
    // The layout keeps the order of its items and stops at kNetworkCollocates, so its size, not
    // that of the entries, bounds the words.
    QStringList words;
    for (std::size_t i = 0; i < layout.collocates.size(); ++i)
        words << (*picture.entries)[i].word;
    // No marks are passed, so a saved picture shows neither the chosen collocate nor a focus
    // frame.
    DrawNetwork(painter, layout, NetworkTexts{picture.node, words}, font, colours);
}

// The writer is created only once the bytes are complete, and its exceptions pass on to the
// caller.
void SaveNetworkPicture(const QString& path, const NetworkPicture& picture) {
    const QByteArray bytes = IsSvgPath(path) ? SvgBytes(picture) : PngBytes(picture);
    lexiquant::FileWriter writer(QFile::encodeName(path).toStdString());
    writer.write(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    writer.close();
}
