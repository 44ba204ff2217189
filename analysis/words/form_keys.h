// The word comparison under the word-form choices: the two apostrophes compare as one character
// and the three hyphens as one (they are inside words only while they are kept), and letter
// case is ignored unless it is to be matched. Merging words, the filter list and the occurrence
// search all compare through these keys, so that they agree.
#pragma once

#include <string>
#include <string_view>

#include "analysis/forms/word_forms.h"

namespace lexiquant {

class WordCollator;

class FormKeys {
public:
    /// Compares with `collator`, which must outlive this.
    FormKeys(const WordForms& forms, const WordCollator& collator);

    /// The key of a word, a phrase's text or a filter entry: two are the same exactly when their
    /// keys are equal, and keys compare bytewise in their order.
    std::string key(std::string_view text) const;

private:
    const WordCollator& collator_;
    bool matchCase_;
};

} // namespace lexiquant
