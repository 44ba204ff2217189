#include "analysis/documents/web_fetch.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <exception>
#include <memory>
#include <mutex>
#include <utility>

#include "platform/errors.h"
#include "platform/messages.h"
#include "platform/operation_progress.h"

namespace lexiquant {

namespace {

constexpr const char* kUserAgent = "Lexiquant/" LEXIQUANT_VERSION;

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(), LowerAscii);
    return lowered;
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view lowerPrefix) {
    return text.size() >= lowerPrefix.size() &&
           Lowered(text.substr(0, lowerPrefix.size())) == lowerPrefix;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

/// The address as a message shows it: a control character (a zero byte would end the message)
/// as "?".
std::string Printable(std::string address) {
    for (char& c : address)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = '?';
    return address;
}

bool IsSecure(std::string_view address) {
    return StartsWithIgnoringCase(address, "https://");
}

/// "64 MiB", "512 KiB" or "1000 bytes".
std::string SizeInWords(std::uint64_t bytes) {
    constexpr std::uint64_t kKiB = 1024;
    constexpr std::uint64_t kMiB = kKiB * 1024;
    if (bytes != 0 && bytes % kMiB == 0)
        return FormatMessage(Translate("DocumentErrors", "%1 MiB"), {std::to_string(bytes / kMiB)});
    if (bytes != 0 && bytes % kKiB == 0)
        return FormatMessage(Translate("DocumentErrors", "%1 KiB"), {std::to_string(bytes / kKiB)});
    return FormatMessage(bytes == 1 ? Translate("DocumentErrors", "%1 byte")
                                    : Translate("DocumentErrors", "%1 bytes"),
                         {std::to_string(bytes)});
}

std::string TooLarge(const FetchSettings& settings) {
    return FormatMessage(Translate("DocumentErrors", "the page is larger than %1"),
                         {SizeInWords(settings.maxBytes)});
}

/// The standard reason phrases of the status codes that a page may end with, for answers that
/// give none (HTTP/2 never does).
constexpr std::array<std::pair<long, std::string_view>, 42> kReasonPhrases{{
    {300, "Multiple Choices"},
    {301, "Moved Permanently"},
    {302, "Found"},
    {303, "See Other"},
    {304, "Not Modified"},
    {305, "Use Proxy"},
    {307, "Temporary Redirect"},
    {308, "Permanent Redirect"},
    {400, "Bad Request"},
    {401, "Unauthorized"},
    {402, "Payment Required"},
    {403, "Forbidden"},
    {404, "Not Found"},
    {405, "Method Not Allowed"},
    {406, "Not Acceptable"},
    {407, "Proxy Authentication Required"},
    {408, "Request Timeout"},
    {409, "Conflict"},
    {410, "Gone"},
    {411, "Length Required"},
    {412, "Precondition Failed"},
    {413, "Content Too Large"},
    {414, "URI Too Long"},
    {415, "Unsupported Media Type"},
    {416, "Range Not Satisfiable"},
    {417, "Expectation Failed"},
    {421, "Misdirected Request"},
    {422, "Unprocessable Content"},
    {425, "Too Early"},
    {426, "Upgrade Required"},
    {428, "Precondition Required"},
    {429, "Too Many Requests"},
    {431, "Request Header Fields Too Large"},
    {451, "Unavailable For Legal Reasons"},
    {500, "Internal Server Error"},
    {501, "Not Implemented"},
    {502, "Bad Gateway"},
    {503, "Service Unavailable"},
    {504, "Gateway Timeout"},
    {505, "HTTP Version Not Supported"},
    {507, "Insufficient Storage"},
    {511, "Network Authentication Required"},
}};

/// "the server answered 404 Not Found": the server's own phrase, else the standard one.
std::string AnsweredStatus(long status, std::string_view reason) {
    std::string answer = std::to_string(status);
    for (const auto& [code, phrase] : kReasonPhrases)
        if (reason.empty() && code == status)
            reason = phrase;
    if (!reason.empty())
        answer += ' ' + std::string(reason);
    //: %1 is the status code and the reason phrase as HTTP gives them: "404 Not Found"
    return FormatMessage(Translate("DocumentErrors", "the server answered %1"), {answer});
}

/// The reason in words of a transfer that libcurl ended with `code`; `systemError` is the
/// errno of the connection.
std::string FailureReason(CURLcode code, long systemError, const FetchSettings& settings) {
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
        return Translate("DocumentErrors", "the server cannot be found");
    case CURLE_COULDNT_RESOLVE_PROXY:
        return Translate("DocumentErrors", "the proxy server cannot be found");
    case CURLE_COULDNT_CONNECT:
        return systemError == ECONNREFUSED
                   ? Translate("DocumentErrors", "the connection was refused")
                   : Translate("DocumentErrors", "the server cannot be reached");
    case CURLE_OPERATION_TIMEDOUT:
        return FormatMessage(settings.silenceSeconds == 1
                                 ? Translate("DocumentErrors", "no answer in %1 second")
                                 : Translate("DocumentErrors", "no answer in %1 seconds"),
                             {std::to_string(settings.silenceSeconds)});
    case CURLE_PEER_FAILED_VERIFICATION:
        return Translate("DocumentErrors", "the certificate is not trusted");
    case CURLE_SSL_CACERT_BADFILE:
        return Translate("DocumentErrors", "the trusted certificates cannot be read");
    case CURLE_SSL_CONNECT_ERROR:
        return Translate("DocumentErrors", "no secure connection could be made");
    case CURLE_URL_MALFORMAT:
        return Translate("DocumentErrors", "the address is not valid");
    case CURLE_UNSUPPORTED_PROTOCOL:
        return Translate("DocumentErrors", "only http and https addresses can be opened");
    case CURLE_GOT_NOTHING:
        return Translate("DocumentErrors", "the server closed the connection without an answer");
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM:
        return Translate("DocumentErrors", "the connection was broken off");
    case CURLE_PARTIAL_FILE:
        return Translate("DocumentErrors", "the page arrived incomplete");
    case CURLE_BAD_CONTENT_ENCODING:
        return Translate("DocumentErrors", "the page's compression is damaged");
    case CURLE_WEIRD_SERVER_REPLY:
        return Translate("DocumentErrors", "the server's answer is not HTTP");
    case CURLE_FILESIZE_EXCEEDED:
        return TooLarge(settings);
    case CURLE_TOO_MANY_REDIRECTS:
        return Translate("DocumentErrors", "too many redirects");
    case CURLE_OUT_OF_MEMORY:
        return Translate("DocumentErrors", "there is not enough memory");
    default: {
        std::string words = curl_easy_strerror(code);
        if (!words.empty())
            words.front() = LowerAscii(words.front());
        return words;
    }
    }
}

