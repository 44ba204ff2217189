// Counting phrases as tuples of word forms while the words of a text go by: the last words since
// the latest phrase break, and a hash table of the form tuples met so far.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "analysis/words/word_count.h"
#include "platform/large_memory.h"

namespace lexiquant::detail {

/// The phrases of a count, in no particular order: phrase i was met counts[i] times, first as
/// the forms forms[i * length] to forms[i * length + length - 1]; first[i] numbers that tuple
/// of forms in order of first occurrence.
struct PhraseList {
    int length = 0;
    LargeVector<std::uint32_t> forms;
    LargeVector<std::uint32_t> first;
    LargeVector<std::int64_t> counts;
};

/// Room for `size` elements in the empty `list`, on huge pages where the system offers them: a
/// list of many megabytes is then not faulted in 4 KiB at a time, which on some virtual machines
/// costs more than filling it.
template <class List> void ReserveLarge(List& list, std::size_t size) {
    list.reserve(size);
    AdviseHugePages(list.data(), list.capacity() * sizeof(typename List::value_type));
}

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
    /// The number of distinct tuples of forms counted.
    virtual std::size_t distinct() const noexcept = 0;
    /// Counts `count` occurrences of the phrase of these `length` forms as if it stood next:
    /// a tuple not met before takes the next number in order of first occurrence. Returns the
    /// tuple's number (from 0).
    virtual std::uint32_t addCounted(const std::uint32_t* forms, std::int64_t count) = 0;
    /// addCounted for `count` phrases one after another: the forms of phrase i are forms[i *
    /// length] on, its count counts[i]. Faster than one at a time, since the places of the
    /// next phrases are fetched while one is counted.
    virtual void addCountedMany(const std::uint32_t* forms, const std::int64_t* counts,
                                std::size_t count) = 0;
    /// Every tuple of forms as counted, in order of first occurrence (`first` is left empty).
    virtual PhraseList exact() const = 0;
    /// The phrases counted: tuples of forms of the same words taken together. `firstForm` gives
    /// for every form the first form met of its word. `mergedOf`, when given, receives for every
    /// tuple counted (by its number in order of first occurrence) the phrase that takes it in.
    virtual PhraseList phrases(const std::vector<std::uint32_t>& firstForm,
                               std::vector<std::uint32_t>* mergedOf = nullptr) const = 0;
};

/// A tally of the phrases of `length` words, 2 to kMaxPhraseLength. Throws Error otherwise.
std::unique_ptr<PhraseTally> MakePhraseTally(int length);

} // namespace lexiquant::detail
