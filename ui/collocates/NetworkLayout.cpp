#include "ui/collocates/NetworkLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr double kMargin = 8;    ///< kept free at the area's edges
constexpr double kNodePadX = 10; ///< around the node's word in its box
constexpr double kNodePadY = 6;
constexpr double kFirstGap = 28;     ///< from the node's box to the first collocate
constexpr double kLabelGap = 4;      ///< between a dot and its label
constexpr double kClearance = 2;     ///< kept between pieces that must not touch
constexpr double kLargestAngle = 80; ///< degrees from the horizontal on each side
constexpr int kAngles = 33;          ///< the angles tried on a side: 5 degrees apart
constexpr double kOutwardStep = 4;   ///< how far a crowded collocate moves out at a time
constexpr double kSmallestDot = 4;
constexpr double kLargestDot = 13;

QRectF DotRect(const QPointF& centre, double radius) {
    return QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
}

QRectF LabelRect(const QPointF& centre, double radius, const QSizeF& size, bool left) {
    const double x =
        left ? centre.x() - radius - kLabelGap - size.width() : centre.x() + radius + kLabelGap;
    return QRectF(QPointF(x, centre.y() - size.height() / 2), size);
}

double OverlapArea(const QRectF& a, const QRectF& b) {
    const QRectF both = a.intersected(b);
    return both.isEmpty() ? 0 : both.width() * both.height();
}

/// What is placed so far: the node's box, and each collocate's dot with its label.
struct Taken {
    std::vector<QRectF> rects;
    std::vector<QPointF> dots;

    double overlap(const QRectF& piece) const {
        const QRectF padded = piece.adjusted(-kClearance, -kClearance, kClearance, kClearance);
        double area = 0;
        for (const QRectF& rect : rects)
            area += OverlapArea(padded, rect);
        return area;
    }
    double nearestDot(const QPointF& point) const {
        double nearest = std::numeric_limits<double>::infinity();
        for (const QPointF& dot : dots)
            nearest = std::min(nearest, std::hypot(dot.x() - point.x(), dot.y() - point.y()));
        return nearest;
    }
};

struct Candidate {
    PlacedCollocate placed;
    double overlap;    ///< with what is placed, and outside the area
    double nearestDot; ///< distance to the nearest dot placed
    double angle;      ///< its size, in degrees
};

Candidate CandidateAt(const QPointF& centre, double distance, double degrees, double radius,
                      const QSizeF& labelSize, bool left, const QRectF& inside,
                      const Taken& taken) {
    const double angle = degrees * std::numbers::pi / 180;
    const double dx = distance * std::cos(angle);
    const QPointF dot(centre.x() + (left ? -dx : dx), centre.y() + distance * std::sin(angle));
    PlacedCollocate placed{dot, radius, LabelRect(dot, radius, labelSize, left), left, distance};
    const QRectF whole = placed.target();
    const double outside = whole.width() * whole.height() - OverlapArea(whole, inside);
    return Candidate{placed, taken.overlap(whole) + outside, taken.nearestDot(dot),
                     std::abs(degrees)};
}

/// The better of two candidates: the one clear of the rest, farther from the other dots, nearer
/// the horizontal, above before below.
bool Better(const Candidate& a, const Candidate& b) {
    if (a.overlap != b.overlap)
        return a.overlap < b.overlap;
    if (a.nearestDot != b.nearestDot)
        return a.nearestDot > b.nearestDot;
    if (a.angle != b.angle)
        return a.angle < b.angle;
    return a.placed.centre.y() < b.placed.centre.y();
}

Candidate BestAt(const QPointF& centre, double distance, double radius, const QSizeF& labelSize,
                 bool left, const QRectF& inside, const Taken& taken) {
    Candidate best = CandidateAt(centre, distance, 0, radius, labelSize, left, inside, taken);
    for (int i = 0; i < kAngles; ++i) {
        const double degrees = -kLargestAngle + 2 * kLargestAngle * i / (kAngles - 1);
        const Candidate candidate =
            CandidateAt(centre, distance, degrees, radius, labelSize, left, inside, taken);
        if (Better(candidate, best))
            best = candidate;
    }
    return best;
}

} // namespace

