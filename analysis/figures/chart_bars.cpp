#include "analysis/figures/chart_bars.h"

#include <algorithm>
#include <numeric>

#include "analysis/words/result_ordering.h"
#include "platform/messages.h"

namespace lexiquant {

namespace {

/// The percentage as the table shows it, without the blanks that align it.
std::string ShareText(const std::string& percentage) {
    const std::size_t start = percentage.find_first_not_of(' ');
    return start == std::string::npos ? std::string() : percentage.substr(start);
}

} // namespace

std::vector<ChartBar> ChartBars(const std::vector<ResultRow>& rows,
                                const std::vector<std::size_t>& places, std::size_t limit,
                                bool phrases) {
    std::vector<std::int64_t> counts(rows.size());
    std::transform(rows.begin(), rows.end(), counts.begin(), RowCountOf);
    std::vector<std::size_t> order(rows.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    const std::size_t shown = std::min(limit, rows.size());
    std::partial_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(shown),
                      order.end(), [&](std::size_t a, std::size_t b) {
                          return counts[a] != counts[b] ? counts[a] > counts[b]
                                                        : places[a] < places[b];
                      });
    std::vector<ChartBar> bars;
    bars.reserve(shown);
    //: a bar's tip: its row's share, "40.00%"
    const std::string tip = phrases ? Translate("ChartHeading", "%1 of all phrases")
                                    : Translate("ChartHeading", "%1 of all words");
    for (std::size_t k = 0; k < shown; ++k) {
        const ResultRow& row = rows[order[k]];
        bars.push_back(ChartBar{places[order[k]], counts[order[k]], row.word, row.count,
                                FormatMessage(tip, {ShareText(row.percentage)})});
    }
    return bars;
}

std::string ChartHeading(std::size_t bars, int phraseLength) {
    const std::string length = std::to_string(phraseLength);
    const std::string shown = std::to_string(bars);
    if (phraseLength > 1) {
        if (bars == 0)
            return FormatMessage(Translate("ChartHeading", "No phrases of %1 words"), {length});
        if (bars == 1)
            return FormatMessage(Translate("ChartHeading", "The most frequent phrase of %1 words"),
                                 {length});
        return FormatMessage(Translate("ChartHeading", "The %1 most frequent phrases of %2 words"),
                             {shown, length});
    }
    if (bars == 0)
        return Translate("ChartHeading", "No words");
    if (bars == 1)
        return Translate("ChartHeading", "The most frequent word");
    return FormatMessage(Translate("ChartHeading", "The %1 most frequent words"), {shown});
}

} // namespace lexiquant
