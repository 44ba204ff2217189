/*
 * Reads a text once, counting its words while a collector gathers the words around each listed
 * occurrence, then answers later questions from what that pass kept. The pass first stores form
 * numbers in fixed blocks of slots, because rows are made only once the whole text is counted; a
 * last step turns them into rows in place. One extent for each occurrence tells how many of its
 * slots are filled. Tallies and searches read only slots, extents and rows.
 */
#include "analysis/collocates/node_spans.h"

#include <algorithm>

#include "analysis/collocates/span_collector.h"
#include "analysis/context/listed_occurrences.h"
#include "analysis/words/word_count.h"
#include "platform/errors.h"
#include "platform/messages.h"
#include "platform/operation_progress.h"

namespace lexiquant {

namespace {

/// The pass reports its progress and checks for a cancel after this many bytes.
constexpr std::uint64_t kReportBytes = std::uint64_t{4} << 20;

/// The listed occurrences as a collector's finder: an occurrence starts at the word that starts
/// where the next place's match begins in the listing's own text.
class ListedNodes {
public:
    static constexpr bool kFindsStarts = true;

    ListedNodes(const ListedOccurrences& listed, unsigned length)
        : listed_(listed), length_(length) {
        settleNext();
    }

    unsigned nodeLength() const noexcept { return length_; }
    bool needsPhraseBreaks() const noexcept { return false; }

    // Compares addresses, not letters: the word must lie in the listing's own memory and begin
    // exactly at the awaited place. Places are met in listing order, so one at which no word
    // begins is never passed, and metAll stays false.
    bool see(const CountedWord& word, bool /*phraseBreak*/) {
        if (word.word != next_)
            return false;
        ++index_;
        settleNext();
        return true;
    }

    /// Every place has been met.
    bool metAll() const noexcept { return index_ == listed_.size(); }

private:
    void settleNext() {
        if (index_ == listed_.size()) {
            // No word begins at null, so nothing matches after the last place.
            next_ = nullptr;
            return;
        }
        const OccurrencePlace& place = listed_.places()[index_];
        next_ = listed_.text().chunkText(place.chunk).data() + place.matchBegin;
    }

    const ListedOccurrences& listed_;
    unsigned length_;
    std::size_t index_ = 0;
    const char* next_ = nullptr;
};

/// Keeps each span's words, by exact form, in the occurrence's slots.
class StoredSpans {
public:
    StoredSpans(std::vector<std::uint32_t>& words, std::size_t slots)
        : words_(words), slots_(slots) {}

    // The occurrence number picks the block, and extents are pushed in the same order, so both
    // share one index. The slots must exist beforehand, as nothing here grows them.
    void take(const detail::OccurrenceSpan& span) {
        const std::size_t base = static_cast<std::size_t>(span.occurrence) * slots_;
        std::copy(span.left, span.left + span.leftCount, words_.begin() + base);
        std::copy(span.right, span.right + span.rightCount,
                  words_.begin() + base + kMaxCollocateSpan);
        extents.push_back({static_cast<std::uint8_t>(span.leftCount),
                           static_cast<std::uint8_t>(span.leftInLine),
                           static_cast<std::uint8_t>(span.rightCount),
                           static_cast<std::uint8_t>(span.rightInLine)});
    }

