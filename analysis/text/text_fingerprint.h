// A fingerprint of a text, to tell cheaply whether the text is still the one counted: eight
// bytes at a time in eight lanes that the processor mixes side by side, fast next to a count of
// hundreds of megabytes by all processors. The same text gives the same fingerprint however it
// is cut into pieces.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace lexiquant {

class TextSnapshot;

class TextFingerprint {
public:
    /// The next piece of the text.
    void add(std::string_view piece) noexcept;
    /// The fingerprint of the pieces added so far.
    std::uint64_t value() const noexcept;

private:
    static constexpr std::size_t kLanes = 8;
    /// Mixes the next word into the lane whose turn it is.
    void mix(std::uint64_t word) noexcept;

    /// Word i of the text goes into lane i % kLanes: the lanes' chains of multiplications do not
    /// wait on one another.
    std::uint64_t lanes_[kLanes] = {};
    std::uint64_t words_ = 0; ///< mixed so far
    std::uint64_t size_ = 0;
    unsigned char pending_[8] = {}; ///< bytes that do not yet fill eight
    std::size_t pendingSize_ = 0;
};

/// The fingerprint of the text for counting that the snapshot holds.
std::uint64_t FingerprintOf(const TextSnapshot& text) noexcept;

} // namespace lexiquant
