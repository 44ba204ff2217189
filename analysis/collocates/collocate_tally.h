// Collocates counted and ranked: the choices of the span around a node's occurrences and of the
// measure, each collocate's co-occurrences on its left and right with its frequency, and the
// table ordered by the measure. The tally depends on the span alone, so a window that changes
// the measure or the minimums ranks the same tally again without reading the text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/collocates/collocate_measures.h"

namespace lexiquant {

struct CountRows;

/// Words a span may look at on each side, and the sides' default.
inline constexpr int kMaxCollocateSpan = 10;
inline constexpr int kDefaultCollocateSpan = 5;
inline constexpr std::int64_t kDefaultMinimumCooccurrence = 3;
inline constexpr std::int64_t kDefaultMinimumFrequency = 3;

/// Which words around an occurrence of the node are looked at.
struct CollocateSpan {
    int left = kDefaultCollocateSpan;  ///< words before its first word, 0 to kMaxCollocateSpan
    int right = kDefaultCollocateSpan; ///< words after its last word, 0 to kMaxCollocateSpan
    /// A span stops at the text's line ends (as loaded or typed, not where the editor wraps);
    /// it never runs from one file into another, nor past the text's start or end.
    bool stopAtLineEnds = false;
    bool operator==(const CollocateSpan&) const = default;
};

/// Throws Error unless both sides of `span` are 0 to kMaxCollocateSpan.
void CheckCollocateSpan(const CollocateSpan& span);

/// How the collocates of a tally are ranked and which are shown.
struct CollocateSelection {
    CollocateMeasure measure = kDefaultCollocateMeasure;
    std::int64_t minimumCooccurrence = kDefaultMinimumCooccurrence; ///< O11 at least this
    std::int64_t minimumFrequency = kDefaultMinimumFrequency;       ///< f(c) at least this
    bool operator==(const CollocateSelection&) const = default;
};

/// A collocate of a node: a row of the count (a word, or under the word-form choices a group of
/// written forms) that stands in the node's spans.
struct Collocate {
    std::uint32_t row = 0;      ///< its row in the count's word order
    std::string word;           ///< as the count's row shows it
    std::int64_t left = 0;      ///< O11 in the spans' left sides
    std::int64_t right = 0;     ///< O11 in their right sides
    std::int64_t frequency = 0; ///< f(c), its count in the whole text
    double measure = 0;         ///< by the selection's measure, unrounded (0 in a tally)

    /// O11: the times it stands in a span.
    std::int64_t total() const noexcept { return left + right; }
    bool operator==(const Collocate&) const = default;
};

struct CollocateTally {
    /// Every row of the count that stands in some span and that the filter list does not leave
    /// out (its words still take their places in the spans), in the count's word order.
    std::vector<Collocate> collocates;
    std::int64_t words = 0;         ///< N, the text's words
    std::int64_t nodeFrequency = 0; ///< f(node), the node's occurrences
    CollocateSpan span;
    bool operator==(const CollocateTally&) const = default;
};

/// The counts of a collocate's measures in `tally`.
CollocateCounts CountsOf(const CollocateTally& tally, const Collocate& collocate) noexcept;

/// The collocates of `tally` that reach the selection's minimums (O11 at least 1 always), each
/// with its measure, the greatest measure first and equal measures in the count's word order.
std::vector<Collocate> RankCollocates(const CollocateTally& tally,
                                      const CollocateSelection& selection);

namespace detail {

/// The tally of the co-occurrences counted for each row of the count (`left` and `right` by
/// row), with the rows' texts, counts and hidden marks from `rows`.
CollocateTally TallyOfRows(const CountRows& rows, const std::vector<std::int64_t>& left,
                           const std::vector<std::int64_t>& right, std::int64_t words,
                           std::int64_t nodeFrequency, const CollocateSpan& span);

} // namespace detail

} // namespace lexiquant
