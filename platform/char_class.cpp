/*
 * Decides which code points are word characters and decodes single UTF-8 characters. ICU is asked
 * once about each code point below 0x10000 and the answers are kept in a bit table, which both the
 * public test and the lead-byte ranges read. Higher code points go to ICU on each call. The table
 * and the ranges are built on first use and do not change afterwards.
 */
#include "platform/char_class.h"

#include <unicode/uchar.h>

#include <vector>

namespace lexiquant {

namespace {

bool IcuWordCategory(char32_t c) noexcept {
    return (U_GET_GC_MASK(static_cast<UChar32>(c)) & (U_GC_L_MASK | U_GC_M_MASK | U_GC_ND_MASK)) !=
           0;
}

std::vector<std::uint64_t> MakeBmpWordBits() {
    std::vector<std::uint64_t> bits(0x10000 / 64, 0);
    // Code point c is bit c % 64 of word c / 64: "A" (0x41, 65) is bit 1 of word 1.
    for (char32_t c = 0; c < 0x10000; ++c)
        if (IcuWordCategory(c))
            bits[c / 64] |= std::uint64_t{1} << (c % 64);
    return bits;
}

} // namespace

namespace detail {

const std::uint64_t* BmpWordBits() noexcept {
    static const std::vector<std::uint64_t> bits = MakeBmpWordBits();
    return bits.data();
}

namespace {

WordLeadRanges MakeTwoByteWordLeads() {
    // Runs of first bytes 0xC2..0xDF whose code points, 64 to a byte, are all word characters.
    const std::uint64_t* bits = BmpWordBits();
    // Both ranges start empty, first above last, so a slot that no run fills matches no byte.
    WordLeadRanges ranges{{0xC1, 0xC1}, {0xC0, 0xC0}};
    std::size_t longest[2] = {0, 0};
    for (unsigned first = 0xC2; first <= 0xDF;) {
        unsigned last = first;
        // The low five bits of a lead byte are its word's index in the table: 0xD0 gives 16, the
        // word for U+0400..U+043F. The bound is tested first because 0xE0 would wrap round to
        // index 0.
        while (last <= 0xDF && bits[last & 0x1F] == ~std::uint64_t{0})
            ++last;
        const std::size_t length = last - first;
        if (length > longest[1]) {
            // A new longest run pushes the former one into second place; a run that only ties with
            // the longest takes the second slot.
            const int at = length > longest[0] ? 0 : 1;
            if (at == 0) {
                longest[1] = longest[0];
                ranges.first[1] = ranges.first[0];
                ranges.last[1] = ranges.last[0];
            }
            longest[at] = length;
            ranges.first[at] = static_cast<unsigned char>(first);
            ranges.last[at] = static_cast<unsigned char>(last - 1);
        }
        // Without a run the scan must step on by one byte, or it would stay on the same byte for
        // ever.
        first = length ? last : first + 1;
    }
    return ranges;
}

} // namespace

const WordLeadRanges& TwoByteWordLeads() noexcept {
    static const WordLeadRanges ranges = MakeTwoByteWordLeads();
    return ranges;
}

// Needs n of at least 1, since the first byte is read before any length check.
Utf8Char DecodeUtf8(const unsigned char* p, std::size_t n) noexcept {
    constexpr Utf8Char invalid{0xFFFFFFFF, 1};
    unsigned char b = p[0];
    if (b < 0x80)
        return {b, 1};
    auto cont = [&](std::size_t i) { return i < n && (p[i] & 0xC0) == 0x80; };
    if (b >= 0xC2 && b <= 0xDF) {
        if (!cont(1))
            return invalid;
        // Example: C3 A9 gives 3 << 6 | 0x29, which is U+00E9.
        return {char32_t((b & 0x1F) << 6 | (p[1] & 0x3F)), 2};
    }
    if (b >= 0xE0 && b <= 0xEF) {
        if (!cont(1) || !cont(2))
            return invalid;
        char32_t c = (b & 0x0F) << 12 | (p[1] & 0x3F) << 6 | (p[2] & 0x3F);
        // Refuses code points below 0x800, which have a shorter encoding, and the surrogates.
        if (c < 0x800 || (c >= 0xD800 && c <= 0xDFFF))
            return invalid;
        return {c, 3};
    }
    if (b >= 0xF0 && b <= 0xF4) {
        if (!cont(1) || !cont(2) || !cont(3))
            return invalid;
        char32_t c = (b & 0x07) << 18 | (p[1] & 0x3F) << 12 | (p[2] & 0x3F) << 6 | (p[3] & 0x3F);
        if (c < 0x10000 || c > 0x10FFFF)
            return invalid;
        return {c, 4};
    }
    return invalid;
}

} // namespace detail

bool IsWordCodePoint(char32_t c) noexcept {
    if (c < 0x10000)
        return (detail::BmpWordBits()[c / 64] >> (c % 64)) & 1;
    if (c > 0x10FFFF)
        return false;
    return IcuWordCategory(c);
}

} // namespace lexiquant
