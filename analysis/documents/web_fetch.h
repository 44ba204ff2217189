// Fetching a web page over HTTP or HTTPS (libcurl), with the system's certificates and proxy
// settings, and with limits that keep a bad or slow server from holding the program: redirects,
// size, silence. The program reaches it through the readers' module (FetchAddressOnDemand).
#pragma once

#include <cstdint>
#include <string>

#include "analysis/documents/document_readers.h"
#include "analysis/documents/web_page.h"

namespace lexiquant {

/// The limits of a fetch. The program always uses the defaults; the tests make them small.
struct FetchSettings {
    /// The largest page, after its compression is undone; a Content-Length above it is refused
    /// before the body comes.
    std::uint64_t maxBytes = std::uint64_t{64} << 20;
    /// Seconds without a byte (connecting, waiting for the answer, or between its bytes) that
    /// end the fetch.
    int silenceSeconds = 30;
    /// Redirects followed; one more is an error.
    int maxRedirects = 5;
    /// A file of certificate authorities trusted in place of the system's; empty (the program)
    /// for the system's own. Tests name the authority of their local server.
    std::string certificateAuthorities;
};

/// The page at `address` (a web address: IsWebAddress), after at most `settings.maxRedirects`
/// redirects, none from https to http. `progress` is told the share of the Content-Length
/// received (0 while it is unknown); false cancels. Throws Error "Cannot open ADDRESS: REASON"
/// (the address as given, the reason in words: "the server answered 404 Not Found", "the
/// certificate is not trusted", ...) and OperationCancelled.
FetchedPage FetchAddress(const std::string& address, const ReadProgress& progress,
                         const FetchSettings& settings = {});

} // namespace lexiquant
