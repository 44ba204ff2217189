// Counting phrases as tuples of word forms while the words of a text go by: the last words since
// the latest phrase break, and a hash table of the form tuples met so far.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "analysis/word_count.h"
#include "platform/large_memory.h"

namespace lexiquant::detail {

/// The phrases of a count in order of first occurrence: phrase i is words[i * length] to
/// words[i * length + length - 1], first met as the forms at the same places of `forms`.
struct PhraseList {
    int length = 0;
    LargeVector<std::uint32_t> forms;
    LargeVector<std::uint32_t> words;
    LargeVector<std::int64_t> counts;
};

/// Takes the words of the texts fed to a WordCounter with their forms; the texts' bounds and the
/// breaks between texts come from the caller.
class PhraseTally : public CountedWordSink {
public:
    virtual ~PhraseTally() = default;
    /// A text starting at `begin` is about to be fed; `continuation`: it carries on the text
    /// fed before it (a wrapped row), else a phrase break stands before it.
    virtual void beginText(const char* begin, bool continuation) noexcept = 0;
    /// The text fed last ended at `end`: its last phrases are counted.
    virtual void endText(const char* end) = 0;
    /// No phrase runs across this point.
    virtual void breakPhrases() noexcept = 0;
    virtual std::int64_t totalPhrases() const noexcept = 0;
    /// The phrases counted, with form tuples of the same words (`wordOfForm`) taken together.
    virtual PhraseList phrases(const std::vector<std::uint32_t>& wordOfForm) const = 0;
};

/// A tally of the phrases of `length` words, 2 to kMaxPhraseLength. Throws Error otherwise.
std::unique_ptr<PhraseTally> MakePhraseTally(int length);

} // namespace lexiquant::detail
