// The statistics of a count as JSON (lexiquant-count --stats --format json): the figures of the
// text lines as one object on one line, numbers as JSON numbers, keys as in the results' JSON.
#pragma once

#include "analysis/words/result_row.h"

namespace lexiquant {

class FileWriter;

/// Writes the figures of `result`, a count of words (`phraseLength` 1) or of phrases of that
/// many words: the totals (and the phrase length), "type_token_ratio", "hapax_legomena",
/// "hapax_share", for words "average_word_length", and "longest_word" with
/// "longest_word_length" when there is one; decimals with ".". Throws FileError from the writer.
void WriteStatisticsJson(const CountResult& result, int phraseLength, FileWriter& writer);

} // namespace lexiquant
