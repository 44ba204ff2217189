// The results as JSON (lexiquant-count --format json): one object on one line with the two
// totals (and the phrase length for phrases) and the rows in the order given, each with the
// written forms it merges when word forms are grouped.
#pragma once

#include "analysis/words/result_row.h"

namespace lexiquant {

class FileWriter;

/// Writes `result` of a count of words (`phraseLength` 1) or of phrases of that many words:
///     {"words": T, "unique": U, "rows": [{"word": "...", "count": C, "percentage": "..."}, ...]}
/// and for phrases "phrases", "unique_phrases" and "phrase_length" in place of the totals. A
/// row that merges several written forms (result.writtenForms) ends with them, in their order:
///     ..., "percentage": "...", "forms": [{"form": "Running", "count": 3}, ...]}
/// Throws FileError from the writer.
void WriteResultsJson(const CountResult& result, int phraseLength, FileWriter& writer);

} // namespace lexiquant
