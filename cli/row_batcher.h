// Handing the rows of decoded text to a counter: rows that follow one another in a block go
// as one stretch, and the blocks that files are read in.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "analysis/phrase_count.h"
#include "analysis/word_count.h"
#include "cli/context_search.h"

namespace lexiquant {

/// Files are read in blocks of this many bytes, so that memory stays flat in a file's size.
inline constexpr std::size_t kReadBlockSize = std::size_t{1} << 20;

/// A stretch of rows separated by line breaks; `continuation` is that of its first row.
inline void AddStretch(WordCounter& counter, std::string_view stretch, bool /*continuation*/) {
    counter.addText(stretch);
}
inline void AddStretch(PhraseCounter& counter, std::string_view stretch, bool continuation) {
    counter.addText(stretch, continuation);
}
inline void AddStretch(ContextSearch& search, std::string_view stretch, bool continuation) {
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

} // namespace lexiquant
