/*
 * Counts the words or phrases of several texts into one shared counter while recording how often
 * each entry occurs in each text, then turns the record into rows. A text is begun first; its
 * counts then come either from a counter of its own, which is merged, or from feeding the shared
 * counter directly and noting what changed. The record is one flat list of entry numbers with a
 * parallel list of counts, cut into texts by their start positions. What has been recorded for
 * each entry so far is kept too, so that both ways can be mixed.
 */
#include "analysis/compare/by_text_count.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <type_traits>

#include "analysis/phrases/count_entries.h"
#include "platform/errors.h"
#include "platform/messages.h"

namespace lexiquant {

// Searches by halves, so the row's counts must be in ascending order of text. A text in which the
// row does not occur has no element, and its count is 0.
std::int64_t CountInText(const ByTextRow& row, std::size_t text) noexcept {
    const auto found = std::lower_bound(
        row.counts.begin(), row.counts.end(), text,
        [](const TextCount& count, std::size_t wanted) { return count.text < wanted; });
    return found != row.counts.end() && found->text == text ? found->count : 0;
}

bool CountsAlike(const WordForms& first, const WordForms& second) noexcept {
    return first.keepApostrophesHyphens == second.keepApostrophesHyphens &&
           first.leaveOutNumbers == second.leaveOutNumbers && first.matchCase == second.matchCase &&
           first.stemLanguage == second.stemLanguage && first.lemmas == second.lemmas;
}

void SortRowsByTotal(ByTextResult& result) {
    // Rows with equal totals keep the order they had.
    std::stable_sort(
        result.rows.begin(), result.rows.end(),
        [](const ByTextRow& left, const ByTextRow& right) { return left.total > right.total; });
}

// Exactly one of the two counters is made, and the other methods tell words from phrases by which
// one is there.
ByTextCounter::ByTextCounter(int phraseLength, const WordForms& forms)
    : phraseLength_(phraseLength), forms_(forms) {
    if (phraseLength == 1)
        words_.emplace(forms);
    else
        phrases_.emplace(phraseLength, forms); // throws Error for a length out of range
}

bool ByTextCounter::sawText() const noexcept {
    return words_ ? words_->sawText() : phrases_->sawText();
}

void ByTextCounter::beginText() {
    // A text's entries run from its start to the next text's start, or to the list's end for the
    // last. Starts of 0, 3 and 3 mean that the second text has no entries.
    textStarts_.push_back(entries_.size());
    textTotals_.push_back(0);
}

// Runs before anything is changed, so a refused count leaves the totals and the record as they
// were.
void ByTextCounter::checkRoom(std::int64_t more) const {
    if (textTotals_.empty())
        throw std::logic_error("A count is added to a text begun");
    // Subtracting from the limit keeps the test itself from overflowing, as adding first could.
    if (more > std::numeric_limits<std::int64_t>::max() - total_)
        throw Error(
            phraseLength_ == 1
                ? Translate("CompareErrors",
                            "The texts hold more than 9223372036854775807 words together")
                : Translate("CompareErrors",
                            "The texts hold more than 9223372036854775807 phrases together"));
}

// The count numbers its entries in its own way, so each is added to the shared counter, and the
// number that returns is the one recorded for the text.
template <class Counter> void ByTextCounter::merge(const Counter& count) {
    const CountEntries entries(count);
    entries_.reserve(entries_.size() + entries.size());
    entryCounts_.reserve(entryCounts_.size() + entries.size());
    std::string_view words[kMaxPhraseLength];
    for (std::size_t entry = 0; entry < entries.size(); ++entry) {
        const std::int64_t times = entries.count(entry);
        std::uint32_t merged = 0;
        if constexpr (std::is_same_v<Counter, WordCounter>) {
            merged = words_->addCounted(entries.word(entry, 0), times);
        } else {
            for (int k = 0; k < phraseLength_; ++k)
                words[k] = entries.word(entry, k);
            merged = phrases_->addCounted(words, times);
        }
        entries_.push_back(merged);
        entryCounts_.push_back(times);
        if (merged >= noted_.size())
            noted_.resize(merged + std::size_t{1}, 0);
        // Keeps the noted counts level with the shared counter; otherwise a later noteFed would
        // credit these occurrences to its text again.
        noted_[merged] += times;
    }
    // A text may have been seen without holding any entry, and the loop above would leave no trace
    // of it; countRows throws when no text was seen.
    if (count.sawText()) {
        if (words_)
            words_->markText();
        else
            phrases_->markText();
    }
}

void ByTextCounter::add(const WordCounter& count) {
    if (!words_)
        throw std::invalid_argument("A count of words is added to texts compared by phrases");
    if (!CountsAlike(count.wordForms(), forms_))
        throw std::invalid_argument("The texts compared are counted with the same word forms");
    checkRoom(count.totalWords());
    // Only an untouched counter may be replaced: overwriting one that has entries would lose them
    // and break the numbers already recorded.
    if (words_->distinctForms() == 0 && !words_->sawText()) {
        // The first count of words becomes the count of them all as it is: a copy of its
        // tables, with its forms numbered as they are, rather than each form hashed again.
        *words_ = count;
        const LargeVector<std::int64_t> counts = count.formCounts();
        for (std::uint32_t form = 0; form < counts.size(); ++form) {
            entries_.push_back(form);
            entryCounts_.push_back(counts[form]);
        }
        noted_.assign(counts.begin(), counts.end());
    } else {
        merge(count);
    }
    textTotals_.back() += count.totalWords();
    total_ += count.totalWords();
}

// Phrases are merged even for the first count; there is no copying of tables as for words.
void ByTextCounter::add(const PhraseCounter& count) {
    if (!phrases_ || count.phraseLength() != phraseLength_)
        throw std::invalid_argument("A count of phrases of another length is added");
    if (!CountsAlike(count.wordForms(), forms_))
        throw std::invalid_argument("The texts compared are counted with the same word forms");
    checkRoom(count.totalPhrases());
    merge(count);
    textTotals_.back() += count.totalPhrases();
    total_ += count.totalPhrases();
}

bool ByTextCounter::worthFeedingInPlace(std::uint64_t bytes) const noexcept {
    // A note looks at every entry so far, a few nanoseconds each; a text counted alone costs a
    // table of its own and a merge of its entries, of which a text holds one in a few dozen
    // bytes at most.
    constexpr std::uint64_t kBytesPerEntry = 8;
    const std::size_t entries = words_ ? words_->distinctForms() : phrases_->distinctPhrases();
    // With 1000 entries so far, a text is worth feeding in place from 8000 bytes on.
    return bytes >= kBytesPerEntry * entries;
}

// Call it after a text has been begun and fed to the shared counter. The text's share is the
// difference from what was noted: an entry noted at 5 that now stands at 8 gives the text 3, and a
// total that went from 100 to 140 gives it 40.
void ByTextCounter::noteFed() {
    LargeVector<std::int64_t> counts;
    std::int64_t total = 0;
    if (words_) {
        counts = words_->formCounts();
        total = words_->totalWords();
    } else {
        const detail::PhraseList phrases = phrases_->exactPhrases();
        counts.assign(phrases.counts.begin(), phrases.counts.end());
        total = phrases_->totalPhrases();
    }
    for (std::size_t entry = 0; entry < counts.size(); ++entry) {
        // Entries first met in this text have numbers past the end of the noted counts and start
        // from 0.
        const std::int64_t before = entry < noted_.size() ? noted_[entry] : 0;
        if (counts[entry] != before) {
            entries_.push_back(static_cast<std::uint32_t>(entry));
            entryCounts_.push_back(counts[entry] - before);
        }
    }
    noted_.assign(counts.begin(), counts.end());
    textTotals_.back() += total - total_;
    total_ = total;
}

void ByTextCounter::addText(const WordCounter& count) {
    beginText();
    add(count);
}

void ByTextCounter::addText(const PhraseCounter& count) {
    beginText();
    add(count);
}

ByTextResult ByTextCounter::finish(const FilterList& filter, const WordCollator& collator,
                                   std::string_view decimalSeparator, int threads) const {
    ByTextResult result = countRows(filter, collator, decimalSeparator, threads);
    // Dispersion needs each row's finished counts and the sizes of all texts, including those
    // where the row does not occur.
    const TextSizes sizes(textTotals_);
    for (ByTextRow& row : result.rows)
        row.dispersion = DispersionOfOccurrences(row.counts, sizes, decimalSeparator);
    return result;
}

ByTextResult ByTextCounter::countRows(const FilterList& filter, const WordCollator& collator,
                                      std::string_view decimalSeparator, int threads) const {
    if (!sawText())
        throw NoTextError();
    // Filled by finish below: for each entry of the shared counter, the row it went to, or
    // kHiddenRow when it has none to show.
    EntryRows entryRows;
    CountResult counted =
        words_ ? words_->finish(filter, collator, decimalSeparator, threads, &entryRows)
               : phrases_->finish(filter, collator, decimalSeparator, threads, &entryRows);

    ByTextResult result;
    result.phraseLength = phraseLength_;
    result.textTotals = textTotals_;
    result.totals = counted.totals;
    result.rows.resize(counted.rows.size());
    // The texts in order, so that each row's counts come by ascending text; the entries of one
    // text that fall in the same row (forms of one word) add up in its last count. A first
    // pass finds how many texts each row occurs in, so that each row's counts are allocated
    // once.
    auto forEachEntry = [&](auto take) {
        for (std::size_t text = 0; text < textStarts_.size(); ++text) {
            const std::size_t end =
                text + 1 < textStarts_.size() ? textStarts_[text + 1] : entries_.size();
            for (std::size_t entry = textStarts_[text]; entry < end; ++entry)
                if (const std::uint32_t row = entryRows[entries_[entry]]; row != kHiddenRow)
                    take(static_cast<std::uint32_t>(text), row, entryCounts_[entry]);
        }
    };
    {
        std::vector<std::uint32_t> texts(result.rows.size(), 0);
        // kHiddenRow serves here as a text number that no row has met yet, so a row's first entry
        // always counts as a new text.
        std::vector<std::uint32_t> lastText(result.rows.size(), kHiddenRow);
        forEachEntry([&](std::uint32_t text, std::uint32_t row, std::int64_t) {
            // Adds 1 only when the text changes: a row met in texts 0, 0 and 2 gets 2. This works
            // because entries are visited text by text.
            texts[row] += lastText[row] != text;
            lastText[row] = text;
        });
        for (std::size_t row = 0; row < result.rows.size(); ++row)
            result.rows[row].counts.reserve(texts[row]);
    }
    forEachEntry([&](std::uint32_t text, std::uint32_t row, std::int64_t count) {
        std::vector<TextCount>& counts = result.rows[row].counts;
        // If two forms of one row occur 3 and 2 times in text 0, the first pushes a count of 3 and
        // the second raises it to 5.
        if (counts.empty() || counts.back().text != text)
            counts.push_back(TextCount{text, count});
        else
            counts.back().count += count;
    });
    for (std::size_t row = 0; row < result.rows.size(); ++row) {
        ByTextRow& shown = result.rows[row];
        shown.word = std::move(counted.rows[row].word);
        // The total is the sum of the row's counts by text, so the two agree.
        for (const TextCount& count : shown.counts)
            shown.total += count.count;
        // The written forms may be fewer than the rows; a row without them keeps its empty value.
        if (row < counted.writtenForms.size())
            shown.writtenForms = std::move(counted.writtenForms[row]);
    }
    return result;
}

} // namespace lexiquant
