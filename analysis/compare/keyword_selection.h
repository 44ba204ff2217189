// The keywords of a target against a reference: the words whose log-likelihood reaches the
// critical value and whose count reaches the minimum, strongest first.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/compare/critical_values.h"
#include "analysis/compare/keyword_measures.h"

namespace lexiquant {

/// A word of the target or the reference with its count in each.
struct KeywordCounts {
    std::string word; ///< as first met in the target, else in the reference
    std::int64_t targetCount = 0;
    std::int64_t referenceCount = 0;
    bool operator==(const KeywordCounts&) const = default;
};

struct KeywordOptions {
    Significance significance = Significance::P001;
    bool bonferroni = false;       ///< the level divided by the number of words
    std::int64_t minimumCount = 3; ///< in the target for a positive keyword, the reference for a
                                   ///< negative one
    bool negative = false;         ///< negative keywords too, after the positive ones
    bool operator==(const KeywordOptions&) const = default;
};

struct Keyword {
    std::string word;
    std::int64_t targetCount = 0;
    std::int64_t referenceCount = 0;
    KeywordMeasures measures;
    KeywordFigures figures;
    bool operator==(const Keyword&) const = default;
};

struct KeywordSelection {
    double criticalValue = 0; ///< the log-likelihood that a keyword reaches
    std::vector<Keyword> keywords;
};

/// The keywords among `rows`, which are every word of target or reference that the filter list
/// leaves (their number is n of Bonferroni's correction), in the count's word order: positive
/// ones with G2 at or above the critical value and a target count of at least the minimum,
/// then (when asked) negative ones with a reference count of at least the minimum; each group
/// by unrounded G2, greatest first, exact ties in the order of `rows`. Throws as
/// MeasureKeyword.
KeywordSelection SelectKeywords(std::span<const KeywordCounts> rows, const KeywordTotals& totals,
                                const KeywordOptions& options, std::string_view decimalSeparator);

} // namespace lexiquant
