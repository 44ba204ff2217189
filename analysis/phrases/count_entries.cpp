/*
 * Copies the counts out of a finished counter and replays ranges of them into another. Only counts
 * and form numbers are held here, while the words' text is read from the source counter at each
 * call.
 */
#include "analysis/phrases/count_entries.h"

#include <algorithm>

namespace lexiquant {

CountEntries::CountEntries(const WordCounter& counter)
    : words_(&counter), counts_(counter.formCounts()) {}

CountEntries::CountEntries(const PhraseCounter& counter)
    : phrases_(&counter), length_(counter.phraseLength()) {
    detail::PhraseList list = counter.exactPhrases();
    counts_.assign(list.counts.begin(), list.counts.end());
    phraseForms_ = std::move(list.forms);
}

std::string_view CountEntries::word(std::size_t entry, int k) const noexcept {
    if (words_)
        return words_->formText(static_cast<std::uint32_t>(entry));
    // Forms lie one phrase after another: with length_ 3, word 1 of entry 2 is phraseForms_[7].
    return phrases_->formText(
        phraseForms_[entry * static_cast<std::size_t>(length_) + static_cast<std::size_t>(k)]);
}

void CountEntries::addTo(WordCounter& into, std::size_t begin, std::size_t end) const {
    for (std::size_t entry = begin; entry < end; ++entry)
        into.addCounted(word(entry, 0), counts_[entry]);
}

void CountEntries::addTo(PhraseCounter& into, std::size_t begin, std::size_t end) const {
    // Filled anew for each entry; only the first length_ places are set.
    std::string_view words[kMaxPhraseLength];
    for (std::size_t entry = begin; entry < end; ++entry) {
        for (int k = 0; k < length_; ++k)
            words[k] = word(entry, k);
        into.addCounted(words, counts_[entry]);
    }
}

} // namespace lexiquant
