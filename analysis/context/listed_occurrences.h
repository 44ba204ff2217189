// The occurrences of a word or phrase in the editor's text as it stood when they were found, for
// the Context window: each kept as its place in the text with its line, row and columns, the text
// itself shared with the editor's store (not copied), so that hundreds of thousands of them cost
// little; the characters around an occurrence are read from the text when they are shown.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/context/occurrences.h"
#include "analysis/text/text_snapshot.h"

namespace lexiquant {

class OperationProgress;
class WordCollator;

/// Where an occurrence stands: what an Occurrence says but its texts.
struct OccurrencePlace {
    std::int64_t line = 0;        ///< 1-based; a wrapped line is one line
    std::int64_t row = 0;         ///< 1-based, as the editor's gutter numbers rows
    std::uint32_t column = 0;     ///< 1-based, in characters of the line, tabs as four blanks
    std::uint32_t rowColumn = 0;  ///< 0-based, in characters of the row
    std::uint32_t chunk = 0;      ///< the chunk of the text that holds the line
    std::uint32_t lineBegin = 0;  ///< bytes into the chunk where the line's first row starts
    std::uint32_t lineEnd = 0;    ///< where its last row ends
    std::uint32_t matchBegin = 0; ///< where the occurrence's first word starts
    std::uint32_t matchEnd = 0;   ///< where its last word ends (at a row's start when it ends one)
};

class ListedOccurrences {
public:
    ListedOccurrences() = default;
    ListedOccurrences(ListedOccurrences&&) noexcept = default;
    ListedOccurrences& operator=(ListedOccurrences&&) noexcept = default;

    std::size_t size() const noexcept { return places_.size(); }
    bool empty() const noexcept { return places_.empty(); }
    /// The places in text order.
    const std::vector<OccurrencePlace>& places() const noexcept { return places_; }
    /// The rows of the text the occurrences were found in.
    std::int64_t rowCount() const noexcept { return text_.rowCount(); }
    /// That text, its chunks shared with the editor's store: the places' chunks are its chunks.
    const TextSnapshot& text() const noexcept { return text_; }

    /// Occurrence `index` (in text order) with its texts, as FindOccurrences gives it.
    Occurrence at(std::size_t index) const;
    /// Up to the context width of characters of its line before occurrence `index`.
    std::string left(std::size_t index) const;
    /// The occurrence as it stands in the text, from its first word's start to its last's end.
    std::string match(std::size_t index) const;
    /// Up to the context width of characters of its line after it.
    std::string right(std::size_t index) const;

    /// The most characters that any occurrence's left context, match and right context holds
    /// (code points; for sizing what shows them).
    std::size_t widestLeft() const noexcept { return widestLeft_; }
    std::size_t widestMatch() const noexcept { return widestMatch_; }
    std::size_t widestRight() const noexcept { return widestRight_; }

private:
    friend ListedOccurrences FindListedOccurrences(const TextSnapshot&, std::vector<std::string>,
                                                   const WordCollator&, OperationProgress&,
                                                   std::size_t, std::size_t, const WordForms&);

    TextSnapshot text_;
    std::vector<OccurrencePlace> places_;
    std::size_t width_ = kDefaultContextWidth;
    std::size_t widestLeft_ = 0;
    std::size_t widestMatch_ = 0;
    std::size_t widestRight_ = 0;
};

/// Every occurrence of `targetWords` (1 to 5 words, compared with the word comparison) in the
/// text, found in one pass over its chunks: the same occurrences, in the same order, as
/// FindOccurrencesInRows gives for its text for counting and rows' marks. `expected`: how many
/// there are likely to be (the count's), so that room for them is made once. Reports the bytes
/// searched to `progress` and throws OperationCancelled at its next check after a cancel;
/// throws Error for none or more than five target words.
ListedOccurrences FindListedOccurrences(const TextSnapshot& text,
                                        std::vector<std::string> targetWords,
                                        const WordCollator& collator, OperationProgress& progress,
                                        std::size_t expected = 0,
                                        std::size_t contextWidth = kDefaultContextWidth,
                                        const WordForms& forms = {});

/// The order of the listed occurrences by their nearest word on one side, as OrderByNearestWord
/// orders occurrences.
std::vector<std::size_t> OrderByNearestWord(const ListedOccurrences& occurrences, bool left,
                                            const WordCollator& collator,
                                            const WordForms& forms = {});

} // namespace lexiquant