struct EasyCleanup {
    void operator()(CURL* curl) const noexcept { curl_easy_cleanup(curl); }
};
using EasyHandle = std::unique_ptr<CURL, EasyCleanup>;

/// One fetch as libcurl's callbacks see it. The callbacks run inside libcurl's C code, which no
/// exception may cross: they note what happened here and the fetch acts on it afterwards.
struct Transfer {
    const ReadProgress* progress = nullptr;
    const FetchSettings* settings = nullptr;
    std::string body;
    // Of the answer now coming (the last status line).
    long status = 0;
    std::string reason;
    std::uint64_t redirectBytes = 0; ///< of the redirect's own page
    bool bodyUnwanted = false;       ///< the answer is an error: its body was not read
    bool tooLarge = false;
    bool cancelled = false;
    std::exception_ptr failure; ///< thrown by the progress or by a full memory

    bool answerIsPage() const { return status >= 200 && status < 300; }
    bool answerIsRedirect() const { return status >= 300 && status < 400; }
};

/// A line of the answer's head: a status line starts an answer (an interim one, a redirect or
/// the page); a page's Content-Length above the limit ends the fetch before its body.
std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t length = size * count;
    const std::string_view line(data, length);
    if (line.substr(0, 5) == "HTTP/") {
        // "HTTP/1.1 404 Not Found" or "HTTP/2 404 "
        std::string_view rest = line.substr(std::min(line.find(' '), line.size()));
        rest = Trimmed(rest);
        long status = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), status);
        transfer.status = error == std::errc() ? status : 0;
        transfer.reason =
            std::string(Trimmed(rest.substr(static_cast<std::size_t>(end - rest.data()))));
        return length;
    }
    if (transfer.answerIsPage() && StartsWithIgnoringCase(line, "content-length:")) {
        const std::string_view value = Trimmed(line.substr(15));
        std::uint64_t announced = 0;
        const auto [end, error] =
            std::from_chars(value.data(), value.data() + value.size(), announced);
        if (error == std::errc::result_out_of_range ||
            (error == std::errc() && announced > transfer.settings->maxBytes)) {
            transfer.tooLarge = true;
            return 0; // stops the transfer
        }
    }
    return length;
}

