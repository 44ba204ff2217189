// The bars of the Chart tab: the most frequent rows of a count, in descending count with equal
// counts in the count's order, and the texts each bar shows.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/words/result_row.h"

namespace lexiquant {

/// How many bars the chart can show, and how many it shows at first.
inline constexpr std::array<std::size_t, 4> kChartBarChoices{10, 20, 50, 100};
inline constexpr std::size_t kDefaultChartBars = 20;

struct ChartBar {
    std::size_t place = 0;  ///< the row's place in the count's order
    std::int64_t count = 0; ///< the row's count
    std::string label;      ///< the row's text as the table shows it
    std::string countText;  ///< the count as the table shows it
    std::string tip;        ///< the row's share, "40.00% of all words"
    bool operator==(const ChartBar&) const = default;
};

/// The bars of up to `limit` rows: rows[i] stands at places[i] in the count's order (the places
/// are distinct). The rows with the greatest counts come first; equal counts keep the count's
/// order, whatever order the rows are in.
std::vector<ChartBar> ChartBars(const std::vector<ResultRow>& rows,
                                const std::vector<std::size_t>& places, std::size_t limit,
                                bool phrases);

/// The heading of a chart of `bars` bars: "The 20 most frequent words", "The most frequent
/// phrase of 2 words"; without a bar, "No words" or "No phrases of 2 words".
std::string ChartHeading(std::size_t bars, int phraseLength);

} // namespace lexiquant
