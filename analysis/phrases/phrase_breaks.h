// Where phrases break between two words: a line end, or a sentence-ending mark, semicolon or
// colon among the characters that separate the words.
#pragma once

#include <array>
#include <cstddef>

#include "platform/char_class.h"

namespace lexiquant {

/// True for a character that ends a phrase wherever it stands between two words: Unicode
/// Sentence_Terminal, ';', ':', U+FF1B and U+FF1A. The line ends CR and LF are handled by
/// HoldsPhraseBreak.
bool IsPhraseBreakCodePoint(char32_t c) noexcept;

namespace detail {

constexpr std::array<unsigned char, 256> MakeAsciiBreakClass() {
    std::array<unsigned char, 256> table{};
    for (unsigned char c : {'\r', '\n', '.', '!', '?', ';', ':'})
        table[c] = 1;
    for (int b = 0x80; b < 256; ++b)
        table[b] = 2;
    return table;
}

/// 1 for an ASCII byte that breaks phrases, 0 for another ASCII byte, 2 for a byte above 0x7F.
inline constexpr std::array<unsigned char, 256> kAsciiBreakClass = MakeAsciiBreakClass();

bool HoldsNonAsciiPhraseBreak(const unsigned char* p, const unsigned char* end) noexcept;

} // namespace detail

/// True when the separator characters [first, last) between two words hold a phrase break.
/// The stretch is read character by character as the word splitter reads it; a byte that
/// begins no valid UTF-8 sequence breaks nothing.
inline bool HoldsPhraseBreak(const char* first, const char* last) noexcept {
    // Between the words of ordinary text stand a blank or two: look at them byte by byte, and
    // decode only once a byte above ASCII turns up.
    auto* p = reinterpret_cast<const unsigned char*>(first);
    auto* end = reinterpret_cast<const unsigned char*>(last);
    for (; p < end; ++p) {
        unsigned char cls = detail::kAsciiBreakClass[*p];
        if (cls == 1)
            return true;
        if (cls == 2)
            return detail::HoldsNonAsciiPhraseBreak(p, end);
    }
    return false;
}

} // namespace lexiquant
