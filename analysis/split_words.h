// Cutting text into words: maximal runs of word characters (letters, marks, decimal digits).
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/char_class.h"

namespace lexiquant {

namespace detail {

constexpr std::array<unsigned char, 256> MakeAsciiWordClass() {
    std::array<unsigned char, 256> table{};
    for (int b = 0; b < 256; ++b) {
        bool word = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9');
        table[b] = b >= 0x80 ? 2 : word ? 1 : 0;
    }
    return table;
}

/// 0 for an ASCII separator, 1 for an ASCII word character, 2 for a byte above 0x7F.
inline constexpr std::array<unsigned char, 256> kAsciiWordClass = MakeAsciiWordClass();

/// Length in bytes of the word character at p, or 0 when the character there separates words;
/// `separatorLength` receives the separator's length in that case. Invalid UTF-8 bytes are
/// single-byte separators.
inline std::size_t WordCharAt(const unsigned char* p, const unsigned char* end,
                              std::size_t& separatorLength) noexcept {
    unsigned char cls = kAsciiWordClass[*p];
    if (cls == 1)
        return 1;
    if (cls == 0) {
        separatorLength = 1;
        return 0;
    }
    Utf8Char c = DecodeUtf8(p, static_cast<std::size_t>(end - p));
    if (c.codePoint != 0xFFFFFFFF && IsWordCodePoint(c.codePoint))
        return c.length;
    separatorLength = c.length;
    return 0;
}

} // namespace detail

/// Calls `sink(std::string_view word)` for every word of a UTF-8 text, in text order, in one
/// forward pass. Letter case is kept; no word is empty.
template <class Sink> void SplitWords(std::string_view text, Sink&& sink) {
    auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    std::size_t separatorLength = 1;
    while (p < end) {
        // Move over separators.
        std::size_t length;
        for (;;) {
            if (p == end)
                return;
            if (detail::kAsciiWordClass[*p] == 0) {
                ++p;
                continue;
            }
            length = detail::WordCharAt(p, end, separatorLength);
            if (length)
                break;
            p += separatorLength;
        }
        const auto* start = p;
        p += length;
        // Move over the word.
        while (p < end) {
            unsigned char cls = detail::kAsciiWordClass[*p];
            if (cls == 1) {
                ++p;
                continue;
            }
            if (cls == 0)
                break;
            length = detail::WordCharAt(p, end, separatorLength);
            if (!length)
                break;
            p += length;
        }
        sink(std::string_view(reinterpret_cast<const char*>(start),
                              static_cast<std::size_t>(p - start)));
    }
}

/// The words of a UTF-8 text, in text order.
std::vector<std::string> SplitWords(std::string_view text);

} // namespace lexiquant
