/*
 * Checks spans, builds a tally from per-row co-occurrences and ranks it. TallyOfRows leaves every
 * measure at 0; RankCollocates fills them in on copies, so one tally can be ranked repeatedly with
 * different selections.
 */
#include "analysis/collocates/collocate_tally.h"

#include <algorithm>

#include "analysis/collocates/count_rows.h"
#include "platform/errors.h"
#include "platform/messages.h"

namespace lexiquant {

void CheckCollocateSpan(const CollocateSpan& span) {
    if (span.left < 0 || span.left > kMaxCollocateSpan || span.right < 0 ||
        span.right > kMaxCollocateSpan)
        throw Error(FormatMessage(
            Translate("CollocateErrors", "A span looks at 0 to %1 words on each side"),
            {std::to_string(kMaxCollocateSpan)}));
}

CollocateCounts CountsOf(const CollocateTally& tally, const Collocate& collocate) noexcept {
    CollocateCounts counts;
    counts.cooccurrences = collocate.total();
    counts.collocateFrequency = collocate.frequency;
    counts.nodeFrequency = tally.nodeFrequency;
    // The nominal width, 5 + 5 = 10 by default, even when line ends or the text's edges cut some
    // spans short.
    counts.spanPositions = tally.span.left + tally.span.right;
    counts.words = tally.words;
    return counts;
}

std::vector<Collocate> RankCollocates(const CollocateTally& tally,
                                      const CollocateSelection& selection) {
    std::vector<Collocate> ranked;
    for (const Collocate& collocate : tally.collocates) {
        // A minimum of 0 or below counts as 1, because MeasureValue needs at least one
        // co-occurrence: T-score divides by its square root and MI takes a logarithm of it. With a
        // minimum of 3, a collocate with 2 on the left and 1 on the right stays.
        if (collocate.total() < std::max<std::int64_t>(selection.minimumCooccurrence, 1) ||
            collocate.frequency < selection.minimumFrequency)
            continue;
        Collocate& row = ranked.emplace_back(collocate);
        row.measure = MeasureValue(selection.measure, CountsOf(tally, collocate));
    }
    // The tally is in word order, which a stable sort keeps among equal measures.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const Collocate& a, const Collocate& b) { return a.measure > b.measure; });
    return ranked;
}

namespace detail {

CollocateTally TallyOfRows(const CountRows& rows, const std::vector<std::int64_t>& left,
                           const std::vector<std::int64_t>& right, std::int64_t words,
                           std::int64_t nodeFrequency, const CollocateSpan& span) {
    CollocateTally tally;
    tally.words = words;
    tally.nodeFrequency = nodeFrequency;
    tally.span = span;
    for (std::uint32_t row = 0; row < rows.size(); ++row) {
        // A hidden row is dropped only here, after the counting, so it changes neither words nor
        // the other rows' co-occurrences.
        if ((left[row] == 0 && right[row] == 0) || rows.hidden[row])
            continue;
        tally.collocates.push_back(
            Collocate{row, rows.texts[row], left[row], right[row], rows.counts[row], 0});
    }
    return tally;
}

} // namespace detail

} // namespace lexiquant
