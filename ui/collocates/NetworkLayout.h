// Where the collocates' network picture puts its pieces: the node in the middle, the strongest
// collocates around it, each farther out the lower its rank by the measure, those seen more
// often on the node's left on the left side and the others on the right, each dot as large as
// its collocate's frequency asks and its label beside it on the outer side, no label over
// another where the room allows. Plain geometry: the widget and the saved picture both draw it.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <cstddef>
#include <cstdint>
#include <vector>

/// How many collocates the picture shows at most.
inline constexpr std::size_t kNetworkCollocates = 20;

/// What the layout needs to know of a collocate, in the order of its rank by the measure.
struct NetworkItem {
    std::uint64_t left = 0;      ///< O11 on the node's left
    std::uint64_t right = 0;     ///< O11 on its right
    std::uint64_t frequency = 0; ///< f(c) in the whole text
    QSizeF labelSize;            ///< its word's size in the picture's font
};

/// The side a collocate stands on: the left when it is seen there more often than on the right.
bool IsLeftCollocate(const NetworkItem& item) noexcept;

/// A dot's radius for a frequency among frequencies up to `greatest`: its area grows with the
/// frequency, from `smallest` to `largest` pixels of radius.
double DotRadius(std::uint64_t frequency, std::uint64_t greatest, double smallest = 4,
                 double largest = 13) noexcept;

struct PlacedCollocate {
    QPointF centre;  ///< of the dot
    double radius;   ///< of the dot
    QRectF label;    ///< where its word is written
    bool left;       ///< on the left side
    double distance; ///< from the node's centre to the dot's
    /// The dot and its label: where a click chooses the collocate.
    QRectF target() const;
};

struct NetworkLayout {
    QPointF centre;                          ///< the node's
    QRectF node;                             ///< the box the node's word is written in
    std::vector<PlacedCollocate> collocates; ///< in the order of the items given
};

/// Places the node (its word of `nodeLabelSize`) in the middle of `area` and the items, the
/// first kNetworkCollocates of them, around it: the distance from the node grows with the rank
/// (strictly: each farther than the one before it), the side follows IsLeftCollocate, and each
/// takes the angle on its side (within 80 degrees of the horizontal) that keeps its dot and label
/// clear of what is placed already and farthest from the others; when none is clear it moves
/// outwards, and past the edge of the area it takes the least crowded place at its distance.
NetworkLayout PlaceNetwork(const QRectF& area, const QSizeF& nodeLabelSize,
                           const std::vector<NetworkItem>& items);

/// The collocate whose dot or label holds `point` (the nearest dot's when several do), or -1.
std::ptrdiff_t CollocateAt(const NetworkLayout& layout, const QPointF& point);
