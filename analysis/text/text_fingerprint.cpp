#include "analysis/text/text_fingerprint.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "analysis/text/text_snapshot.h"

namespace lexiquant {

namespace {

constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ULL;
constexpr std::uint64_t kPlaceKey = 0xD6E8FEB86659FD93ULL;

/// A word's share of the fingerprint: a mix of its bytes and its place, different for every
/// word at one place (the mix is one to one), so that no change of one word goes unseen.
inline std::uint64_t Share(std::uint64_t word, std::uint64_t placeKey) noexcept {
    std::uint64_t mixed = (word ^ placeKey) * kMultiplier;
    return mixed ^ (mixed >> 29);
}

/// Eight bytes as a little-endian load gives them.
inline std::uint64_t WordAt(const char* at) noexcept {
    std::uint64_t word;
    std::memcpy(&word, at, 8);
#if __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    word = __builtin_bswap64(word);
#endif
    return word;
}

} // namespace

TextFingerprint::PartWord TextFingerprint::PartOf(const char* at, std::size_t length,
                                                  std::uint64_t offset) noexcept {
    const unsigned into = offset % 8;
    PartWord part{offset / 8, 0, 0};
    for (std::size_t i = 0; i < length; ++i) {
        part.bytes |= std::uint64_t{static_cast<unsigned char>(at[i])} << 8 * (into + i);
        part.mask |= std::uint64_t{0xFF} << 8 * (into + i);
    }
    return part;
}

void TextFingerprint::addPart(PartWord part) noexcept {
    for (std::size_t i = 0; i < partCount_; ++i) {
        if (parts_[i].place != part.place)
            continue;
        part.bytes |= parts_[i].bytes;
        part.mask |= parts_[i].mask;
        parts_[i] = parts_[--partCount_];
        break;
    }
    if (part.mask == ~std::uint64_t{0})
        sum_ += Share(part.bytes, part.place * kPlaceKey);
    else
        parts_[partCount_++] = part; // the stretch's first or last word: room for both
}

void TextFingerprint::add(std::string_view piece) noexcept {
    const char* at = piece.data();
    std::size_t left = piece.size();
    // The bytes up to the next word's start belong to a word that began before the piece.
    if (const std::size_t into = end_ % 8; into != 0 && left > 0) {
        const std::size_t taken = std::min(left, 8 - into);
        addPart(PartOf(at, taken, end_));
        at += taken;
        left -= taken;
        end_ += taken;
    }
    // Whole words, four sums side by side so that no addition waits on the one before.
    const std::size_t whole = left / 8 * 8;
    std::uint64_t placeKey = end_ / 8 * kPlaceKey;
    std::uint64_t sums[4] = {};
    for (; left >= 32; at += 32, left -= 32) {
        sums[0] += Share(WordAt(at), placeKey);
        sums[1] += Share(WordAt(at + 8), placeKey + kPlaceKey);
        sums[2] += Share(WordAt(at + 16), placeKey + 2 * kPlaceKey);
        sums[3] += Share(WordAt(at + 24), placeKey + 3 * kPlaceKey);
        placeKey += 4 * kPlaceKey;
    }
    for (; left >= 8; at += 8, left -= 8) {
        sums[0] += Share(WordAt(at), placeKey);
        placeKey += kPlaceKey;
    }
    sum_ += sums[0] + sums[1] + sums[2] + sums[3];
    end_ += whole;
    // The start of a word that the next piece (or another stretch) goes on with.
    if (left > 0) {
        addPart(PartOf(at, left, end_));
        end_ += left;
    }
}

void TextFingerprint::merge(const TextFingerprint& next) {
    if (next.start_ != end_)
        throw std::logic_error("a fingerprint merged with one of a stretch that does not follow");
    sum_ += next.sum_;
    for (std::size_t i = 0; i < next.partCount_; ++i)
        addPart(next.parts_[i]);
    end_ = next.end_;
}

std::uint64_t TextFingerprint::value() const noexcept {
    // A word not yet whole ends the text: the bytes after it count as zero bytes, and the
    // length tells texts apart that differ only in trailing zero bytes.
    std::uint64_t hash = sum_;
    for (std::size_t i = 0; i < partCount_; ++i)
        hash += Share(parts_[i].bytes, parts_[i].place * kPlaceKey);
    hash = (hash ^ end_ * kPlaceKey) * kMultiplier;
    hash ^= hash >> 32;
    hash *= kMultiplier;
    return hash ^ (hash >> 29);
}

std::uint64_t FingerprintOf(const TextSnapshot& text) noexcept {
    TextFingerprint fingerprint;
    for (std::size_t chunk = 0; chunk < text.chunkCount(); ++chunk)
        fingerprint.add(text.chunkText(chunk));
    return fingerprint.value();
}

} // namespace lexiquant
