#include "analysis/documents/pdf_page_text.h"

#include <cstring>

namespace lexiquant {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

/// The length of the well-formed UTF-8 character at the start of `text`, 0 if none starts there.
std::size_t Utf8CharacterLength(std::string_view text) noexcept {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF; // the range of the first continuation byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF; // nothing past U+10FFFF
    } else {
        return 0;
    }
    if (text.size() < length || byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF)
            return 0;
    return length;
}

/// Appends a line's text, each byte that starts no well-formed character as U+FFFD.
void AppendLineText(std::string_view line, DocumentText& into) {
    std::size_t runStart = 0, i = 0;
    while (i < line.size()) {
        if (static_cast<unsigned char>(line[i]) < 0x80) {
            ++i;
            continue;
        }
        const std::size_t length = Utf8CharacterLength(line.substr(i));
        if (length > 0) {
            i += length;
            continue;
        }
        into.append(line.substr(runStart, i - runStart));
        into.append(kReplacement);
        runStart = ++i;
    }
    into.append(line.substr(runStart));
}

} // namespace

void AppendPdfPageText(std::string_view pageText, DocumentText& into) {
    while (!pageText.empty()) {
        const std::size_t end = pageText.find_first_of("\n\f");
        if (end == std::string_view::npos) {
            // A line, even one of soft hyphens alone, as if the page had ended it.
            AppendLineText(pageText, into);
            into.endLine();
            break;
        }
        AppendLineText(pageText.substr(0, end), into);
        into.endLine();
        pageText.remove_prefix(end + 1);
    }
    into.endBlock();
}

} // namespace lexiquant
