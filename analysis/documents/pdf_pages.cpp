#include "analysis/documents/pdf_pages.h"

#include <poppler-document.h>
#include <poppler-global.h>
#include <poppler-page.h>

#include <limits>
#include <memory>
#include <mutex>

#include "analysis/documents/document_error.h"
#include "platform/messages.h"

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

void ReadPdfPages(std::string_view bytes, const PdfPagesVisitor& visitor) {
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        throw DocumentError(Translate(
            "DocumentErrors", "is too large: a PDF document of 2 GiB or more cannot be read"));
    SilencePoppler();
    const std::unique_ptr<poppler::document> document(
        poppler::document::load_from_raw_data(bytes.data(), static_cast<int>(bytes.size())));
    if (!document)
        throw DocumentError(Translate("DocumentErrors", "is not a readable PDF document"));
    if (document->is_locked())
        throw DocumentError(Translate("DocumentErrors", "is protected by a password"));

    const int pages = document->pages();
    visitor.opened(pages);
    for (int index = 0; index < pages; ++index) {
        const std::unique_ptr<poppler::page> page(document->create_page(index));
        if (!page) {
            visitor.page(std::nullopt);
            continue;
        }
        // The empty rectangle is the whole page as pdftotext reads it: the page's rectangle
        // itself, taken before the page's rotation, would also take text that lies off a
        // rotated page.
        const poppler::byte_array text =
            page->text(poppler::rectf(), poppler::page::non_raw_non_physical_layout).to_utf8();
        visitor.page(std::string_view(text.data(), text.size()));
    }
}

} // namespace lexiquant
