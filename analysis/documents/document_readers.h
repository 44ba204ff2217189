// The readers of the document formats, one per format, each turning a document's bytes into the
// text a reader of the document sees (see DocumentText): HTML (gumbo), PDF (poppler), Word and
// OpenDocument text and EPUB (libzip and expat), Markdown (md4c). They live in a module of their
// own (document_module.h) so that plain text never pays for their libraries; the tests and the
// fuzz targets link them directly.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "analysis/documents/document_format.h"

namespace lexiquant {

/// Told how far a reader has come (0 to 1); false stops it with OperationCancelled.
using ReadProgress = std::function<bool(double fraction)>;

/// A document to read, held whole.
struct DocumentInput {
    std::string_view bytes;
    /// For HTML: the character set that an HTTP header named, which goes before the page's own;
    /// empty for a file.
    std::string_view charset;
    ReadProgress progress;
};

/// The text of the document in the given format (not Text), its lines ended by "\n". Throws
/// DocumentError naming what is wrong (damaged, protected, too large), OperationCancelled when
/// the progress said stop.
std::string ReadDocumentText(DocumentFormat format, const DocumentInput& input);

/// The format that a zip archive's entries name (see FormatOfMimetype); Text when they name none
/// or the archive cannot be read.
DocumentFormat ZipArchiveFormat(std::string_view bytes) noexcept;

// One reader per format, as ReadDocumentText calls them.
std::string ReadHtmlText(const DocumentInput& input);
std::string ReadPdfText(const DocumentInput& input);
std::string ReadDocxText(const DocumentInput& input);
std::string ReadOdtText(const DocumentInput& input);
std::string ReadEpubText(const DocumentInput& input);
std::string ReadMarkdownText(const DocumentInput& input);

} // namespace lexiquant
