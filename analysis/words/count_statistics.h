// Gathering a count's statistics while its forms are merged into words: the words that occur
// once, the characters of every occurrence and the longest word.
#pragma once

#include <cstdint>
#include <string_view>

#include "analysis/words/result_row.h"

namespace lexiquant {

/// The characters (code points) of UTF-8 text: its bytes that do not continue a sequence.
std::int64_t CharacterCount(std::string_view text) noexcept;

/// Takes the words of a count in word order, each with its forms, and sums up their statistics.
class StatisticsTally {
public:
    /// A form of the word being added, which occurred `count` times.
    void addForm(std::string_view form, std::int64_t count) noexcept {
        characters_ += static_cast<__int128>(CharacterCount(form)) * count;
    }
    /// A word whose forms have been added: `shown` is its row text, `count` its occurrences.
    void addWord(std::string_view shown, std::int64_t count) noexcept;
    /// The statistics of the words added so far.
    CountStatistics statistics() const;

private:
    std::int64_t hapax_ = 0;
    __int128 characters_ = 0;
    std::string_view longest_;
    std::int64_t longestLength_ = 0;
};

} // namespace lexiquant
