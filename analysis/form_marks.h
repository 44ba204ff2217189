// A small table that remembers a few bits for each exact word form met, looked up without an
// allocation: the occurrence search keeps there which of its target words a form equals, so that
// the collation key of a form is made once.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace lexiquant::detail {

class FormMarks {
public:
    FormMarks() : slots_(kInitialSlots) {}

    /// The marks stored for `form`, or nullptr when it has none yet.
    const unsigned* find(std::string_view form, std::uint64_t hash) const noexcept {
        for (std::size_t i = hash & (slots_.size() - 1);; i = (i + 1) & (slots_.size() - 1)) {
            const Slot& slot = slots_[i];
            if (slot.length == kFree)
                return nullptr;
            if (slot.hash == hash && slot.length == form.size() &&
                std::memcmp(arena_.data() + slot.offset, form.data(), form.size()) == 0)
                return &slot.marks;
        }
    }

    /// Stores the marks of a form that find() did not know.
    void add(std::string_view form, std::uint64_t hash, unsigned marks) {
        if ((count_ + 1) * 2 > slots_.size())
            grow();
        place({hash, arena_.size(), static_cast<std::uint32_t>(form.size()), marks});
        arena_.append(form);
        ++count_;
    }

    static std::uint64_t Hash(std::string_view form) noexcept {
        std::uint64_t hash = form.size() * 0x9E3779B97F4A7C15ULL;
        std::size_t i = 0;
        for (; i + 8 <= form.size(); i += 8) {
            std::uint64_t eight;
            std::memcpy(&eight, form.data() + i, 8);
            hash = (hash ^ eight) * 0xFF51AFD7ED558CCDULL;
        }
        std::uint64_t rest = 0;
        std::memcpy(&rest, form.data() + i, form.size() - i);
        hash = (hash ^ rest) * 0xFF51AFD7ED558CCDULL;
        return hash ^ (hash >> 29);
    }

private:
    static constexpr std::uint32_t kFree = 0xFFFFFFFF;
    static constexpr std::size_t kInitialSlots = 1024;

    struct Slot {
        std::uint64_t hash = 0;
        std::size_t offset = 0; ///< into arena_
        std::uint32_t length = kFree;
        unsigned marks = 0;
    };

    void place(const Slot& slot) {
        std::size_t i = slot.hash & (slots_.size() - 1);
        while (slots_[i].length != kFree)
            i = (i + 1) & (slots_.size() - 1);
        slots_[i] = slot;
    }

    void grow() {
        std::vector<Slot> old(slots_.size() * 2);
        old.swap(slots_);
        for (const Slot& slot : old)
            if (slot.length != kFree)
                place(slot);
    }

    std::vector<Slot> slots_;
    std::string arena_; ///< the forms' bytes one after another
    std::size_t count_ = 0;
};

} // namespace lexiquant::detail
