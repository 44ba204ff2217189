// The memory of one parse of a page by gumbo: handed out from large blocks and given back all at
// once when the page's text has been read, never more than a budget. Gumbo's own freeing walks
// the tree recursively, which a page nested some hundred thousand deep overflows; and a page of
// small elements makes a tree of 50 to 100 times its size, which the budget stops.
#pragma once

#include <gumbo.h>

#include <cstddef>
#include <exception>
#include <functional>
#include <vector>

namespace lexiquant {

/// Thrown from inside the parse (through gumbo, whose frames hold nothing to clean up) when the
/// tree would outgrow the arena's budget; the arena is then given up whole.
class HtmlTreeTooLarge : public std::exception {
public:
    const char* what() const noexcept override { return "The page's tree is too large"; }
};

class HtmlParseArena {
public:
    /// `budget`: the bytes the tree may take. `onGrowth` is called each time the arena has grown
    /// by another `growthStep` bytes, from inside the parse: it may throw to stop it.
    HtmlParseArena(std::size_t budget, std::size_t growthStep, std::function<void()> onGrowth);
    ~HtmlParseArena();
    HtmlParseArena(const HtmlParseArena&) = delete;
    HtmlParseArena& operator=(const HtmlParseArena&) = delete;

    /// Options that make gumbo take its memory from this arena.
    GumboOptions options();
    std::size_t bytesInUse() const noexcept { return inUse_; }

private:
    static void* Allocate(void* arena, std::size_t bytes);
    static void Deallocate(void* arena, void* block);
    void* allocate(std::size_t bytes);
    void deallocate(void* block) noexcept;
    void take(std::size_t bytes);

    /// Small blocks come in sizes of kGrain; each freed one waits for the next of its size.
    static constexpr std::size_t kGrain = 16;
    static constexpr std::size_t kLargestSmall = 512;
    static constexpr std::size_t kChunkBytes = std::size_t{1} << 20;

    std::size_t budget_, growthStep_, nextGrowthCall_;
    std::function<void()> onGrowth_;
    std::size_t inUse_ = 0; ///< chunks and large blocks, as taken from the system
    std::vector<void*> chunks_;
    char* chunkFree_ = nullptr;
    char* chunkEnd_ = nullptr;
    std::vector<void*> freeSmall_[kLargestSmall / kGrain + 1];
    std::vector<void*> large_; ///< each large block knows its place here
};

} // namespace lexiquant
