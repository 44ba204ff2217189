// Several texts counted side by side: each text's count merged, in the order of the texts, into
// one count that is the count of all of them together, whose rows are then split by text with
// the word's range and dispersion.
//
// How to use it: count each text alone into a WordCounter (or a PhraseCounter for phrases) with
// the same word-form choices, or read a partial count into one, and add it; finish gives the
// rows. The rows, their order, their texts and their written forms are exactly those that
// counting all the texts together gives (CountWords, the counter with every FILE): a row shows
// its word as first met in the first text that holds it, or under a word-form choice as the
// group of all the texts shows it.
//
//     ByTextCounter texts(1, forms);
//     for (each text) { WordCounter count(forms); count.addText(text); texts.addText(count); }
//     ByTextResult result = texts.finish(filter, collator, ".");
//     // result.rows[r].word, .total, .dispersion.dp.text, CountInText(result.rows[r], t)
//
// A long text may instead be fed straight into the count of all of them (beginText, then
// feed), which spares its own count and the merge; the result is the same.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/compare/text_dispersion.h"
#include "analysis/forms/word_forms.h"
#include "analysis/phrases/phrase_count.h"
#include "analysis/words/result_row.h"
#include "analysis/words/word_count.h"

namespace lexiquant {

class WordCollator;

/// A word (or phrase) of the texts compared.
struct ByTextRow {
    std::string word;       ///< as the count of all the texts together shows it
    std::int64_t total = 0; ///< its count in all the texts
    /// The texts it occurs in, by ascending index, with its count in each; the other texts
    /// hold it 0 times.
    std::vector<TextCount> counts;
    TextDispersion dispersion; ///< range, DP and DP_norm over all the texts
    /// Only while a word-form choice is on: the written forms of all the texts that the row
    /// merges, as CountResult::writtenForms lists them; empty for a row of one written form.
    std::vector<WrittenForm> writtenForms;
    bool operator==(const ByTextRow&) const = default;
};

/// The count of `row` in text `text` (0 when the row does not occur there).
std::int64_t CountInText(const ByTextRow& row, std::size_t text) noexcept;

struct ByTextResult {
    int phraseLength = 1; ///< 1 for words
    /// In the order of the count's rows (word order), the rows that the filter list hides left
    /// out.
    std::vector<ByTextRow> rows;
    /// Every text's words (phrases), hidden ones included: the sizes that DP is measured by.
    std::vector<std::int64_t> textTotals;
    WordTotals totals; ///< of all the texts together, as the count of them all gives them
};

/// Orders the rows by descending total, equal totals keeping their order (as the count's
/// order by count).
void SortRowsByTotal(ByTextResult& result);

/// Whether counts made with `first` and with `second` count words alike: the same choices of
/// what a word is, and the same lemma list (filterPhraseEdges, which only hides rows, aside).
bool CountsAlike(const WordForms& first, const WordForms& second) noexcept;

/// Accumulates the texts to compare, one after another.
class ByTextCounter {
public:
    /// Texts of words (`phraseLength` 1) or of phrases of 2 to kMaxPhraseLength words, under
    /// the word-form choices `forms`. Throws Error for another length.
    explicit ByTextCounter(int phraseLength = 1, const WordForms& forms = {});

    int phraseLength() const noexcept { return phraseLength_; }
    const WordForms& wordForms() const noexcept { return forms_; }
    /// The texts begun so far.
    std::size_t texts() const noexcept { return textTotals_.size(); }
    /// The words (phrases) of text `text` (below texts()).
    std::int64_t textTotal(std::size_t text) const { return textTotals_.at(text); }
    /// True once a byte above the blank has been added in any text.
    bool sawText() const noexcept;

    /// Starts the next text, empty; add() counts into it.
    void beginText();
    /// Adds a count to the text begun last, as if its text followed what that text holds (a
    /// text counted in parts, or the texts of one side taken together). The count is of words
    /// for phraseLength() 1, else of phrases of phraseLength() words, made with the same word
    /// forms (those that change what is counted): else std::invalid_argument. Throws Error when
    /// the texts would hold more than 2^63 - 1 words (phrases) together, std::logic_error when
    /// no text was begun.
    void add(const WordCounter& count);
    void add(const PhraseCounter& count);
    /// beginText(), then add(count).
    void addText(const WordCounter& count);
    void addText(const PhraseCounter& count);

    /// Adds to the text begun last what `feed` feeds into the count of all the texts, which it
    /// is handed (a WordCounter& for words, a PhraseCounter& for phrases: addText, addRow,
    /// breakPhrases and the like): a text counted in place, without a count of its own to
    /// merge. Noting what it added takes a look at every entry counted so far, so it pays for
    /// long texts (worthFeedingInPlace). Throws what `feed` throws, after which the texts are
    /// not to be finished; std::logic_error when no text was begun. `feed` is called with either
    /// kind, so it takes both (a generic lambda).
    template <class Feed> void feed(Feed&& feed) {
        if (textTotals_.empty())
            throw std::logic_error("A text is fed once it is begun");
        if (words_)
            feed(*words_);
        else
            feed(*phrases_);
        noteFed();
    }
    /// Whether a text of about `bytes` bytes is counted faster by feed() than alone and added.
    bool worthFeedingInPlace(std::uint64_t bytes) const noexcept;

    /// The rows of all the texts together, each split by text: what the count of all of them
    /// would show (WordCounter::finish or PhraseCounter::finish of them all: rows, order,
    /// written forms, totals, `threads` as there), with the counts by text, range, DP and
    /// DP_norm; the filter list hides rows only. Throws NoTextError when no text held a byte
    /// above the blank, and as those finishes.
    ByTextResult finish(const FilterList& filter, const WordCollator& collator,
                        std::string_view decimalSeparator, int threads = 1) const;

    /// finish() without the dispersion (range, DP and DP_norm left empty), for what needs only
    /// the counts by text.
    ByTextResult countRows(const FilterList& filter, const WordCollator& collator,
                           std::string_view decimalSeparator, int threads = 1) const;

private:
    /// The entries of `count` into the count of all the texts, noted for the current text.
    template <class Counter> void merge(const Counter& count);
    void checkRoom(std::int64_t more) const;
    /// Notes as the current text's the entries that the count of all the texts gained since
    /// the last note.
    void noteFed();

    int phraseLength_;
    WordForms forms_;
    std::optional<WordCounter> words_;     ///< all the texts together, for words
    std::optional<PhraseCounter> phrases_; ///< or for phrases
    /// Each text's entries: the entry of the count of them all, and its count in the text. The
    /// entries of text t stand from textStarts_[t] on; one entry may stand more than once in a
    /// text that was added in parts.
    std::vector<std::uint32_t> entries_;
    std::vector<std::int64_t> entryCounts_;
    std::vector<std::size_t> textStarts_;
    std::vector<std::int64_t> textTotals_;
    std::int64_t total_ = 0;
    /// Each entry's count in the count of all the texts as of the last note or merge.
    std::vector<std::int64_t> noted_;
};

} // namespace lexiquant
