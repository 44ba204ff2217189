// Reading a part of a file's text on its own: a piece that starts where a line starts decodes
// and wraps into exactly the rows that the whole text holds there, since the decoder holds
// nothing over a line end and the wrap starts anew at every line.
#pragma once

#include <cstdint>
#include <string>

#include "analysis/editor_text.h"
#include "cli/row_batcher.h"
#include "platform/file_reader.h"
#include "platform/large_memory.h"
#include "platform/text_decoding.h"

namespace lexiquant {

/// The first place at or after `position` where a line of the text [layout.begin, layout.end)
/// starts: the text's start, or the place after an LF, or after a CR that no LF follows.
/// layout.end when no line starts there. `position` must lie on a character unit of the text
/// (an even distance from layout.begin for UTF-16).
std::uint64_t LineStartAtOrAfter(const InputFile& file, const TextLayout& layout,
                                 std::uint64_t position);

/// The memory a thread reads and decodes pieces in, kept from piece to piece: fresh memory for
/// every piece would cost its page faults every time.
struct PieceBuffers {
    /// A few free bytes before each block, where a UTF-8 character cut by the block before is
    /// put back together without copying the block.
    LargeVector<char> block = LargeVector<char>(TextDecoder::kUtf8Headroom + kReadBlockSize);
    std::string decoded;
};

/// Feeds the text's bytes [from, to) to `counter`, read in blocks, decoded by `encoding` and
/// cut into rows. `from` must be a line start, and `to` a line start or the text's end.
/// With a `check`, each block goes through it before it is counted, and feeding stops (false)
/// as soon as the bytes cannot be UTF-8 without a zero byte; true when they can.
template <class Counter>
bool FeedTextRange(const InputFile& file, TextEncoding encoding, std::uint64_t from,
                   std::uint64_t to, Counter& counter, PieceBuffers& buffers,
                   TextLayoutScanner* check = nullptr) {
    LargeVector<char>& block = buffers.block;
    std::string& decoded = buffers.decoded;
    TextDecoder decoder(encoding);
    RowSplitter splitter;
    // Rows that follow one another with only line breaks between them go as one stretch, as
    // for a file counted by one thread.
    const RowSplitter::Sink sink = [&counter](std::string_view stretch, bool continuation) {
        AddStretch(counter, stretch, continuation);
    };
    char* const start = block.data() + TextDecoder::kUtf8Headroom;
    for (std::uint64_t position = from; position < to;) {
        const std::size_t want =
            static_cast<std::size_t>(std::min<std::uint64_t>(kReadBlockSize, to - position));
        const std::size_t got = file.readAt(position, start, want);
        if (got == 0)
            break; // the file shrank since its first pass
        position += got;
        if (check) {
            check->feed(std::string_view(start, got));
            if (check->complete() || !check->utf8SoFar())
                return false;
        }
        if (encoding == TextEncoding::Utf8) {
            splitter.feedStretches(decoder.decodeUtf8InPlace(start, got), sink);
            continue;
        }
        decoded.clear();
        decoder.decode(std::string_view(start, got), decoded);
        splitter.feedStretches(decoded, sink);
    }
    decoded.clear();
    decoder.finish(decoded);
    splitter.feedStretches(decoded, sink);
    splitter.finish(sink);
    return !check || check->layout().encoding == TextEncoding::Utf8;
}

} // namespace lexiquant
