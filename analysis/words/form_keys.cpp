// The word comparison under the word-form choices.
#include "analysis/words/form_keys.h"

#include "platform/collation.h"

namespace lexiquant {

std::string_view UnifiedJoiners(std::string_view text, std::string& buffer) {
    // U+2019, U+2010 and U+2011 are E2 80 99, E2 80 90 and E2 80 91 in UTF-8.
    if (text.find('\xE2') == std::string_view::npos)
        return text;
    buffer.clear();
    buffer.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\xE2' && i + 2 < text.size() && text[i + 1] == '\x80') {
            const char last = text[i + 2];
            if (last == '\x99' || last == '\x90' || last == '\x91') {
                buffer += last == '\x99' ? '\'' : '-';
                i += 2;
                continue;
            }
        }
        buffer += text[i];
    }
    return buffer;
}

FormKeys::FormKeys(const WordForms& forms, const WordCollator& collator)
    : collator_(collator), matchCase_(forms.matchCase) {}

std::string FormKeys::key(std::string_view text) const {
    std::string buffer;
    const std::string_view unified = UnifiedJoiners(text, buffer);
    return matchCase_ ? collator_.caseSensitiveKey(unified) : collator_.wordKey(unified);
}

} // namespace lexiquant
