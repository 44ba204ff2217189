// A web page to count: which arguments are web addresses, what a fetched page holds, and which
// reader it gets. Plain and cheap, so that the program asks these without loading the readers'
// module; the fetching itself (web_fetch.h) lives in the module.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "analysis/documents/document_format.h"

namespace lexiquant {

/// Whether a command-line argument or a typed address names a web page: it starts with
/// "http://" or "https://", the scheme's letter case ignored.
bool IsWebAddress(std::string_view argument) noexcept;

/// A page as the server sent it.
struct FetchedPage {
    std::string bytes;       ///< the body, its compression (gzip, deflate) undone
    std::string contentType; ///< the Content-Type without its parameters, lower case
    std::string charset;     ///< the Content-Type's charset parameter as given, or empty
    std::string address;     ///< where the page was found, after its redirects
};

/// The reader of a fetched page: its content type when that names one (text/html and
/// application/xhtml+xml: Html; application/pdf: Pdf; text/markdown: Markdown; text/plain:
/// Text); else its bytes' signature (a zip: `zipFormat`, as DetectFormat asks it), then the
/// extension of the address's path (its query and fragment left out); else Text.
DocumentFormat FormatOfPage(const FetchedPage& page,
                            const std::function<DocumentFormat()>& zipFormat);

/// The path of a web address, without its scheme, server, query and fragment ("/a/b.pdf" of
/// "https://example.org/a/b.pdf?x=1#top"); empty when it has none.
std::string_view WebAddressPath(std::string_view address) noexcept;

} // namespace lexiquant
