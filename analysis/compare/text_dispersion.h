// How evenly a word spreads over several texts: its range, and Gries' deviation of proportions
// (DP) with its normalised form, computed exactly on whole numbers.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "analysis/compare/decimal_rounding.h"

namespace lexiquant {

/// The word totals of the texts compared, checked once for all the rows.
class TextSizes {
public:
    /// Throws std::invalid_argument when there is no text or a total is negative, and Error when
    /// the texts hold more than 2^63 - 1 words together.
    explicit TextSizes(std::vector<std::int64_t> sizes);

    const std::vector<std::int64_t>& sizes() const noexcept { return sizes_; }
    std::int64_t total() const noexcept { return total_; }
    std::int64_t smallest() const noexcept { return smallest_; }

private:
    std::vector<std::int64_t> sizes_;
    std::int64_t total_ = 0;
    std::int64_t smallest_ = 0;
};

struct TextDispersion {
    std::int64_t range = 0; ///< the texts in which the word occurs
    /// 0.5 x the sum over the texts of |the text's share of the word - its share of all words|:
    /// 0 when the word spreads exactly as the texts' sizes, towards 1 when it is all in one text.
    DecimalFigure dp;
    /// dp / (1 - the smallest text's share of all words), 0 to 1; 0 for a single text, whose
    /// DP is always 0 and whose smallest share is 1.
    DecimalFigure dpNorm;
    bool operator==(const TextDispersion&) const = default;
};

/// A word's count in one of the texts compared.
struct TextCount {
    std::uint32_t text = 0; ///< the text's index
    std::int64_t count = 0;
    bool operator==(const TextCount&) const = default;
};

/// DispersionAcrossTexts of a word given by the texts it occurs in, by ascending index, every
/// text not listed holding it 0 times: the same figures, in the time of the texts listed. Throws
/// std::invalid_argument when the texts are not ascending or not among `sizes`, a count is
/// negative or more than its text's total, or the word occurs in no text.
TextDispersion DispersionOfOccurrences(std::span<const TextCount> occurrences,
                                       const TextSizes& sizes, std::string_view decimalSeparator);

/// The dispersion of a word that occurs `counts[i]` times in text i, the texts' totals being
/// `sizes`; the texts are exact and rounded half away from zero to kMeasureDecimals decimals.
/// Throws std::invalid_argument when the counts are not one per text, a count is negative or
/// more than its text's total, or the word occurs in no text.
TextDispersion DispersionAcrossTexts(std::span<const std::int64_t> counts, const TextSizes& sizes,
                                     std::string_view decimalSeparator);

} // namespace lexiquant
