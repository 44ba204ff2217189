// The words around every occurrence of a node in the editor's text, for the Context window's
// Collocates tab: read once, from the occurrences the Context window listed, up to the longest
// span on each side with where the line ends stand among them. Any span, measure and minimums
// are then tallied again without reading the text, and the occurrences whose span holds a
// collocate are found at once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "analysis/collocates/collocate_tally.h"
#include "analysis/collocates/count_rows.h"
#include "analysis/forms/word_forms.h"
#include "analysis/words/result_row.h"

namespace lexiquant {

class ListedOccurrences;
class OperationProgress;
class WordCollator;

class NodeSpans {
public:
    NodeSpans() = default;
    NodeSpans(NodeSpans&&) noexcept = default;
    NodeSpans& operator=(NodeSpans&&) noexcept = default;

    /// f(node): the occurrences listed.
    std::size_t occurrences() const noexcept { return extents_.size(); }
    /// N: the words of the text.
    std::int64_t words() const noexcept { return words_; }
    /// The rows of the text's count that the collocates are (their texts, counts, the filter's
    /// marks), as Count Words makes them.
    const CountRows& rows() const noexcept { return rows_; }

    /// The collocates of the spans `span` chooses (a side of 0 to kMaxCollocateSpan words);
    /// rank them with RankCollocates. Throws Error for a side out of range.
    CollocateTally tally(const CollocateSpan& span) const;

    /// The occurrences (their numbers in the listing, in text order) whose span, as `span`
    /// chooses it, holds the count's row `row` (Collocate::row) on either side. Throws Error for
    /// a side out of range.
    std::vector<std::size_t> occurrencesHolding(std::uint32_t row, const CollocateSpan& span) const;

private:
    friend NodeSpans GatherNodeSpans(const ListedOccurrences&, std::size_t, const WordCollator&,
                                     const WordForms&, const FilterList&, OperationProgress&);

    /// The places of one occurrence's words in words_: kMaxCollocateSpan on the left (nearest
    /// first), then as many on the right.
    static constexpr std::size_t kSlots = 2 * kMaxCollocateSpan;
    struct Extent {
        std::uint8_t leftCount = 0;  ///< words before it, up to kMaxCollocateSpan
        std::uint8_t leftInLine = 0; ///< of those, the words in its line
        std::uint8_t rightCount = 0;
        std::uint8_t rightInLine = 0;
    };
    /// The words of `extent`'s sides that `span` looks at.
    static unsigned LeftWords(const Extent& extent, const CollocateSpan& span) noexcept;
    static unsigned RightWords(const Extent& extent, const CollocateSpan& span) noexcept;

    CountRows rows_;
    std::vector<std::uint32_t> spanRows_; ///< kSlots a occurrence: each word's row of the count
    std::vector<Extent> extents_;         ///< by occurrence
    std::int64_t words_ = 0;
};

/// The spans of the listed occurrences of a node of `nodeLength` words (1 to 5, the words they
/// were found for) in the text they were listed from, in one pass over it: the words counted as
/// Count Words counts that text under `forms` (`filter` marking the rows it hides), each
/// occurrence's words looked at where it was listed. Reports the bytes read to `progress` and
/// throws OperationCancelled at its next check after a cancel; throws Error for a node length
/// out of range, or when a listed place holds no occurrence of that length.
NodeSpans GatherNodeSpans(const ListedOccurrences& occurrences, std::size_t nodeLength,
                          const WordCollator& collator, const WordForms& forms,
                          const FilterList& filter, OperationProgress& progress);

} // namespace lexiquant
