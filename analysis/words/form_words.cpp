// Cutting text into words under the word-form choices.
#include "analysis/words/form_words.h"

#include <unicode/uchar.h>

namespace lexiquant {

namespace detail {

// Digits of different scripts may mix in one word; the first character that is not a decimal digit
// settles it.
bool IsNonAsciiNumberWord(const unsigned char* p, const unsigned char* end) noexcept {
    while (p < end) {
        if (*p < 0x80) {
            // Bytes below '0' wrap round to large unsigned values, so one comparison checks both
            // ends.
            if (static_cast<unsigned>(*p - '0') > 9u)
                return false;
            ++p;
            continue;
        }
        const Utf8Char c = DecodeUtf8(p, static_cast<std::size_t>(end - p));
        // The failure value is tested first, so it never reaches u_charType.
        if (c.codePoint == 0xFFFFFFFF ||
            u_charType(static_cast<UChar32>(c.codePoint)) != U_DECIMAL_DIGIT_NUMBER)
            return false;
        p += c.length;
    }
    return true;
}

} // namespace detail

std::vector<std::string> SplitFormWords(std::string_view text, const WordForms& forms) {
    std::vector<std::string> words;
    // Each word is copied, so the result does not depend on the text staying alive.
    SplitFormWords(text, forms, [&](std::string_view word) { words.emplace_back(word); });
    return words;
}

} // namespace lexiquant
