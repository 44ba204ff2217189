#include "analysis/context/dispersion.h"

#include <algorithm>
#include <cmath>

namespace lexiquant {

double DispersionPosition(std::int64_t row, std::int64_t rowCount) noexcept {
    if (rowCount <= 1)
        return 0.0;
    const double position = static_cast<double>(row - 1) / static_cast<double>(rowCount - 1);
    return std::clamp(position, 0.0, 1.0);
}

std::ptrdiff_t NearestOccurrence(const std::vector<OccurrencePlace>& occurrences, double position,
                                 std::int64_t rowCount) noexcept {
    if (occurrences.empty())
        return -1;
    // Occurrences come in text order, so their rows never decrease: look around the first one
    // at or after the point.
    const auto after =
        std::lower_bound(occurrences.begin(), occurrences.end(), position,
                         [rowCount](const OccurrencePlace& occurrence, double at) {
                             return DispersionPosition(occurrence.row, rowCount) < at;
                         });
    auto nearest = after == occurrences.end() ? after - 1 : after;
    if (after != occurrences.begin()) {
        // The first occurrence of the row before the point, so that equals pick the first.
        auto before = after - 1;
        const std::int64_t row = before->row;
        while (before != occurrences.begin() && (before - 1)->row == row)
            --before;
        if (after == occurrences.end() ||
            std::abs(DispersionPosition(before->row, rowCount) - position) <=
                std::abs(DispersionPosition(after->row, rowCount) - position))
            nearest = before;
    }
    return nearest - occurrences.begin();
}

} // namespace lexiquant
