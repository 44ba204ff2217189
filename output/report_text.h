// The printed report's lines as text (lexiquant-count --format report): each line's pieces
// joined and ended by LF, the first column captioned "Words", or "Phrases" for phrases.
#pragma once

#include <vector>

#include "analysis/words/result_row.h"

namespace lexiquant {

class FileWriter;

/// Writes the report of `rows` (in the order given) of a count of words (`phraseLength` 1) or
/// of phrases. Throws FileError from the writer.
void WriteReportText(const std::vector<ResultRow>& rows, int phraseLength, FileWriter& writer);

} // namespace lexiquant
