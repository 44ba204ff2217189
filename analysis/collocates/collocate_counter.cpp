/*
 * Counts a text's words and, in the same pass, tallies the words around each occurrence of a node.
 * Each stretch goes through the word counter, which reports to the span collector, and the spans
 * found reach FormCooccurrences::take as indices of exact forms. Tallies stay per exact form while
 * text comes in, because the rows are numbered only in finish, from all the forms met; finish then
 * sums them by row.
 */
#include "analysis/collocates/collocate_counter.h"

#include "analysis/collocates/count_rows.h"
#include "analysis/collocates/node_matcher.h"
#include "analysis/collocates/span_collector.h"
#include "analysis/words/word_count.h"

namespace lexiquant {

namespace {

/// Adds each span's words, by exact form, to the co-occurrences on their side.
class FormCooccurrences {
public:
    FormCooccurrences(const WordCounter& counter, const CollocateSpan& span)
        : counter_(counter), stopAtLineEnds_(span.stopAtLineEnds) {}

    void take(const detail::OccurrenceSpan& span) {
        // The forms of a span have been counted, so the counter knows them all.
        if (left_.size() < counter_.distinctForms()) {
            // Both vectors grow together, so the size of left_ answers for right_ too; new forms
            // start at 0 and earlier tallies stay.
            left_.resize(counter_.distinctForms(), 0);
            right_.resize(counter_.distinctForms(), 0);
        }
        // The shorter limits work because the words within the line come first in span.left and
        // span.right: with leftCount 5 and leftInLine 2, only left[0] and left[1] are tallied.
        const unsigned leftWords = stopAtLineEnds_ ? span.leftInLine : span.leftCount;
        const unsigned rightWords = stopAtLineEnds_ ? span.rightInLine : span.rightCount;
        for (unsigned k = 0; k < leftWords; ++k)
            ++left_[span.left[k]];
        for (unsigned k = 0; k < rightWords; ++k)
            ++right_[span.right[k]];
    }

    /// The co-occurrences summed by the rows the forms count in.
    void byRow(const CountRows& rows, std::vector<std::int64_t>& left,
               std::vector<std::int64_t>& right) const {
        left.assign(rows.size(), 0);
        right.assign(rows.size(), 0);
        // Forms met after the last span have no entry here and add nothing. Two forms of row 4
        // tallied 2 and 3 times on the left give left[4] = 5.
        for (std::size_t form = 0; form < left_.size(); ++form) {
            left[rows.rowOfForm[form]] += left_[form];
            right[rows.rowOfForm[form]] += right_[form];
        }
    }

private:
    const WordCounter& counter_;
    bool stopAtLineEnds_;
    std::vector<std::int64_t> left_; ///< by exact form
    std::vector<std::int64_t> right_;
};

} // namespace

// Members are built in the order declared, so counter must stay above cooccurrences, which keeps a
// reference to it, and collector must stay last, as it is built from finder and cooccurrences.
// State lives on the heap, so moving a CollocateCounter leaves that reference valid.
struct CollocateCounter::State {
    State(const std::vector<std::string>& nodeWords, const WordCollator& collator,
          const WordForms& forms, const CollocateSpan& span)
        : collator(collator), span(span), counter(forms), matcher(nodeWords, collator, forms),
          finder(matcher), cooccurrences(counter, span),
          collector(finder, span.left, span.right, span.stopAtLineEnds, cooccurrences) {}

    const WordCollator& collator;
    CollocateSpan span;
    WordCounter counter;
    detail::NodeMatcher matcher;
    detail::MarkedNodes finder;
    FormCooccurrences cooccurrences;
    detail::SpanCollector<detail::MarkedNodes, FormCooccurrences> collector;
};

// The comma operator checks the span first, so a bad one throws before any State is built.
CollocateCounter::CollocateCounter(const std::vector<std::string>& nodeWords,
                                   const WordCollator& collator, const WordForms& forms,
                                   const CollocateSpan& span)
    : state_(
          (CheckCollocateSpan(span), std::make_unique<State>(nodeWords, collator, forms, span))) {}

CollocateCounter::CollocateCounter(CollocateCounter&&) noexcept = default;
CollocateCounter::~CollocateCounter() = default;

void CollocateCounter::addText(std::string_view stretch, bool continuation) {
    state_->collector.beginText(stretch.data(), continuation);
    state_->counter.addText(stretch, state_->collector);
    state_->collector.endText(stretch.data() + stretch.size());
}

void CollocateCounter::endFile() {
    state_->collector.endFile();
}

bool CollocateCounter::sawText() const noexcept {
    return state_->counter.sawText();
}

std::int64_t CollocateCounter::nodeFrequency() const noexcept {
    return static_cast<std::int64_t>(state_->collector.occurrences());
}

std::int64_t CollocateCounter::words() const noexcept {
    return state_->counter.totalWords();
}

CollocateTally CollocateCounter::finish(const FilterList& filter) {
    // Must come before the sums below, so that they include whatever ending the file still adds to
    // the tallies.
    state_->collector.endFile();
    const CountRows rows = CountRowsOf(state_->counter, filter, state_->collator);
    std::vector<std::int64_t> left, right;
    state_->cooccurrences.byRow(rows, left, right);
    return detail::TallyOfRows(rows, left, right, words(), nodeFrequency(), state_->span);
}

} // namespace lexiquant
