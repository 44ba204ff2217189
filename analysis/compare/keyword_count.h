// The keywords of a target against a reference, counted: the target's texts counted together,
// the reference's texts or partial counts together, every word of either with its count in
// both, measured and selected as keyword_selection.h says.
//
// How to use it: count each text of the target, and each of the reference, into a WordCounter
// (a PhraseCounter for phrases) with the same word-form choices, or read a partial count into
// one, and add it to its side in any order; finish gives the keywords.
//
//     KeywordCounter keywords(1, forms);
//     keywords.addTarget(std::move(targetCount));
//     keywords.addReference(std::move(referenceCount));
//     KeywordTable table = keywords.finish(filter, collator, options, ".");
//     // table.selection.keywords[k].word, .targetCount, .figures.logLikelihood, ...
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "analysis/compare/keyword_selection.h"
#include "analysis/forms/word_forms.h"
#include "analysis/phrases/phrase_count.h"
#include "analysis/words/word_count.h"

namespace lexiquant {

class WordCollator;

/// A side of the comparison holds no word (phrase): the target, or the reference.
class NoWordsError : public Error {
public:
    using Error::Error;
};

struct KeywordTable {
    int phraseLength = 1;   ///< 1 for words
    KeywordTotals totals;   ///< the words (phrases) of each side, hidden ones included
    std::int64_t words = 0; ///< the distinct words of both sides that the filter list leaves: n
    /// The critical value and the keywords, positive ones first, each word as first met in the
    /// target, else in the reference (or as the groups of both show it under a word-form
    /// choice).
    KeywordSelection selection;
};

/// Accumulates the target's texts and the reference's.
class KeywordCounter {
public:
    /// Words (`phraseLength` 1) or phrases of 2 to kMaxPhraseLength words, under the word-form
    /// choices `forms`. Throws Error for another length.
    explicit KeywordCounter(int phraseLength = 1, const WordForms& forms = {});

    int phraseLength() const noexcept { return phraseLength_; }
    /// True once a byte above the blank has been added to the target.
    bool targetSawText() const noexcept;

    /// Adds the count of a text (or of several) to the target, or to the reference, as if its
    /// text followed those added to that side before. The count is of words for phraseLength()
    /// 1, else of phrases of that length, with the same word forms: else std::invalid_argument.
    /// Throws Error when a side would hold more than 2^63 - 1 words (phrases).
    void addTarget(WordCounter count);
    void addTarget(PhraseCounter count);
    void addReference(WordCounter count);
    void addReference(PhraseCounter count);

    /// The keywords (SelectKeywords) among the words of both sides that the filter list leaves,
    /// in the order of the count of both sides together, the target's texts first. Throws
    /// NoTextError when no target text held a byte above the blank, NoWordsError when the
    /// target or the reference holds no word (phrase), Error when both hold more than 2^63 - 1
    /// together, and as the count's finish.
    KeywordTable finish(const FilterList& filter, const WordCollator& collator,
                        const KeywordOptions& options, std::string_view decimalSeparator,
                        int threads = 1) const;

private:
    /// A side: the counts added, merged in the order added.
    struct Side {
        std::optional<WordCounter> words;
        std::optional<PhraseCounter> phrases;
    };
    template <class Counter> void addTo(Side& side, Counter&& count);

    int phraseLength_;
    WordForms forms_;
    Side target_;
    Side reference_;
};

} // namespace lexiquant
