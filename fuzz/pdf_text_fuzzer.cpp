// The PDF reader's own part: the lines that a page's text from poppler becomes. Any bytes cut into
// pages give well-formed UTF-8 lines, a line end for each "\n" and form feed and for a last line
// left open, and a page that is well-formed UTF-8 comes through unchanged. Bytes that start as a
// PDF are also read whole by poppler, here in this process (the program runs it in a helper):
// they give text or a DocumentError, nothing else.
#include <algorithm>
#include <cstdint>
#include <string>

#include "analysis/documents/document_error.h"
#include "analysis/documents/document_text.h"
#include "analysis/documents/pdf_page_text.h"
#include "analysis/documents/pdf_pages.h"
#include "fuzz/fuzz_support.h"

using namespace lexiquant;

namespace {

/// What a well-formed page must come out as: form feeds as line ends, the last line ended.
std::string ExpectedLines(std::string_view page) {
    std::string lines(page);
    std::replace(lines.begin(), lines.end(), '\f', '\n');
    if (!lines.empty() && lines.back() != '\n')
        lines += '\n';
    return lines;
}

bool HasSoftHyphen(std::string_view text) {
    return text.find("\xC2\xAD") != std::string_view::npos;
}

void CheckPages(std::string_view bytes) {
    DocumentText text(DocumentTextLimit(bytes.size()));
    std::size_t lineEnds = 0;
    // A zero byte separates the pages here; poppler's text never holds one.
    for (std::string_view rest = bytes;;) {
        const std::size_t cut = std::min(rest.find('\0'), rest.size());
        const std::string_view page = rest.substr(0, cut);
        const std::size_t before = text.text().size();
        AppendPdfPageText(page, text);
        FUZZ_CHECK(text.atLineStart());
        const std::string_view added = std::string_view(text.text()).substr(before);
        lineEnds += static_cast<std::size_t>(std::count(added.begin(), added.end(), '\n'));
        const std::size_t breaks = static_cast<std::size_t>(
            std::count_if(page.begin(), page.end(), [](char c) { return c == '\n' || c == '\f'; }));
        const bool openLastLine = !page.empty() && page.back() != '\n' && page.back() != '\f';
        FUZZ_CHECK(static_cast<std::size_t>(std::count(added.begin(), added.end(), '\n')) ==
                   breaks + (openLastLine ? 1 : 0));
        if (fuzz::IsValidUtf8(page) && !HasSoftHyphen(page))
            FUZZ_CHECK(added == ExpectedLines(page));
        if (cut == rest.size())
            break;
        rest.remove_prefix(cut + 1);
    }
    const std::string all = text.take();
    FUZZ_CHECK(fuzz::IsValidUtf8(all));
    FUZZ_CHECK(!fuzz::Contains(all, '\f'));
    FUZZ_CHECK(static_cast<std::size_t>(std::count(all.begin(), all.end(), '\n')) == lineEnds);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (bytes.substr(0, 5) != "%PDF-") {
        CheckPages(bytes);
        return 0;
    }
    try {
        // poppler in this process, as the PDF reader's helper runs it, and the page's lines as
        // the reader makes them of what the helper sends.
        DocumentText lines(DocumentTextLimit(bytes.size()));
        ReadPdfPages(bytes, PdfPagesVisitor{[](int) {},
                                            [&](std::optional<std::string_view> page) {
                                                if (page)
                                                    AppendPdfPageText(*page, lines);
                                            }});
        const std::string text = lines.take();
        FUZZ_CHECK(fuzz::IsValidUtf8(text));
        FUZZ_CHECK(!fuzz::Contains(text, '\0'));
        FUZZ_CHECK(!fuzz::Contains(text, '\f'));
    } catch (const DocumentError&) {
    }
    return 0;
}
