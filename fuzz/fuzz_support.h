// Helpers shared by the fuzz targets: property checks that abort with a message, an independent
// UTF-8 validator and character classes, a seeded source of piece sizes for feeding data in
// blocks, and the counting targets' input.
#pragma once

#include <unicode/umachine.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "analysis/words/filter_list.h"
#include "platform/collation.h"

namespace lexiquant::fuzz {

/// Prints where and what failed, then aborts so that libFuzzer keeps the input.
[[noreturn]] void Fail(const char* file, int line, const char* what);

/// True when `text` is well-formed UTF-8: no overlong forms, no surrogates, nothing above
/// U+10FFFF, no cut-off sequence.
bool IsValidUtf8(std::string_view text) noexcept;

/// The number of characters of well-formed UTF-8.
std::size_t CharacterCount(std::string_view utf8) noexcept;

/// The character at text[i]: its code point, or -1 where no well-formed sequence starts (a
/// one-byte character then), and its length.
std::pair<UChar32, std::size_t> CharacterAt(std::string_view text, std::size_t i) noexcept;

/// True for a letter, a mark or a decimal digit, by ICU's general categories; false for -1.
bool IsWordCharacter(UChar32 c) noexcept;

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

/// What the counting targets take from the fuzzer's bytes: a seed that picks the collation, the
/// decimal separator and the rest of a target's options, a filter list, and the text.
struct CountingInput {
    std::uint64_t seed = 0;
    const WordCollator& collator; ///< root, German, Turkish or Danish
    std::string_view separator;   ///< ".", "," or the Arabic decimal separator
    FilterList filter;            ///< decoded as a filter file's text
    std::string bytes;            ///< the text's bytes as they came
    std::string decoded;          ///< those bytes decoded as a text file's

    /// The text to count: now and then the raw bytes, since the counting must also cope with
    /// text that is not UTF-8.
    std::string_view text() const noexcept { return (seed & 0x100) ? bytes : decoded; }
};

/// Reads a seed, up to 256 bytes of filter list and then the text from the fuzzer's bytes.
CountingInput TakeCountingInput(const std::uint8_t* data, std::size_t size);

} // namespace lexiquant::fuzz

#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition))                                                                          \
            ::lexiquant::fuzz::Fail(__FILE__, __LINE__, #condition);                               \
    } while (false)
