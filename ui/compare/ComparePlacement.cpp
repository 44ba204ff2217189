#include "ui/compare/ComparePlacement.h"

#include <algorithm>

namespace {

/// `start` moved as little as needed for [start, start + length) to lie in [low, high]; the
/// low edge wins when the length does not fit.
int KeptWithin(int start, int length, int low, int high) {
    return std::max(low, std::min(start, high + 1 - length));
}

} // namespace

QPoint CentredOverOwner(const QRect& available, const QRect& owner, const QSize& frameSize) {
    const int left = owner.left() + (owner.width() - frameSize.width()) / 2;
    const int top = owner.top() + (owner.height() - frameSize.height()) / 2;
    return {KeptWithin(left, frameSize.width(), available.left(), available.right()),
            KeptWithin(top, frameSize.height(), available.top(), available.bottom())};
}

QSize FittedToScreen(const QSize& wanted, const QSize& available) {
    return wanted.boundedTo(available * 9 / 10);
}
