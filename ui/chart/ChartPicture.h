// The chart as a picture file: every bar, not only those in view, with the statistics beside
// them, in light colours whatever the screen's theme; PNG or SVG by the file's extension.
#pragma once

#include <QSize>
#include <QString>

#include <vector>

#include "analysis/figures/chart_bars.h"
#include "analysis/figures/count_figures.h"
#include "ui/chart/PictureFile.h"

class QPainter;

struct ChartPicture {
    QString heading; ///< above the bars; without a bar it says so ("No words") and stands alone
    const std::vector<lexiquant::ChartBar>* bars; ///< the first `shown` are drawn
    std::size_t shown = 0;
    const std::vector<lexiquant::FigureLine>* lines;
};

/// The picture's size in pixels of the SVG file; a PNG file has twice as many each way.
QSize PictureSize(const ChartPicture& picture);

/// Draws the picture into a surface of PictureSize.
void PaintChartPicture(QPainter& painter, const ChartPicture& picture);

/// Creates or replaces the file at `path`. Throws FileError as Save results does.
void SaveChartPicture(const QString& path, const ChartPicture& picture);
