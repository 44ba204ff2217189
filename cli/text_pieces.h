// Reading a part of a file's text on its own: a piece that starts where a line starts decodes
// and wraps into exactly the rows that the whole text holds there, since the decoder holds
// nothing over a line end and the wrap starts anew at every line.
#pragma once

#include <cstdint>
#include <string_view>

#include "analysis/text/editor_text.h"
#include "cli/row_batcher.h"
#include "platform/file_reader.h"
#include "platform/text_blocks.h"
#include "platform/text_decoding.h"

namespace lexiquant {

/// The first place at or after `position` where a line of the text [layout.begin, layout.end)
/// starts: the text's start, or the place after an LF, or after a CR that no LF follows.
/// layout.end when no line starts there. `position` must lie on a character unit of the text
/// (an even distance from layout.begin for UTF-16).
std::uint64_t LineStartAtOrAfter(const InputFile& file, const TextLayout& layout,
                                 std::uint64_t position);

/// Puts UTF-8 text, handed over in pieces of whole characters, into a counter as rows. Rows that
/// follow one another with only line breaks between them go as one stretch: the breaks part
/// words (and phrases) just as the rows' own line ends would, and the counter works faster on
/// long texts.
template <class Counter> class CounterFiller {
public:
    explicit CounterFiller(Counter& into)
        : sink_([&into](std::string_view stretch, bool continuation) {
              AddStretch(into, stretch, continuation);
          }) {}
    void take(std::string_view text) { splitter_.feedStretches(text, sink_); }
    /// The rest of the last line.
    void finish() { splitter_.finish(sink_); }

private:
    RowSplitter splitter_;
    RowSplitter::Sink sink_;
};

/// Feeds the text's bytes [from, to) to `counter`, read in blocks, decoded by `encoding` and
/// cut into rows. `from` must be a line start, and `to` a line start or the text's end.
/// With a `check`, each block goes through it before it is counted, and feeding stops (false)
/// as soon as the bytes cannot be UTF-8 without a zero byte; true when they can.
template <class Counter>
bool FeedTextRange(const InputFile& file, TextEncoding encoding, std::uint64_t from,
                   std::uint64_t to, Counter& counter, TextBlockBuffers& buffers,
                   TextLayoutScanner* check = nullptr) {
    CounterFiller<Counter> filler(counter);
    const bool read = ReadTextRange(
        file, encoding, from, to, buffers,
        [&filler](char* text, std::size_t size) { filler.take(std::string_view(text, size)); },
        [check](std::string_view bytes) {
            if (!check)
                return true;
            check->feed(bytes);
            return !check->complete() && check->utf8SoFar();
        });
    if (!read)
        return false;
    filler.finish();
    return !check || check->layout().encoding == TextEncoding::Utf8;
}

} // namespace lexiquant
