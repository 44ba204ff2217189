// The document readers as the program and the counter reach them: a module of their own
// (liblexiquant-documents.so, beside the programs' libraries) loaded the first time a document is
// read, so that starting the counter or counting plain text never pays for the readers'
// libraries (gumbo, libzip, expat, md4c; poppler runs in the PDF reader's helper program).
#pragma once

#include <string>
#include <string_view>

#include "analysis/documents/document_readers.h"
#include "analysis/documents/web_page.h"
#include "platform/messages.h"

namespace lexiquant {

/// ReadDocumentText in the module: the same text and the same errors (DocumentError,
/// OperationCancelled, Error). Throws Error when the module cannot be loaded.
std::string ReadDocumentTextOnDemand(DocumentFormat format, const DocumentInput& input);

/// ZipArchiveFormat in the module.
DocumentFormat ZipArchiveFormatOnDemand(std::string_view bytes);

/// FetchAddress (web_fetch.h) in the module, with the program's limits: the same page and the
/// same errors (Error "Cannot open ADDRESS: REASON", OperationCancelled). Throws Error when the
/// module cannot be loaded.
FetchedPage FetchAddressOnDemand(const std::string& address, const ReadProgress& progress);

namespace detail {

/// What the module hands over: its functions, which throw nothing across the boundary.
struct DocumentModuleTable {
    static constexpr int kVersion = 3;

    enum class Outcome { Done, Cancelled, DocumentFailed, Failed };
    struct Read {
        Outcome outcome = Outcome::Done;
        std::string text; ///< the text, or the message (a DocumentError's problem)
    };
    struct Fetch {
        Outcome outcome = Outcome::Done; ///< never DocumentFailed
        FetchedPage page;
        std::string message; ///< when Failed
    };

    int version = kVersion;
    Read (*readDocument)(DocumentFormat format, const DocumentInput& input) = nullptr;
    DocumentFormat (*zipArchiveFormat)(std::string_view bytes) = nullptr;
    Fetch (*fetchAddress)(const std::string& address, const ReadProgress& progress) = nullptr;
    /// Installs the program's message lookup in the module, whose messages are made there.
    void (*setMessageTranslator)(MessageTranslator translator) = nullptr;
};

} // namespace detail

} // namespace lexiquant

/// The module's one entry point.
extern "C" const lexiquant::detail::DocumentModuleTable* lexiquant_document_module();
