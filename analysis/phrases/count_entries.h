// A count's exact entries — word forms, or phrases as the forms of their words — each with its
// count, in order of first occurrence: what one count hands on to be merged into another, by
// another thread or on another machine.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "analysis/phrases/phrase_count.h"
#include "analysis/phrases/phrase_tally.h"
#include "analysis/words/word_count.h"

namespace lexiquant {

/// A view of a finished count's entries; the counter must outlive it and stay unchanged.
class CountEntries {
public:
    explicit CountEntries(const WordCounter& counter);
    explicit CountEntries(const PhraseCounter& counter);

    /// 1 for words; N for phrases of N words.
    int phraseLength() const noexcept { return length_; }
    std::size_t size() const noexcept { return counts_.size(); }
    std::int64_t count(std::size_t entry) const noexcept { return counts_[entry]; }
    /// Word `k` (below phraseLength()) of the entry, as met in the text.
    std::string_view word(std::size_t entry, int k) const noexcept;

    /// Counts entries [begin, end) into `into` (of the same phrase length) as if the text
    /// they were counted from came next.
    void addTo(WordCounter& into, std::size_t begin, std::size_t end) const;
    void addTo(PhraseCounter& into, std::size_t begin, std::size_t end) const;

private:
    const WordCounter* words_ = nullptr;
    const PhraseCounter* phrases_ = nullptr;
    int length_ = 1;
    LargeVector<std::int64_t> counts_;
    LargeVector<std::uint32_t> phraseForms_; ///< the forms of phrase i from i * length_ on
};

} // namespace lexiquant
