// Helpers shared by the fuzz targets: property checks that abort with a message, an independent
// UTF-8 validator, and a seeded source of piece sizes for feeding data in blocks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace lexiquant::fuzz {

/// Prints where and what failed, then aborts so that libFuzzer keeps the input.
[[noreturn]] void Fail(const char* file, int line, const char* what);

/// True when `text` is well-formed UTF-8: no overlong forms, no surrogates, nothing above
/// U+10FFFF, no cut-off sequence.
bool IsValidUtf8(std::string_view text) noexcept;

/// The number of characters of well-formed UTF-8.
std::size_t CharacterCount(std::string_view utf8) noexcept;

/// True when `text` holds `byte`.
bool Contains(std::string_view text, char byte) noexcept;

/// Piece sizes for feeding data in blocks, drawn from a seed: mostly small, sometimes large.
class PieceSizes {
public:
    explicit PieceSizes(std::uint64_t seed);
    /// The size of the next piece, at least 1.
    std::size_t next() noexcept;

private:
    std::uint64_t state_;
    std::size_t largest_;
};

/// The length of the next piece of UTF-8 `rest` that holds only whole characters: at least
/// `wanted` bytes (or all of `rest`), extended to the next character boundary.
std::size_t WholeCharacterPiece(std::string_view rest, std::size_t wanted) noexcept;

} // namespace lexiquant::fuzz

#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition))                                                                          \
            ::lexiquant::fuzz::Fail(__FILE__, __LINE__, #condition);                               \
    } while (false)
