// The text of an HTML document as a reader sees it, for the HTML reader and for EPUB, whose
// chapters are XHTML documents.
#pragma once

#include <string_view>

#include "analysis/documents/document_text.h"

namespace lexiquant {

/// Appends the visible text of the HTML document `bytes` to `into`: its title as the first line
/// when `withTitle` (and it has one), then the body's text. `headerCharset`: the character set
/// that an HTTP header named, which goes before the document's own declaration; empty for a
/// file. Throws DocumentError for a document that cannot be read.
void AppendHtmlText(std::string_view bytes, std::string_view headerCharset, bool withTitle,
                    DocumentText& into);

} // namespace lexiquant
