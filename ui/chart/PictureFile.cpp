/*
 * Turns a paint function into the bytes of a PNG or SVG file and writes them, and asks the user
 * for the file's name. The extension alone decides the format when saving, so the dialog's part is
 * to return a name that ends in .png or .svg. Both formats hand the paint function a painter with
 * the same logical size, so it needs no knowledge of the format.
 */
#include "ui/chart/PictureFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include "platform/file_writer.h"

namespace {

constexpr int kPngScale = 2;

/// The dialog's file types: their names in the user's language, their patterns as they are.
QString PngFilter() {
    return QCoreApplication::translate("PictureFile", "PNG image") + QStringLiteral(" (*.png)");
}

QString SvgFilter() {
    return QCoreApplication::translate("PictureFile", "SVG image") + QStringLiteral(" (*.svg)");
}

QByteArray PngBytes(const QSize& size, const std::function<void(QPainter&)>& paint) {
    // With the device pixel ratio set, the painter still works in units of `size`: a picture of
    // 600 x 400 fills 1200 x 800 pixels. The fill is needed because a new QImage holds undefined
    // pixels.
    QImage image(size * kPngScale, QImage::Format_RGB32);
    image.setDevicePixelRatio(kPngScale);
    image.fill(Qt::white);
    {
        // The painter must be gone before the image is saved, hence the block.
        QPainter painter(&image);
        paint(painter);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray SvgBytes(const QSize& size, const QString& title,
                    const std::function<void(QPainter&)>& paint) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    // The view box makes one drawing unit one pixel of `size`.
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setResolution(96);
    generator.setTitle(title);
    generator.setDescription(QStringLiteral("Made by Lexiquant"));
    {
        // The generator writes the document out when painting ends, so `bytes` is complete only
        // after this block.
        QPainter painter(&generator);
        paint(painter);
    }
    return bytes;
}

} // namespace

bool IsSvgPath(const QString& path) {
    return path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive);
}

// Only the two known extensions count: "chart.v2" becomes "chart.v2.svg" or "chart.v2.png", while
// "chart.PNG" stays as it is even with the SVG type chosen.
QString WithPictureExtension(const QString& chosen, bool svgChosen) {
    if (IsSvgPath(chosen) || chosen.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive))
        return chosen;
    return chosen + (svgChosen ? QStringLiteral(".svg") : QStringLiteral(".png"));
}

QString AskPictureFileName(QWidget* parent, const QString& proposed) {
    const QString svgFilter = SvgFilter();
    QFileDialog dialog(parent, QCoreApplication::translate("PictureFile", "Save picture"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({PngFilter(), svgFilter});
    dialog.setDefaultSuffix(QStringLiteral("png"));
    // Keeps the suffix in step with the file type, so that the dialog's question about replacing
    // concerns the name really saved. Capturing by reference works because exec() returns before
    // these locals end.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, &svgFilter](const QString& filter) {
                         dialog.setDefaultSuffix(filter == svgFilter ? QStringLiteral("svg")
                                                                     : QStringLiteral("png"));
                     });
    if (!proposed.isEmpty()) {
        dialog.selectFile(proposed);
        if (IsSvgPath(proposed)) {
            dialog.selectNameFilter(svgFilter);
            dialog.setDefaultSuffix(QStringLiteral("svg"));
        }
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return WithPictureExtension(dialog.selectedFiles().first(),
                                dialog.selectedNameFilter() == svgFilter);
}

void SavePictureFile(const QString& path, const QSize& size, const QString& title,
                     const std::function<void(QPainter&)>& paint) {
    // The picture is drawn completely before the writer is created, so an exception from `paint`
    // leaves a file already at `path` untouched.
    const QByteArray bytes = IsSvgPath(path) ? SvgBytes(size, title, paint) : PngBytes(size, paint);
    lexiquant::FileWriter writer(QFile::encodeName(path).toStdString());
    writer.write(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    writer.close();
}
