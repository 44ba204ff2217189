#include "analysis/figures/count_figures.h"

namespace lexiquant {

namespace {

/// The nearest whole number to numerator / denominator, a half going up.
unsigned __int128 RoundedQuotient(unsigned __int128 numerator, unsigned __int128 denominator) {
    return (2 * numerator + denominator) / (2 * denominator);
}

unsigned __int128 PowerOfTen(int exponent) {
    unsigned __int128 power = 1;
    for (int k = 0; k < exponent; ++k)
        power *= 10;
    return power;
}

std::string Digits(unsigned __int128 value) {
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(value % 10)));
        value /= 10;
    } while (value != 0);
    return digits;
}

/// `units` counted in 10^-decimals, written with the separator.
std::string FixedText(unsigned __int128 units, int decimals, std::string_view decimalSeparator) {
    const unsigned __int128 scale = PowerOfTen(decimals);
    std::string text = Digits(units / scale);
    if (decimals > 0) {
        std::string fraction = Digits(units % scale);
        text += decimalSeparator;
        text.append(static_cast<std::size_t>(decimals) - fraction.size(), '0');
        text += fraction;
    }
    return text;
}

/// part / whole * 100 with two decimals; zero when whole is 0.
std::string PercentText(std::int64_t part, std::int64_t whole, std::string_view decimalSeparator) {
    if (whole <= 0)
        return FixedText(0, 2, decimalSeparator);
    const auto hundredths = RoundedQuotient(static_cast<unsigned __int128>(part) * 10000,
                                            static_cast<unsigned __int128>(whole));
    return FixedText(hundredths, 2, decimalSeparator);
}

} // namespace

std::string DecimalText(__int128 numerator, std::int64_t denominator, int decimals,
                        std::string_view decimalSeparator) {
    if (denominator <= 0 || numerator <= 0)
        return FixedText(0, decimals, decimalSeparator);
    const auto units =
        RoundedQuotient(static_cast<unsigned __int128>(numerator) * PowerOfTen(decimals),
                        static_cast<unsigned __int128>(denominator));
    return FixedText(units, decimals, decimalSeparator);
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
