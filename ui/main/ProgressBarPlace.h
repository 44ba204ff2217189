// Where the status band's progress bar goes while a long command works: clear of the totals.
#pragma once

#include <QRect>
#include <QSize>

/// The bar's place in a band of size `band` whose totals end at x `totalsRight` (the first
/// column right of them) and whose web link starts at x `linkLeft`: centred in the room between
/// them, at most kProgressBarWidth wide. When that room is too narrow, the bar starts right of
/// the totals and may cover the link, which takes no clicks while a command works anyway.
QRect ProgressBarPlace(QSize band, int totalsRight, int linkLeft);

inline constexpr int kProgressBarWidth = 220;
inline constexpr int kProgressBarHeight = 17;
/// The least room the bar keeps from the totals, the link and the band's right edge.
inline constexpr int kProgressBarGap = 16;
