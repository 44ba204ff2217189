// The word comparison under the word-form choices.
#include "analysis/words/form_keys.h"

#include "analysis/forms/word_joiners.h"
#include "platform/collation.h"

namespace lexiquant {

FormKeys::FormKeys(const WordForms& forms, const WordCollator& collator)
    : collator_(collator), matchCase_(forms.matchCase) {}

std::string FormKeys::key(std::string_view text) const {
    std::string buffer;
    // The buffer outlives the call, so a view into it still holds when the key is made. Unifying
    // comes before either kind of key, so matching case does not affect it.
    const std::string_view unified = UnifyApostrophesHyphens(text, buffer);
    return matchCase_ ? collator_.caseSensitiveKey(unified) : collator_.wordKey(unified);
}

} // namespace lexiquant
