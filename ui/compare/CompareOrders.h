// The orders of the Compare window's tables when a heading is clicked: words in the collation's
// order, figures greatest first; rows that compare equal keep their order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lexiquant {
class WordCollator;
}

/// The positions of `words` in ascending case-sensitive collation order, as the Results tab
/// sorts its words: element k is the position of the word that comes k-th.
std::vector<std::size_t> WordsOrder(std::span<const std::string> words,
                                    const lexiquant::WordCollator& collator);

/// The positions of `values` greatest first; equal values keep their order.
std::vector<std::size_t> GreatestFirst(std::span<const std::int64_t> values);
std::vector<std::size_t> GreatestFirst(std::span<const double> values);
