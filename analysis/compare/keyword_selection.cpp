/*
 * Picks keywords in two passes over the rows. The first drops rows by sign and minimum count, then
 * by G2 against one critical value, and keeps a small record of each survivor. Those records are
 * sorted, and only then are the full measures and their texts made, so rejected words cost no
 * formatting.
 */
#include "analysis/compare/keyword_selection.h"

#include <algorithm>

namespace lexiquant {

namespace {

struct Candidate {
    // Index into the caller's rows, so sorting moves no strings.
    std::size_t row;
    double logLikelihood;
    bool negative;
};

/// Whether the row may be a keyword at all, before its G2 is worked out.
bool PassesMinimum(const KeywordCounts& row, KeywordSign sign, const KeywordOptions& options) {
    switch (sign) {
    case KeywordSign::Positive:
        return row.targetCount >= options.minimumCount;
    case KeywordSign::Negative:
        // The minimum applies to the reference here: with a minimum of 3, counts of 0 in the
        // target and 5 in the reference pass.
        return options.negative && row.referenceCount >= options.minimumCount;
    case KeywordSign::Even:
        return false; // G2 is 0, below every critical value
    }
    return false;
}

} // namespace

KeywordSelection SelectKeywords(std::span<const KeywordCounts> rows, const KeywordTotals& totals,
                                const KeywordOptions& options, std::string_view decimalSeparator) {
    CheckKeywordTotals(totals);
    KeywordSelection selection;
    // The row count is taken before any filtering, so words below the minimum still count towards
    // the correction.
    selection.criticalValue = KeywordCriticalValue(options.significance, options.bonferroni,
                                                   static_cast<std::int64_t>(rows.size()));
    std::vector<Candidate> candidates;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const KeywordCounts& row = rows[index];
        // Must precede the sign and G2, which rely on checked counts; a bad row throws even if the
        // minimum would drop it.
        CheckKeywordCounts(row.targetCount, row.referenceCount, totals);
        const KeywordSign sign = SignOfKeyword(row.targetCount, row.referenceCount, totals);
        if (!PassesMinimum(row, sign, options))
            continue;
        const double logLikelihood = LogLikelihood(row.targetCount, row.referenceCount, totals);
        if (logLikelihood >= selection.criticalValue)
            candidates.push_back({index, logLikelihood, sign == KeywordSign::Negative});
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& left, const Candidate& right) {
                         // Sign outranks strength: a positive word with G2 12 comes before a
                         // negative one with G2 90.
                         if (left.negative != right.negative)
                             return right.negative;
                         return left.logLikelihood > right.logLikelihood;
                     });
    selection.keywords.reserve(candidates.size());
    for (const Candidate& candidate : candidates) {
        const KeywordCounts& row = rows[candidate.row];
        Keyword keyword{row.word,
                        row.targetCount,
                        row.referenceCount,
                        MeasureKeyword(row.targetCount, row.referenceCount, totals),
                        {}};
        keyword.figures = KeywordFiguresOf(row.targetCount, row.referenceCount, totals,
                                           keyword.measures, decimalSeparator);
        selection.keywords.push_back(std::move(keyword));
    }
    return selection;
}

} // namespace lexiquant
