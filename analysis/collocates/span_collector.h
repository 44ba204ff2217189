// Collecting the words around each occurrence of a node while the words of a text go by with
// their forms, as a WordCounter hands them on: the words before its first word and after its
// last, up to the spans asked for, and how many of them stand in its line. A span never reaches
// past the start or the end of a file. The work for a word is the same however often the node
// occurs, so that a node that is every word of a text costs no more than the spans it has.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "analysis/collocates/collocate_tally.h"
#include "analysis/collocates/node_matcher.h"
#include "analysis/phrases/phrase_breaks.h"
#include "analysis/words/word_count.h"
#include "platform/errors.h"
#include "platform/messages.h"

namespace lexiquant::detail {

/// The words of an occurrence's span, each by its exact form, nearest first.
struct OccurrenceSpan {
    std::uint64_t occurrence = 0;         ///< its number in text order, from 0
    const std::uint32_t* left = nullptr;  ///< the words before its first word
    unsigned leftCount = 0;               ///< up to the left span; fewer at a file's start
    unsigned leftInLine = 0;              ///< how many of them stand in its line (all of them
                                          ///< when the collector does not track lines)
    const std::uint32_t* right = nullptr; ///< the words after its last word
    unsigned rightCount = 0;
    unsigned rightInLine = 0;
};

/// The node's occurrences found by the marks of their words (NodeMatcher): an occurrence ends
/// at a word when the node's last word is that word and the words before it, with no phrase
/// break between them, are the node's others, as the Context window's search finds them.
class MarkedNodes {
public:
    /// An occurrence is known once its last word has come.
    static constexpr bool kFindsStarts = false;

    explicit MarkedNodes(NodeMatcher& matcher)
        : matcher_(matcher), length_(static_cast<unsigned>(matcher.nodeLength())) {}

    unsigned nodeLength() const noexcept { return length_; }
    /// Phrase breaks matter only to a node of several words.
    bool needsPhraseBreaks() const noexcept { return length_ > 1; }

    /// True when an occurrence ends with `word`; `phraseBreak`: a phrase break stands between
    /// the word before and this one.
    bool see(const CountedWord& word, bool phraseBreak) {
        const unsigned marks =
            matcher_.marksOf(word.form, std::string_view(word.word, word.length));
        if (length_ == 1)
            return marks & 1u;
        if (phraseBreak)
            run_ = 0;
        run_ = std::min(run_ + 1, length_);
        history_ = history_ << kMarkBits | marks;
        if (run_ < length_)
            return false;
        // The word k back must be node word length - 1 - k.
        for (unsigned k = 0; k < length_; ++k)
            if (!((history_ >> (kMarkBits * k)) >> (length_ - 1 - k) & 1u))
                return false;
        return true;
    }

private:
    static constexpr unsigned kMarkBits = 5;

