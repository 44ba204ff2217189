// The characters of a web page's bytes, found as a browser finds them: a byte-order mark, else
// the character set the HTTP header named, else the page's own declaration in its first 1,024
// bytes (<meta charset> or the http-equiv Content-Type), else an XML declaration, else the rules
// of plain text files (UTF-8 when the bytes are, else Windows-1252). Character sets other than
// UTF-8, UTF-16 and Windows-1252 are read with ICU's converters.
#pragma once

#include <string>
#include <string_view>

#include "analysis/documents/html_charset_labels.h"

namespace lexiquant {

/// A page's text in UTF-8: its own bytes where they are UTF-8 already, else a decoded copy.
class HtmlCharacters {
public:
    static HtmlCharacters Borrowed(std::string_view utf8) {
        return HtmlCharacters(utf8, {}, false);
    }
    static HtmlCharacters Owned(std::string utf8) {
        return HtmlCharacters({}, std::move(utf8), true);
    }

    std::string_view text() const noexcept { return owned_ ? std::string_view(copy_) : borrowed_; }

private:
    HtmlCharacters(std::string_view borrowed, std::string copy, bool owned)
        : borrowed_(borrowed), copy_(std::move(copy)), owned_(owned) {}

    std::string_view borrowed_;
    std::string copy_;
    bool owned_;
};

/// The text of the page `bytes` as UTF-8 (see above); `headerCharset` is what the HTTP header
/// named, empty for a file. A character the page's character set has no character for becomes
/// U+FFFD. Throws DocumentError for a page in a character set that browsers refuse to read
/// (ISO-2022-KR, HZ-GB-2312 ...).
HtmlCharacters DecodeHtmlBytes(std::string_view bytes, std::string_view headerCharset);

/// UTF-8 as browsers read it: `utf8` itself when it is well-formed, else a copy in which each
/// ill-formed sequence (its longest start that could have been well-formed, or one byte) is
/// U+FFFD.
HtmlCharacters WellFormedUtf8(std::string_view utf8);

namespace detail {

/// The character set that the page's first 1,024 bytes declare in a <meta> element, as the HTML
/// standard's prescan finds it (UTF-16 read as UTF-8, x-user-defined as windows-1252); null
/// when they declare none that browsers know.
const WebEncoding* DeclaredMetaEncoding(std::string_view bytes) noexcept;

/// The character set that an XML declaration at the very start names (<?xml version="1.0"
/// encoding="ISO-8859-1"?>), read as a page's own declaration is; null for none.
const WebEncoding* XmlDeclaredEncoding(std::string_view bytes);

} // namespace detail

} // namespace lexiquant
