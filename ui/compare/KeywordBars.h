// The bars of the keywords' picture: the strongest positive and negative keywords by Log Ratio,
// in one order from the most positive Log Ratio down to the most negative.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "analysis/compare/keyword_selection.h"

/// Keywords of each sign in the picture, at most.
inline constexpr std::size_t kKeywordBarsPerSign = 20;

struct KeywordBar {
    std::string word;
    double logRatio = 0;
    std::string logRatioText; ///< as the table writes it, with "."
    bool negative = false;    ///< a negative keyword: less frequent in the target
    std::size_t place = 0;    ///< the keyword's place in the selection
    bool operator==(const KeywordBar&) const = default;
};

/// The `perSign` positive keywords of greatest Log Ratio, greatest first, then the `perSign`
/// negative keywords of least Log Ratio, least last (equal Log Ratios in the order of
/// `keywords`).
std::vector<KeywordBar> StrongestKeywords(std::span<const lexiquant::Keyword> keywords,
                                          std::size_t perSign = kKeywordBarsPerSign);

/// The picture's heading in the user's language (UTF-8): "The strongest keywords by Log Ratio:
/// 20 positive keywords, 3 negative keywords", "No keywords" for none.
std::string KeywordPictureHeading(const std::vector<KeywordBar>& bars, bool phrases);