    NodeMatcher& matcher_;
    unsigned length_;
    unsigned run_ = 0;          ///< words since the last phrase break, up to length_
    std::uint32_t history_ = 0; ///< the marks of the last words, the latest lowest
};

/// Collects the spans of the occurrences that `finder` tells, for a node of its length, and
/// hands each to `sink.take(const OccurrenceSpan&)` once its last word on the right has come or
/// its file has ended: see the file's comment. `Finder` is MarkedNodes or a finder of the same
/// shape whose kFindsStarts says that it tells an occurrence at its first word.
template <class Finder, class Sink> class SpanCollector final : public CountedWordSink {
public:
    /// Spans of up to `left` and `right` words (0 to kMaxCollocateSpan); `trackLines`: count the
    /// words of each span that stand in the occurrence's line.
    SpanCollector(Finder& finder, int left, int right, bool trackLines, Sink& sink)
        : finder_(finder), sink_(sink), length_(finder.nodeLength()),
          left_(static_cast<unsigned>(std::clamp(left, 0, kMaxCollocateSpan))),
          right_(static_cast<unsigned>(std::clamp(right, 0, kMaxCollocateSpan))),
          trackLines_(trackLines), phraseBreaks_(finder.needsPhraseBreaks()) {}

    /// A text starting at `begin` is about to be fed to the counter; `continuation`: it carries
    /// on the line of the text fed before it (a wrapped row), else a line ends before it.
    void beginText(const char* begin, bool continuation) noexcept {
        separatorsStart_ = begin;
        if (!continuation) {
            ++line_;
            breakPending_ = true;
        }
    }

    void take(const CountedWord* words, std::size_t count) override {
        if (trackLines_ || phraseBreaks_)
            takeWords<true>(words, count);
        else
            takeWords<false>(words, count);
    }

    /// The text fed last ended at `end`.
    void endText(const char* end) noexcept {
        if (trackLines_ && HoldsLineBreak(separatorsStart_, end))
            ++line_;
        if (phraseBreaks_ && HoldsPhraseBreak(separatorsStart_, end))
            breakPending_ = true;
    }

    /// A file (or the whole text) has ended: the spans waiting for words on their right end
    /// here, and no span reaches into what comes next. Throws Error when an occurrence told by
    /// its first word has not had all its words (the finder told a place that is no
    /// occurrence).
    void endFile() {
        for (; pendingCount_ > 0; ++pendingStart_, --pendingCount_) {
            if (pendingFront().last >= position_)
                throw Error(Translate("CollocateErrors",
                                      "An occurrence of the node is not in the text being read"));
            emit(pendingFront());
        }
        emitAt_ = kNever;
        fileStart_ = position_;
        ++line_;
        breakPending_ = true;
    }

    /// The occurrences told so far.
    std::uint64_t occurrences() const noexcept { return occurrences_; }

private:
    struct Pending {
        std::uint64_t occurrence;
        std::uint64_t first; ///< positions of its first and last words in the word stream
        std::uint64_t last;
    };
    // The ring holds the words of the longest span on both sides of the longest node, and the
    // occurrences waiting for their right side (one per last word) fit in the queue.
    static constexpr std::size_t kRingSize = 32;
    static constexpr std::uint64_t kRingMask = kRingSize - 1;
    static_assert(2 * kMaxCollocateSpan + 5 <= kRingSize);
    static constexpr std::uint64_t kNever = ~std::uint64_t{0};

    static bool HoldsLineBreak(const char* first, const char* last) noexcept {
        for (; first < last; ++first)
            if (*first == '\n' || *first == '\r')
                return true;
        return false;
    }

    /// The words in order; kGaps: the characters between them are looked at for line ends and
    /// phrase breaks. The position is kept in a local: the stores into the ring would otherwise
    /// make the compiler read it again for every word.
    template <bool kGaps> void takeWords(const CountedWord* words, std::size_t count) {
        std::uint64_t at = position_;
        for (std::size_t i = 0; i < count; ++i) {
            const CountedWord& word = words[i];
            bool phraseBreak = false;
            if constexpr (kGaps) {
                // Between two words of one text, a CR or LF ends a line.
                if (trackLines_ && HoldsLineBreak(separatorsStart_, word.word))
                    ++line_;
                if (phraseBreaks_) {
                    phraseBreak = breakPending_ || HoldsPhraseBreak(separatorsStart_, word.word);
                    breakPending_ = false;
                }
                separatorsStart_ = word.word + word.length;
                lines_[at & kRingMask] = line_;
            }
            forms_[at & kRingMask] = word.form;
            if (finder_.see(word, phraseBreak)) [[unlikely]] {
                if constexpr (Finder::kFindsStarts)
                    queue(at, at + length_ - 1);
                else
                    queue(at + 1 - length_, at);
            }
            if (at >= emitAt_) [[unlikely]] {
                position_ = at + 1;
                emitDue(at);
            }
            ++at;
        }
        position_ = at;
        if constexpr (!kGaps)
            if (count > 0)
                separatorsStart_ = words[count - 1].word + words[count - 1].length;
    }

    const Pending& pendingFront() const noexcept { return pending_[pendingStart_ & kRingMask]; }

    void queue(std::uint64_t first, std::uint64_t last) noexcept {
        pending_[(pendingStart_ + pendingCount_) & kRingMask] =
            Pending{occurrences_++, first, last};
        if (pendingCount_++ == 0)
            emitAt_ = last + right_;
    }

    /// Emits the occurrences whose right side ends at or before the word at `at`.
    void emitDue(std::uint64_t at) {
        while (pendingCount_ > 0 && pendingFront().last + right_ <= at) {
            emit(pendingFront());
            ++pendingStart_;
            --pendingCount_;
        }
        emitAt_ = pendingCount_ > 0 ? pendingFront().last + right_ : kNever;
    }

    void emit(const Pending& pending) {
        std::array<std::uint32_t, kMaxCollocateSpan> left;
        std::array<std::uint32_t, kMaxCollocateSpan> right;
        OccurrenceSpan span;
        span.occurrence = pending.occurrence;
        span.left = left.data();
        span.right = right.data();
        span.leftCount =
            static_cast<unsigned>(std::min<std::uint64_t>(left_, pending.first - fileStart_));
        span.rightCount =
            static_cast<unsigned>(std::min<std::uint64_t>(right_, position_ - 1 - pending.last));
        for (unsigned k = 0; k < span.leftCount; ++k)
            left[k] = forms_[(pending.first - 1 - k) & kRingMask];
        for (unsigned k = 0; k < span.rightCount; ++k)
            right[k] = forms_[(pending.last + 1 + k) & kRingMask];
        span.leftInLine = span.leftCount;
        span.rightInLine = span.rightCount;
        if (trackLines_) {
            // Line numbers only grow: the words in the line are those nearest it.
            const std::uint64_t firstLine = lines_[pending.first & kRingMask];
            const std::uint64_t lastLine = lines_[pending.last & kRingMask];
            span.leftInLine = 0;
            while (span.leftInLine < span.leftCount &&
                   lines_[(pending.first - 1 - span.leftInLine) & kRingMask] == firstLine)
                ++span.leftInLine;
            span.rightInLine = 0;
            while (span.rightInLine < span.rightCount &&
                   lines_[(pending.last + 1 + span.rightInLine) & kRingMask] == lastLine)
                ++span.rightInLine;
        }
        sink_.take(span);
    }

    Finder& finder_;
    Sink& sink_;
    unsigned length_;
    unsigned left_;
    unsigned right_;
    bool trackLines_;
    bool phraseBreaks_;

    const char* separatorsStart_ = nullptr; ///< where the characters after the last word begin
    bool breakPending_ = true;              ///< a phrase break stands before the next word
    std::uint64_t line_ = 0;                ///< line ends met so far
    std::uint64_t position_ = 0;            ///< words met so far
    std::uint64_t fileStart_ = 0;           ///< the position of the current file's first word
    std::uint64_t occurrences_ = 0;
    std::uint64_t emitAt_ = kNever; ///< the position at which the first waiting span is whole
    std::array<std::uint32_t, kRingSize> forms_{}; ///< the latest words' forms, by position
    std::array<std::uint64_t, kRingSize> lines_{}; ///< their lines, while lines are tracked
    std::array<Pending, kRingSize> pending_{};
    std::uint64_t pendingStart_ = 0;
    std::uint64_t pendingCount_ = 0;
};

} // namespace lexiquant::detail
