// Prints the text that the document readers find in a file (the format by its signature, then
// its extension, as the counter chooses), so that a reader's speed can be set against another
// program's: document_text FILE >TEXT
#include <cstdio>
#include <exception>
#include <string>

#include "analysis/documents/document_error.h"
#include "analysis/documents/document_format.h"
#include "analysis/documents/document_readers.h"
#include "platform/file_reader.h"

int main(int argc, char** argv) {
    using namespace lexiquant;
    if (argc != 2) {
        std::fprintf(stderr, "usage: document_text FILE\n");
        return 2;
    }
    try {
        InputFile file(argv[1]);
        std::string bytes;
        char block[1 << 16];
        for (std::size_t got; (got = file.read(block, sizeof block)) > 0;)
            bytes.append(block, got);
        const DocumentFormat format = DetectFormat(std::string_view(bytes).substr(0, 1024), argv[1],
                                                   [&] { return ZipArchiveFormat(bytes); });
        if (format == DocumentFormat::Text) {
            std::fprintf(stderr, "%s is plain text\n", argv[1]);
            return 1;
        }
        const std::string text = ReadDocumentText(format, DocumentInput{bytes, {}, {}});
        return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() ? 0 : 1;
    } catch (const DocumentError& error) {
        std::fprintf(stderr, "%s\n", error.messageFor(argv[1]).c_str());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
    }
    return 1;
}
