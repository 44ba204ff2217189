// The lines of a PDF page as poppler gives its text (in the reading order that pdftotext prints
// by default): each line a line of the document, and the form feed that ends the page a line end.
#pragma once

#include <string_view>

#include "analysis/documents/document_text.h"

namespace lexiquant {

/// Appends the text of one page: "\n" and the form feed "\f" each end a line; a last line
/// without either is ended too, so that the next page starts on a line of its own (poppler
/// ends every page with a form feed, but the text of a page is its lines all the same). Bytes that
/// are not well-formed UTF-8 become U+FFFD. Throws DocumentError when the text outgrows its
/// limit.
void AppendPdfPageText(std::string_view pageText, DocumentText& into);

} // namespace lexiquant
