// The apostrophes and hyphens that join the parts of a word, written one way each.
#include "analysis/forms/word_joiners.h"

namespace lexiquant {

std::string_view UnifyApostrophesHyphens(std::string_view word, std::string& buffer) {
    // U+2019 is E2 80 99, U+2010 E2 80 90 and U+2011 E2 80 91.
    auto isJoinerAt = [&](std::size_t i) {
        return i + 2 < word.size() && word[i + 1] == '\x80' &&
               (word[i + 2] == '\x99' || word[i + 2] == '\x90' || word[i + 2] == '\x91');
    };
    std::size_t i = word.find('\xe2');
    while (i != std::string_view::npos && !isJoinerAt(i))
        i = word.find('\xe2', i + 1);
    if (i == std::string_view::npos)
        return word;
    buffer.assign(word.substr(0, i));
    while (i < word.size()) {
        if (word[i] == '\xe2' && isJoinerAt(i)) {
            buffer += word[i + 2] == '\x99' ? '\'' : '-';
            i += 3;
        } else {
            buffer += word[i++];
        }
    }
    return buffer;
}

} // namespace lexiquant
