// A small table that remembers a few bits for each exact word form met, looked up without an
// allocation: the occurrence search keeps there which of its target words a form equals, so that
// the collation key of a form is made once. A form of up to 16 bytes is held and compared in its
// place alone (its first and last eight bytes), so that looking up a known word costs no call.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace lexiquant::detail {

class FormMarks {
public:
    /// A form as the table hashes and compares it.
    struct Key {
        const char* bytes;
        std::size_t length;
        std::uint64_t head; ///< the first eight bytes, zero-padded
        std::uint64_t tail; ///< the last eight bytes of a form longer than eight bytes, else 0
        std::uint64_t hash;
    };

    FormMarks() : slots_(std::size_t{1} << kInitialBits) {}

    /// The key of the form [form, form + length); `readableEnd`: bytes up to there may be read,
    /// which spares a short form's bytes a copy when eight of them can be read at once.
    static Key KeyOf(const char* form, std::size_t length, const char* readableEnd) noexcept {
        Key key{form, length, 0, 0, 0};
        if (readableEnd - form >= 8) [[likely]] {
            std::memcpy(&key.head, form, 8);
            if (length < 8)
                key.head &= FirstBytes(length);
            if (length > 8)
                std::memcpy(&key.tail, form + length - 8, 8);
        } else {
            std::memcpy(&key.head, form, length < 8 ? length : 8);
            if (length > 8)
                std::memcpy(&key.tail, form + length - 8, 8);
        }
        key.hash = HashOf(key.head, key.tail, form, length);
        return key;
    }
    static Key KeyOf(std::string_view form) noexcept {
        return KeyOf(form.data(), form.size(), form.data() + form.size());
    }

    /// The marks stored for the form, or nullptr when it has none yet.
    const unsigned* find(const Key& key) const noexcept {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = key.hash >> shift_;; i = (i + 1) & mask) {
            const Slot& slot = slots_[i];
            if (slot.length == kFree)
                return nullptr;
            if (slot.head != key.head || slot.tail != key.tail || slot.length != key.length)
                continue;
            if (key.length <= 16)
                return &slot.value;
            const LongForm& form = longForms_[slot.value];
            if (std::memcmp(arena_.data() + form.offset, key.bytes, key.length) == 0)
                return &form.marks;
        }
    }

    /// Stores the marks of a form that find() did not know.
    void add(const Key& key, unsigned marks) {
        if ((count_ + 1) * 2 > slots_.size())
            grow();
        Slot slot{key.head, key.tail, static_cast<std::uint32_t>(key.length), marks};
        if (key.length > 16) {
            slot.value = static_cast<unsigned>(longForms_.size());
            longForms_.push_back({arena_.size(), marks});
            arena_.append(key.bytes, key.length);
        }
        place(slot, key.hash);
        ++count_;
    }

private:
    static constexpr std::uint32_t kFree = 0xFFFFFFFF;
    static constexpr unsigned kInitialBits = 10;

    /// 24 bytes, so that many fit in the cache.
    struct Slot {
        std::uint64_t head = 0;
        std::uint64_t tail = 0;
        std::uint32_t length = kFree;
        unsigned value = 0; ///< the marks of a form of up to 16 bytes, else its longForms_ index
    };
    struct LongForm {
        std::size_t offset; ///< into arena_
        unsigned marks;
    };

    static std::uint64_t HashOf(std::uint64_t head, std::uint64_t tail, const char* form,
                                std::size_t length) noexcept {
        if (length <= 16) [[likely]]
            return (head + tail * 0x9E3779B97F4A7C15ULL + length) * 0xFF51AFD7ED558CCDULL;
        std::uint64_t hash = length * 0x9E3779B97F4A7C15ULL;
        for (std::size_t i = 0; i + 8 <= length; i += 8) {
            std::uint64_t eight;
            std::memcpy(&eight, form + i, 8);
            hash = (hash ^ eight) * 0xFF51AFD7ED558CCDULL;
        }
        return (hash ^ tail) * 0xC4CEB9FE1A85EC53ULL;
    }

    /// The bits of a word loaded from memory that hold its first `count` bytes (below eight).
    static std::uint64_t FirstBytes(std::size_t count) noexcept {
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
        return (std::uint64_t{1} << (8 * count)) - 1;
#else
        return count == 0 ? 0 : ~std::uint64_t{0} << (8 * (8 - count));
#endif
    }

    void place(const Slot& slot, std::uint64_t hash) {
        const std::size_t mask = slots_.size() - 1;
        std::size_t i = hash >> shift_;
        while (slots_[i].length != kFree)
            i = (i + 1) & mask;
        slots_[i] = slot;
    }

    void grow() {
        std::vector<Slot> old(slots_.size() * 2);
        old.swap(slots_);
        --shift_;
        for (const Slot& slot : old) {
            if (slot.length == kFree)
                continue;
            const char* bytes =
                slot.length > 16 ? arena_.data() + longForms_[slot.value].offset : nullptr;
            place(slot, HashOf(slot.head, slot.tail, bytes, slot.length));
        }
    }

    std::vector<Slot> slots_;
    unsigned shift_ = 64 - kInitialBits; ///< a hash's top bits name its place
    std::vector<LongForm> longForms_;    ///< the forms longer than 16 bytes
    std::string arena_;                  ///< their bytes one after another
    std::size_t count_ = 0;
};

} // namespace lexiquant::detail
