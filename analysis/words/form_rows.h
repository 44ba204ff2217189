// The rows of a word count under the word-form choices: its written forms merged into groups,
// each group a row that shows its headword or its most frequent written form.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "analysis/words/result_row.h"

namespace lexiquant {

class FormKeys;
class WordCollator;
class WordCounter;

/// The keys of the filter list's entries (an empty entry matches nothing).
std::unordered_set<std::string> HiddenKeys(const FilterList& filter, const FormKeys& keys);

/// WordCounter::finish while a word-form choice is on: a row per group, in the order of the
/// rows' texts (equal ones in order of first occurrence), counting the group's written forms,
/// which CountResult::writtenForms lists for each row of more than one. A row is left out when
/// its text or one of its written forms equals a filter entry. The statistics are those of the
/// groups, but for the characters, which are those of the words as written. Throws NoTextError
/// when no byte above the blank was fed, Error for a stem language that cannot be had.
/// `entryRows`, when given, receives the row of every exact form (word_count.h).
CountResult FinishWordForms(const WordCounter& counter, const FilterList& filter,
                            const WordCollator& collator, std::string_view decimalSeparator,
                            std::vector<std::uint32_t>* entryRows = nullptr);

} // namespace lexiquant
