/*
 * Collects the words that the streaming SplitWords passes on into strings owning their bytes.
 */
#include "analysis/words/split_words.h"

namespace lexiquant {

std::vector<std::string> SplitWords(std::string_view text) {
    std::vector<std::string> words;
    SplitWords(text, [&](std::string_view word) { words.emplace_back(word); });
    return words;
}

} // namespace lexiquant
