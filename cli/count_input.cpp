#include "cli/count_input.h"

#include <vector>

#include "analysis/editor_text.h"
#include "analysis/phrase_count.h"
#include "analysis/word_count.h"
#include "cli/context_search.h"
#include "platform/file_reader.h"
#include "platform/large_memory.h"
#include "platform/text_decoding.h"

namespace lexiquant {

namespace {

constexpr std::size_t kBlockSize = 1 << 20;

/// A stretch of rows separated by line breaks; `continuation` is that of its first row.
void AddStretch(WordCounter& counter, std::string_view stretch, bool /*continuation*/) {
    counter.addText(stretch);
}
void AddStretch(PhraseCounter& counter, std::string_view stretch, bool continuation) {
    counter.addText(stretch, continuation);
}
void AddStretch(ContextSearch& search, std::string_view stretch, bool continuation) {
    search.addText(stretch, continuation);
}

/// Hands rows to the counter. Rows that stand one after another in the decoded block, with only
/// line breaks between them, go to the counter as one stretch: the breaks separate words (and
/// phrases) just as the rows' own line ends would, and the counter works faster on long texts.
template <class Counter> class RowBatcher {
public:
    explicit RowBatcher(Counter& counter) : counter_(counter) {}

    /// Rows inside [begin, end) may be joined until flush().
    void setBlock(const std::string& block) {
        blockBegin_ = block.data();
        blockEnd_ = block.data() + block.size();
    }

    void add(std::string_view row, bool continuation) {
        const char* first = row.data();
        const char* last = first + row.size();
        const bool inBlock = first >= blockBegin_ && last <= blockEnd_;
        if (inBlock && batchEnd_ && !continuation && first >= batchEnd_ &&
            OnlyBreaks(batchEnd_, first)) {
            batchEnd_ = last;
            return;
        }
        flush();
        if (inBlock) {
            batchBegin_ = first;
            batchEnd_ = last;
            batchContinuation_ = continuation;
        } else {
            AddStretch(counter_, row, continuation); // in a buffer that changes after this call
        }
    }

    void flush() {
        if (batchEnd_)
            AddStretch(
                counter_,
                std::string_view(batchBegin_, static_cast<std::size_t>(batchEnd_ - batchBegin_)),
                batchContinuation_);
        batchBegin_ = batchEnd_ = nullptr;
    }

private:
    static bool OnlyBreaks(const char* from, const char* to) {
        if (to - from > 2 || to == from)
            return false;
        for (const char* p = from; p < to; ++p)
            if (*p != '\r' && *p != '\n')
                return false;
        return true;
    }

    Counter& counter_;
    const char* blockBegin_ = nullptr;
    const char* blockEnd_ = nullptr;
    const char* batchBegin_ = nullptr;
    const char* batchEnd_ = nullptr;
    bool batchContinuation_ = false;
};

template <class Counter> void FeedFile(const std::string& path, Counter& counter) {
    InputFile file(path, FifoOpen::WaitForWriter);
    LargeVector<char> block(kBlockSize);
    RowSplitter splitter;
    RowBatcher<Counter> batcher(counter);
    const RowSplitter::Sink sink = [&batcher](std::string_view row, bool continuation) {
        batcher.add(row, continuation);
    };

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
        batcher.setBlock(decoded);
        splitter.feed(decoded, sink);
        splitter.finish(sink);
        batcher.flush();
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
        batcher.setBlock(decoded);
        splitter.feed(decoded, sink);
        batcher.flush();
    }
    decoded.clear();
    decoder.finish(decoded);
    batcher.setBlock(decoded);
    splitter.feed(decoded, sink);
    splitter.finish(sink);
    batcher.flush();
}

} // namespace

void CountFileInto(const std::string& path, WordCounter& counter) {
    FeedFile(path, counter);
}

void CountFileInto(const std::string& path, ContextSearch& search) {
    search.beginFile(path);
    FeedFile(path, search);
    search.endFile();
}

void CountFileInto(const std::string& path, PhraseCounter& counter) {
    FeedFile(path, counter);
    counter.breakPhrases(); // a phrase never runs from one file into the next
}

} // namespace lexiquant
