// Counting the editor's text for counting a slice at a time, so that a long count reports how
// far it has got and stops when the user cancels it. The counts equal CountWords' and
// CountPhrasesOfRows' to the byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "analysis/forms/word_forms.h"
#include "analysis/words/result_row.h"

namespace lexiquant {

class OperationProgress;
class TextSnapshot;
class WordCollator;

/// Slices of this many bytes or a little more: a few dozen reports on a large text, and too few
/// checks to cost anything.
inline constexpr std::size_t kCountSliceBytes = std::size_t{4} << 20;

/// Where the slice that starts at `start` ends: after the first CR LF that ends at
/// `start + sliceBytes` or later, or at the text's end. A slice holds whole rows, at least one.
std::size_t SliceEnd(std::string_view text, std::size_t start, std::size_t sliceBytes) noexcept;

/// CountWords over `countingText` slice by slice, reporting the bytes counted to `progress`
/// after each. Throws OperationCancelled at the first slice after a cancel, NoTextError for a
/// blank text.
CountResult CountWordsInSlices(std::string_view countingText, const FilterList& filter,
                               const WordCollator& collator, std::string_view decimalSeparator,
                               OperationProgress& progress,
                               std::size_t sliceBytes = kCountSliceBytes,
                               const WordForms& forms = {});

/// CountPhrasesOfRows the same way: the rows fed one by one with their continuation marks, the
/// progress reported and the cancel checked once a slice's worth of rows has been fed.
CountResult
CountPhrasesOfRowsInSlices(std::string_view countingText, const std::vector<bool>& continuations,
                           int phraseLength, const FilterList& filter, const WordCollator& collator,
                           std::string_view decimalSeparator, OperationProgress& progress,
                           std::size_t sliceBytes = kCountSliceBytes, const WordForms& forms = {});

/// With several threads the editor's text is counted in pieces of whole chunks of this many bytes
/// or a little more (or of a slice, when that is shorter): enough of them that the threads end
/// together.
inline constexpr std::size_t kCountPieceBytes = std::size_t{1} << 20;

/// CountWords over the editor's text as taken, chunk by chunk, reporting the bytes counted and
/// checking the cancel once a slice's worth has been counted; enters the steps "count" and
/// "rows" (the rows made from the counts). The same counts as the text for counting gives.
/// With `threads` above 1, that many count the text's pieces (see CountPiecesInThreads), each
/// entering the step "piece" (on its own thread) and checking the cancel before its next piece
/// and reporting the bytes of all threads after it, and the rows are made as the counter's
/// finish makes them with that many: the same counts. A `fingerprint` receives FingerprintOf(text),
/// made from the chunks as they are counted, by the same threads, and finished in the step
/// "fingerprint" before "rows".
CountResult CountWordsInSlices(const TextSnapshot& text, const FilterList& filter,
                               const WordCollator& collator, std::string_view decimalSeparator,
                               OperationProgress& progress,
                               std::size_t sliceBytes = kCountSliceBytes,
                               const WordForms& forms = {}, int threads = 1,
                               std::uint64_t* fingerprint = nullptr);

/// CountPhrasesOfRows over the editor's text as taken, its rows fed with their continuation
/// marks, in the same way (a piece starts a line, where no phrase runs on from the row before),
/// the fingerprint as well.
CountResult CountPhrasesOfRowsInSlices(const TextSnapshot& text, int phraseLength,
                                       const FilterList& filter, const WordCollator& collator,
                                       std::string_view decimalSeparator,
                                       OperationProgress& progress,
                                       std::size_t sliceBytes = kCountSliceBytes,
                                       const WordForms& forms = {}, int threads = 1,
                                       std::uint64_t* fingerprint = nullptr);

} // namespace lexiquant