bool IsLeftCollocate(const NetworkItem& item) noexcept {
    return item.left > item.right;
}

double DotRadius(std::uint64_t frequency, std::uint64_t greatest, double smallest,
                 double largest) noexcept {
    if (greatest == 0)
        return smallest;
    const double share = std::sqrt(static_cast<double>(std::min(frequency, greatest)) /
                                   static_cast<double>(greatest));
    return smallest + (largest - smallest) * share;
}

QRectF PlacedCollocate::target() const {
    return DotRect(centre, radius).united(label);
}

NetworkLayout PlaceNetwork(const QRectF& area, const QSizeF& nodeLabelSize,
                           const std::vector<NetworkItem>& items) {
    NetworkLayout layout;
    layout.centre = area.center();
    const QSizeF nodeSize(nodeLabelSize.width() + 2 * kNodePadX,
                          nodeLabelSize.height() + 2 * kNodePadY);
    layout.node =
        QRectF(layout.centre - QPointF(nodeSize.width() / 2, nodeSize.height() / 2), nodeSize);
    const std::size_t count = std::min(items.size(), kNetworkCollocates);
    if (count == 0)
        return layout;

    const QRectF inside = area.adjusted(kMargin, kMargin, -kMargin, -kMargin);
    std::uint64_t greatest = 0;
    std::vector<double> labelWidths;
    double labelHeight = 0;
    for (std::size_t i = 0; i < count; ++i) {
        greatest = std::max(greatest, items[i].frequency);
        labelWidths.push_back(items[i].labelSize.width());
        labelHeight = std::max(labelHeight, items[i].labelSize.height());
    }
    std::nth_element(labelWidths.begin(), labelWidths.begin() + labelWidths.size() / 2,
                     labelWidths.end());
    const double typicalLabel = labelWidths[labelWidths.size() / 2];
    // The ranks spread from just outside the node's box to where a label of the usual width
    // (or a quarter of the width, when the words are long) still fits beside its dot across, and
    // the highest dot under the top edge; a wider label finds an angle where it fits.
    const double first = nodeSize.width() / 2 + kFirstGap;
    const double across =
        inside.width() / 2 - std::min(typicalLabel, inside.width() / 4) - kLargestDot - kLabelGap;
    const double upwards = (inside.height() / 2 - std::max(labelHeight / 2, kLargestDot)) /
                           std::sin(kLargestAngle * std::numbers::pi / 180);
    const double last = std::max(std::min(across, upwards), first + static_cast<double>(count));
    const double step = count > 1 ? (last - first) / static_cast<double>(count - 1) : 0;
    // How far out a crowded collocate may move looking for a clear place.
    const double farthest = std::hypot(inside.width(), inside.height()) / 2;

    Taken taken;
    taken.rects.push_back(layout.node);
    double previous = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const NetworkItem& item = items[i];
        const bool left = IsLeftCollocate(item);
        const double radius = DotRadius(item.frequency, greatest, kSmallestDot, kLargestDot);
        const double byRank = std::max(first + step * static_cast<double>(i), previous + 1);
        Candidate chosen =
            BestAt(layout.centre, byRank, radius, item.labelSize, left, inside, taken);
        for (double distance = byRank + kOutwardStep; chosen.overlap > 0 && distance <= farthest;
             distance += kOutwardStep) {
            const Candidate further =
                BestAt(layout.centre, distance, radius, item.labelSize, left, inside, taken);
            if (further.overlap == 0)
                chosen = further;
        }
        previous = chosen.placed.distance;
        taken.rects.push_back(chosen.placed.target());
        taken.dots.push_back(chosen.placed.centre);
        layout.collocates.push_back(chosen.placed);
    }
    return layout;
}

std::ptrdiff_t CollocateAt(const NetworkLayout& layout, const QPointF& point) {
    std::ptrdiff_t found = -1;
    double nearest = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < layout.collocates.size(); ++i) {
        const PlacedCollocate& placed = layout.collocates[i];
        if (!placed.target().contains(point))
            continue;
        const double distance =
            std::hypot(placed.centre.x() - point.x(), placed.centre.y() - point.y());
        if (distance < nearest) {
            nearest = distance;
            found = static_cast<std::ptrdiff_t>(i);
        }
    }
    return found;
}
