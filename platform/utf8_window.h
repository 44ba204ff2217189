// Sixteen bytes of UTF-8 read at once (SSE2): whether they hold only whole, well-formed
// characters of one to three bytes, and which bytes begin which kind of character. Text in
// Cyrillic, Greek or accented Latin letters (two bytes) with the odd quotation mark or dash
// (three bytes) passes whole windows at a time; anything else is left to a closer look.
#pragma once

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace lexiquant::detail {

/// The number of set bits of a 16-bit mask, without relying on a POPCNT instruction, which
/// the baseline x86-64 target does not have.
inline unsigned CountBits16(unsigned bits) noexcept {
    bits = bits - ((bits >> 1) & 0x5555u);
    bits = (bits & 0x3333u) + ((bits >> 2) & 0x3333u);
    bits = (bits + (bits >> 4)) & 0x0F0Fu;
    return (bits + (bits >> 8)) & 0x1Fu;
}

#if defined(__SSE2__)

/// What ReadUtf8Window found; bit i of a mask stands for byte i of the window.
struct Utf8Window {
    /// Bytes [0, length) are whole, well-formed characters of one to three bytes: 16, or 14 or
    /// 15 when a character runs on past the window. 0 when the window holds an ill-formed
    /// sequence, a four-byte character, or a character cut off inside it.
    unsigned length;
    unsigned high;         ///< bytes above 0x7F
    unsigned continuation; ///< bytes 0x80 to 0xBF, each inside a character begun before it
    unsigned lead2;        ///< first bytes of two-byte characters
    unsigned lead3;        ///< first bytes of three-byte characters
};

/// Reads the 16 bytes of `v`, which begin at a character boundary (a continuation byte in
/// front is ill-formed). Checks exactly what a full decoder checks for these lengths: no
/// overlong form (C0, C1, E0 80..9F), no encoded surrogate (ED A0..BF).
__attribute__((always_inline)) inline Utf8Window ReadUtf8Window(__m128i v) noexcept {
    // Signed bytes: 0x80..0xBF are -128..-65, 0xC0..0xDF are -64..-33, 0xE0..0xEF -32..-17.
    auto mask = [](__m128i m) { return static_cast<unsigned>(_mm_movemask_epi8(m)); };
    auto between = [&](int low, int high) { // low <= byte <= high, as signed bytes
        return mask(_mm_and_si128(_mm_cmpgt_epi8(v, _mm_set1_epi8(static_cast<char>(low - 1))),
                                  _mm_cmplt_epi8(v, _mm_set1_epi8(static_cast<char>(high + 1)))));
    };
    const unsigned high = mask(v);
    if (!high)
        return Utf8Window{16, 0, 0, 0, 0};
    const unsigned continuation = mask(_mm_cmplt_epi8(v, _mm_set1_epi8(-64)));
    const unsigned lead2 = between(-62, -33); // C2..DF
    // Three-byte characters are rarer than letters of two bytes: their masks only when needed.
    unsigned lead3 = 0, e0 = 0, ed = 0, upperContinuation = 0;
    if (high & mask(_mm_cmpgt_epi8(v, _mm_set1_epi8(-33)))) { // E0..FF
        lead3 = between(-32, -17);                            // E0..EF
        e0 = mask(_mm_cmpeq_epi8(v, _mm_set1_epi8(-32)));
        ed = mask(_mm_cmpeq_epi8(v, _mm_set1_epi8(-19)));
        upperContinuation = between(-96, -65); // A0..BF
    }

    // A character whose continuation bytes lie past the window ends it early.
    const unsigned late = (lead2 & 0x8000u) | (lead3 & 0xC000u);
    const unsigned length = late ? static_cast<unsigned>(__builtin_ctz(late)) : 16u;
    const unsigned inside = (1u << length) - 1;
    // The continuation bytes are exactly those that the first bytes before them announce; one
    // announced at or past `length` would be a first byte. C0, C1, F0..FF are other bytes above
    // 0x7F: overlong, four bytes long, or never in UTF-8.
    const unsigned l2 = lead2 & inside, l3 = lead3 & inside;
    const unsigned expected = (l2 << 1) | (l3 << 1) | (l3 << 2);
    const unsigned other = high & ~(continuation | lead2 | lead3);
    const unsigned illFormed = ((other | (continuation ^ expected)) & inside) |
                               (expected & ~inside) |
                               (((e0 & inside) << 1) & continuation & ~upperContinuation) |
                               (((ed & inside) << 1) & upperContinuation);
    if (illFormed)
        return Utf8Window{0, high, continuation, lead2, lead3};
    return Utf8Window{length, high & inside, continuation & inside, l2, l3};
}

__attribute__((always_inline)) inline Utf8Window ReadUtf8Window(const unsigned char* p) noexcept {
    return ReadUtf8Window(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
}

#endif

} // namespace lexiquant::detail
