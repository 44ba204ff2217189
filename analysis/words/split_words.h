// Cutting text into words: maximal runs of word characters (letters, marks, decimal digits).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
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

constexpr std::array<unsigned char, 256> MakeBitCounts() {
    std::array<unsigned char, 256> counts{};
    for (int b = 0; b < 256; ++b)
        counts[b] = static_cast<unsigned char>((b & 1) + counts[b / 2]);
    return counts;
}

/// The number of set bits of every byte.
inline constexpr std::array<unsigned char, 256> kBitCounts = MakeBitCounts();

/// The place of the lowest set bit of a value that has one, as one instruction: without the
/// zeroing of its register that the compiler puts in front of TZCNT (for processors that would
/// wait on the register's old value) and the widening of its result, which made two of the
/// seven instructions that each edge of a word cost. TZCNT runs as BSF on processors without
/// it, which gives the same place for a value that is not zero.
inline std::uint64_t LowestSetBit(std::uint64_t value) noexcept {
#if defined(__GNUC__) && defined(__x86_64__)
    std::uint64_t place;
    asm("tzcnt %1, %0" : "=r"(place) : "r"(value) : "cc");
    return place;
#else
    return static_cast<std::uint64_t>(__builtin_ctzll(value));
#endif
}

/// Writes the places of the set bits of a 16-bit mask, lowest first, from `base` on to
/// out[n], ..., and adds their number to n. Eight places are written whatever the number, past
/// n's new value too (out needs room for them), so that the usual window costs no branch.
inline void GatherBits(const unsigned char* base, unsigned bits, const unsigned char** out,
                       std::size_t& n) noexcept {
    const unsigned count = kBitCounts[bits & 0xFF] + kBitCounts[bits >> 8];
    const unsigned char** to = out + n;
    // Bits 16..63 stand in once the window's bits run out: places past the window.
    std::uint64_t rest = bits | (~std::uint64_t{0} << 16);
#if defined(__GNUC__)
#pragma GCC unroll 8
#endif
    for (unsigned k = 0; k < 8; ++k) {
        to[k] = base + LowestSetBit(rest);
        rest &= rest - 1;
    }
    for (unsigned k = 8; k < count; ++k) { // a window of more than four short words
        to[k] = base + LowestSetBit(rest);
        rest &= rest - 1;
    }
    n += count;
}

/// The number of set bits of a 32-bit mask, without a POPCNT instruction.
inline unsigned CountBits32(std::uint32_t bits) noexcept {
    bits = bits - ((bits >> 1) & 0x55555555u);
    bits = (bits & 0x33333333u) + ((bits >> 2) & 0x33333333u);
    bits = (bits + (bits >> 4)) & 0x0F0F0F0Fu;
    return (bits * 0x01010101u) >> 24;
}

/// GatherBits for a 32-bit mask: sixteen places are written whatever the number (out needs
/// room for them past n's new value), since 32 bytes of text hold about a dozen edges.
inline void GatherBits32(const unsigned char* base, std::uint32_t bits, const unsigned char** out,
                         std::size_t& n) noexcept {
    const unsigned count = CountBits32(bits);
    const unsigned char** to = out + n;
    // Bits 32..63 stand in once the mask's bits run out: places past the 32 bytes.
    std::uint64_t rest = bits | (~std::uint64_t{0} << 32);
#if defined(__GNUC__)
#pragma GCC unroll 16
#endif
    for (unsigned k = 0; k < 16; ++k) {
        to[k] = base + LowestSetBit(rest);
        rest &= rest - 1;
    }
    for (unsigned k = 16; k < count; ++k) { // many short words
        to[k] = base + LowestSetBit(rest);
        rest &= rest - 1;
    }
    n += count;
}

/// True for a sink that takes words a batch at a time: sink(edges, n) with the n words' starts
/// and ends, alternating, in edges[0], ..., edges[2n - 1].
template <class Sink>
inline constexpr bool kTakesWordBatches =
    std::is_invocable_v<Sink&, const unsigned char* const*, std::size_t>;

