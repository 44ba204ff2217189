#include "analysis/context/occurrence_search.h"

#include <algorithm>

#include "analysis/forms/form_groups.h"
#include "analysis/phrases/phrase_breaks.h"
#include "analysis/words/form_keys.h"
#include "analysis/words/form_words.h"
#include "analysis/words/split_words.h"
#include "platform/collation.h"
#include "platform/errors.h"
#include "platform/messages.h"

namespace lexiquant::detail {

namespace {

std::size_t CharactersIn(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

} // namespace

OccurrenceSearch::OccurrenceSearch(std::vector<std::string> targetWords,
                                   const WordCollator& collator, const WordForms& forms)
    : collator_(collator), forms_(forms) {
    if (targetWords.empty() || targetWords.size() > 5)
        throw Error(Translate("ContextErrors", "A word or a phrase of up to five words is needed"));
    if (forms_.anyFormChoice())
        formKeys_ = std::make_unique<FormKeys>(forms_, collator_);
    if (forms_.groupsForms())
        grouper_ = std::make_unique<FormGrouper>(forms_, collator_);
    for (const std::string& word : targetWords)
        targetKeys_.push_back(matchKey(word));
}

OccurrenceSearch::OccurrenceSearch(OccurrenceSearch&&) noexcept = default;
OccurrenceSearch::~OccurrenceSearch() = default;

std::string OccurrenceSearch::matchKey(std::string_view word) const {
    if (grouper_)
        return grouper_->groupKey(word);
    return formKeys_ ? formKeys_->key(word) : collator_.wordKey(word);
}

unsigned OccurrenceSearch::marksOf(const char* word, std::size_t length, const char* readableEnd) {
    const FormMarks::Key key = FormMarks::KeyOf(word, length, readableEnd);
    if (const unsigned* known = marks_.find(key))
        return *known;
    const std::string wordKey = matchKey(std::string_view(word, length));
    unsigned marks = 0;
    for (std::size_t i = 0; i < targetKeys_.size(); ++i)
        if (wordKey == targetKeys_[i])
            marks |= 1u << i;
    marks_.add(key, marks);
    return marks;
}

template <bool kFormed>
void OccurrenceSearch::collectWords(std::string_view line,
                                    const std::vector<std::size_t>& rowStarts,
                                    const char* readableEnd) {
    // Only the words that equal some target word can be part of an occurrence: the others are
    // left out, and a word that follows one left out starts a new run. Words that the choices
    // leave out of the text (numbers) are not met at all: a phrase runs on across them.
    words_.clear();
    bool skipped = false;
    for (std::size_t r = 0; r < rowStarts.size(); ++r) {
        const std::size_t start = rowStarts[r];
        const std::size_t end = r + 1 < rowStarts.size() ? rowStarts[r + 1] : line.size();
        const std::string_view row = line.substr(start, end - start);
        auto take = [&](std::string_view word) {
            const unsigned marks = marksOf(word.data(), word.size(), readableEnd);
            if (marks == 0) {
                skipped = true;
                return;
            }
            const auto begin = start + static_cast<std::size_t>(word.data() - row.data());
            words_.push_back({begin, begin + word.size(), r, marks, !skipped});
            skipped = false;
        };
        if constexpr (kFormed)
            SplitFormWords(row, forms_, take);
        else
            SplitWords(row, take);
    }
}

void OccurrenceSearch::searchLine(std::string_view line, const std::vector<std::size_t>& rowStarts,
                                  std::size_t readable, std::vector<LineMatch>& found) {
    const std::size_t length = targetKeys_.size();
    const char* readableEnd = line.data() + readable;
    if (forms_.changesWordStream())
        collectWords<true>(line, rowStarts, readableEnd);
    else
        collectWords<false>(line, rowStarts, readableEnd);
    if (words_.size() < length)
        return;

    // The run of words ending at each word, one after another without a phrase break, tells
    // where a phrase of `length` words may end.
    std::size_t run = 0;
    std::size_t counted = 0; // characters of the line before `countedUpTo`
    std::size_t countedUpTo = 0;
    for (std::size_t i = 0; i < words_.size(); ++i) {
        const bool joined = i > 0 && words_[i].followsLast;
        if (length > 1 && (!joined || HoldsPhraseBreak(line.data() + words_[i - 1].end,
                                                       line.data() + words_[i].begin)))
            run = 0;
        ++run;
        if (run < length)
            continue;
        const std::size_t first = i + 1 - length;
        bool same = true;
        for (std::size_t k = 0; k < length && same; ++k)
            same = (words_[first + k].marks >> k) & 1u;
        if (!same)
            continue;
        const Word& head = words_[first];
        const Word& tail = words_[i];
        // Occurrences come in text order: count the characters before this one from the last.
        counted += CharactersIn(line.substr(countedUpTo, head.begin - countedUpTo));
        countedUpTo = head.begin;
        const std::size_t rowStart = rowStarts[head.row];
        const std::size_t rowColumn =
            head.row == 0 ? counted : CharactersIn(line.substr(rowStart, head.begin - rowStart));
        found.push_back({head.begin, tail.end, head.row, tail.row, counted, rowColumn});
    }
}

} // namespace lexiquant::detail
