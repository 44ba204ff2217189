// Saving a picture drawn with QPainter as a file, PNG or SVG by the file's extension, and the
// save dialog that asks for its name: shared by the Chart tab, the Collocates tab and the
// Compare window's keywords.
#pragma once

#include <QSize>
#include <QString>

#include <functional>

class QPainter;
class QWidget;

/// Whether a picture saved at `path` is SVG (its extension is .svg, in any case), else PNG.
bool IsSvgPath(const QString& path);

/// The name to save under: `chosen` when it ends in .png or .svg (in any case), else with the
/// extension of the file type chosen.
QString WithPictureExtension(const QString& chosen, bool svgChosen);

/// The save dialog of Save picture: PNG or SVG, the extension of the type chosen added to a name
/// typed without one, a question before replacing a file; `proposed` is the name chosen last.
/// Empty when cancelled.
QString AskPictureFileName(QWidget* parent, const QString& proposed);

/// Draws a picture of `size` pixels (an SVG file's; a PNG file has twice as many each way, on a
/// white ground) with `paint` and creates or replaces the file at `path`, SVG when its
/// extension says so, else PNG; `title` is the SVG's title. Throws FileError as Save results
/// does.
void SavePictureFile(const QString& path, const QSize& size, const QString& title,
                     const std::function<void(QPainter&)>& paint);
