// The collocates of a node in texts fed one after another, as lexiquant-count reads its files:
// the words counted as Count Words counts them, the node's occurrences found as the Context
// window finds them, and each occurrence's span tallied as its words go by, so that memory stays
// flat in the text's length.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/collocates/collocate_tally.h"
#include "analysis/forms/word_forms.h"
#include "analysis/words/result_row.h"

namespace lexiquant {

class WordCollator;

class CollocateCounter {
public:
    /// Looks for the node `nodeWords` (1 to 5 words, as WordsOf cuts them under `forms`) and
    /// tallies the words of its spans. `collator` must outlive this. Throws Error for no node
    /// word or more than five, for a span of more than kMaxCollocateSpan words on a side, or for a
    /// stem language that cannot be had.
    CollocateCounter(const std::vector<std::string>& nodeWords, const WordCollator& collator,
                     const WordForms& forms, const CollocateSpan& span);
    CollocateCounter(CollocateCounter&&) noexcept;
    ~CollocateCounter();

    /// A stretch of rows of the current file with only line breaks (CR LF, CR or LF) between
    /// them; `continuation`: its first row carries on the line of the stretch before (a wrapped
    /// row), else it begins a line.
    void addText(std::string_view stretch, bool continuation);
    /// The current file has ended: no span runs on into the next.
    void endFile();

    /// True once a byte above the blank has been fed.
    bool sawText() const noexcept;
    /// The node's occurrences found so far.
    std::int64_t nodeFrequency() const noexcept;
    /// The words counted so far.
    std::int64_t words() const noexcept;

    /// The tally of the text fed (ending its last file), with the rows that `filter` hides left
    /// out. Throws Error for a stem language that cannot be had.
    CollocateTally finish(const FilterList& filter);

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace lexiquant
