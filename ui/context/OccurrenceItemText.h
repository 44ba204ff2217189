// What a screen reader reads for an occurrence of the dispersion strip: which one it is and
// where it stands in the text.
#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>

#include "analysis/context/listed_occurrences.h"

/// "Occurrence 3 of 10: row 12 of 300, column 5": occurrence `index` (0-based, in text order) of
/// `count`, at `place` in a text of `rowCount` rows.
QString OccurrenceItemText(std::size_t index, std::size_t count,
                           const lexiquant::OccurrencePlace& place, std::int64_t rowCount);
