// Where a window goes when it is centred on the screen.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace lexiquant {

/// The top-left corner that centres a window of outer size `window` on `screen`: half the
/// difference of the widths and of the heights, rounded toward zero, a negative result
/// becoming 0, measured from the screen's own top-left corner.
QPoint CentredOnScreen(const QRect& screen, const QSize& window);

} // namespace lexiquant
