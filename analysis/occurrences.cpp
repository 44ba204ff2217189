/*
 * Finds a word or phrase in text that arrives row by row. The rows of a line are joined in line_,
 * with each row's start kept in rowStarts_. When the next line begins, or at finish(), searchLine
 * cuts the held line into words, follows the runs that no phrase break interrupts and compares
 * them with the target words through matchMask. A caller must end a text with finish(), or a last
 * line still held is not searched. The functions further down feed a finder from stored rows or
 * counting text, and order or print what it found.
 */
#include "analysis/occurrences.h"

#include <algorithm>

#include "analysis/phrase_breaks.h"
#include "analysis/split_words.h"
#include "platform/collation.h"
#include "platform/errors.h"

namespace lexiquant {

namespace {

// A UTF-8 continuation byte has the form 10xxxxxx; any other byte counts as the start of a
// character, so counting these bytes counts code points.
bool IsLeadByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}

/// Where the character `count` characters before `from` starts, not before `floor`.
std::size_t CharactersBack(std::string_view text, std::size_t from, std::size_t count,
                           std::size_t floor) {
    while (count > 0 && from > floor) {
        --from;
        // One byte back may land inside a character, so the walk goes on to its lead byte and a
        // context never begins with half a character. In "aé", three bytes long, one character
        // back from 3 is 1.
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

std::int64_t CharactersIn(std::string_view text) {
    return std::count_if(text.begin(), text.end(), IsLeadByte);
}

} // namespace

std::vector<std::string> WordsOf(std::string_view text) {
    return SplitWords(text);
}

OccurrenceFinder::OccurrenceFinder(std::vector<std::string> targetWords,
                                   const WordCollator& collator, std::size_t contextWidth)
    : collator_(collator), width_(contextWidth) {
    // searchLine needs at least one target: with a length of 0 its `first` would be i + 1, past
    // the last word.
    if (targetWords.empty() || targetWords.size() > 5)
        throw Error("A word or a phrase of up to five words is needed");
    for (const std::string& word : targetWords)
        targetKeys_.push_back(collator_.wordKey(word));
}

// Bit i of the result says that the word's key equals that of target i. A phrase may repeat a
// word, so several bits can be set: for the targets "the", "more", "the" the form "the" gives
// binary 101. A form that matches nothing is stored too, with 0, so its key is not made again
// either.
unsigned OccurrenceFinder::matchMask(std::string_view word) {
    const std::uint64_t hash = detail::FormMarks::Hash(word);
    if (const unsigned* known = masks_.find(word, hash))
        return *known;
    const std::string key = collator_.wordKey(word);
    unsigned mask = 0;
    for (std::size_t i = 0; i < targetKeys_.size(); ++i)
        if (key == targetKeys_[i])
            mask |= 1u << i;
    masks_.add(word, hash, mask);
    return mask;
}

void OccurrenceFinder::addRow(std::string_view row, bool continuation,
                              std::vector<Occurrence>& out) {
    // An empty rowStarts_ means that no line is held, so a row marked as a continuation still
    // opens a line when there is nothing to continue. The held line must be searched before
    // lineNumber_ and firstRowOfLine_ move on, because its occurrences take their numbers from
    // them.
    if (!continuation || rowStarts_.empty()) {
        if (!rowStarts_.empty())
            searchLine(line_, rowStarts_, out);
        line_.clear();
        rowStarts_.clear();
        ++lineNumber_;
        firstRowOfLine_ = rowsSeen_ + 1;
    }
    ++rowsSeen_;
    rowStarts_.push_back(line_.size());
    line_.append(row);
}

void OccurrenceFinder::addWholeRow(std::string_view row, std::vector<Occurrence>& out) {
    // The line held from earlier addRow calls ends here and is searched under its own numbers
    // first. The new row is then searched without a copy into line_, and rowStarts_ stays empty,
    // so the next call does not search it again.
    if (!rowStarts_.empty())
        searchLine(line_, rowStarts_, out);
    line_.clear();
    rowStarts_.clear();
    ++lineNumber_;
    firstRowOfLine_ = ++rowsSeen_;
    static const std::vector<std::size_t> kOneRow{0};
    searchLine(row, kOneRow, out);
}

// masks_ is kept for the next text, since a form's mask depends only on the target words.
// firstRowOfLine_ needs no reset, as each new line sets it.
void OccurrenceFinder::finish(std::vector<Occurrence>& out) {
    if (!rowStarts_.empty())
        searchLine(line_, rowStarts_, out);
    line_.clear();
    rowStarts_.clear();
    lineNumber_ = 0;
    rowsSeen_ = 0;
}

void OccurrenceFinder::searchLine(std::string_view line, const std::vector<std::size_t>& rowStarts,
                                  std::vector<Occurrence>& out) {
    // Words never run on from one row into the next: a word cut by the wrap is two words.
    std::vector<Word>& words = words_;
    words.clear();
    for (std::size_t r = 0; r < rowStarts.size(); ++r) {
        const std::size_t start = rowStarts[r];
        const std::size_t end = r + 1 < rowStarts.size() ? rowStarts[r + 1] : line.size();
        const std::string_view row = line.substr(start, end - start);
        SplitWords(row, [&](std::string_view word) {
            // The word is a view into the row, so the distance between the pointers plus the row's
            // start gives its offset in the whole line.
            const auto begin = start + static_cast<std::size_t>(word.data() - row.data());
            words.push_back({begin, begin + word.size(), r});
        });
    }
    const std::size_t length = targetKeys_.size();
    if (words.size() < length)
        return;

    // The run of words ending at each word without a phrase break, to know where a phrase of
    // `length` words may end.
    std::size_t run = 0;
    std::size_t counted = 0; // characters of the line before `countedUpTo`
    std::size_t countedUpTo = 0;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // Rows are joined without a line break, so a phrase can run across a wrap. For a two-word
        // target, "one two. three four" gives runs of 1, 2, 1, 2: "one two" and "three four" are
        // compared, "two three" is not. A single word needs no look at the separators.
        if (length > 1 && i > 0 &&
            HoldsPhraseBreak(line.data() + words[i - 1].end, line.data() + words[i].begin))
            run = 0;
        ++run;
        if (run < length)
            continue;
        const std::size_t first = i + 1 - length;
        bool same = true;
        // Word k of the candidate must have bit k set, so the order of the target words counts.
        // The run is not reset after a match, so occurrences may overlap: "a a a" holds the phrase
        // "a a" twice.
        for (std::size_t k = 0; k < length && same; ++k) {
            const Word& word = words[first + k];
            same = (matchMask(line.substr(word.begin, word.end - word.begin)) >> k) & 1u;
        }
        if (!same)
            continue;
        const Word& head = words[first];
        const Word& tail = words[i];
        // Occurrences come in text order: count the characters before this one from the last.
        counted += static_cast<std::size_t>(
            CharactersIn(line.substr(countedUpTo, head.begin - countedUpTo)));
        countedUpTo = head.begin;
        Occurrence occurrence;
        occurrence.line = lineNumber_;
        occurrence.column = static_cast<std::int64_t>(counted) + 1;
        occurrence.row = firstRowOfLine_ + static_cast<std::int64_t>(head.rowIndex);
        // The column counts from the line's start, this one from the row's. A word that opens the
        // second row after a first row of 76 characters has column 77 and rowColumn 0.
        occurrence.rowColumn = CharactersIn(
            line.substr(rowStarts[head.rowIndex], head.begin - rowStarts[head.rowIndex]));
        // Both contexts are cut from the joined line, so they may reach into neighbouring rows but
        // not into another line; near the line's ends they are shorter than width_.
        const std::size_t leftStart = CharactersBack(line, head.begin, width_, 0);
        const std::size_t rightEnd = CharactersAhead(line, tail.end, width_);
        occurrence.left = line.substr(leftStart, head.begin - leftStart);
        occurrence.match = line.substr(head.begin, tail.end - head.begin);
        occurrence.right = line.substr(tail.end, rightEnd - tail.end);
        out.push_back(std::move(occurrence));
    }
}

std::vector<Occurrence> FindOccurrences(const std::vector<TextRow>& rows,
                                        std::vector<std::string> targetWords,
                                        const WordCollator& collator, std::size_t contextWidth) {
    OccurrenceFinder finder(std::move(targetWords), collator, contextWidth);
    std::vector<Occurrence> found;
    for (const TextRow& row : rows)
        finder.addRow(row.text, row.continuation, found);
    finder.finish(found);
    return found;
}

std::vector<Occurrence> FindOccurrencesInRows(std::string_view countingText,
                                              const std::vector<bool>& continuations,
                                              std::vector<std::string> targetWords,
                                              const WordCollator& collator,
                                              std::size_t contextWidth) {
    OccurrenceFinder finder(std::move(targetWords), collator, contextWidth);
    std::vector<Occurrence> found;
    std::size_t start = 0;
    for (std::size_t row = 0; start < countingText.size(); ++row) {
        std::size_t end = countingText.find("\r\n", start);
        // A last row without CR LF runs to the text's end; `start` then becomes size + 2, which
        // ends the loop.
        if (end == std::string_view::npos)
            end = countingText.size();
        const std::string_view text = countingText.substr(start, end - start);
        const bool continuation = row < continuations.size() && continuations[row];
        const bool lineGoesOn = row + 1 < continuations.size() && continuations[row + 1];
        // Only a row that is a line by itself may be searched in place. A row whose line goes on
        // must be held by addRow, or the continuation after it would find no line to join and be
        // numbered as a new one. Rows beyond the end of `continuations` count as lines of their
        // own.
        if (!continuation && !lineGoesOn)
            finder.addWholeRow(text, found);
        else
            finder.addRow(text, continuation, found);
        start = end + 2;
    }
    finder.finish(found);
    return found;
}

// The result points into occurrence.left, so the occurrence must outlive it.
std::string_view NearestWordLeft(const Occurrence& occurrence) {
    std::string_view nearest;
    SplitWords(occurrence.left, [&nearest](std::string_view word) { nearest = word; });
    return nearest;
}

std::string_view NearestWordRight(const Occurrence& occurrence) {
    std::string_view nearest;
    bool found = false;
    SplitWords(occurrence.right, [&](std::string_view word) {
        if (!found)
            nearest = word;
        found = true;
    });
    return nearest;
}

std::vector<std::size_t> OrderByNearestWord(const std::vector<Occurrence>& occurrences, bool left,
                                            const WordCollator& collator) {
    // Keys are made once for each occurrence here, not again in every comparison of the sort.
    std::vector<std::string> keys;
    keys.reserve(occurrences.size());
    std::vector<bool> hasWord;
    hasWord.reserve(occurrences.size());
    for (const Occurrence& occurrence : occurrences) {
        const std::string_view word =
            left ? NearestWordLeft(occurrence) : NearestWordRight(occurrence);
        hasWord.push_back(!word.empty());
        keys.push_back(word.empty() ? std::string() : collator.wordKey(word));
    }
    std::vector<std::size_t> order(occurrences.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Indices are sorted, not the occurrences. If the nearest words are "pear", none and "apple",
    // the order is 1, 2, 0. The sort must be stable to keep equal words, and occurrences without a
    // word, in the order given.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (hasWord[a] != hasWord[b])
            return !hasWord[a];
        return keys[a] < keys[b];
    });
    return order;
}

std::string OccurrenceListLine(const Occurrence& occurrence) {
    return std::to_string(occurrence.row) + '\t' + std::to_string(occurrence.column) + '\t' +
           occurrence.left + '\t' + occurrence.match + '\t' + occurrence.right;
}

} // namespace lexiquant
