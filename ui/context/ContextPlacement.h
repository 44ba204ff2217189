// Where the Context window appears the first time it is shown: over the lower half of the main
// window, and wholly on the screen.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

/// The top-left corner of the Context window's frame (of `frameSize`) the first time it shows:
/// centred across the main window's frame `owner` with its top at the owner's middle, then moved
/// as little as needed to lie wholly inside `available` (the screen less its panels). A frame
/// wider or taller than `available` starts at its left or top edge. Halves round toward zero.
QPoint FirstContextWindowPlace(const QRect& available, const QRect& owner, const QSize& frameSize);
