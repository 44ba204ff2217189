// The collocates' table as JSON (lexiquant-count --collocates --format json): one object on one
// line with the node, the figures the measures are made of, the span and the measure, and the
// rows in the order given.
#pragma once

#include <string_view>
#include <vector>

#include "analysis/collocates/collocate_tally.h"

namespace lexiquant {

class FileWriter;

/// Writes
///     {"node": "...", "words": N, "node_frequency": F, "span": {"left": L, "right": R,
///      "stop_at_line_ends": false}, "measure": "ll", "rows": [{"collocate": "...", "left": 3,
///      "right": 1, "total": 4, "frequency": 9, "ll": 12.3457}, ...]}
/// and a line feed, the measure (keyed by its option name) as a JSON number with four decimals.
/// Throws FileError from the writer.
void WriteCollocatesJson(std::string_view node, const CollocateTally& tally,
                         const std::vector<Collocate>& collocates, CollocateMeasure measure,
                         FileWriter& writer);

} // namespace lexiquant
