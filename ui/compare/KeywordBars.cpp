#include "ui/compare/KeywordBars.h"

#include <algorithm>

namespace {

std::vector<KeywordBar> StrongestOfSign(std::span<const lexiquant::Keyword> keywords, bool negative,
                                        std::size_t perSign) {
    std::vector<KeywordBar> bars;
    for (std::size_t place = 0; place < keywords.size(); ++place) {
        const lexiquant::Keyword& keyword = keywords[place];
        if ((keyword.measures.sign == lexiquant::KeywordSign::Negative) == negative)
            bars.push_back(KeywordBar{keyword.word, keyword.measures.logRatio,
                                      keyword.figures.logRatio, negative, place});
    }
    // The strongest of a sign: the greatest Log Ratios of positive keywords, the least of
    // negative ones.
    std::stable_sort(bars.begin(), bars.end(),
                     [negative](const KeywordBar& a, const KeywordBar& b) {
                         return negative ? a.logRatio < b.logRatio : a.logRatio > b.logRatio;
                     });
    if (bars.size() > perSign)
        bars.resize(perSign);
    return bars;
}

} // namespace

std::vector<KeywordBar> StrongestKeywords(std::span<const lexiquant::Keyword> keywords,
                                          std::size_t perSign) {
    std::vector<KeywordBar> bars = StrongestOfSign(keywords, false, perSign);
    std::vector<KeywordBar> negative = StrongestOfSign(keywords, true, perSign);
    // From the most positive down: the negative ones end with the least Log Ratio.
    bars.insert(bars.end(), negative.rbegin(), negative.rend());
    return bars;
}

std::string KeywordPictureHeading(const std::vector<KeywordBar>& bars, bool phrases) {
    if (bars.empty())
        return phrases ? "No key phrases" : "No keywords";
    const auto negative = static_cast<std::size_t>(std::count_if(
        bars.begin(), bars.end(), [](const KeywordBar& bar) { return bar.negative; }));
    const std::size_t positive = bars.size() - negative;
    const std::string things = phrases ? "key phrases" : "keywords";
    const auto part = [&](std::size_t count, const std::string& sign) {
        return std::to_string(count) + " " + sign + " " +
               (count == 1 ? things.substr(0, things.size() - 1) : things);
    };
    std::string heading = "The strongest " + things + " by Log Ratio: ";
    if (positive > 0)
        heading += part(positive, "positive");
    if (positive > 0 && negative > 0)
        heading += ", ";
    if (negative > 0)
        heading += part(negative, "negative");
    return heading;
}
