// The order of a count's phrases found from the order of their words: sorted by their words'
// places among the words' keys, then held to the collator's own comparison of each phrase with
// the next, so that the order is the collator's wherever it is used.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lexiquant {

class WordCollator;

namespace detail {

struct PhraseList;

/// Where each word stands among the words in the order of their keys (case ignored): `group`
/// numbers the runs of words whose keys agree up to the end of their primary weights (letters
/// alike, accents aside), `within` a word's place inside its run. Indexed by form: every form
/// has the places of its word.
struct WordPlaces {
    std::vector<std::uint32_t> group;
    std::vector<std::uint32_t> within;
    std::uint32_t groups = 0;
    std::uint32_t widestRun = 0; ///< the most words in one run
};

/// The places of the words, from the keys of the forms: `keyOfForm[form]` for every form,
/// `firstForm[form]` the form that stands for its word (the first met of those with its key).
WordPlaces PlaceWords(const std::vector<std::string_view>& keyOfForm,
                      const std::vector<std::uint32_t>& firstForm);

/// The phrases in the order of their words: by the runs of their words, first word first, then
/// by their words' places inside the runs, then in order of first occurrence.
std::vector<std::uint32_t> SortByWordPlaces(const PhraseList& phrases, const WordPlaces& places);

/// True when each phrase of `order` sorts before the next under `collator` (compared as the
/// texts `textOf` makes), or equal to it and met first: the order of the phrases' keys, equal
/// keys in order of first occurrence. With `threads` above 1 the comparisons are shared by up
/// to that many threads, each with a collator of its own.
bool InCollatorOrder(const std::vector<std::uint32_t>& order, const PhraseList& phrases,
                     const std::function<void(std::uint32_t phrase, std::string& text)>& textOf,
                     const WordCollator& collator, int threads);

} // namespace detail
} // namespace lexiquant
