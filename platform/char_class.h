// The word-character class: letters (L*), marks (M*) and decimal digits (Nd) of Unicode.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace lexiquant {

/// True for a character whose general category is a letter, a mark or a decimal digit.
bool IsWordCodePoint(char32_t c) noexcept;

namespace detail {

/// Word classes of the Basic Multilingual Plane as a bit table, made once from ICU.
const std::uint64_t* BmpWordBits() noexcept;

/// First bytes of two-byte UTF-8 characters under which all 64 code points are word
/// characters, as two ranges [first, last] (an empty range has first > last): the two longest
/// runs of such bytes, taken from BmpWordBits() (with ICU 72: C4..CA for Latin Extended and
/// IPA, D0..D1 for the Cyrillic alphabet). A character behind such a byte needs no decoding.
struct WordLeadRanges {
    unsigned char first[2];
    unsigned char last[2];
};
const WordLeadRanges& TwoByteWordLeads() noexcept;

/// One UTF-8 character at the start of `p` (at most `n` bytes): its code point and length.
/// A byte that begins no valid sequence gives length 1 and the code point 0xFFFFFFFF.
struct Utf8Char {
    char32_t codePoint;
    std::size_t length;
};
Utf8Char DecodeUtf8(const unsigned char* p, std::size_t n) noexcept;

} // namespace detail

} // namespace lexiquant
