// Feeding files to the counter as the editor would hold them: decoded, split into rows and
// wrapped, every row followed by a line break. Regular files are read in blocks, twice.
#pragma once

#include <string>

namespace lexiquant {

class WordCounter;

/// Adds the text for counting of the file at `path` ("-" is standard input) to `counter`.
/// Throws Error "Cannot open file ..." when the file cannot be opened or read.
void CountFileInto(const std::string& path, WordCounter& counter);

} // namespace lexiquant
