// The two totals of a count as the status band words them (lexiquant-count --totals writes them
// to standard error): "Total Word Count: T" and "Total Unique Words: U", or for phrases
// "Total Phrase Count" and "Total Unique Phrases", each line ended by LF.
#pragma once

#include "analysis/words/result_row.h"

namespace lexiquant {

class FileWriter;

/// Writes the totals of a count of words (`phraseLength` 1) or of phrases. Throws FileError
/// from the writer.
void WriteCountTotals(const WordTotals& totals, int phraseLength, FileWriter& writer);

} // namespace lexiquant
