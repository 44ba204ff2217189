// One row of the results table, and the totals and statistics of one count.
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

/// Figures over every word (or phrase) as counted, hidden ones included, edits in place not.
struct CountStatistics {
    std::int64_t hapaxLegomena = 0; ///< distinct words (or phrases) that occur once
    /// Words only: every occurrence in its own form's length. 128 bits, since a merged count's
    /// occurrences times their lengths may pass 2^63.
    __int128 totalCharacters = 0;
    std::string longestWord; ///< words only: the row text with the most characters, the first in
                             ///< word order among equals; empty when there is no word
    std::int64_t longestWordLength = 0; ///< in characters
    bool operator==(const CountStatistics&) const = default;
};

/// A written form merged into a row, with its count.
struct WrittenForm {
    std::string text; ///< as first met
    std::int64_t count = 0;
    bool operator==(const WrittenForm&) const = default;
};

struct CountResult {
    std::vector<ResultRow> rows; ///< in word order
    WordTotals totals;
    CountStatistics statistics;
    /// Only while a word-form choice is on: for each row (by index), the written forms it
    /// merges, in order of first occurrence; empty for a row of one written form.
    std::vector<std::vector<WrittenForm>> writtenForms;
};

/// The filter list's entries, one per line as the filter window shows them.
using FilterList = std::vector<std::string>;

} // namespace lexiquant
