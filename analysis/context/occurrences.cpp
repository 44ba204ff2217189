/*
 * Rows are gathered into lines, each line is handed to the word search, and the matches come back
 * as occurrences with line, row and column numbers and cut-out context. Rows reach the finder
 * either joined in a buffer, when a line wraps, or searched where they stand. Both ways share the
 * line and row counters, and a line is searched only once the next one begins or the text is
 * finished, so the last call has to be the finishing one. A separate part orders occurrences by
 * the neighbouring word, taken from the context already cut out.
 */
#include "analysis/context/occurrences.h"

#include <algorithm>
#include <unordered_map>

#include "analysis/words/form_keys.h"
#include "analysis/words/form_words.h"
#include "analysis/words/split_words.h"
#include "platform/collation.h"

namespace lexiquant {

namespace {

// In UTF-8 the bytes after a character's first have the form 10xxxxxx. For é (C3 A9), C3 masks to
// C0 and counts as a start, A9 masks to 80 and does not.
bool IsLeadByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}

/// Where the character `count` characters before `from` starts, not before `floor`.
std::size_t CharactersBack(std::string_view text, std::size_t from, std::size_t count,
                           std::size_t floor) {
    while (count > 0 && from > floor) {
        // Steps onto the previous character's last byte, then back to its first, so a cut never
        // splits a character. With "é!" and `from` 2, one character back goes to 1 (A9) and on to
        // 0.
        --from;
        while (from > floor && !IsLeadByte(text[from]))
            --from;
        --count;
    }
    return from;
}

/// Where the character `count` characters after `from` starts, at most the text's end.
std::size_t CharactersAhead(std::string_view text, std::size_t from, std::size_t count) {
    while (count > 0 && from < text.size()) {
        ++from;
        while (from < text.size() && !IsLeadByte(text[from]))
            ++from;
        --count;
    }
    return from;
}

} // namespace

std::vector<std::string> WordsOf(std::string_view text, const WordForms& forms) {
    return forms.changesWordStream() ? SplitFormWords(text, forms) : SplitWords(text);
}

// The search keeps a reference to the collator, so the collator must outlive the finder. A target
// of no words or more than five throws here.
OccurrenceFinder::OccurrenceFinder(std::vector<std::string> targetWords,
                                   const WordCollator& collator, std::size_t contextWidth,
                                   const WordForms& forms)
    : search_(std::move(targetWords), collator, forms), width_(contextWidth) {}

void OccurrenceFinder::addRow(std::string_view row, bool continuation,
                              std::vector<Occurrence>& out) {
    // Empty `rowStarts_` means no line is held, so a continuation row that has nothing to carry on
    // starts a line itself. The held line is searched before the counters move, because its
    // occurrences take their numbers from them.
    if (!continuation || rowStarts_.empty()) {
        searchHeldLine(out);
        ++lineNumber_;
        firstRowOfLine_ = rowsSeen_ + 1;
    }
    ++rowsSeen_;
    // Rows are joined without a separator, so the size before appending is the one record of where
    // this row begins.
    rowStarts_.push_back(line_.size());
    line_.append(row);
}

void OccurrenceFinder::addWholeRow(std::string_view row, std::vector<Occurrence>& out) {
    // A line held from earlier rows comes first, which keeps `out` in text order and gives that
    // line its own numbers.
    searchHeldLine(out);
    ++lineNumber_;
    firstRowOfLine_ = ++rowsSeen_;
    static const std::vector<std::size_t> kOneRow{0};
    searchLine(row, kOneRow, row.size(), out);
}

void OccurrenceFinder::finish(std::vector<Occurrence>& out) {
    searchHeldLine(out);
    // `firstRowOfLine_` needs no reset, as both ways of adding a row set it before a search reads
    // it.
    lineNumber_ = 0;
    rowsSeen_ = 0;
}

void OccurrenceFinder::searchHeldLine(std::vector<Occurrence>& out) {
    if (rowStarts_.empty())
        return;
    // Eight bytes past the line may be read, so that its last words are looked up as fast as
    // the others.
    const std::size_t size = line_.size();
    // Appending may move the buffer, so the view is made afterwards; it keeps the old size, which
    // leaves the zeros out of the line.
    line_.append(8, '\0');
    searchLine(std::string_view(line_.data(), size), rowStarts_, line_.size(), out);
    line_.clear();
    rowStarts_.clear();
}

