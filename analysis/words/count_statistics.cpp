/*
 * Words and their lengths are tallied as they come; the longest is held only as a view, so the
 * text given to addWord must stay alive until statistics() copies it.
 */
#include "analysis/words/count_statistics.h"

namespace lexiquant {

std::int64_t CharacterCount(std::string_view text) noexcept {
    std::int64_t characters = 0;
    // "é" is C3 A9: C3 masks to C0 and counts, A9 masks to 80 and does not.
    for (char c : text)
        characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return characters;
}

void StatisticsTally::addWord(std::string_view shown, std::int64_t count) noexcept {
    hapax_ += count == 1;
    // Words come in word order: the first of equal length stays.
    const std::int64_t length = CharacterCount(shown);
    if (length > longestLength_) {
        longest_ = shown;
        longestLength_ = length;
    }
}

CountStatistics StatisticsTally::statistics() const {
    return CountStatistics{hapax_, characters_, std::string(longest_), longestLength_};
}

} // namespace lexiquant
