#include "analysis/documents/document_input.h"

#include <algorithm>

#include "analysis/documents/document_error.h"
#include "analysis/documents/document_module.h"
#include "analysis/documents/web_page.h"
#include "platform/file_reader.h"
#include "platform/operation_progress.h"
#include "platform/text_decoding.h"

namespace lexiquant {

namespace {

/// Enough of a file's start to see its signature.
constexpr std::size_t kHeadBytes = 1024;
constexpr std::size_t kReadChunk = std::size_t{1} << 20;

/// Reads the rest of `file` after `bytes` (all of it, zero bytes too: a document is binary).
void ReadRest(InputFile& file, std::string& bytes, std::uint64_t expected,
              const ReadProgress& progress) {
    for (;;) {
        const std::size_t used = bytes.size();
        bytes.resize(used + kReadChunk);
        const std::size_t got = file.read(bytes.data() + used, kReadChunk);
        bytes.resize(used + got);
        if (got == 0)
            return;
        if (progress && expected > 0 &&
            !progress(0.25 * std::min(1.0, static_cast<double>(bytes.size()) /
                                               static_cast<double>(expected))))
            throw OperationCancelled();
    }
}

/// The first bytes of a file that can be read again; the file is then read from its start.
std::string HeadOf(const InputFile& file) {
    std::string head(kHeadBytes, '\0');
    head.resize(file.readAt(0, head.data(), head.size()));
    return head;
}

/// A pipe's text as plain text: the bytes up to where the text ends, decoded.
std::string PlainTextOf(InputFile& file, std::string bytes) {
    TextLayoutScanner scanner;
    scanner.feed(bytes);
    while (!scanner.complete()) {
        const std::size_t used = bytes.size();
        bytes.resize(used + kReadChunk);
        const std::size_t got = file.read(bytes.data() + used, kReadChunk);
        bytes.resize(used + got);
        if (got == 0)
            break;
        scanner.feed(std::string_view(bytes.data() + used, got));
    }
    return DecodeText(bytes);
}

std::string DocumentTextOf(DocumentFormat format, const std::string& bytes, const std::string& name,
                           const ReadProgress& progress, std::string_view charset = {}) {
    DocumentInput input;
    input.bytes = bytes;
    input.charset = charset;
    if (progress)
        input.progress = [&progress](double done) { return progress(0.25 + 0.75 * done); };
    try {
        return ReadDocumentTextOnDemand(format, input);
    } catch (const DocumentError& error) {
        throw Error(error.messageFor(name));
    }
}

/// A web page, fetched and read by the reader its content type (or `choice`) names.
InputText ReadWebPage(const std::string& address, const std::string& name, ReaderChoice choice,
                      const ReadProgress& progress) {
    FetchedPage page = FetchAddressOnDemand(
        address, [&progress](double done) { return !progress || progress(0.25 * done); });
    const DocumentFormat format =
        choice ? *choice
               : FormatOfPage(page, [&page] { return ZipArchiveFormatOnDemand(page.bytes); });
    if (format == DocumentFormat::Text)
        return {DocumentFormat::Text, DecodeText(page.bytes)};
    return {format, DocumentTextOf(format, page.bytes, name, progress, page.charset)};
}

} // namespace

InputText ReadInput(const std::string& path, const std::string& name, ReaderChoice choice,
                    const ReadProgress& progress) {
    if (IsWebAddress(path))
        return ReadWebPage(path, name, choice, progress);
    if (choice == DocumentFormat::Text)
        return {};
    InputFile file(path, FifoOpen::WaitForWriter);
    const std::string_view extensionOf = path == "-" ? std::string_view() : path;
    if (file.rewindable()) {
        const std::string head = choice ? std::string() : HeadOf(file);
        std::string bytes;
        const auto wholeFile = [&]() -> const std::string& {
            if (bytes.empty())
                ReadRest(file, bytes, file.size(), progress);
            return bytes;
        };
        const DocumentFormat format = choice ? *choice : DetectFormat(head, extensionOf, [&] {
            return ZipArchiveFormatOnDemand(wholeFile());
        });
        if (format == DocumentFormat::Text)
            return {};
        return {format, DocumentTextOf(format, wholeFile(), name, progress)};
    }
    // A pipe: its first bytes tell; a document is then read whole, plain text up to its end.
    std::string bytes(kHeadBytes, '\0');
    std::size_t used = 0;
    while (used < bytes.size()) {
        const std::size_t got = file.read(bytes.data() + used, bytes.size() - used);
        if (got == 0)
            break;
        used += got;
    }
    bytes.resize(used);
    bool whole = used < kHeadBytes;
    DocumentFormat format = DocumentFormat::Text;
    if (choice) {
        format = *choice;
    } else if (SignatureOf(bytes) != Signature::None) {
        if (!whole)
            ReadRest(file, bytes, 0, progress);
        whole = true;
        format = DetectFormat(bytes, extensionOf, [&] { return ZipArchiveFormatOnDemand(bytes); });
    }
    if (format == DocumentFormat::Text)
        return {DocumentFormat::Text, PlainTextOf(file, std::move(bytes))};
    if (!whole)
        ReadRest(file, bytes, 0, progress);
    return {format, DocumentTextOf(format, bytes, name, progress)};
}

} // namespace lexiquant
