// The measures of a word in a target against a reference: its frequencies per million words,
// its log-likelihood G2 and its Log Ratio, and whether the target uses it more or less.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lexiquant {

/// The word totals of the target and of the reference, every word counted.
struct KeywordTotals {
    std::int64_t target = 0;
    std::int64_t reference = 0;
    bool operator==(const KeywordTotals&) const = default;
};

/// Positive: relatively more frequent in the target than in the reference; negative: less.
enum class KeywordSign { Positive, Negative, Even };

struct KeywordMeasures {
    double targetPerMillion = 0;    ///< target count / target total x 10^6
    double referencePerMillion = 0; ///< reference count / reference total x 10^6
    /// G2 = 2 x the sum over target and reference of O ln(O / E), E = the corpus's total x both
    /// counts / both totals, a zero O adding nothing (Dunning 1993, as Rayson and Garside 2000)
    double logLikelihood = 0;
    /// log2 of the target's relative frequency over the reference's, a zero count taken as 0.5
    /// (Hardie 2014); its sign may differ from `sign` when a count is zero
    double logRatio = 0;
    KeywordSign sign = KeywordSign::Even; ///< from the counts, exactly
    bool operator==(const KeywordMeasures&) const = default;
};

/// The measures' texts, kMeasureDecimals decimals rounded half away from zero; the frequencies
/// exact, G2 and Log Ratio from their doubles' exact values.
struct KeywordFigures {
    std::string targetPerMillion;
    std::string referencePerMillion;
    std::string logLikelihood;
    std::string logRatio;
    bool operator==(const KeywordFigures&) const = default;
};

/// Throws Error when the target or the reference holds no word, or when they hold more than
/// 2^63 - 1 words together; std::invalid_argument when a total is negative.
void CheckKeywordTotals(const KeywordTotals& totals);

/// Throws std::invalid_argument unless 0 <= each count <= its corpus's total.
void CheckKeywordCounts(std::int64_t targetCount, std::int64_t referenceCount,
                        const KeywordTotals& totals);

/// Whether the target's relative frequency is above, below or equal to the reference's,
/// compared exactly, for counts and totals that pass the checks above.
KeywordSign SignOfKeyword(std::int64_t targetCount, std::int64_t referenceCount,
                          const KeywordTotals& totals) noexcept;

/// G2 of a word, to within a few units in the last place, for corpora of any size: each
/// corpus's O ln(O/E) + E - O (these E - O add up to zero) is computed from the exact
/// differences of the counts, by a series where O is near E, so that large totals lose no
/// digits to cancellation; for counts and totals that pass the checks above.
double LogLikelihood(std::int64_t targetCount, std::int64_t referenceCount,
                     const KeywordTotals& totals) noexcept;

/// Every measure of a word. Throws as CheckKeywordTotals and CheckKeywordCounts.
KeywordMeasures MeasureKeyword(std::int64_t targetCount, std::int64_t referenceCount,
                               const KeywordTotals& totals);

/// The texts of the measures of a word, `decimalSeparator` between the digits.
KeywordFigures KeywordFiguresOf(std::int64_t targetCount, std::int64_t referenceCount,
                                const KeywordTotals& totals, const KeywordMeasures& measures,
                                std::string_view decimalSeparator);

} // namespace lexiquant
