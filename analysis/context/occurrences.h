// Words in context: where a word (or a phrase of N words) occurs in a text, with the characters
// of its line around it. An occurrence is exactly what a count counts for the word's row.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/context/occurrence_search.h"
#include "analysis/text/editor_text.h"

namespace lexiquant {

class WordCollator;

/// Characters of context on each side unless chosen otherwise.
inline constexpr std::size_t kDefaultContextWidth = 40;

struct Occurrence {
    std::int64_t line = 0;      ///< 1-based; a wrapped line is one line
    std::int64_t column = 0;    ///< 1-based, in characters of the line, tabs as four blanks
    std::int64_t row = 0;       ///< 1-based row (as the editor's gutter numbers them)
    std::int64_t rowColumn = 0; ///< 0-based, in characters of that row
    std::string left;           ///< up to the context width of characters before, in the line
    std::string match;          ///< from the first word's start to the last word's end
    std::string right;          ///< up to the context width of characters after, in the line
    bool operator==(const Occurrence&) const = default;
};

/// The words of a text, as counting cuts it (under the word-form choices `forms`).
std::vector<std::string> WordsOf(std::string_view text, const WordForms& forms = {});

/// Finds the occurrences of a word or phrase in rows fed one after another, line by line: a line
/// is held until it ends, so memory grows with the longest line, not with the text.
class OccurrenceFinder {
public:
    /// `targetWords` are the words to look for (1 to 5), compared with the word comparison.
    OccurrenceFinder(std::vector<std::string> targetWords, const WordCollator& collator,
                     std::size_t contextWidth = kDefaultContextWidth, const WordForms& forms = {});

    /// One row; `continuation`: it carries on the line of the row before. Occurrences found in
    /// a line that has ended are appended to `out`.
    void addRow(std::string_view row, bool continuation, std::vector<Occurrence>& out);
    /// A line that is one row, searched where it stands (the same as addRow without
    /// continuation when the next row begins a line of its own).
    void addWholeRow(std::string_view row, std::vector<Occurrence>& out);
    /// Ends the text (and its last line); the line and row numbers start again at 1 after it.
    void finish(std::vector<Occurrence>& out);

private:
    void searchLine(std::string_view line, const std::vector<std::size_t>& rowStarts,
                    std::size_t readable, std::vector<Occurrence>& out);
    void searchHeldLine(std::vector<Occurrence>& out);

    detail::OccurrenceSearch search_;
    std::size_t width_;
    std::vector<detail::LineMatch> matches_; ///< those of the line being searched

    std::string line_;                   ///< the rows of the current line, joined
    std::vector<std::size_t> rowStarts_; ///< bytes into line_ where each of its rows starts
    std::int64_t lineNumber_ = 0;
    std::int64_t firstRowOfLine_ = 0; ///< 1-based row number of the line's first row
    std::int64_t rowsSeen_ = 0;
};

/// The occurrences of a word or phrase in rows.
std::vector<Occurrence> FindOccurrences(const std::vector<TextRow>& rows,
                                        std::vector<std::string> targetWords,
                                        const WordCollator& collator,
                                        std::size_t contextWidth = kDefaultContextWidth,
                                        const WordForms& forms = {});

/// The same over a text for counting (rows each followed by CR LF) with the mark of each row
/// that carries on the line above.
std::vector<Occurrence>
FindOccurrencesInRows(std::string_view countingText, const std::vector<bool>& continuations,
                      std::vector<std::string> targetWords, const WordCollator& collator,
                      std::size_t contextWidth = kDefaultContextWidth, const WordForms& forms = {});

/// The nearest word to the left of an occurrence (the last word of its left context) and to its
/// right (the first of its right context), words cut under the choices `forms`; empty when there
/// is none.
std::string_view NearestWordLeft(const Occurrence& occurrence, const WordForms& forms = {});
std::string_view NearestWordRight(const Occurrence& occurrence, const WordForms& forms = {});

/// The order of occurrences by their nearest word on one side under the word comparison (under
/// the choices `forms`): an occurrence without a word on that side first, equal words in text
/// order.
std::vector<std::size_t> OrderByNearestWord(const std::vector<Occurrence>& occurrences, bool left,
                                            const WordCollator& collator,
                                            const WordForms& forms = {});

namespace detail {

/// The order of `count` occurrences by the nearest word on one side that `nearestWord(i)` gives
/// for occurrence i (empty for none): see OrderByNearestWord.
std::vector<std::size_t>
OrderByNearestWords(std::size_t count, const std::function<std::string(std::size_t)>& nearestWord,
                    const WordCollator& collator, const WordForms& forms = {});

/// The last word of `text` (`last`) or its first, cut under the choices `forms`; empty when it
/// holds none.
std::string_view NearestWordOf(std::string_view text, bool last, const WordForms& forms);

} // namespace detail

} // namespace lexiquant
