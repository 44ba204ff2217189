#include "ui/filter/FilterPlacement.h"

#include <algorithm>

QPoint CentredOver(const QRect& owner, const QSize& size) {
    // Integer division truncates toward zero, as the rule asks.
    const int left = owner.left() + (owner.width() - size.width()) / 2;
    const int top = owner.top() + (owner.height() - size.height()) / 2;
    return {std::max(left, 0), std::max(top, 0)};
}
