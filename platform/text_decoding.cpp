#include "platform/text_decoding.h"

#include <algorithm>
#include <cstring>

#include "platform/utf8_window.h"

namespace lexiquant {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool IsUtf16Bom(const unsigned char* head, TextEncoding& encoding) {
    if (head[0] == 0xFF && head[1] == 0xFE) {
        encoding = TextEncoding::Utf16LE;
        return true;
    }
    if (head[0] == 0xFE && head[1] == 0xFF) {
        encoding = TextEncoding::Utf16BE;
        return true;
    }
    return false;
}

#if defined(__SSE2__)
/// Where the UTF-8 check must go on byte by byte: the first character from `p` on that is not
/// known to be whole and well-formed, or that runs past the last whole window before `end`.
/// Windows of 16 bytes go by at a fixed stride, each carrying into the next the continuation
/// bytes its last characters announce, so no window waits for the one before. Exactly as the
/// byte-by-byte check: C2..DF announce one continuation byte (80..BF), E0..EF two, F0..F4
/// three, the first of them A0.. after E0, ..9F after ED, 90.. after F0 and ..8F after F4.
const unsigned char* SkipWellFormedUtf8(const unsigned char* p, const unsigned char* end) noexcept {
    unsigned announced = 0; // bits 0..2: continuation bytes the last window's characters announce
    unsigned limits[4] = {0, 0, 0, 0}; // bit 0: the next byte follows E0, ED, F0, F4
    const unsigned char* carried = p;  // the first byte of the character that runs on
    auto mask = [](__m128i m) { return static_cast<unsigned>(_mm_movemask_epi8(m)); };
    auto load = [](const unsigned char* at) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    };
    const unsigned char* nextBlock = p; // where 32 bytes may next be tried as ASCII at once
    for (; end - p >= 16; p += 16) {
        if (!announced && p >= nextBlock) {
            // Runs of ASCII 32 bytes at a time; a block that holds more is gone through in
            // windows before the next block is tried.
            while (end - p >= 32 && !mask(_mm_or_si128(load(p), load(p + 16))))
                p += 32;
            nextBlock = p + 32;
            if (end - p < 16)
                break;
        }
        const __m128i v = load(p);
        const unsigned high = mask(v);
        if (!high && !announced)
            continue;
        auto between = [&](int low, int top) { // low <= byte <= top, as signed bytes
            return mask(
                _mm_and_si128(_mm_cmpgt_epi8(v, _mm_set1_epi8(static_cast<char>(low - 1))),
                              _mm_cmplt_epi8(v, _mm_set1_epi8(static_cast<char>(top + 1)))));
        };
        auto equal = [&](int byte) {
            return mask(_mm_cmpeq_epi8(v, _mm_set1_epi8(static_cast<char>(byte))));
        };
        // Signed bytes: 0x80..0xBF are -128..-65, C2..DF -62..-33, E0..EF -32..-17, F0..F4
        // -16..-12.
        const unsigned continuation = mask(_mm_cmplt_epi8(v, _mm_set1_epi8(-64)));
        const unsigned lead2 = between(-62, -33);
        const unsigned above = high & mask(_mm_cmpgt_epi8(v, _mm_set1_epi8(-33))); // E0..FF
        unsigned expected = announced | (lead2 << 1);
        unsigned illFormed = (high & ~(continuation | lead2)) | (continuation ^ expected);
        unsigned leads = lead2;
        if (above | limits[0] | limits[1] | limits[2] | limits[3]) {
            // Three- and four-byte characters, rarer than letters of two bytes.
            const unsigned lead3 = between(-32, -17), lead4 = between(-16, -12);
            const unsigned low80 = mask(_mm_cmplt_epi8(v, _mm_set1_epi8(-112))); // 80..8F
            const unsigned low90 = mask(_mm_cmplt_epi8(v, _mm_set1_epi8(-96)));  // 80..9F
            expected |= (lead3 << 1) | (lead3 << 2) | (lead4 << 1) | (lead4 << 2) | (lead4 << 3);
            const unsigned afterE0 = limits[0] | (equal(0xE0) << 1);
            const unsigned afterED = limits[1] | (equal(0xED) << 1);
            const unsigned afterF0 = limits[2] | (equal(0xF0) << 1);
            const unsigned afterF4 = limits[3] | (equal(0xF4) << 1);
            illFormed = (high & ~(continuation | lead2 | lead3 | lead4)) |
                        (continuation ^ expected) | (afterE0 & low90) |
                        (afterED & continuation & ~low90) | (afterF0 & low80) |
                        (afterF4 & continuation & ~low80);
            limits[0] = afterE0 >> 16;
            limits[1] = afterED >> 16;
            limits[2] = afterF0 >> 16;
            limits[3] = afterF4 >> 16;
            leads |= lead3 | lead4;
        }
        if (illFormed & 0xFFFFu)
            break;
        announced = expected >> 16;
        // The window's last first byte begins the character that runs on, if one does.
        const unsigned char* last = p + 31 - __builtin_clz(leads | 1);
        carried = announced ? last : carried;
    }
    return announced ? carried : p;
}
#endif

} // namespace