/// A stretch of the answer's body, its compression undone.
std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t length = size * count;
    const std::uint64_t maxBytes = transfer.settings->maxBytes;
    if (transfer.answerIsRedirect()) {
        // A redirect's own page is passed over (libcurl knows where it leads only once it has
        // been read), within the same limit as a page.
        transfer.redirectBytes += length;
        if (transfer.redirectBytes <= maxBytes)
            return length;
        transfer.tooLarge = true;
        return CURL_WRITEFUNC_ERROR;
    }
    if (!transfer.answerIsPage()) {
        // An error's own page: its status line says all there is to know.
        transfer.bodyUnwanted = true;
        return CURL_WRITEFUNC_ERROR;
    }
    if (length > maxBytes - std::min<std::uint64_t>(transfer.body.size(), maxBytes)) {
        transfer.tooLarge = true;
        return CURL_WRITEFUNC_ERROR;
    }
    try {
        transfer.body.append(data, length);
    } catch (...) {
        transfer.failure = std::current_exception();
        return CURL_WRITEFUNC_ERROR;
    }
    return length;
}

/// Called often, also while nothing arrives: tells the share of the Content-Length received
/// and asks whether to go on.
int OnProgress(void* user, curl_off_t downloadTotal, curl_off_t downloaded, curl_off_t,
               curl_off_t) {
    auto& transfer = *static_cast<Transfer*>(user);
    if (!*transfer.progress)
        return 0;
    double fraction = 0;
    if (transfer.answerIsPage() && downloadTotal > 0)
        fraction =
            std::min(1.0, static_cast<double>(downloaded) / static_cast<double>(downloadTotal));
    try {
        if ((*transfer.progress)(fraction))
            return 0;
        transfer.cancelled = true;
    } catch (...) {
        transfer.failure = std::current_exception();
    }
    return 1; // stops the transfer
}

/// The Content-Type's type, lower case, and its charset parameter as given, unquoted.
void ReadContentType(const char* header, FetchedPage& page) {
    if (!header)
        return;
    std::string_view rest(header);
    std::size_t semicolon = rest.find(';');
    page.contentType = Lowered(Trimmed(rest.substr(0, semicolon)));
    while (semicolon != std::string_view::npos) {
        rest.remove_prefix(semicolon + 1);
        semicolon = rest.find(';');
        const std::string_view parameter = rest.substr(0, semicolon);
        const std::size_t equals = parameter.find('=');
        if (equals == std::string_view::npos ||
            Lowered(Trimmed(parameter.substr(0, equals))) != "charset")
            continue;
        std::string_view value = Trimmed(parameter.substr(equals + 1));
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        page.charset = std::string(Trimmed(value));
        return;
    }
}

/// Whether libcurl could be started; it is started once, on the first fetch.
bool LibcurlStarted() {
    // curl_global_init is not safe to call from two threads at once.
    static std::once_flag started;
    static CURLcode result = CURLE_OK;
    std::call_once(started, [] { result = curl_global_init(CURL_GLOBAL_DEFAULT); });
    return result == CURLE_OK;
}

