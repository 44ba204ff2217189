#include "analysis/documents/html_parse_arena.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace lexiquant {

namespace {

// Every block has a word in front: for a small block its size class (1 and up), for a large one
// 0, with its size and, before that, its place in large_ in the words before it.
constexpr std::size_t kHeader = sizeof(std::size_t);
constexpr std::size_t kLargeHeader = 3 * kHeader;

} // namespace

HtmlParseArena::HtmlParseArena(std::size_t budget, std::size_t growthStep,
                               std::function<void()> onGrowth)
    : budget_(budget), growthStep_(growthStep), nextGrowthCall_(growthStep),
      onGrowth_(std::move(onGrowth)) {}

HtmlParseArena::~HtmlParseArena() {
    for (void* chunk : chunks_)
        std::free(chunk);
    for (void* block : large_)
        std::free(block);
}

GumboOptions HtmlParseArena::options() {
    GumboOptions options = kGumboDefaultOptions;
    options.allocator = &Allocate;
    options.deallocator = &Deallocate;
    options.userdata = this;
    // Each error would copy the stack of open elements: a page of many errors deep down would
    // take memory by the square of its depth. Nothing here reads them.
    options.max_errors = 0;
    return options;
}

void* HtmlParseArena::Allocate(void* arena, std::size_t bytes) {
    return static_cast<HtmlParseArena*>(arena)->allocate(bytes);
}

void HtmlParseArena::Deallocate(void* arena, void* block) {
    static_cast<HtmlParseArena*>(arena)->deallocate(block);
}

void HtmlParseArena::take(std::size_t bytes) {
    if (bytes > budget_ - inUse_)
        throw HtmlTreeTooLarge();
    inUse_ += bytes;
    if (inUse_ >= nextGrowthCall_) {
        nextGrowthCall_ = inUse_ + growthStep_;
        if (onGrowth_)
            onGrowth_();
    }
}

void* HtmlParseArena::allocate(std::size_t bytes) {
    if (bytes <= kLargestSmall) {
        const std::size_t sizeClass = bytes == 0 ? 1 : (bytes + kGrain - 1) / kGrain;
        std::vector<void*>& freed = freeSmall_[sizeClass];
        if (!freed.empty()) {
            void* block = freed.back();
            freed.pop_back();
            return block;
        }
        const std::size_t blockBytes = kHeader + sizeClass * kGrain;
        if (static_cast<std::size_t>(chunkEnd_ - chunkFree_) < blockBytes) {
            take(kChunkBytes);
            void* chunk = std::malloc(kChunkBytes);
            if (chunk == nullptr)
                throw HtmlTreeTooLarge();
            chunks_.push_back(chunk);
            chunkFree_ = static_cast<char*>(chunk);
            chunkEnd_ = chunkFree_ + kChunkBytes;
        }
        char* block = chunkFree_;
        chunkFree_ += blockBytes;
        std::memcpy(block, &sizeClass, kHeader);
        return block + kHeader;
    }
    if (bytes > budget_)
        throw HtmlTreeTooLarge();
    const std::size_t blockBytes = bytes + kLargeHeader;
    take(blockBytes);
    large_.reserve(large_.size() + 1);
    auto* block = static_cast<char*>(std::malloc(blockBytes));
    if (block == nullptr)
        throw HtmlTreeTooLarge();
    const std::size_t place = large_.size(), largeMark = 0;
    large_.push_back(block);
    std::memcpy(block, &place, kHeader);
    std::memcpy(block + kHeader, &blockBytes, kHeader);
    std::memcpy(block + 2 * kHeader, &largeMark, kHeader);
    return block + kLargeHeader;
}

void HtmlParseArena::deallocate(void* payload) noexcept {
    if (payload == nullptr)
        return;
    char* const p = static_cast<char*>(payload);
    std::size_t sizeClass;
    std::memcpy(&sizeClass, p - kHeader, kHeader);
    if (sizeClass != 0) {
        // Growing the list fails only with the memory gone; the block then waits for the end.
        try {
            freeSmall_[sizeClass].push_back(p);
        } catch (const std::bad_alloc&) {
        }
        return;
    }
    char* const block = p - kLargeHeader;
    std::size_t place, blockBytes;
    std::memcpy(&place, block, kHeader);
    std::memcpy(&blockBytes, block + kHeader, kHeader);
    // The last large block takes the freed one's place.
    char* const last = static_cast<char*>(large_.back());
    large_[place] = last;
    std::memcpy(last, &place, kHeader);
    large_.pop_back();
    inUse_ -= blockBytes;
    std::free(block);
}

} // namespace lexiquant
