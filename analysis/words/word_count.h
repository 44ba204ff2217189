// Counting the words of a text: one pass with a hash table of exact word forms, then one
// collation key per distinct form to merge forms that are the same word and to order them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/forms/word_forms.h"
#include "analysis/text/editor_text.h"
#include "analysis/words/result_row.h"
#include "platform/errors.h"
#include "platform/large_memory.h"
#include "platform/messages.h"

namespace lexiquant {

class WordCollator;

/// "No text to count!": the text is empty or holds no byte above the blank.
class NoTextError : public Error {
public:
    NoTextError() : Error(Translate("CountErrors", "No text to count!")) {}
};

/// The share of `count` in `total` with two decimals, a half going up, right-aligned in eight
/// characters, then "%": "   33.33%". `decimalSeparator` is one UTF-8 character.
std::string PercentageText(std::int64_t count, std::int64_t total,
                           std::string_view decimalSeparator);

/// For each exact entry of a count (a word form, or a phrase as spelled, by its number in order
/// of first occurrence), the row of CountResult::rows that counts it, or kHiddenRow when the
/// filter list hides that row: how the rows of texts counted together are split by text.
using EntryRows = std::vector<std::uint32_t>;
inline constexpr std::uint32_t kHiddenRow = 0xFFFFFFFF;

/// A word of a text being counted, and the form it was counted as.
struct CountedWord {
    const char* word; ///< into the text being added
    std::uint32_t length;
    std::uint32_t
        form; ///< the form's index: forms are numbered from 0 in order of first occurrence
};

/// Receives the words of a text with their forms while the text is counted: a few at a time, in
/// text order.
class CountedWordSink {
public:
    /// The next `count` words; they point into the text, which lives until addText returns.
    virtual void take(const CountedWord* words, std::size_t count) = 0;

protected:
    ~CountedWordSink() = default;
};

/// Accumulates word forms over texts fed one after another (a word never continues from one
/// text into the next).
class WordCounter {
public:
    /// `forms`: what a word is (as written by default).
    explicit WordCounter(const WordForms& forms = {});
    const WordForms& wordForms() const noexcept { return wordForms_; }
    void addText(std::string_view text);
    /// addText, handing every word with its form to `sink` as well (before this call returns).
    void addText(std::string_view text, CountedWordSink& sink);
    /// True once a byte above the blank has been fed.
    bool sawText() const noexcept { return sawText_; }
    /// True while nothing has been fed or counted: the counter is as made.
    bool empty() const noexcept { return forms_.empty() && totalWords_ == 0 && !sawText_; }
    std::int64_t totalWords() const noexcept { return totalWords_; }
    std::size_t distinctForms() const noexcept { return forms_.size(); }
    /// The bytes of the form with index `form` (below distinctForms()).
    std::string_view formText(std::uint32_t form) const noexcept {
        return std::string_view(arena_.data() + forms_[form].offset, forms_[form].length);
    }
    /// Every form's count, by form index.
    LargeVector<std::int64_t> formCounts() const { return countsByForm(); }

    /// Counts `count` occurrences (0 or more) of the exact form `form`, a word as SplitFormWords
    /// cuts it under this counter's choices, as if they stood next in the text: a form not met
    /// before takes the next index, which it returns. This is how counts made elsewhere (by other
    /// threads, on other machines) are merged in the order of their texts.
    std::uint32_t addCounted(std::string_view form, std::int64_t count);
    /// Notes that a text fed elsewhere held a byte above the blank.
    void markText() noexcept { sawText_ = true; }

    /// The rows in word order with the words of `filter` left out, and the totals; under a
    /// word-form choice, the rows of FinishWordForms. Throws NoTextError when no byte above the
    /// blank was fed. With `threads` above 1 the collation keys of many forms are made by two
    /// threads. `entryRows`, when given, receives the row of every form.
    CountResult finish(const FilterList& filter, const WordCollator& collator,
                       std::string_view decimalSeparator, int threads = 1,
                       EntryRows* entryRows = nullptr) const;

private:
    struct Form {
        std::uint64_t offset; ///< into arena_
        std::uint32_t length;
    };
    /// A place of the open-addressing table. A form of up to 16 bytes is compared and counted in
    /// its place alone, so a known word costs one memory access: its key is its bytes.
    struct alignas(32) Slot {
        std::uint64_t head;   ///< the key's first half (see Key); 0 for a free place
        std::uint64_t tail;   ///< the key's second half; 0 for a free place
        std::uint32_t length; ///< in bytes
        std::uint32_t form;   ///< index into forms_ plus 1; 0 for a free place
        std::int64_t count;
    };
    static_assert(sizeof(Slot) == 32, "the quick path finds places by offsets of 32 bytes");
    /// A form's key, two words that stand for its bytes in a place. A form of up to 16 bytes:
    /// its bytes 0..7 and 8..15, zero-padded; no word holds a zero byte, so the key alone tells
    /// it from every other form of up to 16 bytes. A longer form: its bytes 0..7, and 8..13
    /// followed by a zero byte and 0xFF, which no shorter form's key holds; its length and the
    /// rest of its bytes are compared as well.
    struct Key {
        std::uint64_t head;
        std::uint64_t tail;
    };

    /// The key of a form, reading no byte outside it.
    static Key KeyOf(const char* word, std::size_t length) noexcept;
    static std::uint64_t HashOf(Key key, const char* word, std::size_t length) noexcept;
    /// kFormed: the words are cut under the word-form choices (SplitFormWords), a path of its
    /// own so that counting words as written stays as fast as it was.
    template <bool kHandOn, bool kFormed>
    void addWords(std::string_view text, CountedWordSink* sink);
    /// Adds `count` to the form `word` and returns its index: the way of the words that the
    /// quick path leaves (longer than 16 bytes, or near the text's end), and of merged counts.
    std::uint32_t countWord(const char* word, std::size_t length, std::int64_t count);
    /// Puts the new form `word`, counted `count` times, in the free place `slot` where the search
    /// for it ended; returns its index.
    std::uint32_t addForm(std::uint64_t slot, const char* word, std::size_t length, Key key,
                          std::int64_t count);
    void grow();
    LargeVector<std::int64_t> countsByForm() const;

    LargeVector<char> arena_; ///< the forms' bytes one after another
    LargeVector<Form> forms_; ///< in order of first occurrence
    LargeVector<Slot> slots_;
    std::uint64_t mask_ = 0;
    unsigned shift_ = 0; ///< 64 less log2 of the places: a hash's top bits name its place
    std::int64_t totalWords_ = 0;
    bool sawText_ = false;
    WordForms wordForms_;
};

/// One count: the rows of the text's words in word order, leaving out the words equal to a
/// filter entry, and the totals. Throws NoTextError for a blank text.
CountResult CountWords(std::string_view text, const FilterList& filter,
                       const WordCollator& collator, std::string_view decimalSeparator,
                       const WordForms& forms = {});

} // namespace lexiquant
