// Where the filter window appears the first time it is shown: its inside centred over the main
// window's inside.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

/// The top-left corner that centres a window of `size` over `owner`: the owner's edge plus half
/// the difference of the sizes, halves rounded toward zero, a negative coordinate made 0.
QPoint CentredOver(const QRect& owner, const QSize& size);
