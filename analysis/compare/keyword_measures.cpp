#include "analysis/compare/keyword_measures.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "analysis/compare/decimal_rounding.h"
#include "platform/errors.h"
#include "platform/messages.h"

namespace lexiquant {

namespace {

using Wide = unsigned __int128;
using SignedWide = __int128;

constexpr std::int64_t kMillion = 1000000;

long double Real(Wide value) {
    return static_cast<long double>(value);
}

/// O ln(O / E) + E - O for one corpus, O its count of the word and E = its total x both counts
/// / both totals: never negative. Every figure below is a whole number over both totals n, so
/// O - E and O + E are exact before they become real numbers. Where O is near E the direct
/// formula would lose most of its digits to cancellation; there the series in
/// v = (O - E) / (O + E) gives (O - E) v + 2 O (v^3/3 + v^5/5 + ...) (Loader 2000, as R's
/// binomial density computes it).
long double DevianceTerm(std::int64_t observed, std::int64_t corpusTotal, Wide bothCounts,
                         std::int64_t bothTotals) {
    const Wide allWords = static_cast<Wide>(bothTotals);
    const Wide expectedTimesAll = static_cast<Wide>(corpusTotal) * bothCounts;
    if (observed == 0)
        return Real(expectedTimesAll) / Real(allWords);
    const Wide observedTimesAll = static_cast<Wide>(observed) * allWords;
    const long double excessTimesAll = static_cast<long double>(
        static_cast<SignedWide>(observedTimesAll) - static_cast<SignedWide>(expectedTimesAll));
    const long double sumTimesAll = Real(observedTimesAll + expectedTimesAll);
    const long double excess = excessTimesAll / Real(allWords); // O - E
    if (std::fabs(excessTimesAll) < 0.1L * sumTimesAll) {
        const long double v = excessTimesAll / sumTimesAll;
        const long double vSquared = v * v;
        long double sum = excess * v;
        long double power = 2.0L * static_cast<long double>(observed) * v;
        for (int k = 3; k < 2000; k += 2) {
            power *= vSquared;
            const long double next = sum + power / k;
            if (next == sum)
                break;
            sum = next;
        }
        return sum;
    }
    return static_cast<long double>(observed) *
               std::log(Real(observedTimesAll) / Real(expectedTimesAll)) -
           excess;
}

/// A count as Log Ratio takes it, doubled to stay whole: a zero count stands for 0.5.
Wide DoubledCount(std::int64_t count) {
    return count == 0 ? 1 : 2 * static_cast<Wide>(count);
}

double PerMillion(std::int64_t count, std::int64_t total) {
    return static_cast<double>(Real(static_cast<Wide>(count) * kMillion) /
                               static_cast<long double>(total));
}

std::string PerMillionText(std::int64_t count, std::int64_t total,
                           std::string_view decimalSeparator) {
    return RatioDecimalText(static_cast<Wide>(count) * kMillion, static_cast<Wide>(total),
                            kMeasureDecimals, decimalSeparator);
}

} // namespace

void CheckKeywordTotals(const KeywordTotals& totals) {
    if (totals.target < 0 || totals.reference < 0)
        throw std::invalid_argument("A word total is negative");
    if (totals.target == 0)
        throw Error(Translate("CompareErrors", "The target has no words"));
    if (totals.reference == 0)
        throw Error(Translate("CompareErrors", "The reference has no words"));
    if (totals.target > std::numeric_limits<std::int64_t>::max() - totals.reference)
        throw Error(Translate("CompareErrors", "The target and the reference hold more than "
                                               "9223372036854775807 words together"));
}

void CheckKeywordCounts(std::int64_t targetCount, std::int64_t referenceCount,
                        const KeywordTotals& totals) {
    if (targetCount < 0 || targetCount > totals.target || referenceCount < 0 ||
        referenceCount > totals.reference)
        throw std::invalid_argument("A count is from 0 to its corpus's word total");
}

KeywordSign SignOfKeyword(std::int64_t targetCount, std::int64_t referenceCount,
                          const KeywordTotals& totals) noexcept {
    // a / c against b / d as a d against b c, each below 2^126.
    const Wide target = static_cast<Wide>(targetCount) * static_cast<Wide>(totals.reference);
    const Wide reference = static_cast<Wide>(referenceCount) * static_cast<Wide>(totals.target);
    if (target > reference)
        return KeywordSign::Positive;
    if (target < reference)
        return KeywordSign::Negative;
    return KeywordSign::Even;
}

double LogLikelihood(std::int64_t targetCount, std::int64_t referenceCount,
                     const KeywordTotals& totals) noexcept {
    // The sums of O and of E over the two corpora are equal, so 2 x the sum of O ln(O / E) is
    // 2 x the sum of the never negative O ln(O / E) + E - O.
    const Wide bothCounts = static_cast<Wide>(targetCount) + static_cast<Wide>(referenceCount);
    const std::int64_t bothTotals = totals.target + totals.reference;
    const long double half = DevianceTerm(targetCount, totals.target, bothCounts, bothTotals) +
                             DevianceTerm(referenceCount, totals.reference, bothCounts, bothTotals);
    return static_cast<double>(2.0L * half);
}

KeywordMeasures MeasureKeyword(std::int64_t targetCount, std::int64_t referenceCount,
                               const KeywordTotals& totals) {
    CheckKeywordTotals(totals);
    CheckKeywordCounts(targetCount, referenceCount, totals);
    KeywordMeasures measures;
    measures.targetPerMillion = PerMillion(targetCount, totals.target);
    measures.referencePerMillion = PerMillion(referenceCount, totals.reference);
    measures.logLikelihood = LogLikelihood(targetCount, referenceCount, totals);
    // log2((a / c) / (b / d)) = log2(a d / (b c)), with 2a, 2b (or 1 for a zero) on both sides.
    const Wide above = DoubledCount(targetCount) * static_cast<Wide>(totals.reference);
    const Wide below = DoubledCount(referenceCount) * static_cast<Wide>(totals.target);
    measures.logRatio =
        above == below ? 0.0 : static_cast<double>(std::log2(Real(above) / Real(below)));
    measures.sign = SignOfKeyword(targetCount, referenceCount, totals);
    return measures;
}

KeywordFigures KeywordFiguresOf(std::int64_t targetCount, std::int64_t referenceCount,
                                const KeywordTotals& totals, const KeywordMeasures& measures,
                                std::string_view decimalSeparator) {
    CheckKeywordTotals(totals);
    CheckKeywordCounts(targetCount, referenceCount, totals);
    return {PerMillionText(targetCount, totals.target, decimalSeparator),
            PerMillionText(referenceCount, totals.reference, decimalSeparator),
            RoundedDecimalText(measures.logLikelihood, kMeasureDecimals, decimalSeparator),
            RoundedDecimalText(measures.logRatio, kMeasureDecimals, decimalSeparator)};
}

} // namespace lexiquant