void OccurrenceFinder::searchLine(std::string_view line, const std::vector<std::size_t>& rowStarts,
                                  std::size_t readable, std::vector<Occurrence>& out) {
    matches_.clear();
    search_.searchLine(line, rowStarts, readable, matches_);
    for (const detail::LineMatch& match : matches_) {
        Occurrence occurrence;
        occurrence.line = lineNumber_;
        // The match's column counts the characters before it: 4 before gives column 5. Its row is
        // an offset from the line's first, so offset 2 in a line starting at row 7 gives row 9.
        occurrence.column = static_cast<std::int64_t>(match.column) + 1;
        occurrence.row = firstRowOfLine_ + static_cast<std::int64_t>(match.firstRow);
        occurrence.rowColumn = static_cast<std::int64_t>(match.rowColumn);
        // Context is measured over the joined line, so it may reach into neighbouring rows of a
        // wrapped line but stops at the line's ends.
        const std::size_t leftStart = CharactersBack(line, match.begin, width_, 0);
        const std::size_t rightEnd = CharactersAhead(line, match.end, width_);
        occurrence.left = line.substr(leftStart, match.begin - leftStart);
        occurrence.match = line.substr(match.begin, match.end - match.begin);
        occurrence.right = line.substr(match.end, rightEnd - match.end);
        out.push_back(std::move(occurrence));
    }
}

std::vector<Occurrence> FindOccurrences(const std::vector<TextRow>& rows,
                                        std::vector<std::string> targetWords,
                                        const WordCollator& collator, std::size_t contextWidth,
                                        const WordForms& forms) {
    OccurrenceFinder finder(std::move(targetWords), collator, contextWidth, forms);
    std::vector<Occurrence> found;
    for (const TextRow& row : rows)
        finder.addRow(row.text, row.continuation, found);
    // The last line is still held here and would go unsearched without this call.
    finder.finish(found);
    return found;
}

std::vector<Occurrence> FindOccurrencesInRows(std::string_view countingText,
                                              const std::vector<bool>& continuations,
                                              std::vector<std::string> targetWords,
                                              const WordCollator& collator,
                                              std::size_t contextWidth, const WordForms& forms) {
    OccurrenceFinder finder(std::move(targetWords), collator, contextWidth, forms);
    std::vector<Occurrence> found;
    std::size_t start = 0;
    for (std::size_t row = 0; start < countingText.size(); ++row) {
        std::size_t end = countingText.find("\r\n", start);
        // A last row without CR LF ends with the text; `start` then passes the size and the loop
        // stops. A text that does end in CR LF yields no extra empty row.
        if (end == std::string_view::npos)
            end = countingText.size();
        const std::string_view text = countingText.substr(start, end - start);
        const bool continuation = row < continuations.size() && continuations[row];
        // A row can be searched in place only if it neither carries on a line nor is carried on.
        // With marks {false, true, false}, rows 0 and 1 are joined and row 2 is searched in place.
        // Rows beyond the marks count as lines of their own.
        const bool lineGoesOn = row + 1 < continuations.size() && continuations[row + 1];
        if (!continuation && !lineGoesOn)
            finder.addWholeRow(text, found);
        else
            finder.addRow(text, continuation, found);
        start = end + 2;
    }
    finder.finish(found);
    return found;
}

// The view points into the occurrence's own context and is valid only as long as that string. A
// word reaching beyond the context is seen only as far as the context goes.
std::string_view NearestWordLeft(const Occurrence& occurrence, const WordForms& forms) {
    return detail::NearestWordOf(occurrence.left, true, forms);
}

std::string_view NearestWordRight(const Occurrence& occurrence, const WordForms& forms) {
    return detail::NearestWordOf(occurrence.right, false, forms);
}

