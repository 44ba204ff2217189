// The statistics of a count as text (lexiquant-count --stats): one "Label: value" line each,
// in the order and with the labels the Chart tab shows.
#pragma once

#include <string_view>

#include "analysis/words/result_row.h"

namespace lexiquant {

class FileWriter;

/// Writes the figures of `result`, a count of words (`phraseLength` 1) or of phrases of that
/// many words, each line ended by LF, decimals with `decimalSeparator`. Throws FileError from
/// the writer.
void WriteStatisticsText(const CountResult& result, int phraseLength,
                         std::string_view decimalSeparator, FileWriter& writer);

} // namespace lexiquant
