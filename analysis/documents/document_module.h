// The document readers as the program and the counter reach them: a module of their own
// (liblexiquant-documents.so, beside the programs' libraries) loaded the first time a document is
// read, so that starting the counter or counting plain text never pays for the readers'
// libraries (gumbo, poppler, libzip, expat, md4c).
#pragma once

#include <string>
#include <string_view>

#include "analysis/documents/document_readers.h"

namespace lexiquant {

/// ReadDocumentText in the module: the same text and the same errors (DocumentError,
/// OperationCancelled, Error). Throws Error when the module cannot be loaded.
std::string ReadDocumentTextOnDemand(DocumentFormat format, const DocumentInput& input);

/// ZipArchiveFormat in the module.
DocumentFormat ZipArchiveFormatOnDemand(std::string_view bytes);

namespace detail {

/// What the module hands over: its functions, which throw nothing across the boundary.
struct DocumentModuleTable {
    static constexpr int kVersion = 1;

    enum class Outcome { Done, Cancelled, DocumentFailed, Failed };
    struct Read {
        Outcome outcome = Outcome::Done;
        std::string text; ///< the text, or the message (a DocumentError's problem)
    };

    int version = kVersion;
    Read (*readDocument)(DocumentFormat format, const DocumentInput& input) = nullptr;
    DocumentFormat (*zipArchiveFormat)(std::string_view bytes) = nullptr;
};

} // namespace detail

} // namespace lexiquant

/// The module's one entry point.
extern "C" const lexiquant::detail::DocumentModuleTable* lexiquant_document_module();
