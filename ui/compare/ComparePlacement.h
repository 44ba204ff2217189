// Where the Compare window appears the first time it is shown, and how large it is: centred over
// the main window, wholly on the screen.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

/// The top-left corner of a frame of `frameSize` centred over the main window's frame `owner`,
/// then moved as little as needed to lie wholly inside `available` (the screen less its panels);
/// a frame wider or taller than `available` starts at its left or top edge.
QPoint CentredOverOwner(const QRect& available, const QRect& owner, const QSize& frameSize);

/// `wanted`, but no larger than nine tenths of `available` either way.
QSize FittedToScreen(const QSize& wanted, const QSize& available);
