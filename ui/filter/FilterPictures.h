// The filter window's pictures, painted in code: the band gradient and the OK button's check
// mark.
#pragma once

#include <QIcon>
#include <QImage>

/// The 25 x 25 band picture: white in the top row to pale blue (202, 216, 229) in the bottom
/// row, every column alike.
QImage FilterGradientPicture();

/// A green check mark for the OK button, at the usual icon sizes.
QIcon FilterOkGlyph();
