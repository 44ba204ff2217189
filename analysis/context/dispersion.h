// The dispersion strip's rules: where an occurrence's tick stands along the whole text, and which
// occurrence a point of the strip picks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "analysis/context/listed_occurrences.h"

namespace lexiquant {

/// Where row `row` (1-based) of `rowCount` rows stands along the strip: 0 at the first row,
/// 1 at the last (0 when there is one row).
double DispersionPosition(std::int64_t row, std::int64_t rowCount) noexcept;

/// The occurrence (in text order) whose tick is nearest `position` (0 to 1), the first of equals;
/// -1 when there is none.
std::ptrdiff_t NearestOccurrence(const std::vector<OccurrencePlace>& occurrences, double position,
                                 std::int64_t rowCount) noexcept;

} // namespace lexiquant
