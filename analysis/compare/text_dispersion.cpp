#include "analysis/compare/text_dispersion.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "platform/errors.h"
#include "platform/messages.h"

namespace lexiquant {

namespace {

using Wide = unsigned __int128;

DecimalFigure RatioFigure(Wide numerator, Wide denominator, std::string_view decimalSeparator) {
    return {static_cast<double>(static_cast<long double>(numerator) /
                                static_cast<long double>(denominator)),
            RatioDecimalText(numerator, denominator, kMeasureDecimals, decimalSeparator)};
}

} // namespace

TextSizes::TextSizes(std::vector<std::int64_t> sizes) : sizes_(std::move(sizes)) {
    if (sizes_.empty())
        throw std::invalid_argument("There is no text to compare");
    Wide total = 0;
    for (const std::int64_t size : sizes_) {
        if (size < 0)
            throw std::invalid_argument("A text's word total is negative");
        total += static_cast<Wide>(size);
        if (total > static_cast<Wide>(std::numeric_limits<std::int64_t>::max()))
            throw Error(Translate("CompareErrors",
                                  "The texts hold more than 9223372036854775807 words together"));
    }
    total_ = static_cast<std::int64_t>(total);
    smallest_ = *std::min_element(sizes_.begin(), sizes_.end());
}

TextDispersion DispersionOfOccurrences(std::span<const TextCount> occurrences,
                                       const TextSizes& sizes, std::string_view decimalSeparator) {
    const std::vector<std::int64_t>& textSizes = sizes.sizes();
    TextDispersion dispersion;
    std::int64_t wordTotal = 0; // at most the texts' total, so within 64 bits
    for (std::size_t k = 0; k < occurrences.size(); ++k) {
        const TextCount& occurrence = occurrences[k];
        if (occurrence.text >= textSizes.size() ||
            (k > 0 && occurrence.text <= occurrences[k - 1].text))
            throw std::invalid_argument("A word's counts are of the texts compared, in order");
        if (occurrence.count < 0 || occurrence.count > textSizes[occurrence.text])
            throw std::invalid_argument("A count is from 0 to its text's word total");
        wordTotal += occurrence.count;
        dispersion.range += occurrence.count > 0 ? 1 : 0;
    }
    if (wordTotal == 0)
        throw std::invalid_argument("A word whose dispersion is measured occurs in a text");
    // With C occurrences and S words in all, text i adds |c_i / C - s_i / S| =
    // |c_i S - s_i C| / (C S). The differences c_i S - s_i C add up to C S - S C = 0, so the sum
    // of their absolute values is twice the sum of the positive ones, and DP = P / (C S) with P
    // the sum of the positive differences. A text without the word has a difference of -s_i C,
    // never positive, so the texts listed give P. Each product is below 2^126 and P is at most
    // C S.
    const Wide occurrencesTotal = static_cast<Wide>(wordTotal);
    const Wide textTotal = static_cast<Wide>(sizes.total());
    Wide positiveDifferences = 0;
    for (const TextCount& occurrence : occurrences) {
        const Wide wordShare = static_cast<Wide>(occurrence.count) * textTotal;
        const Wide textShare = static_cast<Wide>(textSizes[occurrence.text]) * occurrencesTotal;
        if (wordShare > textShare)
            positiveDifferences += wordShare - textShare;
    }
    dispersion.dp =
        RatioFigure(positiveDifferences, occurrencesTotal * textTotal, decimalSeparator);
    // DP / (1 - s_min / S) = P / (C (S - s_min)). With two texts or more the smallest holds at
    // most half of the words, so S - s_min > 0; a single text leaves 0 / 0, taken as 0.
    const Wide othersTotal = textTotal - static_cast<Wide>(sizes.smallest());
    dispersion.dpNorm =
        othersTotal == 0
            ? DecimalFigure{0, RatioDecimalText(0, 1, kMeasureDecimals, decimalSeparator)}
            : RatioFigure(positiveDifferences, occurrencesTotal * othersTotal, decimalSeparator);
    return dispersion;
}

TextDispersion DispersionAcrossTexts(std::span<const std::int64_t> counts, const TextSizes& sizes,
                                     std::string_view decimalSeparator) {
    if (counts.size() != sizes.sizes().size())
        throw std::invalid_argument("A word has one count for each text");
    std::vector<TextCount> occurrences(counts.size());
    for (std::size_t text = 0; text < counts.size(); ++text)
        occurrences[text] = TextCount{static_cast<std::uint32_t>(text), counts[text]};
    return DispersionOfOccurrences(occurrences, sizes, decimalSeparator);
}

} // namespace lexiquant
