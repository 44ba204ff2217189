// The keywords' bars as a picture file, PNG or SVG by the file's extension: a heading, the
// legend and every bar, dark on white whatever the screen's theme.
#pragma once

#include <QSize>
#include <QString>

#include <string>
#include <vector>

#include "ui/compare/KeywordBars.h"

class QPainter;

struct KeywordPicture {
    QString heading;
    const std::vector<KeywordBar>* bars;
    std::string decimalSeparator; ///< between the digits of the values
};

/// The picture's size in pixels of the SVG file; a PNG file has twice as many each way.
QSize KeywordPictureSize(const KeywordPicture& picture);

/// Draws the picture into a surface of KeywordPictureSize.
void PaintKeywordPicture(QPainter& painter, const KeywordPicture& picture);

/// Creates or replaces the file at `path`. Throws FileError as Save results does.
void SaveKeywordPicture(const QString& path, const KeywordPicture& picture);
