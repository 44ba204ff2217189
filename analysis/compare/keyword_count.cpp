/*
 * Merges word or phrase counts into two running sides, target and reference, and turns the pair
 * into a keyword table. Each public add hands its count to one shared template, which refuses a
 * count of another kind, phrase length or word forms before the side changes. At the end both
 * sides go as two texts through a by-text counter, whose filtered rows, split by side, are what
 * the keyword selection measures. Finishing leaves the sides as they are, so more counts may be
 * added afterwards.
 */
#include "analysis/compare/keyword_count.h"

#include <limits>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "analysis/compare/by_text_count.h"
#include "analysis/phrases/count_entries.h"
#include "platform/messages.h"

namespace lexiquant {

namespace {

std::int64_t TotalOf(const WordCounter& count) {
    return count.totalWords();
}
std::int64_t TotalOf(const PhraseCounter& count) {
    return count.totalPhrases();
}
std::size_t EntriesOf(const WordCounter& count) {
    return count.distinctForms();
}
std::size_t EntriesOf(const PhraseCounter& count) {
    return count.distinctPhrases();
}

} // namespace

KeywordCounter::KeywordCounter(int phraseLength, const WordForms& forms)
    : phraseLength_(phraseLength), forms_(forms) {
    if (phraseLength != 1)
        PhraseCounter check(phraseLength, forms); // throws Error for a length out of range
}

// At most one of the two counters is held, since addTo rejects the kind that does not match
// phraseLength_; a target with nothing added gives false.
bool KeywordCounter::targetSawText() const noexcept {
    return target_.words ? target_.words->sawText() : target_.phrases && target_.phrases->sawText();
}

template <class Counter> void KeywordCounter::addTo(Side& side, Counter&& count) {
    using Count = std::remove_cvref_t<Counter>;
    constexpr bool kWords = std::is_same_v<Count, WordCounter>;
    if (kWords != (phraseLength_ == 1))
        throw std::invalid_argument("A count of words or phrases is added to the other kind");
    if constexpr (!kWords)
        if (count.phraseLength() != phraseLength_)
            throw std::invalid_argument("A count of phrases of another length is added");
    if (!CountsAlike(count.wordForms(), forms_))
        throw std::invalid_argument("The texts compared are counted with the same word forms");
    // The two members differ in type, so the choice is made at compile time; later steps then work
    // on one reference for either kind.
    std::optional<Count>& held = [&]() -> std::optional<Count>& {
        if constexpr (kWords)
            return side.words;
        else
            return side.phrases;
    }();
    // The first count becomes the side itself, which spares a merge and keeps its mark of having
    // seen text.
    if (!held) {
        held.emplace(std::move(count));
        return;
    }
    // Compared by subtraction because the sum itself could overflow: with 5 words of room left, a
    // count of 6 throws and one of 5 still fits.
    if (TotalOf(count) > std::numeric_limits<std::int64_t>::max() - TotalOf(*held))
        throw Error(
            kWords
                ? Translate("CompareErrors", "A side holds more than 9223372036854775807 words")
                : Translate("CompareErrors", "A side holds more than 9223372036854775807 phrases"));
    CountEntries(count).addTo(*held, 0, EntriesOf(count));
    // A text of punctuation alone can have no entries to merge, yet finish must tell it from no
    // text at all, so the mark is carried over separately.
    if (count.sawText())
        held->markText();
}

void KeywordCounter::addTarget(WordCounter count) {
    addTo(target_, std::move(count));
}
void KeywordCounter::addTarget(PhraseCounter count) {
    addTo(target_, std::move(count));
}
void KeywordCounter::addReference(WordCounter count) {
    addTo(reference_, std::move(count));
}
void KeywordCounter::addReference(PhraseCounter count) {
    addTo(reference_, std::move(count));
}

KeywordTable KeywordCounter::finish(const FilterList& filter, const WordCollator& collator,
                                    const KeywordOptions& options,
                                    std::string_view decimalSeparator, int threads) const {
    if (!targetSawText())
        throw NoTextError();
    // The target first, so that a row shows its word as first met there, else in the
    // reference.
    ByTextCounter both(phraseLength_, forms_);
    // A text is begun even for a side with no counts, so that index 0 is the target and index 1
    // the reference in every lookup below.
    for (const Side* side : {&target_, &reference_}) {
        both.beginText();
        if (side->words)
            both.add(*side->words);
        else if (side->phrases)
            both.add(*side->phrases);
    }
    const bool words = phraseLength_ == 1;
    if (both.textTotal(0) == 0)
        throw NoWordsError(words ? Translate("CompareErrors", "The target has no words")
                                 : Translate("CompareErrors", "The target has no phrases"));
    if (both.textTotal(1) == 0)
        throw NoWordsError(words ? Translate("CompareErrors", "The reference has no words")
                                 : Translate("CompareErrors", "The reference has no phrases"));
    const ByTextResult counted = both.countRows(filter, collator, decimalSeparator, threads);

    KeywordTable table;
    table.phraseLength = phraseLength_;
    table.totals = KeywordTotals{counted.textTotals[0], counted.textTotals[1]};
    table.words = static_cast<std::int64_t>(counted.rows.size());
    std::vector<KeywordCounts> rows;
    rows.reserve(counted.rows.size());
    // A word found on one side only gets 0 for the other: 3 times in the target alone gives counts
    // 3 and 0.
    for (const ByTextRow& row : counted.rows)
        rows.push_back(KeywordCounts{row.word, CountInText(row, 0), CountInText(row, 1)});
    table.selection = SelectKeywords(rows, table.totals, options, decimalSeparator);
    return table;
}

} // namespace lexiquant
