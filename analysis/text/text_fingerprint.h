// A fingerprint of a text, to tell cheaply whether the text is still the one counted: the sum of
// a mix of each eight-byte word of the text with its place, so that stretches of the text can be
// fingerprinted apart, by several threads, and put together. The same text gives the same
// fingerprint however it is cut into pieces.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace lexiquant {

class TextSnapshot;

class TextFingerprint {
public:
    /// A fingerprint of the text from its start.
    TextFingerprint() = default;
    /// A fingerprint of a stretch of the text that starts `offset` bytes into it.
    explicit TextFingerprint(std::uint64_t offset) noexcept : start_(offset), end_(offset) {}

    /// The next piece of the stretch.
    void add(std::string_view piece) noexcept;
    /// Takes in the fingerprint of the stretch that follows this one, as if its pieces had been
    /// added here. Throws std::logic_error when `next` does not start where this stretch ends.
    void merge(const TextFingerprint& next);
    /// The fingerprint of the text up to the last byte added, for a stretch from its start.
    std::uint64_t value() const noexcept;

private:
    /// A word of eight bytes of which only some have been added yet, in their places.
    struct PartWord {
        std::uint64_t place; ///< the word's number: its first byte's offset over 8
        std::uint64_t bytes; ///< the bytes added, as a little-endian load places them
        std::uint64_t mask;  ///< 0xFF where a byte was added
    };
    /// The `length` bytes at `at`, which lie at `offset` in the text, within one word.
    static PartWord PartOf(const char* at, std::size_t length, std::uint64_t offset) noexcept;
    /// Adds a part of a word; the word counts once all eight of its bytes are in.
    void addPart(PartWord part) noexcept;

    std::uint64_t sum_ = 0;   ///< of the mixes of the whole words added
    std::uint64_t start_ = 0; ///< the text offset of the stretch's first byte
    std::uint64_t end_ = 0;   ///< the text offset after the stretch's last byte
    /// Words not yet whole: in one stretch only its first and its last word can be.
    PartWord parts_[2] = {};
    std::size_t partCount_ = 0;
};

/// The fingerprint of the text for counting that the snapshot holds.
std::uint64_t FingerprintOf(const TextSnapshot& text) noexcept;

} // namespace lexiquant