/// Sets the transfer's options; false when libcurl refuses one.
bool SetUp(CURL* curl, Transfer& transfer) {
    const FetchSettings& settings = *transfer.settings;
    bool ok = true;
    auto set = [&](CURLoption option, auto value) {
        ok = ok && curl_easy_setopt(curl, option, value) == CURLE_OK;
    };
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are followed one by one below, each checked against the address it leaves.
    set(CURLOPT_FOLLOWLOCATION, 0L);
    set(CURLOPT_ACCEPT_ENCODING, ""); // every compression libcurl can undo
    set(CURLOPT_USERAGENT, kUserAgent);
    set(CURLOPT_CONNECTTIMEOUT, static_cast<long>(settings.silenceSeconds));
    set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(settings.silenceSeconds));
    set(CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L); // a proxy's own answer is no status of the page
    if (!settings.certificateAuthorities.empty())
        set(CURLOPT_CAINFO, settings.certificateAuthorities.c_str());
    set(CURLOPT_HEADERFUNCTION, &OnHeader);
    set(CURLOPT_HEADERDATA, &transfer);
    set(CURLOPT_WRITEFUNCTION, &OnBody);
    set(CURLOPT_WRITEDATA, &transfer);
    set(CURLOPT_XFERINFOFUNCTION, &OnProgress);
    set(CURLOPT_XFERINFODATA, &transfer);
    set(CURLOPT_NOPROGRESS, 0L);
    return ok;
}

} // namespace

FetchedPage FetchAddress(const std::string& address, const ReadProgress& progress,
                         const FetchSettings& settings) {
    auto fail = [&](const std::string& reason) {
        return Error(FormatMessage(Translate("DocumentErrors", "Cannot open %1: %2"),
                                   {Printable(address), reason}));
    };
    if (!IsWebAddress(address))
        throw fail(Translate("DocumentErrors", "only http and https addresses can be opened"));
    if (address.find('\0') != std::string::npos)
        throw fail(Translate("DocumentErrors", "the address is not valid"));
    EasyHandle curl(LibcurlStarted() ? curl_easy_init() : nullptr);
    if (!curl)
        throw fail(Translate("DocumentErrors", "the web library cannot be started"));
    Transfer transfer;
    transfer.progress = &progress;
    transfer.settings = &settings;
    if (!SetUp(curl.get(), transfer))
        throw fail(Translate("DocumentErrors", "this system's libcurl lacks what the fetch needs"));

    std::string current = address;
    for (int redirects = 0;; ++redirects) {
        transfer.status = 0;
        transfer.reason.clear();
        transfer.redirectBytes = 0;
        transfer.bodyUnwanted = false;
        if (curl_easy_setopt(curl.get(), CURLOPT_URL, current.c_str()) != CURLE_OK)
            throw fail(Translate("DocumentErrors", "there is not enough memory"));
        const CURLcode code = curl_easy_perform(curl.get());
        if (transfer.failure)
            std::rethrow_exception(transfer.failure);
        if (transfer.cancelled)
            throw OperationCancelled();
        if (transfer.tooLarge)
            throw fail(TooLarge(settings));
        if (code != CURLE_OK && !(code == CURLE_WRITE_ERROR && transfer.bodyUnwanted)) {
            long systemError = 0;
            curl_easy_getinfo(curl.get(), CURLINFO_OS_ERRNO, &systemError);
            throw fail(FailureReason(code, systemError, settings));
        }
        long status = 0;
        curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
        if (status >= 200 && status < 300) {
            FetchedPage page;
            page.bytes = std::move(transfer.body);
            const char* type = nullptr;
            curl_easy_getinfo(curl.get(), CURLINFO_CONTENT_TYPE, &type);
            ReadContentType(type, page);
            const char* effective = nullptr;
            curl_easy_getinfo(curl.get(), CURLINFO_EFFECTIVE_URL, &effective);
            page.address = effective ? effective : current;
            return page;
        }
        const char* next = nullptr;
        curl_easy_getinfo(curl.get(), CURLINFO_REDIRECT_URL, &next);
        if (status >= 300 && status < 400 && status != 304 && next) {
            if (redirects == settings.maxRedirects)
                throw fail(Translate("DocumentErrors", "too many redirects"));
            if (!IsWebAddress(next))
                throw fail(
                    Translate("DocumentErrors", "it leads to an address that is not a web page"));
            if (IsSecure(current) && !IsSecure(next))
                throw fail(
                    Translate("DocumentErrors", "a secure page may not lead to an insecure one"));
            current = next;
            continue;
        }
        throw fail(AnsweredStatus(status, transfer.reason));
    }
}

} // namespace lexiquant
