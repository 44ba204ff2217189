// Cutting text into words: maximal runs of word characters (letters, marks, decimal digits).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/char_class.h"
#include "platform/utf8_window.h"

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
    /// Handles the first `length` bytes (at most 16) at p, whole characters whose bytes are
    /// the set bits of `mask` when they belong to word characters.
    void scanWindow(const unsigned char* p, unsigned mask, unsigned length) {
        const unsigned inside = (1u << length) - 1;
        const unsigned separators = ~mask & inside;
        unsigned bits = mask & inside;
        if (wordStart_) {
            if (!separators)
                return; // the word goes on through the whole window
            unsigned wordEnd = static_cast<unsigned>(__builtin_ctz(separators));
            endWord(p + wordEnd);
            bits &= ~((1u << wordEnd) - 1);
        }
        while (bits) {
            unsigned first = static_cast<unsigned>(__builtin_ctz(bits));
            unsigned outside = separators & ~((1u << first) - 1);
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
/// Bits of the ASCII letters and digits among 16 bytes (bytes above 0x7F give no bit).
inline unsigned AsciiWordMask(__m128i v) noexcept {
    __m128i lower = _mm_or_si128(v, _mm_set1_epi8(0x20));
    __m128i letter = _mm_and_si128(_mm_cmpgt_epi8(lower, _mm_set1_epi8('a' - 1)),
                                   _mm_cmplt_epi8(lower, _mm_set1_epi8('z' + 1)));
    __m128i digit = _mm_and_si128(_mm_cmpgt_epi8(v, _mm_set1_epi8('0' - 1)),
                                  _mm_cmplt_epi8(v, _mm_set1_epi8('9' + 1)));
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(letter, digit)));
}

/// Bits of the bytes of the word characters of two and three bytes in a window that
/// ReadUtf8Window found well-formed; `bmp` is BmpWordBits(). Each character is decoded and
/// looked up without a branch, since letters and separators alternate unpredictably.
inline unsigned MultibyteWordMask(const unsigned char* p, const Utf8Window& window,
                                  const std::uint64_t* bmp) noexcept {
    unsigned mask = 0;
    for (unsigned leads = window.lead2 | window.lead3; leads; leads &= leads - 1) {
        const unsigned k = static_cast<unsigned>(__builtin_ctz(leads));
        const unsigned three = (window.lead3 >> k) & 1;
        // The third byte is read only for a character that has one (a two-byte character
        // reads its second byte again), so nothing past the window is touched.
        const unsigned b0 = p[k], b1 = p[k + 1], b2 = p[k + 1 + three];
        unsigned c = ((b0 & (0x1Fu >> three)) << 6) | (b1 & 0x3Fu);
        c = (c << (6 * three)) | ((b2 & 0x3Fu) & (0u - three));
        const unsigned word = static_cast<unsigned>(bmp[c / 64] >> (c % 64)) & 1;
        mask |= ((3u | (three << 2)) << k) & (0u - word);
    }
    return mask;
}
#endif

} // namespace detail

/// Calls `sink(std::string_view word)` for every word of a UTF-8 text, in text order, in one
/// forward pass. Letter case is kept; no word is empty. The text is classified 16 bytes at a
/// time while those hold whole, well-formed characters of up to three bytes.
template <class Sink> void SplitWords(std::string_view text, Sink&& sink) {
    auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    detail::WordScanner<std::remove_reference_t<Sink>> scanner(end, sink);
#if defined(__SSE2__)
    const std::uint64_t* bmp = nullptr; // fetched once the text turns out not to be ASCII
    while (end - p >= 16) {
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        if (!_mm_movemask_epi8(v)) {
            scanner.scanWindow(p, detail::AsciiWordMask(v), 16);
            p += 16;
            continue;
        }
        const detail::Utf8Window window = detail::ReadUtf8Window(v);
        if (!window.length) {
            p = scanner.scanCharacters(p, p + 16);
            continue;
        }
        if (!bmp)
            bmp = detail::BmpWordBits();
        scanner.scanWindow(p, detail::AsciiWordMask(v) | detail::MultibyteWordMask(p, window, bmp),
                           window.length);
        p += window.length;
    }
#endif
    scanner.scanCharacters(p, end);
    scanner.finish();
}

/// The words of a UTF-8 text, in text order.
std::vector<std::string> SplitWords(std::string_view text);

} // namespace lexiquant
