#include "analysis/text/text_fingerprint.h"

#include <algorithm>
#include <cstring>

#include "analysis/text/text_snapshot.h"

namespace lexiquant {

namespace {

constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ULL;

} // namespace

void TextFingerprint::mix(std::uint64_t word) noexcept {
    hash_ = (hash_ ^ word) * kMultiplier;
    hash_ ^= hash_ >> 29;
}

void TextFingerprint::add(std::string_view piece) noexcept {
    size_ += piece.size();
    const char* at = piece.data();
    std::size_t left = piece.size();
    if (pendingSize_ > 0) {
        const std::size_t taken = std::min(left, sizeof pending_ - pendingSize_);
        std::memcpy(pending_ + pendingSize_, at, taken);
        pendingSize_ += taken;
        at += taken;
        left -= taken;
        if (pendingSize_ < sizeof pending_)
            return;
        std::uint64_t word;
        std::memcpy(&word, pending_, 8);
        mix(word);
        pendingSize_ = 0;
    }
    for (; left >= 8; at += 8, left -= 8) {
        std::uint64_t word;
        std::memcpy(&word, at, 8);
        mix(word);
    }
    std::memcpy(pending_, at, left);
    pendingSize_ = left;
}

std::uint64_t TextFingerprint::value() const noexcept {
    // The length goes in last, so that texts that differ only in trailing zero bytes differ.
    std::uint64_t last = 0;
    std::memcpy(&last, pending_, pendingSize_);
    std::uint64_t hash = (hash_ ^ last) * kMultiplier;
    hash ^= size_ * kMultiplier;
    return hash ^ (hash >> 32);
}

std::uint64_t FingerprintOf(const TextSnapshot& text) noexcept {
    TextFingerprint fingerprint;
    for (std::size_t chunk = 0; chunk < text.chunkCount(); ++chunk)
        fingerprint.add(text.chunkText(chunk));
    return fingerprint.value();
}

} // namespace lexiquant
