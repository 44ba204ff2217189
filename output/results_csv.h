// The results file: three header lines, then one line per row, every line ended by CR LF.
#pragma once

#include <string>
#include <vector>

#include "analysis/words/result_row.h"

namespace lexiquant {

class FileWriter;

/// Writes the results file's lines for `rows` (in the order given) to `writer`.
/// Throws FileError from the writer; what was written before a failure stays.
void WriteResultsCsv(const std::vector<ResultRow>& rows, FileWriter& writer);

/// Creates or replaces the file at `path` and writes the rows into it. Throws FileError; when
/// the create fails an existing file is untouched, after a later failure the partial file stays.
void SaveResultsCsv(const std::vector<ResultRow>& rows, const std::string& path);

} // namespace lexiquant