char32_t Windows1252ToUnicode(unsigned char byte) noexcept {
    if (byte >= 0x80 && byte < 0xA0)
        return kWindows1252High[byte - 0x80];
    return byte;
}

void AppendUtf8(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// ---- first pass ----------------------------------------------------------------------------

TextLayoutScanner TextLayoutScanner::ForTextAfterItsStart() noexcept {
    TextLayoutScanner scanner;
    scanner.headDecided_ = true;
    return scanner;
}

void TextLayoutScanner::feed(std::string_view block) {
    if (ended_ || block.empty())
        return;
    if (!headDecided_) {
        // Gather up to three bytes to recognise a byte-order mark, then replay them.
        std::size_t take = 0;
        while (headSize_ < 3 && take < block.size())
            head_[headSize_++] = static_cast<unsigned char>(block[take++]);
        if (headSize_ < 3 && !(headSize_ >= 2 && IsUtf16Bom(head_, layout_.encoding)))
            return; // wait for more bytes (layout() copes with a file shorter than three)
        headDecided_ = true;
        // The text from its first byte: this block alone when the head came all from it.
        std::string replay;
        std::string_view text = block;
        if (take < headSize_) {
            replay.assign(reinterpret_cast<const char*>(head_), headSize_);
            replay.append(block.substr(take));
            text = replay;
        }
        if (IsUtf16Bom(head_, layout_.encoding)) {
            layout_.begin = 2;
            offset_ = 2;
            scanUtf16Text(text.substr(2));
        } else {
            if (head_[0] == 0xEF && head_[1] == 0xBB && head_[2] == 0xBF)
                layout_.begin = 3;
            offset_ = layout_.begin;
            scanSingleByteText(text.substr(layout_.begin));
        }
        return;
    }
    if (layout_.encoding == TextEncoding::Utf16LE || layout_.encoding == TextEncoding::Utf16BE)
        scanUtf16Text(block);
    else
        scanSingleByteText(block);
}

void TextLayoutScanner::scanSingleByteText(std::string_view block) {
    const void* zero = std::memchr(block.data(), 0, block.size());
    std::size_t length = zero ? static_cast<const char*>(zero) - block.data() : block.size();
    auto* p = reinterpret_cast<const unsigned char*>(block.data());
    std::size_t i = 0;
    while (i < length && validUtf8_) {
#if defined(__SSE2__)
        // Whole characters 16 bytes at a time; from where that stops (at something ill-formed,
        // or near the block's end) 16 bytes go byte by byte, as do sequences that run across
        // blocks.
        if (pendingContinuations_ == 0)
            i = static_cast<std::size_t>(SkipWellFormedUtf8(p + i, p + length) - p);
        const std::size_t stop = std::min(length, i + 16);
#else
        // Runs of ASCII eight bytes at a time.
        while (pendingContinuations_ == 0 && length - i >= 8) {
            std::uint64_t word;
            std::memcpy(&word, p + i, 8);
            if (word & 0x8080808080808080ULL)
                break;
            i += 8;
        }
        const std::size_t stop = std::min(length, i + 8);
#endif
        for (; i < stop && validUtf8_; ++i)
            checkByte(p[i]);
    }
    offset_ += length;
    if (zero)
        ended_ = true;
}

void TextLayoutScanner::checkByte(unsigned char b) noexcept {
    if (pendingContinuations_ > 0) {
        if (b < lowerBound_ || b > upperBound_) {
            validUtf8_ = false;
            return;
        }
        lowerBound_ = 0x80;
        upperBound_ = 0xBF;
        --pendingContinuations_;
        return;
    }
    if (b < 0x80)
        return;
    if (b >= 0xC2 && b <= 0xDF) {
        pendingContinuations_ = 1;
    } else if (b >= 0xE0 && b <= 0xEF) {
        pendingContinuations_ = 2;
        if (b == 0xE0)
            lowerBound_ = 0xA0; // no overlong forms
        else if (b == 0xED)
            upperBound_ = 0x9F; // no surrogates
    } else if (b >= 0xF0 && b <= 0xF4) {
        pendingContinuations_ = 3;
        if (b == 0xF0)
            lowerBound_ = 0x90;
        else if (b == 0xF4)
            upperBound_ = 0x8F; // nothing above U+10FFFF
    } else {
        validUtf8_ = false;
    }
}

void TextLayoutScanner::scanUtf16Text(std::string_view block) {
    std::size_t i = 0;
    if (oddByte_ >= 0 && !block.empty()) {
        bool zeroUnit = oddByte_ == 0 && block[0] == 0;
        if (zeroUnit) {
            ended_ = true;
            return;
        }
        offset_ += 2;
        oddByte_ = -1;
        i = 1;
    }
    for (; i + 1 < block.size(); i += 2) {
        if (block[i] == 0 && block[i + 1] == 0) {
            ended_ = true;
            return;
        }
        offset_ += 2;
    }
    if (i < block.size())
        oddByte_ = static_cast<unsigned char>(block[i]);
}

TextLayout TextLayoutScanner::layout() const {
    TextLayout result = layout_;
    if (!headDecided_) {
        // Fewer than three bytes in all: no UTF-16 mark was recognised, so they are single bytes.
        TextLayoutScanner whole;
        whole.headDecided_ = true;
        whole.scanSingleByteText(std::string_view(reinterpret_cast<const char*>(head_), headSize_));
        return whole.layout();
    }
    result.end = offset_;
    if (result.encoding == TextEncoding::Utf8 && (!validUtf8_ || pendingContinuations_ > 0))
        result.encoding = TextEncoding::Windows1252;
    return result;
}

// ---- second pass ---------------------------------------------------------------------------

bool TextDecoder::completeCarry(std::string_view& block) {
    std::size_t i = 0;
    while (i < block.size() && (static_cast<unsigned char>(block[i]) & 0xC0) == 0x80)
        carry_ += block[i++];
    block.remove_prefix(i);
    return !block.empty(); // else the sequence may still go on in the next block
}

std::size_t TextDecoder::keepUnfinishedEnd(std::string_view block) {
    std::size_t end = block.size();
    std::size_t back = 0;
    while (back < 4 && back < end &&
           (static_cast<unsigned char>(block[end - 1 - back]) & 0xC0) == 0x80)
        ++back;
    if (back < end) {
        auto lead = static_cast<unsigned char>(block[end - 1 - back]);
        std::size_t need = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        if (need > back + 1) {
            carry_.assign(block.substr(end - 1 - back));
            end -= back + 1;
        }
    }
    return end;
}

std::string_view TextDecoder::decodeUtf8InPlace(char* block, std::size_t size) {
    std::string_view rest(block, size);
    const char* begin = block;
    if (!carry_.empty()) {
        // The character cut by the last block's end goes just before the rest of it.
        const std::size_t cut = carry_.size();
        if (!completeCarry(rest))
            return {};
        std::memcpy(block - cut, carry_.data(), cut);
        begin = block - cut;
        carry_.clear();
    }
    const char* end = rest.data() + keepUnfinishedEnd(rest);
    return std::string_view(begin, static_cast<std::size_t>(end - begin));
}

void TextDecoder::decode(std::string_view block, std::string& out) {
    switch (encoding_) {
    case TextEncoding::Utf8: {
        // The bytes are known to be valid UTF-8; hold back an incomplete last sequence so that
        // every block handed on ends on a character boundary.
        if (!carry_.empty()) {
            if (!completeCarry(block))
                return;
            out += carry_;
            carry_.clear();
        }
        out.append(block.substr(0, keepUnfinishedEnd(block)));
        break;
    }
    case TextEncoding::Windows1252:
        for (char c : block) {
            auto b = static_cast<unsigned char>(c);
            if (b < 0x80)
                out += c;
            else
                AppendUtf8(Windows1252ToUnicode(b), out);
        }
        break;
    case TextEncoding::Utf16LE:
    case TextEncoding::Utf16BE:
        decodeUtf16(block, out);
        break;
    }
}

void TextDecoder::appendUnit(char16_t unit, std::string& out) {
    if (highSurrogate_) {
        if (unit >= 0xDC00 && unit <= 0xDFFF) {
            char32_t c = 0x10000 + ((char32_t(highSurrogate_) - 0xD800) << 10) + (unit - 0xDC00);
            highSurrogate_ = 0;
            AppendUtf8(c, out);
            return;
        }
        highSurrogate_ = 0;
        AppendUtf8(kReplacement, out);
    }
    if (unit >= 0xD800 && unit <= 0xDBFF)
        highSurrogate_ = unit;
    else if (unit >= 0xDC00 && unit <= 0xDFFF)
        AppendUtf8(kReplacement, out);
    else
        AppendUtf8(unit, out);
}

void TextDecoder::decodeUtf16(std::string_view block, std::string& out) {
    const bool little = encoding_ == TextEncoding::Utf16LE;
    auto unitOf = [little](unsigned char first, unsigned char second) {
        return little ? char16_t(first | (second << 8)) : char16_t((first << 8) | second);
    };
    std::size_t i = 0;
    if (oddByte_ >= 0 && !block.empty()) {
        appendUnit(unitOf(static_cast<unsigned char>(oddByte_), block[0]), out);
        oddByte_ = -1;
        i = 1;
    }
    for (; i + 1 < block.size(); i += 2)
        appendUnit(unitOf(block[i], block[i + 1]), out);
    if (i < block.size())
        oddByte_ = static_cast<unsigned char>(block[i]);
}

void TextDecoder::finish(std::string& out) {
    out += carry_; // only reached with a cut-off text; the scanner has ruled that out for UTF-8
    carry_.clear();
    if (highSurrogate_) {
        AppendUtf8(kReplacement, out);
        highSurrogate_ = 0;
    }
    oddByte_ = -1; // a lone odd last byte of UTF-16 text is dropped
}

std::string DecodeText(std::string_view bytes) {
    TextLayoutScanner scanner;
    scanner.feed(bytes);
    TextLayout layout = scanner.layout();
    std::string text;
    text.reserve(layout.end - layout.begin);
    TextDecoder decoder(layout.encoding);
    decoder.decode(bytes.substr(layout.begin, layout.end - layout.begin), text);
    decoder.finish(text);
    return text;
}

} // namespace lexiquant
