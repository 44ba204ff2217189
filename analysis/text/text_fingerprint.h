// A fingerprint of a text, to tell cheaply whether the text is still the one counted: the sum of
// a mix of each eight-byte word of the text with its place, so that stretches of the text can be
// fingerprinted apart, by several threads, and put together. The same text gives the same
// fingerprint however it is cut into pieces.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace lexiquant {

class TextSnapshot;

class TextFingerprint {
public:
    /// A fingerprint of the text from its start.
    TextFingerprint() = default;
    /// A fingerprint of a stretch of the text that starts `offset` bytes into it.
    explicit TextFingerprint(std::uint64_t offset) noexcept : end_(offset) {}

    /// The next piece of the stretch.
    void add(std::string_view piece);
    /// Takes in the fingerprint of another stretch of the same text, which shares no byte with
    /// this one: merged in any order, the stretches of a text give the text's fingerprint.
    void merge(const TextFingerprint& other);
    /// The fingerprint of the bytes added so far, as of a text that ends after the last of them.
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
    void addPart(PartWord part);

    std::uint64_t sum_ = 0;         ///< of the mixes of the whole words added
    std::uint64_t size_ = 0;        ///< bytes added, in all the stretches merged
    std::uint64_t end_ = 0;         ///< the text offset after this stretch's last byte
    std::vector<PartWord> partial_; ///< words not yet whole, at most a few per stretch
};

/// The fingerprint of the text for counting that the snapshot holds.
std::uint64_t FingerprintOf(const TextSnapshot& text);

} // namespace lexiquant
