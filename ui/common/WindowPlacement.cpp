/*
 * Centres a window on a screen; one larger than the screen starts at the screen's left or top
 * edge.
 */
#include "ui/common/WindowPlacement.h"

#include <algorithm>

namespace lexiquant {

QPoint CentredOnScreen(const QRect& screen, const QSize& window) {
    const int left = std::max(0, (screen.width() - window.width()) / 2);
    const int top = std::max(0, (screen.height() - window.height()) / 2);
    return screen.topLeft() + QPoint(left, top);
}

} // namespace lexiquant
