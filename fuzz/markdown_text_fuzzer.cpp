// The Markdown reader on any bytes: it ends with its text or a DocumentError, never anything
// else, and the text is well-formed UTF-8 without zero characters whose every line is ended.
#include <cstdint>
#include <string>

#include "analysis/documents/document_error.h"
#include "analysis/documents/document_readers.h"
#include "fuzz/fuzz_support.h"

using namespace lexiquant;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string text;
    try {
        text = ReadMarkdownText(DocumentInput{bytes, {}, {}});
    } catch (const DocumentError&) {
        return 0;
    }
    FUZZ_CHECK(fuzz::IsValidUtf8(text));
    FUZZ_CHECK(!fuzz::Contains(text, '\0'));
    FUZZ_CHECK(text.empty() || text.back() == '\n');
    return 0;
}