/// Cuts text into words; the state (a word in progress) lets the text be walked in windows.
/// The words' edges (where each starts, where it ends) are gathered first and the words handed
/// on a batch at a time: in a window the edges come from bit masks, and the loop that hands
/// words on runs a known number of times. Mispredicted branches, one or two a word, used to
/// cost more than all the rest of cutting.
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
                if (!inWord_) {
                    edges_[edgeCount_++] = p;
                    inWord_ = 1;
                }
                p += length;
            } else {
                if (inWord_) {
                    edges_[edgeCount_++] = p;
                    inWord_ = 0;
                    if (edgeCount_ >= 2 * kBatch)
                        handOn();
                }
                p += separatorLength;
            }
        }
        return p;
    }

    /// Handles the first `length` bytes (1 to 16) at p, whole characters whose bytes are the
    /// set bits of `mask` when they belong to word characters.
    void scanWindow(const unsigned char* p, unsigned mask, unsigned length) {
        const unsigned inside = (1u << length) - 1;
        mask &= inside;
        // Bit i: byte i begins a word, or ends one (byte i - 1 is the word's last).
        GatherBits(p, (mask ^ ((mask << 1) | inWord_)) & inside, edges_, edgeCount_);
        inWord_ = (mask >> (length - 1)) & 1;
        if (edgeCount_ >= 2 * kBatch)
            handOn();
    }

    /// Handles 64 bytes of ASCII at p, whose word characters are the set bits of `mask`.
    void scanAsciiBlock(const unsigned char* p, std::uint64_t mask) {
        const std::uint64_t edges = mask ^ ((mask << 1) | inWord_);
        GatherBits32(p, static_cast<std::uint32_t>(edges), edges_, edgeCount_);
        GatherBits32(p + 32, static_cast<std::uint32_t>(edges >> 32), edges_, edgeCount_);
        inWord_ = static_cast<unsigned>(mask >> 63);
        if (edgeCount_ >= 2 * kBatch)
            handOn();
    }

    void finish() {
        if (inWord_) {
            edges_[edgeCount_++] = end_;
            inWord_ = 0;
        }
        handOn();
    }

private:
    /// Hands on the words whose ends are known: edges alternate between a word's start and its
    /// end. A word in progress keeps its start.
    void handOn() {
        const std::size_t words = edgeCount_ / 2;
        if constexpr (kTakesWordBatches<Sink>) {
            if (words)
                sink_(static_cast<const unsigned char* const*>(edges_), words);
        } else {
            for (std::size_t i = 0; i < words; ++i)
                sink_(
                    std::string_view(reinterpret_cast<const char*>(edges_[2 * i]),
                                     static_cast<std::size_t>(edges_[2 * i + 1] - edges_[2 * i])));
        }
        if (edgeCount_ % 2)
            edges_[0] = edges_[edgeCount_ - 1];
        edgeCount_ %= 2;
    }

    static constexpr std::size_t kBatch = 32;
    /// Room for a batch, the edges of one more block of 64 bytes and the places written past
    /// them.
    static constexpr std::size_t kRoom = 2 * kBatch + 64 + 16;

    const unsigned char* end_;
    Sink& sink_;
    const unsigned char* edges_[kRoom];
    std::size_t edgeCount_ = 0; ///< odd inside a word
    unsigned inWord_ = 0;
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

/// The first bytes of two-byte characters in TwoByteWordLeads()'s ranges, as SSE2 bounds.
struct WordLeadBounds {
    __m128i above[2]; ///< the first byte of a range, less one
    __m128i below[2]; ///< the last byte of a range, plus one

