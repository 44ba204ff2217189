// The save dialog of Save picture, which the Chart tab and the Collocates tab share: PNG or SVG,
// the extension of the type chosen added to a name typed without one.
#pragma once

#include <QString>

class QWidget;

/// Asks for the picture's file name, proposing `proposed` (and its type); empty when cancelled.
QString AskPictureFileName(QWidget* parent, const QString& proposed);
