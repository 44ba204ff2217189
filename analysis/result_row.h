// One row of the results table and the totals of one count.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lexiquant {

/// The three texts of a results row, in column order.
struct ResultRow {
    std::string word;       ///< as first met in the text (or as edited by the user)
    std::string count;      ///< plain decimal digits
    std::string percentage; ///< "%8.2f" with the locale's decimal separator, then "%"
    bool operator==(const ResultRow&) const = default;
};

/// Both totals include the words that the filter list hides.
struct WordTotals {
    std::int64_t totalWords = 0;
    std::int64_t uniqueWords = 0;
    bool operator==(const WordTotals&) const = default;
};

struct CountResult {
    std::vector<ResultRow> rows; ///< in word order
    WordTotals totals;
};

/// The filter list's entries, one per line as the filter window shows them.
using FilterList = std::vector<std::string>;

} // namespace lexiquant
