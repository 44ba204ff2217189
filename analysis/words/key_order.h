// Ordering entries by their collation keys: the keys laid one after another, and the first
// sixteen bytes of each held beside it as two integers, which settle most comparisons without
// a look into the keys.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/large_memory.h"

namespace lexiquant {

class KeyOrder {
public:
    /// Room for `entries` keys of `bytes` bytes in all.
    void reserve(std::size_t entries, std::size_t bytes);
    /// Adds the next entry (numbered from 0) with its key; `tie` orders entries of equal keys.
    void add(std::string_view key, std::uint32_t tie);
    std::size_t size() const noexcept { return entries_.size(); }
    std::string_view key(std::uint32_t entry) const noexcept;
    /// The entries' numbers in ascending order of their keys (bytewise), equal keys by ascending
    /// tie.
    std::vector<std::uint32_t> order() const;

private:
    struct Entry {
        std::uint64_t head[2]; ///< the key's first sixteen bytes, big-endian, zero-padded
        std::uint64_t offset;  ///< into bytes_
        std::uint32_t length;
        std::uint32_t tie;
    };
    LargeVector<char> bytes_;
    std::vector<Entry> entries_;
};

} // namespace lexiquant
