// The rows of a word count seen from its words: for every exact form a WordCounter met, the row
// it counts in, and each row's text, count and whether the filter list hides it. The rows are
// those that WordCounter::finish makes, in its word order (under the word-form choices, those of
// FinishWordForms), so that a collocate is a row of the count and shows as the count shows it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/words/result_row.h"

namespace lexiquant {

class WordCollator;
class WordCounter;

struct CountRows {
    /// Exact form (by its index in the counter) → its row, rows numbered from 0 in word order.
    std::vector<std::uint32_t> rowOfForm;
    /// Row → what the count's row shows: the form met first, or under the word-form choices
    /// the group's headword or most frequent written form.
    std::vector<std::string> texts;
    /// Row → its count.
    std::vector<std::int64_t> counts;
    /// Row → the filter list leaves it out of the table.
    std::vector<bool> hidden;

    std::size_t size() const noexcept { return texts.size(); }
};

/// The rows of the words `counter` has counted, under its word-form choices, compared with
/// `collator`, `filter` marking the rows it hides. Throws Error for a stem language that cannot
/// be had.
CountRows CountRowsOf(const WordCounter& counter, const FilterList& filter,
                      const WordCollator& collator);

} // namespace lexiquant
