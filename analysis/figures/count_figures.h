// The statistics of a count as the Chart tab and lexiquant-count --stats show them: each figure
// rounded with a half going up, and the label and value of each line.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/words/result_row.h"

namespace lexiquant {

/// numerator / denominator with `decimals` decimals (0 to 9), a half going up; zero with its
/// decimals when the denominator is 0. `decimalSeparator` stands between the digits. The
/// numerator may pass 64 bits (the characters of a large merged count), up to 2^90.
std::string DecimalText(__int128 numerator, std::int64_t denominator, int decimals,
                        std::string_view decimalSeparator);

/// The figures of a count, rounded as shown.
struct CountFigures {
    bool phrases = false;           ///< the figures are of phrases: no word length figures
    std::int64_t total = 0;         ///< words (or phrases) counted
    std::int64_t unique = 0;        ///< distinct ones
    std::string typeTokenRatio;     ///< unique / total, four decimals
    std::int64_t hapaxLegomena = 0; ///< distinct ones that occur once
    std::string hapaxShare;         ///< their share of the distinct ones, percent, two decimals
    std::string averageWordLength;  ///< characters per word, two decimals; empty for phrases
    std::string longestWord;        ///< empty for phrases and when no word was found
    std::int64_t longestWordLength = 0;
};

/// The figures of a count of words (`phraseLength` 1) or of phrases of that many words.
CountFigures FiguresOf(const WordTotals& totals, const CountStatistics& statistics,
                       int phraseLength, std::string_view decimalSeparator);

/// One line of the statistics: "Type/Token Ratio" and "0.6000".
struct FigureLine {
    std::string label;
    std::string value;
    bool operator==(const FigureLine&) const = default;
};

/// The lines in the order shown: the two totals, the type/token ratio, the hapax legomena with
/// their share, then for words the average word length and the longest word (when there is one).
std::vector<FigureLine> FigureLines(const CountFigures& figures);

} // namespace lexiquant
