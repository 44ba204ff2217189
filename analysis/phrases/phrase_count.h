// Counting phrases: runs of 2 to 5 words with no line end and no sentence-ending mark, semicolon
// or colon between them, counted in one pass and merged by the word comparison at the end.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "analysis/text/editor_text.h"
#include "analysis/words/result_row.h"
#include "analysis/words/word_count.h"

namespace lexiquant {

class WordCollator;

namespace detail {
class PhraseTally;
struct PhraseList;
} // namespace detail

inline constexpr int kMaxPhraseLength = 5;

/// Accumulates the phrases of one length over rows (or stretches of rows) fed one after another.
/// Memory grows with the distinct words and phrases, not with the length of the text.
class PhraseCounter {
public:
    /// Counts phrases of `phraseLength` words, 2 to kMaxPhraseLength; throws Error otherwise.
    /// `forms`: what a word is (as written by default).
    explicit PhraseCounter(int phraseLength, const WordForms& forms = {});
    PhraseCounter(PhraseCounter&&) noexcept;
    PhraseCounter& operator=(PhraseCounter&&) noexcept;
    ~PhraseCounter();

    /// One editor row (no line breaks in it); `continuation`: it carries on the line of the row
    /// fed before, so a phrase may run on into it.
    void addRow(std::string_view row, bool continuation);
    /// Rows separated by line breaks (CR LF, CR or LF), each ending a line; `continuation` is
    /// that of the first row.
    void addText(std::string_view text, bool continuation);
    /// No phrase runs across this point (the end of an input file).
    void breakPhrases() noexcept;

    /// True once a byte above the blank has been fed.
    bool sawText() const noexcept { return words_.sawText(); }
    /// True while nothing has been fed or counted: the counter is as made.
    bool empty() const noexcept;
    int phraseLength() const noexcept { return length_; }
    /// What a word is, as the counter was made with.
    const WordForms& wordForms() const noexcept { return words_.wordForms(); }
    std::int64_t totalPhrases() const noexcept;

    /// The number of distinct phrases as spelled (tuples of exact word forms).
    std::size_t distinctPhrases() const noexcept;
    /// Every phrase as spelled, in order of first occurrence: the forms of phrase i are
    /// forms[i * N] to forms[i * N + N - 1] (see formText), met counts[i] times.
    detail::PhraseList exactPhrases() const;
    std::string_view formText(std::uint32_t form) const noexcept { return words_.formText(form); }
    /// Counts `count` occurrences of the phrase of these phraseLength() exact word forms (cut
    /// under this counter's choices) as if
    /// it stood next: how counts made elsewhere are merged in the order of their texts. Returns
    /// the phrase's number among the phrases as spelled (exactPhrases()).
    std::uint32_t addCounted(const std::string_view* words, std::int64_t count);
    /// Notes that a text fed elsewhere held a byte above the blank.
    void markText() noexcept { words_.markText(); }
    /// Counts every phrase that `other` (of the same length and choices) counted, in its order
    /// of first occurrence, as if other's text came next: addCounted for each, with every word
    /// form looked up once.
    void addCounts(const PhraseCounter& other);

    /// The rows in the order of the phrases' texts, leaving out the phrases that hold a word of
    /// `filter` (as first or last word only, under filterPhraseEdges) or equal an entry as a
    /// whole, and the totals (hidden phrases included); under a word-form choice, the rows of
    /// detail::FinishPhraseForms. Throws NoTextError when no byte above the blank was fed. With
    /// `threads` above 1 the keys of many phrases are made, and the rows written, by up to that
    /// many threads. `entryRows`, when given, receives the row of every phrase as spelled.
    CountResult finish(const FilterList& filter, const WordCollator& collator,
                       std::string_view decimalSeparator, int threads = 1,
                       EntryRows* entryRows = nullptr) const;

private:
    WordCounter words_;
    std::unique_ptr<detail::PhraseTally> tally_;
    int length_;
};

/// The phrases of N words of the editor's rows. Throws NoTextError for a blank text.
CountResult CountPhrases(const std::vector<TextRow>& rows, int phraseLength,
                         const FilterList& filter, const WordCollator& collator,
                         std::string_view decimalSeparator, const WordForms& forms = {});

} // namespace lexiquant
