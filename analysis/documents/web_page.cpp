/*
 * Decides, without any network access, whether a string is a web address and which reader a
 * fetched page gets. The server's content type is tried first against a fixed table; when nothing
 * there matches, FormatOfPage hands the start of the body and the address's path to DetectFormat.
 * The functions keep no state, and WebAddressPath returns a view into its argument.
 */
#include "analysis/documents/web_page.h"

#include <array>
#include <utility>

namespace lexiquant {

namespace {

/// The content types that name a reader of their own, lower case.
constexpr std::array<std::pair<std::string_view, DocumentFormat>, 5> kContentTypes{{
    {"text/html", DocumentFormat::Html},
    {"application/xhtml+xml", DocumentFormat::Html},
    {"application/pdf", DocumentFormat::Pdf},
    {"text/markdown", DocumentFormat::Markdown},
    {"text/plain", DocumentFormat::Text},
}};

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Only `text` is folded to lower case, so `prefix` must already be lower case.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (LowerAscii(text[i]) != prefix[i])
            return false;
    return true;
}

} // namespace

bool IsWebAddress(std::string_view argument) noexcept {
    return StartsWithIgnoringCase(argument, "http://") ||
           StartsWithIgnoringCase(argument, "https://");
}

std::string_view WebAddressPath(std::string_view address) noexcept {
    const std::size_t scheme = address.find("://");
    if (scheme == std::string_view::npos)
        return {};
    address.remove_prefix(scheme + 3);
    const std::size_t pathStart = address.find_first_of("/?#");
    if (pathStart == std::string_view::npos)
        return {};
    address.remove_prefix(pathStart);
    return address.substr(0, address.find_first_of("?#"));
}

DocumentFormat FormatOfPage(const FetchedPage& page,
                            const std::function<DocumentFormat()>& zipFormat) {
    for (const auto& [type, format] : kContentTypes)
        if (page.contentType == type)
            return format;
    const std::string_view head = std::string_view(page.bytes).substr(0, 1024);
    return DetectFormat(head, WebAddressPath(page.address), zipFormat);
}

} // namespace lexiquant
