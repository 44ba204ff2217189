// The character sets a web page may name and the names it may give them, as browsers know them
// (the WHATWG encoding labels): "latin1", "iso-8859-1" and "ascii" all name windows-1252, "sjis"
// names Shift_JIS. The table is in html_charset_labels.cpp.
#pragma once

#include <string_view>

namespace lexiquant::detail {

/// How the bytes of a character set become characters.
enum class WebDecoder : unsigned char {
    Utf8,
    Windows1252, ///< the platform's own Windows-1252 table
    Utf16LE,
    Utf16BE,
    UserDefined, ///< x-user-defined: bytes 80..FF are U+F780..U+F7FF
    UpperHalf,   ///< ASCII, then the table in `upperHalf` for bytes 80..FF
    Replacement, ///< a character set browsers refuse to read (ISO-2022-KR, HZ ...)
    Icu,         ///< ICU's converter of the name in `converter`
};

struct WebEncoding {
    std::string_view name; ///< as the encoding standard writes it: "windows-1252", "Shift_JIS"
    WebDecoder decoder;
    const char* converter;       ///< ICU's converter for Icu, else null
    const char16_t* upperHalf{}; ///< UpperHalf: the characters of bytes 80..FF
};

/// The character set that `label` names, its blanks around and letter case ignored; null for a
/// name browsers do not know.
const WebEncoding* WebEncodingOfLabel(std::string_view label) noexcept;

/// The character sets named in the table, for tests that check each has its converter.
const WebEncoding* WebEncodingsBegin() noexcept;
const WebEncoding* WebEncodingsEnd() noexcept;

} // namespace lexiquant::detail
