/*
 * Decides which separator characters end a phrase, by a table for ASCII bytes and by Unicode
 * properties for the rest.
 */
#include "analysis/phrases/phrase_breaks.h"

#include <unicode/uchar.h>

namespace lexiquant {

bool IsPhraseBreakCodePoint(char32_t c) noexcept {
    // Semicolons and colons are not Sentence_Terminal, so they are tested by hand.
    if (c == U';' || c == U':' || c == U'\uFF1B' || c == U'\uFF1A')
        return true;
    return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_S_TERM) != 0;
}

namespace detail {

bool HoldsNonAsciiPhraseBreak(const unsigned char* p, const unsigned char* end) noexcept {
    while (p < end) {
        if (*p < 0x80) {
            if (kAsciiBreakClass[*p] == 1)
                return true;
            ++p;
            continue;
        }
        // U+3002, the ideographic full stop, breaks here; U+3000, the ideographic space, is
        // stepped over whole.
        const Utf8Char c = DecodeUtf8(p, static_cast<std::size_t>(end - p));
        if (c.codePoint != 0xFFFFFFFF && IsPhraseBreakCodePoint(c.codePoint))
            return true;
        p += c.length;
    }
    return false;
}

} // namespace detail

} // namespace lexiquant
