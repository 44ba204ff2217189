// Phrase counting over the editor's text for counting (its rows, each followed by CR LF) and the
// mark of each row that carries on the line above, so that a phrase runs on across a wrap point.
#pragma once

#include <string_view>
#include <vector>

#include "analysis/forms/word_forms.h"
#include "analysis/words/result_row.h"

namespace lexiquant {

class WordCollator;

/// The phrases of `phraseLength` words (2 to 5) of the rows in `countingText`; `continuations`
/// holds one mark per row; `forms`: what a word is (as written by default). Throws NoTextError
/// for a blank text.
CountResult CountPhrasesOfRows(std::string_view countingText,
                               const std::vector<bool>& continuations, int phraseLength,
                               const FilterList& filter, const WordCollator& collator,
                               std::string_view decimalSeparator, const WordForms& forms = {});

} // namespace lexiquant
