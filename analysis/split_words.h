// Cutting text into words: maximal runs of word characters (letters, marks, decimal digits).
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

/// Cuts text into words; the state (a word in progress) lets the text be walked in windows.
template <class Sink> class WordScanner {
public:
    WordScanner(const unsigned char* end, Sink& sink) : end_(end), sink_(sink) {}

    /// Classifies characters one by one from `p` until at least `stop`; returns where it ended
    /// (a character may reach past `stop`).
    const unsigned char* scanCharacters(const unsigned char* p, const unsigned char* stop) {
        std::size_t separatorLength = 1;
        while (p < stop) {
            std::size_t length = WordCharAt(p, end_, separatorLength);
            if (length) {
                if (!wordStart_)
                    wordStart_ = p;
                p += length;
            } else {
                endWord(p);
                p += separatorLength;
            }
        }
        return p;
    }

#if defined(__SSE2__)
    /// Handles 16 ASCII bytes at p whose word characters are the set bits of `mask`.
    void scanAsciiWindow(const unsigned char* p, unsigned mask) {
        unsigned bits = mask;
        if (wordStart_) {
            unsigned outside = ~mask & 0xFFFFu;
            if (!outside)
                return; // the word goes on through the whole window
            unsigned wordEnd = static_cast<unsigned>(__builtin_ctz(outside));
            endWord(p + wordEnd);
            bits &= ~((1u << wordEnd) - 1);
        }
        while (bits) {
            unsigned first = static_cast<unsigned>(__builtin_ctz(bits));
            unsigned outside = ~mask & 0xFFFFu & ~((1u << first) - 1);
            if (!outside) {
                wordStart_ = p + first; // runs on into the next window
                return;
            }
            unsigned wordEnd = static_cast<unsigned>(__builtin_ctz(outside));
            emitWord(p + first, p + wordEnd);
            bits &= ~((1u << wordEnd) - 1);
        }
    }
#endif

    void finish() {
        endWord(end_);
    }

private:
    void endWord(const unsigned char* p) {
        if (wordStart_) {
            emitWord(wordStart_, p);
            wordStart_ = nullptr;
        }
    }
    void emitWord(const unsigned char* first, const unsigned char* last) {
        sink_(std::string_view(reinterpret_cast<const char*>(first),
                               static_cast<std::size_t>(last - first)));
    }

    const unsigned char* end_;
    Sink& sink_;
    const unsigned char* wordStart_ = nullptr;
};

#if defined(__SSE2__)
/// Bits of the ASCII letters and digits among 16 bytes that hold no byte above 0x7F.
inline unsigned AsciiWordMask(__m128i v) noexcept {
    __m128i lower = _mm_or_si128(v, _mm_set1_epi8(0x20));
    __m128i letter = _mm_and_si128(_mm_cmpgt_epi8(lower, _mm_set1_epi8('a' - 1)),
                                   _mm_cmplt_epi8(lower, _mm_set1_epi8('z' + 1)));
    __m128i digit = _mm_and_si128(_mm_cmpgt_epi8(v, _mm_set1_epi8('0' - 1)),
                                  _mm_cmplt_epi8(v, _mm_set1_epi8('9' + 1)));
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(letter, digit)));
}
#endif

} // namespace detail

/// Calls `sink(std::string_view word)` for every word of a UTF-8 text, in text order, in one
/// forward pass. Letter case is kept; no word is empty. Runs of ASCII are classified 16 bytes
/// at a time.
template <class Sink> void SplitWords(std::string_view text, Sink&& sink) {
    auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    detail::WordScanner<std::remove_reference_t<Sink>> scanner(end, sink);
#if defined(__SSE2__)
    while (end - p >= 16) {
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        if (_mm_movemask_epi8(v)) {
            p = scanner.scanCharacters(p, p + 16);
            continue;
        }
        scanner.scanAsciiWindow(p, detail::AsciiWordMask(v));
        p += 16;
    }
#endif
    scanner.scanCharacters(p, end);
    scanner.finish();
}

/// The words of a UTF-8 text, in text order.
std::vector<std::string> SplitWords(std::string_view text);

} // namespace lexiquant
