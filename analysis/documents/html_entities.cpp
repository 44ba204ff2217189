/*
 * Decodes one complete character reference and appends it to the caller's string. A body that
 * starts with '#' is read as a number, in base 16 after 'x' or 'X' and else in base 10; any other
 * is searched in the sorted table of names. Both ways check the whole reference before appending,
 * so a refusal leaves `out` as it was.
 */
#include "analysis/documents/html_entities.h"

#include <algorithm>

#include "platform/text_decoding.h"

namespace lexiquant {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

int DigitValue(char c, int base) {
    int value = -1;
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    // Refuses hex letters in a decimal number: 'a' gives 10, which is not below base 10, so -1.
    return value < base ? value : -1;
}

/// `digits` after "&#" (and 'x'), before ';'.
bool AppendNumericReference(std::string_view digits, int base, std::string& out) {
    if (digits.empty())
        return false;
    char32_t code = 0;
    for (const char c : digits) {
        const int digit = DigitValue(c, base);
        if (digit < 0)
            return false;
        // Past U+10FFFF the number only needs to stay out of range, not grow.
        code = std::min<char32_t>(code * base + digit, 0x110000);
    }
    if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        code = kReplacement;
    AppendUtf8(code, out);
    return true;
}

} // namespace

bool AppendDecodedEntity(std::string_view entity, std::string& out) {
    // With three characters at least, `body` holds one or more, which front() needs.
    if (entity.size() < 3 || entity.front() != '&' || entity.back() != ';')
        return false;
    const std::string_view body = entity.substr(1, entity.size() - 2);
    if (body.front() == '#') {
        if (body.size() > 1 && (body[1] == 'x' || body[1] == 'X'))
            return AppendNumericReference(body.substr(2), 16, out);
        return AppendNumericReference(body.substr(1), 10, out);
    }
    const detail::HtmlEntity* const begin = detail::kHtmlEntities;
    const detail::HtmlEntity* const end = begin + detail::kHtmlEntityCount;
    const detail::HtmlEntity* found = std::lower_bound(
        begin, end, body, [](const detail::HtmlEntity& entry, std::string_view name) {
            return std::string_view(entry.name) < name;
        });
    // lower_bound gives the first name not less than `body`, which may be a different one.
    if (found == end || std::string_view(found->name) != body)
        return false;
    out += found->text;
    return true;
}

} // namespace lexiquant
