// The rows of a phrase count under the word-form choices: a phrase of groups is the tuple of its
// words' groups, shown as its most frequent written phrase with headwords for the words that
// have one.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "analysis/words/result_row.h"

namespace lexiquant {

class WordCollator;
class WordCounter;

namespace detail {

class PhraseTally;

/// PhraseCounter::finish while a word-form choice is on, for the phrases of `tally`, whose forms
/// are those of `words`: a row per phrase of groups, in the order of the rows' texts (equal ones
/// in order of first occurrence), with its written phrases in CountResult::writtenForms when it
/// has more than one. A row is left out when its text or one of its written phrases equals a
/// filter entry, or a word of it does (its first or last only, under filterPhraseEdges): the
/// word shown or one of the written forms in that place. Throws Error for a stem language that
/// cannot be had. `entryRows`, when given, receives the row of every phrase as spelled
/// (word_count.h).
CountResult FinishPhraseForms(const WordCounter& words, const PhraseTally& tally, int length,
                              const FilterList& filter, const WordCollator& collator,
                              std::string_view decimalSeparator,
                              std::vector<std::uint32_t>* entryRows = nullptr);

} // namespace detail
} // namespace lexiquant
