// An open-addressing hash table of fixed-length tuples of word forms, each with a count and its
// number in order of first addition.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <unordered_map>

#include "platform/large_memory.h"

namespace lexiquant::detail {

/// `Count` is the width of the count kept in each place: a narrow one keeps places small, and
/// a count that runs past it carries into a side table.
template <int N, class Count = std::uint32_t> class TupleTable {
public:
    using Key = std::array<std::uint32_t, N>;
    struct Slot {
        Key key;
        std::uint32_t id; ///< the tuple's number in order of addition plus 1; 0 for a free place
        Count count;      ///< the low part of the count; see countOf
    };

    /// A table with room for `expected` tuples before it first grows.
    explicit TupleTable(std::size_t expected = 0) {
        std::size_t size = std::size_t{1} << 10;
        while (size < expected * 2)
            size *= 2;
        slots_.assign(size, Slot{});
        mask_ = size - 1;
    }

    static std::uint64_t Hash(const Key& key) noexcept {
        std::uint64_t h = 0x9E3779B97F4A7C15ULL;
        for (int k = 0; k < N; k += 2) {
            std::uint64_t v = key[k];
            if (k + 1 < N)
                v |= std::uint64_t{key[k + 1]} << 32;
            h = (h ^ v) * 0xFF51AFD7ED558CCDULL;
            h ^= h >> 32;
        }
        return h;
    }

    /// Element by element: std::array's == becomes a call to memcmp.
    static bool Same(const Key& a, const Key& b) noexcept {
        bool same = true;
        for (int k = 0; k < N; ++k)
            same &= a[k] == b[k];
        return same;
    }

    /// Starts fetching the place of a tuple with this hash from memory.
    void prefetch(std::uint64_t hash) const noexcept {
        __builtin_prefetch(slots_.data() + (hash & mask_), 1);
    }

    /// The place of `key` (whose hash is `hash`); a tuple not met before is added with count 0.
    /// The reference holds until the next call.
    __attribute__((always_inline)) Slot& find(const Key& key, std::uint64_t hash) {
        std::uint64_t slot = hash & mask_;
        for (;;) {
            Slot& place = slots_[slot];
            if (!place.id)
                return add(slot, key);
            if (Same(place.key, key))
                return place;
            slot = (slot + 1) & mask_;
        }
    }

    /// The place of `key`, or null when it was never added.
    const Slot* lookup(const Key& key, std::uint64_t hash) const noexcept {
        for (std::uint64_t slot = hash & mask_;; slot = (slot + 1) & mask_) {
            const Slot& place = slots_[slot];
            if (!place.id)
                return nullptr;
            if (Same(place.key, key))
                return &place;
        }
    }

    /// Adds one to the count of the tuple in `place`.
    __attribute__((always_inline)) void increment(Slot& place) {
        if (++place.count == 0)
            carry(place.id);
    }

    /// Adds `n` (0 or more) to the count of the tuple in `place`.
    void add(Slot& place, std::int64_t n) {
        constexpr std::uint64_t kBase = std::uint64_t{std::numeric_limits<Count>::max()} + 1;
        const std::uint64_t sum = place.count + static_cast<std::uint64_t>(n);
        place.count = static_cast<Count>(sum % kBase);
        if (sum / kBase)
            carries_[place.id] += static_cast<std::int64_t>(sum / kBase);
    }

    std::int64_t countOf(const Slot& place) const {
        auto count = static_cast<std::int64_t>(place.count);
        if (!carries_.empty())
            if (auto carried = carries_.find(place.id); carried != carries_.end())
                count += carried->second * (std::int64_t{std::numeric_limits<Count>::max()} + 1);
        return count;
    }

    /// The number of tuples added.
    std::size_t size() const noexcept { return size_; }

    /// Calls f(const Slot&) for every tuple, in no particular order.
    template <class F> void forEach(F&& f) const {
        for (const Slot& slot : slots_)
            if (slot.id)
                f(slot);
    }

private:
    // Kept out of line so that finding a known tuple stays small.
    __attribute__((noinline)) Slot& add(std::uint64_t slot, const Key& key) {
        // Tuples of two words at most half full: one is then nearly always in its own place or
        // the next, where at three quarters the search ran on over several (2-word phrases 4 %
        // faster, in twice the table's memory). Longer ones, in larger places and many of them
        // met once, fill three quarters: at half, fifteen threads' tables of 5-word phrases
        // took half as much memory again.
        if (N == 2 ? (size_ + 1) * 2 > slots_.size() : (size_ + 1) * 4 > slots_.size() * 3) {
            grow();
            slot = Hash(key) & mask_;
            while (slots_[slot].id)
                slot = (slot + 1) & mask_;
        }
        slots_[slot] = Slot{key, static_cast<std::uint32_t>(++size_), 0};
        return slots_[slot];
    }

    __attribute__((noinline)) void carry(std::uint32_t id) { ++carries_[id]; }

    void grow() {
        LargeVector<Slot> wider(slots_.size() * 2, Slot{});
        const std::uint64_t mask = wider.size() - 1;
        for (const Slot& old : slots_) {
            if (!old.id)
                continue;
            std::uint64_t slot = Hash(old.key) & mask;
            while (wider[slot].id)
                slot = (slot + 1) & mask;
            wider[slot] = old;
        }
        slots_.swap(wider);
        mask_ = mask;
    }

    LargeVector<Slot> slots_;
    std::uint64_t mask_ = 0;
    std::size_t size_ = 0;
    std::unordered_map<std::uint32_t, std::int64_t> carries_; ///< id → times the count ran over
};

} // namespace lexiquant::detail
