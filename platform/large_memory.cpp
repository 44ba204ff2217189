/*
 * Allocates memory in whole, aligned 2 MiB pages and asks the kernel to back it with huge pages.
 * The advice is a hint: the result of madvise is ignored, and without MADV_HUGEPAGE nothing is
 * asked.
 */
#include "platform/large_memory.h"

#include <cstdint>

#include <sys/mman.h>

namespace lexiquant {

void AdviseHugePages(void* begin, std::size_t bytes) noexcept {
#if defined(MADV_HUGEPAGE)
    const auto first = reinterpret_cast<std::uintptr_t>(begin);
    // The start is rounded up and the end down, so memory outside the range is not advised: of 1
    // to 5 MiB, only 2 to 4 MiB is.
    const std::uintptr_t alignedFirst = (first + detail::kHugePage - 1) & ~(detail::kHugePage - 1);
    const std::uintptr_t alignedLast = (first + bytes) & ~(detail::kHugePage - 1);
    if (alignedFirst < alignedLast)
        madvise(reinterpret_cast<void*>(alignedFirst), alignedLast - alignedFirst, MADV_HUGEPAGE);
#else
    (void)begin;
    (void)bytes;
#endif
}

namespace detail {

namespace {
std::size_t RoundedToHugePages(std::size_t bytes) {
    return (bytes + kHugePage - 1) / kHugePage * kHugePage;
}
} // namespace

void* AllocateLarge(std::size_t bytes) {
    const std::size_t rounded = RoundedToHugePages(bytes);
    void* block = ::operator new (rounded, std::align_val_t{kHugePage});
    AdviseHugePages(block, rounded);
    return block;
}

void FreeLarge(void* block) noexcept {
    ::operator delete (block, std::align_val_t{kHugePage});
}

} // namespace detail

} // namespace lexiquant