    explicit WordLeadBounds(const WordLeadRanges& ranges) noexcept {
        for (int i = 0; i < 2; ++i) {
            above[i] = _mm_set1_epi8(static_cast<char>(ranges.first[i] - 1));
            below[i] = _mm_set1_epi8(static_cast<char>(ranges.last[i] + 1));
        }
    }
    /// Bits of the bytes of `v` inside a range (each range lies within 0xC2..0xDF, so the
    /// signed comparisons cannot wrap).
    unsigned of(__m128i v) const noexcept {
        __m128i in = _mm_setzero_si128();
        for (int i = 0; i < 2; ++i)
            in = _mm_or_si128(
                in, _mm_and_si128(_mm_cmpgt_epi8(v, above[i]), _mm_cmplt_epi8(v, below[i])));
        return static_cast<unsigned>(_mm_movemask_epi8(in));
    }
};

/// Bits of the bytes of the word characters of two and three bytes in a window that
/// ReadUtf8Window found well-formed; `bmp` is BmpWordBits(). A character whose first byte
/// lies in a range of `leads` is a word character as it stands (a window of Cyrillic letters
/// needs nothing more); the others are decoded and looked up without a branch, since letters
/// and separators alternate unpredictably.
inline unsigned MultibyteWordMask(__m128i v, const unsigned char* p, const Utf8Window& window,
                                  const std::uint64_t* bmp, const WordLeadBounds& leads) noexcept {
    const unsigned known = window.lead2 & leads.of(v);
    unsigned mask = known | (known << 1);
    for (unsigned rest = (window.lead2 & ~known) | window.lead3; rest; rest &= rest - 1) {
        const unsigned k = static_cast<unsigned>(__builtin_ctz(rest));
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
/// forward pass, or hands the words on in batches to a sink that takes them so
/// (kTakesWordBatches). Letter case is kept; no word is empty. The text is classified 16 bytes at a
/// time while those hold whole, well-formed characters of up to three bytes.
template <class Sink> void SplitWords(std::string_view text, Sink&& sink) {
    auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    detail::WordScanner<std::remove_reference_t<Sink>> scanner(end, sink);
#if defined(__SSE2__)
    // The tables of characters above ASCII are fetched once the text turns out to hold some.
    const std::uint64_t* bmp = nullptr;
    std::optional<detail::WordLeadBounds> leads;
    auto load = [](const unsigned char* at) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    };
    // Runs of ASCII go 64 bytes at a time. After a block that held more, blocks are tried again
    // only once 16 windows in a row were ASCII: in text where letters above ASCII come every
    // few dozen bytes, a block that may or may not be ASCII is a branch mispredicted every
    // other time, which costs more than the block saves.
    constexpr unsigned kAsciiWindowsBeforeBlocks = 16;
    unsigned asciiWindows = kAsciiWindowsBeforeBlocks;
    while (end - p >= 16) {
        if (asciiWindows >= kAsciiWindowsBeforeBlocks) {
            while (end - p >= 64) {
                const __m128i v0 = load(p), v1 = load(p + 16), v2 = load(p + 32), v3 = load(p + 48);
                if (_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(v0, v1), _mm_or_si128(v2, v3))))
                    break;
                const std::uint64_t low = detail::AsciiWordMask(v0) | detail::AsciiWordMask(v1)
                                                                          << 16;
                const std::uint64_t high = detail::AsciiWordMask(v2) | detail::AsciiWordMask(v3)
                                                                           << 16;
                scanner.scanAsciiBlock(p, low | high << 32);
                p += 64;
            }
            asciiWindows = 0;
            if (end - p < 16)
                break;
        }
        __m128i v = load(p);
        if (!_mm_movemask_epi8(v)) {
            scanner.scanWindow(p, detail::AsciiWordMask(v), 16);
            p += 16;
            ++asciiWindows;
            continue;
        }
        asciiWindows = 0;
        const detail::Utf8Window window = detail::ReadUtf8Window(v);
        if (!window.length) {
            p = scanner.scanCharacters(p, p + 16);
            continue;
        }
        if (!bmp) {
            bmp = detail::BmpWordBits();
            leads.emplace(detail::TwoByteWordLeads());
        }
        scanner.scanWindow(
            p, detail::AsciiWordMask(v) | detail::MultibyteWordMask(v, p, window, bmp, *leads),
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
