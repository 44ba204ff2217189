// The order of a count's phrases found from the order of their words: sorted by their words'
// places among the words' keys, an order that the counter holds to the collator's comparison of
// each phrase with the next before it stands.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace lexiquant::detail {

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
/// by their words' places inside the runs, then in order of first occurrence. Empty when the
/// words are too many for the places of a phrase's words to fit in 192 bits. With `threads`
/// above 1, many phrases are sorted by up to that many threads.
std::vector<std::uint32_t> SortByWordPlaces(const PhraseList& phrases, const WordPlaces& places,
                                            int threads = 1);

} // namespace lexiquant::detail
