// The search of one line for a word or phrase: the words of each of its rows, which target word
// each equals (one collation key per distinct form), and where the target's words stand one
// after another without a phrase break. Both the list of a text's occurrences and the streaming
// finder search their lines here, so that they find the same.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/context/form_marks.h"
#include "analysis/forms/word_forms.h"

namespace lexiquant {

class FormGrouper;
class FormKeys;
class WordCollator;

namespace detail {

/// One occurrence in a line whose rows are joined: bytes into the line and characters before it.
struct LineMatch {
    std::size_t begin;     ///< where its first word starts
    std::size_t end;       ///< where its last word ends
    std::size_t firstRow;  ///< the row (counted from the line's first, 0) of its first word
    std::size_t lastRow;   ///< the same for its last word
    std::size_t column;    ///< characters of the line before it
    std::size_t rowColumn; ///< characters of its first word's row before it
};

class OccurrenceSearch {
public:
    /// `targetWords`: the words to look for (1 to 5), compared with the word comparison; under
    /// the word-form choices `forms`, words are cut as counting cuts them and a word matches
    /// a target word of its group (of its written form when forms are not grouped). Throws
    /// Error for none or more than five, or for a stem language that cannot be had.
    OccurrenceSearch(std::vector<std::string> targetWords, const WordCollator& collator,
                     const WordForms& forms = {});
    OccurrenceSearch(OccurrenceSearch&&) noexcept;
    ~OccurrenceSearch();

    /// Appends the occurrences in `line` to `found`, in text order. `rowStarts`: where each of
    /// the line's rows starts in it (the first at 0); a word never runs on from one row into the
    /// next. `readable`: bytes from line.data() on that may be read (at least line.size()).
    void searchLine(std::string_view line, const std::vector<std::size_t>& rowStarts,
                    std::size_t readable, std::vector<LineMatch>& found);

private:
    struct Word {
        std::size_t begin; ///< bytes into the line
        std::size_t end;
        std::size_t row;  ///< index into the line's rows
        unsigned marks;   ///< bit k: the word equals target word k
        bool followsLast; ///< no word was left out between the one before and this one
    };

    unsigned marksOf(const char* word, std::size_t length, const char* readableEnd);
    /// The key that a word is matched by: its collation key, or under word-form choices its
    /// key there or its group's.
    std::string matchKey(std::string_view word) const;
    template <bool kFormed>
    void collectWords(std::string_view line, const std::vector<std::size_t>& rowStarts,
                      const char* readableEnd);

    std::vector<std::string> targetKeys_;
    const WordCollator& collator_;
    WordForms forms_;
    std::unique_ptr<FormKeys> formKeys_;   ///< while a word-form choice is on
    std::unique_ptr<FormGrouper> grouper_; ///< while forms are grouped
    FormMarks marks_;                      ///< which target words each form met so far equals
    std::vector<Word> words_;              ///< the words of the line being searched that may matter
};

} // namespace detail
} // namespace lexiquant
