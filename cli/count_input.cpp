#include "cli/count_input.h"

#include <vector>

#include "analysis/editor_text.h"
#include "analysis/word_count.h"
#include "platform/file_reader.h"
#include "platform/text_decoding.h"

namespace lexiquant {

namespace {

constexpr std::size_t kBlockSize = 1 << 20;

} // namespace

void CountFileInto(const std::string& path, WordCounter& counter) {
    InputFile file(path);
    std::vector<char> block(kBlockSize);
    RowSplitter splitter;
    const RowSplitter::Sink sink = [&counter](std::string_view row, bool) { counter.addText(row); };

    std::string decoded;
    if (!file.rewindable()) {
        // A pipe can be read only once: hold it whole to decide how its bytes are read. Reading
        // stops where the text ends, so an endless device (/dev/zero) does not fill memory.
        std::string bytes;
        TextLayoutScanner end;
        for (std::size_t got;
             !end.complete() && (got = file.read(block.data(), block.size())) > 0;) {
            bytes.append(block.data(), got);
            end.feed(std::string_view(block.data(), got));
        }
        decoded = DecodeText(bytes);
        splitter.feed(decoded, sink);
        splitter.finish(sink);
        return;
    }

    TextLayoutScanner scanner;
    while (!scanner.complete()) {
        std::size_t got = file.read(block.data(), block.size());
        if (got == 0)
            break;
        scanner.feed(std::string_view(block.data(), got));
    }
    const TextLayout layout = scanner.layout();
    file.rewind();

    TextDecoder decoder(layout.encoding);
    std::uint64_t position = 0;
    while (position < layout.end) {
        std::size_t got = file.read(block.data(), block.size());
        if (got == 0)
            break; // the file shrank since the first pass
        std::string_view bytes(block.data(), got);
        std::uint64_t blockStart = position;
        position += got;
        if (position <= layout.begin)
            continue;
        if (blockStart < layout.begin)
            bytes.remove_prefix(layout.begin - blockStart);
        if (position > layout.end)
            bytes.remove_suffix(position - layout.end);
        decoded.clear();
        decoder.decode(bytes, decoded);
        splitter.feed(decoded, sink);
    }
    decoded.clear();
    decoder.finish(decoded);
    splitter.feed(decoded, sink);
    splitter.finish(sink);
}

} // namespace lexiquant
