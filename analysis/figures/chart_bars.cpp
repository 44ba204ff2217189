/*
 * Picks the rows with the greatest counts, turns them into bars, and words a heading from the
 * number of bars. ChartBars sorts indices instead of rows, so one index leads to a row, its count
 * and its place, and the rows themselves are never moved.
 */
#include "analysis/figures/chart_bars.h"

#include <algorithm>
#include <numeric>

#include "analysis/words/result_ordering.h"

namespace lexiquant {

namespace {

/// The percentage as the table shows it, without the blanks that align it.
std::string ShareText(const std::string& percentage) {
    const std::size_t start = percentage.find_first_not_of(' ');
    // A text of blanks alone must be caught here: substr would throw for a start of npos.
    return start == std::string::npos ? std::string() : percentage.substr(start);
}

} // namespace

// `places` needs an entry for each row, as it is indexed without a check.
std::vector<ChartBar> ChartBars(const std::vector<ResultRow>& rows,
                                const std::vector<std::size_t>& places, std::size_t limit,
                                bool phrases) {
    std::vector<std::int64_t> counts(rows.size());
    std::transform(rows.begin(), rows.end(), counts.begin(), RowCountOf);
    std::vector<std::size_t> order(rows.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    const std::size_t shown = std::min(limit, rows.size());
    // Only the first `shown` indices end up sorted. partial_sort is not stable, so the tie on
    // places is what fixes the order of equal counts: counts 5, 9, 5 at places 2, 0, 1 with limit
    // 2 give indices 1, 2.
    std::partial_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(shown),
                      order.end(), [&](std::size_t a, std::size_t b) {
                          return counts[a] != counts[b] ? counts[a] > counts[b]
                                                        : places[a] < places[b];
                      });
    std::vector<ChartBar> bars;
    bars.reserve(shown);
    const std::string whole = phrases ? " of all phrases" : " of all words";
    for (std::size_t k = 0; k < shown; ++k) {
        const ResultRow& row = rows[order[k]];
        bars.push_back(ChartBar{places[order[k]], counts[order[k]], row.word, row.count,
                                ShareText(row.percentage) + whole});
    }
    return bars;
}

std::string ChartHeading(std::size_t bars, int phraseLength) {
    if (bars == 0)
        return phraseLength > 1 ? "No phrases of " + std::to_string(phraseLength) + " words"
                                : "No words";
    std::string heading =
        bars == 1 ? "The most frequent " : "The " + std::to_string(bars) + " most frequent ";
    heading +=
        phraseLength > 1 ? (bars == 1 ? "phrase" : "phrases") : (bars == 1 ? "word" : "words");
    if (phraseLength > 1)
        heading += " of " + std::to_string(phraseLength) + " words";
    return heading;
}

} // namespace lexiquant
