// The PDF reader: poppler opens the document (a password one is refused, copy restrictions are
// not honoured: the text is only counted), and each page gives its text as pdftotext prints it
// by default, in reading order.
#include <poppler-document.h>
#include <poppler-global.h>
#include <poppler-page.h>

#include <limits>
#include <memory>
#include <mutex>

#include "analysis/documents/document_error.h"
#include "analysis/documents/document_readers.h"
#include "analysis/documents/document_text.h"
#include "analysis/documents/pdf_page_text.h"
#include "platform/operation_progress.h"

namespace lexiquant {

namespace {

/// poppler writes what it finds wrong in a document to standard error unless told otherwise; a
/// damaged document is reported by the reader's own error instead.
void SilencePoppler() {
    static std::once_flag silenced;
    std::call_once(silenced, [] {
        poppler::set_debug_error_function([](const std::string&, void*) {}, nullptr);
    });
}

} // namespace

std::string ReadPdfText(const DocumentInput& input) {
    // poppler takes the document's length as an int.
    if (input.bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        throw DocumentError("is too large: a PDF document of 2 GiB or more cannot be read");
    SilencePoppler();
    const std::unique_ptr<poppler::document> document(poppler::document::load_from_raw_data(
        input.bytes.data(), static_cast<int>(input.bytes.size())));
    if (!document)
        throw DocumentError("is not a readable PDF document");
    if (document->is_locked())
        throw DocumentError("is protected by a password");

    DocumentText text(DocumentTextLimit(input.bytes.size()));
    const int pages = document->pages();
    for (int index = 0; index < pages; ++index) {
        if (input.progress && !input.progress(static_cast<double>(index) / pages))
            throw OperationCancelled();
        const std::unique_ptr<poppler::page> page(document->create_page(index));
        if (!page)
            continue;
        // The empty rectangle is the whole page as pdftotext reads it: the page's rectangle
        // itself, taken before the page's rotation, would also take text that lies off a
        // rotated page.
        const poppler::byte_array pageText =
            page->text(poppler::rectf(), poppler::page::non_raw_non_physical_layout).to_utf8();
        AppendPdfPageText(std::string_view(pageText.data(), pageText.size()), text);
    }
    return text.take();
}

} // namespace lexiquant