namespace detail {

std::string_view NearestWordOf(std::string_view text, bool last, const WordForms& forms) {
    std::string_view nearest;
    bool found = false;
    // Every word of the text passes through here: for the last, each overwrites the one before;
    // for the first, later ones are ignored.
    auto take = [&](std::string_view word) {
        if (last || !found)
            nearest = word;
        found = true;
    };
    if (forms.changesWordStream())
        SplitFormWords(text, forms, take);
    else
        SplitWords(text, take);
    return nearest;
}

// Entry k of the result is the index of the occurrence in place k. For the words b, none, a, b the
// ids are 1, 0, 2, 1 and, with a sorting before b, the ranks 2, 0, 1, 2, which gives the order 1,
// 2, 0, 3.
std::vector<std::size_t>
OrderByNearestWords(std::size_t count, const std::function<std::string(std::size_t)>& nearestWord,
                    const WordCollator& collator, const WordForms& forms) {
    // Few distinct words stand next to many occurrences: one collation key per distinct word,
    // and the occurrences ordered by the rank of their word's key.
    constexpr std::uint32_t kNoWord = 0;
    std::unordered_map<std::string, std::uint32_t> idOf; // distinct word -> 1, 2, ...
    std::vector<const std::string*> words;               // by id - 1
    std::vector<std::uint32_t> wordOf(count, kNoWord);
    for (std::size_t i = 0; i < count; ++i) {
        std::string word = nearestWord(i);
        if (word.empty())
            continue;
        const auto [at, added] =
            idOf.try_emplace(std::move(word), static_cast<std::uint32_t>(words.size() + 1));
        // The map's keys stay where they are when it grows, so these pointers remain good. Adding
        // a pointer just for new words keeps the ids without gaps.
        if (added)
            words.push_back(&at->first);
        wordOf[i] = at->second;
    }
    std::vector<std::string> keys;
    keys.reserve(words.size());
    const FormKeys formKeys(forms, collator);
    for (const std::string* word : words)
        keys.push_back(forms.anyFormChoice() ? formKeys.key(*word) : collator.wordKey(*word));
    std::vector<std::uint32_t> byKey(words.size());
    for (std::size_t i = 0; i < byKey.size(); ++i)
        byKey[i] = static_cast<std::uint32_t>(i);
    // The sort need not be stable: words with equal keys get the same rank below, whichever comes
    // first.
    std::sort(byKey.begin(), byKey.end(),
              [&keys](std::uint32_t a, std::uint32_t b) { return keys[a] < keys[b]; });
    // Equal keys share a rank; no word ranks first.
    std::vector<std::uint32_t> rankOf(words.size() + 1, 0);
    std::uint32_t rank = 0;
    for (std::size_t i = 0; i < byKey.size(); ++i) {
        if (i == 0 || keys[byKey[i - 1]] != keys[byKey[i]])
            ++rank;
        // `byKey` holds positions from 0 while ids start at 1, hence the shift; entry 0 keeps rank
        // 0 for occurrences without a word.
        rankOf[byKey[i] + 1] = rank;
    }
    // A counting sort keeps equal ranks in text order.
    std::vector<std::size_t> start(static_cast<std::size_t>(rank) + 2, 0);
    // Counting one slot further on makes the running sum leave in `start[r]` the number of
    // occurrences ranked below r, the first place for rank r. In the example the counts 0, 1, 1, 2
    // become 0, 1, 2, 4.
    for (std::size_t i = 0; i < count; ++i)
        ++start[rankOf[wordOf[i]] + 1];
    for (std::size_t r = 1; r < start.size(); ++r)
        start[r] += start[r - 1];
    std::vector<std::size_t> order(count);
    // Going through the occurrences in text order and moving the rank's place on after each one is
    // what keeps equal words in that order.
    for (std::size_t i = 0; i < count; ++i)
        order[start[rankOf[wordOf[i]]]++] = i;
    return order;
}

} // namespace detail

std::vector<std::size_t> OrderByNearestWord(const std::vector<Occurrence>& occurrences, bool left,
                                            const WordCollator& collator, const WordForms& forms) {
    return detail::OrderByNearestWords(
        occurrences.size(),
        [&](std::size_t i) {
            return std::string(left ? NearestWordLeft(occurrences[i], forms)
                                    : NearestWordRight(occurrences[i], forms));
        },
        collator, forms);
}

} // namespace lexiquant