    struct Extent {
        std::uint8_t leftCount, leftInLine, rightCount, rightInLine;
    };
    std::vector<Extent> extents; ///< by occurrence: spans come in text order

private:
    std::vector<std::uint32_t>& words_;
    std::size_t slots_;
};

} // namespace

// Slots run outward from the node, so a narrower span only shortens the run that is read. With
// leftCount 3 and leftInLine 1, a span of 2 on the left takes 2 words, or 1 when it stops at line
// ends.
unsigned NodeSpans::LeftWords(const Extent& extent, const CollocateSpan& span) noexcept {
    return std::min<unsigned>(static_cast<unsigned>(span.left),
                              span.stopAtLineEnds ? extent.leftInLine : extent.leftCount);
}

unsigned NodeSpans::RightWords(const Extent& extent, const CollocateSpan& span) noexcept {
    return std::min<unsigned>(static_cast<unsigned>(span.right),
                              span.stopAtLineEnds ? extent.rightInLine : extent.rightCount);
}

CollocateTally NodeSpans::tally(const CollocateSpan& span) const {
    CheckCollocateSpan(span);
    std::vector<std::int64_t> left(rows_.size(), 0);
    std::vector<std::int64_t> right(rows_.size(), 0);
    for (std::size_t occurrence = 0; occurrence < extents_.size(); ++occurrence) {
        const Extent& extent = extents_[occurrence];
        const std::uint32_t* slots = spanRows_.data() + occurrence * kSlots;
        // Each slot adds one, so a row that stands twice beside one occurrence counts twice.
        for (unsigned k = 0, words = LeftWords(extent, span); k < words; ++k)
            ++left[slots[k]];
        for (unsigned k = 0, words = RightWords(extent, span); k < words; ++k)
            ++right[slots[kMaxCollocateSpan + k]];
    }
    return detail::TallyOfRows(rows_, left, right, words_,
                               static_cast<std::int64_t>(extents_.size()), span);
}

std::vector<std::size_t> NodeSpans::occurrencesHolding(std::uint32_t row,
                                                       const CollocateSpan& span) const {
    CheckCollocateSpan(span);
    std::vector<std::size_t> holding;
    for (std::size_t occurrence = 0; occurrence < extents_.size(); ++occurrence) {
        const Extent& extent = extents_[occurrence];
        const std::uint32_t* slots = spanRows_.data() + occurrence * kSlots;
        const std::uint32_t* leftEnd = slots + LeftWords(extent, span);
        const std::uint32_t* right = slots + kMaxCollocateSpan;
        // Either side is enough, and an occurrence is listed once however often the row stands
        // around it.
        if (std::find(slots, leftEnd, row) != leftEnd ||
            std::find(right, right + RightWords(extent, span), row) !=
                right + RightWords(extent, span))
            holding.push_back(occurrence);
    }
    return holding;
}

NodeSpans GatherNodeSpans(const ListedOccurrences& occurrences, std::size_t nodeLength,
                          const WordCollator& collator, const WordForms& forms,
                          const FilterList& filter, OperationProgress& progress) {
    // The collector's ring is sized for two full spans around a node of at most five words.
    if (nodeLength < 1 || nodeLength > 5)
        throw Error(
            Translate("CollocateErrors", "A word or a phrase of up to five words is needed"));
    const TextSnapshot& text = occurrences.text();
    NodeSpans spans;
    // Slots beyond an occurrence's extent keep this zero, which does not mark them as empty: only
    // the extents tell which slots to read.
    spans.spanRows_.assign(occurrences.size() * NodeSpans::kSlots, 0);

    WordCounter counter(forms);
    ListedNodes finder(occurrences, static_cast<unsigned>(nodeLength));
    StoredSpans stored(spans.spanRows_, NodeSpans::kSlots);
    stored.extents.reserve(occurrences.size());
    // Both sides are gathered at full width with lines tracked, so that any span asked for later
    // is a part of what is stored.
    detail::SpanCollector<ListedNodes, StoredSpans> collector(finder, kMaxCollocateSpan,
                                                              kMaxCollocateSpan, true, stored);

    progress.enterStep("spans");
    std::uint64_t done = 0;
    std::uint64_t checked = 0;
    // Rows that follow one another in a chunk, each beginning a line, go to the counter as one
    // stretch with their CR LF between them; a wrapped row begins a stretch that carries on the
    // line before it, so that its CR LF ends no line.
    const char* begin = nullptr;
    const char* end = nullptr;
    bool continuation = false;
    auto feed = [&] {
        if (!begin)
            return;
        const std::string_view stretch(begin, static_cast<std::size_t>(end - begin));
        // beginText must come before the words, to tell the collector where the characters ahead
        // of the first one start, and endText after them, to catch a line end behind the last.
        collector.beginText(begin, continuation);
        counter.addText(stretch, collector);
        collector.endText(end);
        done += stretch.size() + 2;
        if (done - checked >= kReportBytes) {
            progress.report(done, text.byteCount());
            progress.stopIfCancelled();
            checked = done;
        }
    };
    text.forEachRow([&](std::string_view row, bool rowContinues) {
        // Two bytes past the last row's end means only its CR LF lies between, so the stretch can
        // simply grow over it.
        if (begin && !rowContinues && row.data() == end + 2) {
            end = row.data() + row.size();
            return;
        }
        feed();
        begin = row.data();
        end = row.data() + row.size();
        continuation = rowContinues;
    });
    // The last stretch is still waiting, since a stretch is fed only when another begins.
    feed();
    collector.endFile();
    // A place that no word began at would leave later blocks unfilled, so the whole result is
    // refused.
    if (!finder.metAll() || collector.occurrences() != occurrences.size())
        throw Error(Translate("CollocateErrors",
                              "An occurrence of the node is not in the text being read"));
    progress.report(text.byteCount(), text.byteCount());
    progress.stopIfCancelled();

    progress.enterStep("rows");
    // Needs the finished count: the slots hold the counter's form numbers until the loop below
    // replaces each with its row.
    spans.rows_ = CountRowsOf(counter, filter, collator);
    spans.words_ = counter.totalWords();
    spans.extents_.reserve(stored.extents.size());
    for (std::size_t occurrence = 0; occurrence < stored.extents.size(); ++occurrence) {
        const StoredSpans::Extent& extent = stored.extents[occurrence];
        spans.extents_.push_back(
            {extent.leftCount, extent.leftInLine, extent.rightCount, extent.rightInLine});
        std::uint32_t* slots = spans.spanRows_.data() + occurrence * NodeSpans::kSlots;
        // Only filled slots are translated, and each once, because a row number looked up again as
        // a form would give a wrong row.
        for (unsigned k = 0; k < extent.leftCount; ++k)
            slots[k] = spans.rows_.rowOfForm[slots[k]];
        for (unsigned k = 0; k < extent.rightCount; ++k)
            slots[kMaxCollocateSpan + k] = spans.rows_.rowOfForm[slots[kMaxCollocateSpan + k]];
    }
    return spans;
}

} // namespace lexiquant
