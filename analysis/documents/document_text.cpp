/*
 * Gathers a document's text in one string, with grow() checking each piece against the byte limit
 * before it is added; append() filters the piece, and block ends and take() build on endLine().
 */
#include "analysis/documents/document_text.h"

#include <algorithm>
#include <cstring>

#include "analysis/documents/document_error.h"
#include "platform/messages.h"

namespace lexiquant {

std::uint64_t DocumentTextLimit(std::uint64_t fileBytes) noexcept {
    // Comparing with the quotient first keeps the product from overflowing. The cap applies above
    // 16 MiB of file; 1 MiB gives 256 MiB, and 10 bytes give 2560, raised to 4096.
    const std::uint64_t scaled = fileBytes > kMaxDocumentText / kTextPerFileByte
                                     ? kMaxDocumentText
                                     : fileBytes * kTextPerFileByte;
    // A tiny file may still hold a line or two of text.
    return std::max<std::uint64_t>(std::min(scaled, kMaxDocumentText), 4096);
}

// Runs before the text changes, so a throw leaves the gathered text as it was; reaching limit_
// exactly is allowed.
void DocumentText::grow(std::size_t bytes) {
    if (text_.size() + bytes > limit_)
        throw DocumentError(FormatMessage(
            Translate("DocumentErrors", "is too large: its text would be more than %1 MiB, far "
                                        "more than a document of its size holds"),
            {std::to_string(limit_ >> 20 > 0 ? limit_ >> 20 : 1)}));
}

void DocumentText::append(std::string_view utf8) {
    grow(utf8.size());
    // U+00AD is C2 AD in UTF-8; a zero character would end the text where it stands.
    std::size_t from = 0;
    // Each round copies one stretch up to a dropped character, then steps over it: "a", C2 AD, "b"
    // takes two rounds.
    while (from < utf8.size()) {
        std::size_t stop = from;
        while (stop < utf8.size() && utf8[stop] != '\0' &&
               !(utf8[stop] == '\xC2' && stop + 1 < utf8.size() && utf8[stop + 1] == '\xAD'))
            ++stop;
        text_.append(utf8, from, stop - from);
        if (stop < utf8.size())
            stop += utf8[stop] == '\0' ? 1 : 2;
        from = stop;
    }
}

void DocumentText::endLine() {
    grow(1);
    text_ += '\n';
}

// A second call in a row adds nothing, since the first left the text at a line start.
void DocumentText::endBlock() {
    if (!atLineStart())
        endLine();
}

std::string DocumentText::take() {
    endBlock();
    return std::move(text_);
}

} // namespace lexiquant
