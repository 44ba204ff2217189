/*
 * Turns the raw totals of a count into rounded texts, then into labelled lines. FiguresOf does all
 * the rounding, through DecimalText and PercentText, and FigureLines only joins the finished texts
 * with their labels. The arithmetic stays in integers: a value is scaled up by its decimals before
 * it is divided.
 */
#include "analysis/figures/count_figures.h"

#include "platform/fixed_decimal.h"

namespace lexiquant {

namespace {

/// The nearest whole number to numerator / denominator, a half going up.
unsigned __int128 RoundedQuotient(unsigned __int128 numerator, unsigned __int128 denominator) {
    // Doubling both sides adds the half without losing it for an odd denominator: 5 / 2 gives 12 /
    // 4 = 3, and 7 / 3 gives 17 / 6 = 2.
    return (2 * numerator + denominator) / (2 * denominator);
}

/// part / whole * 100 with two decimals; zero when whole is 0.
std::string PercentText(std::int64_t part, std::int64_t whole, std::string_view decimalSeparator) {
    if (whole <= 0)
        return FixedDecimalText(0, 2, decimalSeparator);
    // The factor is 100 for percent times 100 for two decimals, so 2 of 3 gives 6667 hundredths.
    // Widening before multiplying avoids 64-bit overflow; `part` must not be negative, as the cast
    // would wrap it.
    const auto hundredths = RoundedQuotient(static_cast<unsigned __int128>(part) * 10000,
                                            static_cast<unsigned __int128>(whole));
    return FixedDecimalText(hundredths, 2, decimalSeparator);
}

} // namespace

std::string DecimalText(__int128 numerator, std::int64_t denominator, int decimals,
                        std::string_view decimalSeparator) {
    // Negative numerators also end here, before the unsigned cast below could wrap them.
    if (denominator <= 0 || numerator <= 0)
        return FixedDecimalText(0, decimals, decimalSeparator);
    // 3 / 5 with 4 decimals becomes 30000 / 5 = 6000 units. A numerator of 2^90 times 10^9,
    // doubled, stays below 2^121 and so fits.
    const auto units =
        RoundedQuotient(static_cast<unsigned __int128>(numerator) * PowerOfTen(decimals),
                        static_cast<unsigned __int128>(denominator));
    return FixedDecimalText(units, decimals, decimalSeparator);
}

CountFigures FiguresOf(const WordTotals& totals, const CountStatistics& statistics,
                       int phraseLength, std::string_view decimalSeparator) {
    CountFigures figures;
    figures.phrases = phraseLength > 1;
    figures.total = totals.totalWords;
    figures.unique = totals.uniqueWords;
    figures.typeTokenRatio =
        DecimalText(totals.uniqueWords, totals.totalWords, 4, decimalSeparator);
    figures.hapaxLegomena = statistics.hapaxLegomena;
    figures.hapaxShare =
        PercentText(statistics.hapaxLegomena, totals.uniqueWords, decimalSeparator);
    if (!figures.phrases) {
        figures.averageWordLength =
            DecimalText(statistics.totalCharacters, totals.totalWords, 2, decimalSeparator);
        figures.longestWord = statistics.longestWord;
        // Without a longest word, any length in the statistics is dropped.
        figures.longestWordLength = figures.longestWord.empty() ? 0 : statistics.longestWordLength;
    }
    return figures;
}

std::vector<FigureLine> FigureLines(const CountFigures& figures) {
    const std::string noun = figures.phrases ? "Phrase" : "Word";
    std::vector<FigureLine> lines{
        {"Total " + noun + " Count", std::to_string(figures.total)},
        {"Total Unique " + noun + "s", std::to_string(figures.unique)},
        {"Type/Token Ratio", figures.typeTokenRatio},
        {"Hapax Legomena",
         std::to_string(figures.hapaxLegomena) + " (" + figures.hapaxShare + "%)"},
    };
    if (figures.phrases)
        return lines;
    lines.push_back({"Average Word Length", figures.averageWordLength});
    if (!figures.longestWord.empty())
        lines.push_back({"Longest Word",
                         figures.longestWord + " (" + std::to_string(figures.longestWordLength) +
                             (figures.longestWordLength == 1 ? " character)" : " characters)")});
    return lines;
}

} // namespace lexiquant
