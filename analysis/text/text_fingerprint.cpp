#include "analysis/text/text_fingerprint.h"

#include <algorithm>
#include <cstring>

#include "analysis/text/text_snapshot.h"

namespace lexiquant {

namespace {

constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ULL;

inline void Mix(std::uint64_t& lane, std::uint64_t word) noexcept {
    lane = (lane ^ word) * kMultiplier;
    lane ^= lane >> 29;
}

inline std::uint64_t WordAt(const char* at) noexcept {
    std::uint64_t word;
    std::memcpy(&word, at, 8);
    return word;
}

} // namespace

void TextFingerprint::mix(std::uint64_t word) noexcept {
    Mix(lanes_[words_ % kLanes], word);
    ++words_;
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
        mix(WordAt(reinterpret_cast<const char*>(pending_)));
        pendingSize_ = 0;
    }
    // One word at a time up to lane 0's turn, then a word for every lane at once.
    for (; left >= 8 && words_ % kLanes != 0; at += 8, left -= 8)
        mix(WordAt(at));
    for (; left >= 8 * kLanes; at += 8 * kLanes, left -= 8 * kLanes) {
        for (std::size_t lane = 0; lane < kLanes; ++lane)
            Mix(lanes_[lane], WordAt(at + 8 * lane));
        words_ += kLanes;
    }
    for (; left >= 8; at += 8, left -= 8)
        mix(WordAt(at));
    std::memcpy(pending_, at, left);
    pendingSize_ = left;
}

std::uint64_t TextFingerprint::value() const noexcept {
    // The lanes one after another, then the bytes left over, then the length, so that texts
    // that differ only in trailing zero bytes differ.
    std::uint64_t hash = 0;
    for (const std::uint64_t lane : lanes_)
        Mix(hash, lane);
    std::uint64_t last = 0;
    std::memcpy(&last, pending_, pendingSize_);
    hash = (hash ^ last) * kMultiplier;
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
