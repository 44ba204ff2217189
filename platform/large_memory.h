// Memory for large working tables: backed by huge pages where the system offers them, so that a
// table of many megabytes is not faulted in 4 KiB at a time.
#pragma once

#include <cstddef>
#include <new>
#include <vector>

namespace lexiquant {

/// Asks for huge pages under the whole 2 MiB pages inside [begin, begin + bytes), for a large
/// block that came from elsewhere; nothing changes where the system has none.
void AdviseHugePages(void* begin, std::size_t bytes) noexcept;

namespace detail {
inline constexpr std::size_t kHugePage = std::size_t{2} << 20;
inline constexpr std::size_t kLargeBlock = std::size_t{256} << 10;
void* AllocateLarge(std::size_t bytes);
void FreeLarge(void* block) noexcept;
} // namespace detail

/// A standard allocator whose blocks of 256 KiB or more are aligned to, and advised as, huge
/// pages; smaller blocks come from the ordinary heap.
template <class T> struct LargeAllocator {
    using value_type = T;
    LargeAllocator() noexcept = default;
    template <class U> LargeAllocator(const LargeAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        if (n > static_cast<std::size_t>(-1) / sizeof(T))
            throw std::bad_array_new_length();
        const std::size_t bytes = n * sizeof(T);
        if (bytes < detail::kLargeBlock)
            return static_cast<T*>(::operator new (bytes, std::align_val_t{alignof(T)}));
        return static_cast<T*>(detail::AllocateLarge(bytes));
    }
    void deallocate(T* p, std::size_t n) noexcept {
        const std::size_t bytes = n * sizeof(T);
        if (bytes < detail::kLargeBlock)
            ::operator delete (p, std::align_val_t{alignof(T)});
        else
            detail::FreeLarge(p);
    }
    template <class U> bool operator==(const LargeAllocator<U>&) const noexcept { return true; }
};

/// A vector whose storage, once large, lies on huge pages.
template <class T> using LargeVector = std::vector<T, LargeAllocator<T>>;

} // namespace lexiquant
