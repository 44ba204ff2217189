#include "analysis/text_loading.h"

#include <cstring>
#include <span>
#include <vector>

#include "analysis/editor_text.h"
#include "platform/file_reader.h"
#include "platform/text_blocks.h"
#include "platform/text_decoding.h"

namespace lexiquant {

void ReplaceRowBreakingCharacters(char* text, std::size_t size) noexcept {
    // U+2028 and U+2029 are E2 80 A8/A9, U+FDD0 and U+FDD1 are EF B7 90/91; U+FFFD is EF BF BD.
    for (const unsigned char lead : {0xE2, 0xEF}) {
        for (char* p = text; (p = static_cast<char*>(std::memchr(p, lead, size - (p - text))));
             ++p) {
            // Fewer than three bytes cannot hold one of the characters, and p[2] would lie past
            // the end.
            if (size - (p - text) < 3)
                break;
            const auto second = static_cast<unsigned char>(p[1]);
            const auto third = static_cast<unsigned char>(p[2]);
            const bool separator =
                lead == 0xE2 && second == 0x80 && (third == 0xA8 || third == 0xA9);
            const bool marker = lead == 0xEF && second == 0xB7 && (third == 0x90 || third == 0x91);
            if (separator || marker)
                std::memcpy(p, "\xEF\xBF\xBD", 3);
        }
    }
}

bool ReadIntoStore(const std::string& path, TextStore& into, const LoadProgress& progress) {
    into.clear();
    InputFile file(path);
    RowSplitter splitter;
    const RowSplitter::Sink sink = [&into](std::string_view row, bool continuation) {
        into.appendRow(row, continuation);
    };
    auto take = [&](char* text, std::size_t size) {
        ReplaceRowBreakingCharacters(text, size);
        splitter.feed(std::string_view(text, size), sink);
    };

    if (!file.rewindable()) {
        // A pipe or device is read once: held whole to decide how its bytes are read, up to
        // where its text ends, so that an endless device does not fill memory.
        std::string bytes;
        TextLayoutScanner end;
        std::vector<char> block(kReadBlockSize);
        for (std::size_t got;
             !end.complete() && (got = file.read(block.data(), block.size())) > 0;) {
            bytes.append(block.data(), got);
            end.feed(std::string_view(block.data(), got));
        }
        std::string decoded = DecodeText(bytes);
        take(decoded.data(), decoded.size());
        splitter.finish(sink);
        return true;
    }

    // The first pass decides how the bytes are read; it costs an eighth of the progress.
    const std::uint64_t size = file.size();
    const std::uint64_t total = size * 8;
    TextBlockBuffers buffers;
    char* const block = buffers.block.data() + TextDecoder::kUtf8Headroom;
    TextLayoutScanner scanner;
    std::uint64_t position = 0;
    while (!scanner.complete()) {
        const std::size_t got = file.read(block, kReadBlockSize);
        if (got == 0)
            break;
        position += got;
        scanner.feed(std::string_view(block, got));
        if (progress && !progress(position, total))
            return false;
    }
    const TextLayout layout = scanner.layout();

    std::uint64_t read = layout.begin;
    if (!ReadTextRange(file, layout.encoding, layout.begin, layout.end, buffers, take,
                       [&](std::string_view bytes) {
                           read += bytes.size();
                           return !progress || progress(size + read * 7, total);
                       }))
        return false;
    splitter.finish(sink);
    return true;
}

} // namespace lexiquant
