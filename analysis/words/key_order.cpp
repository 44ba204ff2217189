// Ordering entries by their collation keys.
#include "analysis/words/key_order.h"

#include <algorithm>
#include <numeric>

namespace lexiquant {

namespace {

/// Eight bytes of a key from `offset` on as a big-endian number, zero-padded: such numbers order
/// keys as those bytes do, since a key holds no zero byte.
std::uint64_t KeyBytes(std::string_view key, std::size_t offset) noexcept {
    std::uint64_t bytes = 0;
    // The loop runs eight times even past the key's end, so "ab" gives 0x6162000000000000, which
    // sorts below "abc" at 0x6162630000000000.
    for (std::size_t k = offset; k < offset + 8; ++k)
        bytes = bytes << 8 | (k < key.size() ? static_cast<unsigned char>(key[k]) : 0);
    return bytes;
}

} // namespace

void KeyOrder::reserve(std::size_t entries, std::size_t bytes) {
    entries_.reserve(entries);
    bytes_.reserve(bytes);
}

void KeyOrder::add(std::string_view key, std::uint32_t tie) {
    // The entry records bytes_.size() as its offset, so it has to be made before the key's bytes
    // are appended.
    entries_.push_back(Entry{{KeyBytes(key, 0), KeyBytes(key, 8)},
                             bytes_.size(),
                             static_cast<std::uint32_t>(key.size()),
                             tie});
    bytes_.insert(bytes_.end(), key.begin(), key.end());
}

// `entry` must be below size(). The view points into bytes_, so an add() that reallocates the
// storage leaves it dangling.
std::string_view KeyOrder::key(std::uint32_t entry) const noexcept {
    const Entry& e = entries_[entry];
    return std::string_view(bytes_.data() + e.offset, e.length);
}

std::vector<std::uint32_t> KeyOrder::order() const {
    std::vector<std::uint32_t> order(entries_.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
        const Entry& x = entries_[a];
        const Entry& y = entries_[b];
        if (x.head[0] != y.head[0])
            return x.head[0] < y.head[0];
        if (x.head[1] != y.head[1])
            return x.head[1] < y.head[1];
        const std::string_view p = key(a), q = key(b);
        // Equal heads mean that the first sixteen bytes agree, so only later bytes can differ.
        // With keys of 16 and 20 bytes, an empty rest meets four bytes and the shorter key goes
        // first.
        const int c = p.size() > 16 || q.size() > 16
                          ? p.substr(std::min<std::size_t>(p.size(), 16))
                                .compare(q.substr(std::min<std::size_t>(q.size(), 16)))
                          : 0;
        // std::sort is not stable, so only `tie` fixes the order of equal keys.
        return c < 0 || (c == 0 && x.tie < y.tie);
    });
    return order;
}

} // namespace lexiquant
