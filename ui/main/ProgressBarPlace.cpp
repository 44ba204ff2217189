/*
 * Computes the progress bar's rectangle from plain numbers, centring it vertically and choosing
 * between two horizontal placements.
 */
#include "ui/main/ProgressBarPlace.h"

#include <algorithm>

namespace {

/// Narrower than this, a bar's percentage no longer reads well.
constexpr int kLeastWidth = 80;

} // namespace

QRect ProgressBarPlace(QSize band, int totalsRight, int linkLeft) {
    const int top = (band.height() - kProgressBarHeight) / 2;
    const int left = totalsRight + kProgressBarGap;
    const int room = linkLeft - kProgressBarGap - left;
    if (room >= kLeastWidth) {
        // With totals ending at 150 and the link at 600, room is 418, so x is 265.
        const int width = std::min(room, kProgressBarWidth);
        return QRect(left + (room - width) / 2, top, width, kProgressBarHeight);
    }
    const int width = std::clamp(band.width() - kProgressBarGap - left, 0, kProgressBarWidth);
    return QRect(left, top, width, kProgressBarHeight);
}
