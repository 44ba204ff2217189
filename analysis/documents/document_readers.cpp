/*
 * Sends a document to the one reader for its format, passing the input on unchanged and letting
 * the reader's exceptions through.
 */
#include "analysis/documents/document_readers.h"

#include "platform/errors.h"

namespace lexiquant {

std::string ReadDocumentText(DocumentFormat format, const DocumentInput& input) {
    switch (format) {
    case DocumentFormat::Html:
        return ReadHtmlText(input);
    case DocumentFormat::Pdf:
        return ReadPdfText(input);
    case DocumentFormat::Docx:
        return ReadDocxText(input);
    case DocumentFormat::Odt:
        return ReadOdtText(input);
    case DocumentFormat::Epub:
        return ReadEpubText(input);
    case DocumentFormat::Markdown:
        return ReadMarkdownText(input);
    case DocumentFormat::Text:
        break;
    }
    // Reached for Text or a value outside the enumeration, so no path ends without a result.
    throw Error("Plain text has no document reader");
}

} // namespace lexiquant
