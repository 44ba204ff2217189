// EPUB books (2 and 3): the documents of the spine in reading order, each read as a web page
// without its title line, one after another.
#include <string>
#include <vector>

#include "analysis/documents/document_readers.h"
#include "analysis/documents/document_text.h"
#include "analysis/documents/epub_spine.h"
#include "analysis/documents/html_text.h"
#include "analysis/documents/zip_archive.h"

namespace lexiquant {

std::string ReadEpubText(const DocumentInput& input) {
    ZipArchive book(input.bytes, input.progress);
    DocumentText text(DocumentTextLimit(input.bytes.size()));
    const std::vector<std::string> chapters = EpubSpine(book);
    std::uint64_t expected = 0;
    for (const std::string& chapter : chapters)
        expected += book.declaredSize(chapter);
    book.expectToUnpack(expected);
    for (const std::string& chapter : chapters) {
        AppendHtmlText(book.read(chapter), {}, false, text);
        text.endBlock();
    }
    return text.take();
}

} // namespace lexiquant
