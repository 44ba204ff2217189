// HTML's character references as Markdown writes them too: `&name;` from the HTML standard's list
// of named ones, `&#digits;` and `&#xhex;`, decoded to UTF-8.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace lexiquant {

/// Appends the character(s) that the reference `entity` (with its '&' and ';') stands for and
/// returns true; returns false and appends nothing for a name that HTML does not know. A number
/// that is zero, a surrogate or beyond U+10FFFF stands for U+FFFD.
bool AppendDecodedEntity(std::string_view entity, std::string& out);

namespace detail {

struct HtmlEntity {
    const char* name; ///< without '&' and ';'
    const char* text; ///< UTF-8
};
/// Sorted by name (byte order), in html_entity_table.cpp.
extern const HtmlEntity kHtmlEntities[];
extern const std::size_t kHtmlEntityCount;

} // namespace detail

} // namespace lexiquant
