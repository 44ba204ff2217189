// The collocates' network as a picture file: a heading over the node and its strongest
// collocates, in light colours whatever the screen's theme; PNG or SVG by the file's extension,
// as the Chart tab saves its chart.
#pragma once

#include <QSize>
#include <QString>

#include <vector>

#include "ui/collocates/CollocateNetwork.h"

class QPainter;

struct NetworkPicture {
    QString heading; ///< what the picture shows: the node, the measure, the span
    QString node;
    const std::vector<NetworkEntry>* entries; ///< in rank order; the first kNetworkCollocates
};

/// The picture's size in pixels of the SVG file; a PNG file has twice as many each way.
QSize NetworkPictureSize();

/// Draws the picture into a surface of NetworkPictureSize.
void PaintNetworkPicture(QPainter& painter, const NetworkPicture& picture);

/// Creates or replaces the file at `path`. Throws FileError as Save results does.
void SaveNetworkPicture(const QString& path, const NetworkPicture& picture);
