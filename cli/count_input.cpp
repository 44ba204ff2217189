#include "cli/count_input.h"

#include <span>
#include <type_traits>

#include "analysis/phrases/phrase_count.h"
#include "analysis/text/editor_text.h"
#include "analysis/words/word_count.h"
#include "cli/context_search.h"
#include "cli/parallel_count.h"
#include "cli/text_pieces.h"
#include "platform/file_reader.h"
#include "platform/memory_file.h"
#include "platform/text_decoding.h"

namespace lexiquant {

namespace {

/// Text longer than this is cut into pieces of this size for the threads.
constexpr std::size_t kPieceSize = kReadBlockSize;

/// Only the counts of words and phrases are made by several threads; the others read in order.
template <class Counter>
constexpr bool kCountsInPieces =
    std::is_same_v<Counter, WordCounter> || std::is_same_v<Counter, PhraseCounter>;

template <class Counter> void FeedFile(const std::string& path, Counter& counter, int jobs = 1) {
    InputFile file(path, FifoOpen::WaitForWriter);
    if (!file.rewindable()) {
        // A pipe can be read only once: it is held whole to decide how its bytes are read.
        CounterFiller<Counter> filler(counter);
        filler.take(ReadText(file));
        filler.finish();
        return;
    }

    if constexpr (kCountsInPieces<Counter>) {
        // A text that starts as UTF-8 is counted as it is checked, and read once, by one thread
        // or several; should it turn out otherwise, the first pass below decides how it is read.
        unsigned char head[3] = {};
        const std::size_t got = file.readAt(0, reinterpret_cast<char*>(head), sizeof head);
        const bool utf16Mark = got >= 2 && ((head[0] == 0xFF && head[1] == 0xFE) ||
                                            (head[0] == 0xFE && head[1] == 0xFF));
        const std::uint64_t begin =
            got == 3 && head[0] == 0xEF && head[1] == 0xBB && head[2] == 0xBF ? 3 : 0;
        if (!utf16Mark && CountUtf8Pieces(file, begin, counter, jobs, kPieceSize))
            return;
    }

    // Made only here: a count in pieces reads with the buffers of its threads, and a fresh block
    // of a megabyte costs its page faults.
    TextBlockBuffers buffers;
    const std::span<char> block(buffers.block.data() + TextDecoder::kUtf8Headroom, kReadBlockSize);
    TextLayoutScanner scanner;
    while (!scanner.complete()) {
        std::size_t got = file.read(block.data(), block.size());
        if (got == 0)
            break;
        scanner.feed(std::string_view(block.data(), got));
    }
    const TextLayout layout = scanner.layout();
    if constexpr (kCountsInPieces<Counter>) {
        if (jobs > 1 && layout.end - layout.begin > kPieceSize) {
            CountPieces(file, layout, counter, jobs, kPieceSize);
            return;
        }
    }
    FeedTextRange(file, layout.encoding, layout.begin, layout.end, counter, buffers);
}

/// Feeds text held in memory, as a UTF-8 text file holding it is read. With several threads a
/// document's long text is counted from a file in memory, in pieces, as a file's would be.
template <class Counter>
void FeedText(std::string_view text, Counter& counter, int jobs, bool document) {
    if (document && text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3); // as a file's byte-order mark is no part of its text
    if constexpr (kCountsInPieces<Counter>) {
        if (document && jobs > 1 && text.size() > kPieceSize) {
            const MemoryFile held(text);
            FeedFile(held.path(), counter, jobs);
            return;
        }
    }
    CounterFiller<Counter> filler(counter);
    filler.take(text);
    filler.finish();
}

/// The file's text, or the text its reader makes of it, into the counter.
template <class Counter>
void FeedInput(const std::string& path, Counter& counter, int jobs, ReaderChoice choice) {
    const InputText input = ReadInput(path, path, choice);
    if (!input.text) {
        FeedFile(path, counter, jobs);
        return;
    }
    FeedText(*input.text, counter, jobs, input.format != DocumentFormat::Text);
}

} // namespace

void CountFileInto(const std::string& path, WordCounter& counter, int jobs, ReaderChoice choice) {
    FeedInput(path, counter, jobs, choice);
}

void CountFileInto(const std::string& path, ContextSearch& search, ReaderChoice choice) {
    search.beginFile(path);
    FeedInput(path, search, 1, choice);
    search.endFile();
}

void CountFileInto(const std::string& path, CollocateCounter& counter, ReaderChoice choice) {
    FeedInput(path, counter, 1, choice);
    counter.endFile();
}

void CountFileInto(const std::string& path, PhraseCounter& counter, int jobs, ReaderChoice choice) {
    FeedInput(path, counter, jobs, choice);
    counter.breakPhrases(); // a phrase never runs from one file into the next
}

} // namespace lexiquant
