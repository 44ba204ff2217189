/*
 * Runs the save dialog for a picture and returns a name with a picture extension, or an empty
 * string on cancel. The type filter, the default suffix and the final check of the name all work
 * towards the same format.
 */
#include "ui/chart/PictureFileDialog.h"

#include <QFileDialog>

#include "ui/chart/ChartPicture.h"

namespace {

// These texts also serve as keys: the filter that the dialog reports back is compared with them
// whole.
const QString kPngFilter = QStringLiteral("PNG image (*.png)");
const QString kSvgFilter = QStringLiteral("SVG image (*.svg)");

} // namespace

QString AskPictureFileName(QWidget* parent, const QString& proposed) {
    QFileDialog dialog(parent, QStringLiteral("Save picture"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({kPngFilter, kSvgFilter});
    dialog.setDefaultSuffix(QStringLiteral("png"));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& filter) {
                         dialog.setDefaultSuffix(filter == kSvgFilter ? QStringLiteral("svg")
                                                                      : QStringLiteral("png"));
                     });
    // A proposed "chart.svg" opens the dialog on the SVG type; other names keep PNG, the first
    // filter.
    if (!proposed.isEmpty()) {
        dialog.selectFile(proposed);
        if (IsSvgPath(proposed)) {
            dialog.selectNameFilter(kSvgFilter);
            dialog.setDefaultSuffix(QStringLiteral("svg"));
        }
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return WithPictureExtension(dialog.selectedFiles().first(),
                                dialog.selectedNameFilter() == kSvgFilter);
}
