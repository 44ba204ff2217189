// The pages of a PDF document as poppler reads them: each page's text as pdftotext prints it by
// default, in reading order. Only the PDF reader's helper program (lexiquant-pdf-text) and the
// fuzz target call it: poppler cannot be stopped inside a page, so the program reads PDF through
// that helper, which runs under limits of memory and time (see pdf_reader.cpp).
#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace lexiquant {

/// What poppler gives of a document, page after page.
struct PdfPagesVisitor {
    /// The document is open: it has `pages` pages, which follow.
    std::function<void(int pages)> opened;
    /// The next page's text (the form feed that ends it included); nothing when poppler cannot
    /// make the page.
    std::function<void(std::optional<std::string_view> text)> page;
};

/// Reads `bytes` (at most 2 GiB - 1: poppler takes the length as an int), which must stay
/// alive and unchanged while it runs. Throws DocumentError "is not a readable PDF document" or
/// "is protected by a password" (copy restrictions are not honoured: the text is only counted),
/// and whatever the visitor throws.
void ReadPdfPages(std::string_view bytes, const PdfPagesVisitor& visitor);

} // namespace lexiquant
