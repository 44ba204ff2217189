/*
 * Counts phrases of a fixed number of words and turns them into sorted result rows. Rows go in by
 * text order through addText, where the word counter hands each word's form to the tally, which
 * counts tuples of forms. At the end finish gives forms with equal collation keys one word number,
 * lets the tally merge tuples of the same words, drops the phrases the filter hides, and sorts the
 * rest by the keys of their texts. Totals are taken before filtering, so hidden phrases still
 * count in them.
 */
#include "analysis/phrase_count.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "analysis/phrase_tally.h"
#include "platform/collation.h"

namespace lexiquant {

namespace {

/// Byte spans of collation keys laid one after another.
class KeyStore {
public:
    void add(std::string_view text, const WordCollator& collator) {
        const std::size_t start = bytes_.size();
        collator.appendWordKey(text, bytes_);
        spans_.push_back({start, static_cast<std::uint32_t>(bytes_.size() - start)});
    }
    void reserve(std::size_t keys, std::size_t bytes) {
        spans_.reserve(keys);
        bytes_.reserve(bytes);
    }
    std::string_view operator[](std::size_t i) const {
        return std::string_view(bytes_.data() + spans_[i].first, spans_[i].second);
    }
    /// The key's first eight bytes as a big-endian number, zero-padded: it orders keys as their
    /// first eight bytes do.
    std::uint64_t prefix(std::size_t i) const {
        const std::string_view key = (*this)[i];
        // The two-byte key 2A 31 gives 0x2A31000000000000, which sorts before that of 2A 31 05, as
        // the shorter key should.
        std::uint64_t prefix = 0;
        for (std::size_t k = 0; k < 8; ++k)
            prefix = prefix << 8 | (k < key.size() ? static_cast<unsigned char>(key[k]) : 0);
        return prefix;
    }
    /// The key after its first eight bytes.
    std::string_view rest(std::size_t i) const {
        const std::string_view key = (*this)[i];
        return key.substr(std::min<std::size_t>(key.size(), 8));
    }
    std::size_t size() const noexcept { return spans_.size(); }

private:
    LargeVector<char> bytes_;
    // Start and length of each key: the 32-bit length limits a single key to less than 4 GiB,
    // while the store as a whole may grow past that.
    LargeVector<std::pair<std::uint64_t, std::uint32_t>> spans_;
};

} // namespace

PhraseCounter::PhraseCounter(int phraseLength)
    : tally_(detail::MakePhraseTally(phraseLength)), length_(phraseLength) {}
PhraseCounter::PhraseCounter(PhraseCounter&&) noexcept = default;
PhraseCounter& PhraseCounter::operator=(PhraseCounter&&) noexcept = default;
PhraseCounter::~PhraseCounter() = default;

void PhraseCounter::addRow(std::string_view row, bool continuation) {
    addText(row, continuation);
}

void PhraseCounter::addText(std::string_view text, bool continuation) {
    // The tally must know where the text starts before its first word arrives, and endText comes
    // last because it counts the text's last phrases.
    tally_->beginText(text.data(), continuation);
    words_.addText(text, *tally_);
    tally_->endText(text.data() + text.size());
}

void PhraseCounter::breakPhrases() noexcept {
    tally_->breakPhrases();
}

std::int64_t PhraseCounter::totalPhrases() const noexcept {
    return tally_->totalPhrases();
}

CountResult PhraseCounter::finish(const FilterList& filter, const WordCollator& collator,
                                  std::string_view decimalSeparator) const {
    if (!sawText())
        throw NoTextError();
    const std::int64_t total = tally_->totalPhrases();
    const std::size_t n = static_cast<std::size_t>(length_);

    // The word of every form: forms with equal keys are one word.
    KeyStore wordKeys;
    wordKeys.reserve(words_.distinctForms(), 0);
    for (std::uint32_t form = 0; form < words_.distinctForms(); ++form)
        wordKeys.add(words_.formText(form), collator);
    std::vector<std::uint32_t> wordOfForm(wordKeys.size());
    // Its keys are views into wordKeys, so it is filled only after the last key has been added
    // there.
    std::unordered_map<std::string_view, std::uint32_t> wordOfKey;
    wordOfKey.reserve(wordKeys.size());
    // Words are numbered by first occurrence: forms with keys A, B, A get 0, 1, 0, since emplace
    // keeps the number already there.
    for (std::uint32_t form = 0; form < wordKeys.size(); ++form)
        wordOfForm[form] =
            wordOfKey.emplace(wordKeys[form], static_cast<std::uint32_t>(wordOfKey.size()))
                .first->second;

    std::vector<std::string> hiddenKeys;
    for (const std::string& entry : filter)
        if (!entry.empty()) // an empty line matches nothing: phrases are never empty
            hiddenKeys.push_back(collator.wordKey(entry));
    // The set holds views into hiddenKeys, which must not grow from here on.
    const std::unordered_set<std::string_view> hidden(hiddenKeys.begin(), hiddenKeys.end());
    std::vector<bool> hiddenWord(wordOfKey.size(), false);
    if (!hidden.empty())
        for (const auto& [key, word] : wordOfKey)
            hiddenWord[word] = hidden.count(key) != 0;

    const detail::PhraseList phrases = tally_->phrases(wordOfForm);
    const std::size_t distinct = phrases.counts.size();
    // Joins the forms the phrase was first met with, one blank between them: with n = 2, phrase 3
    // reads forms[6] and forms[7].
    auto textOf = [&](std::size_t phrase, std::string& text) {
        text.clear();
        for (std::size_t k = 0; k < n; ++k) {
            if (k)
                text += ' ';
            text += words_.formText(phrases.forms[phrase * n + k]);
        }
    };

    // The phrases' texts in the order of their keys; texts that compare equal keep the order
    // they were met in. The keys' first eight bytes, in one integer beside the phrase, settle
    // most comparisons without touching the keys (a key holds no zero byte).
    struct Entry {
        std::uint64_t prefix;
        std::uint32_t phrase;
        std::uint32_t key; ///< into phraseKeys
    };
    LargeVector<Entry> shown;
    shown.reserve(distinct);
    KeyStore phraseKeys;
    phraseKeys.reserve(distinct, distinct * (n * 8));
    std::string text;
    for (std::uint32_t phrase = 0; phrase < distinct; ++phrase) {
        const std::uint32_t* words = phrases.words.data() + phrase * n;
        // One hidden word hides the whole phrase, and testing word numbers first saves making its
        // key.
        if (std::any_of(words, words + n, [&](std::uint32_t w) { return hiddenWord[w]; }))
            continue;
        textOf(phrase, text);
        phraseKeys.add(text, collator);
        const auto key = static_cast<std::uint32_t>(phraseKeys.size() - 1);
        // A filter entry may also match the phrase as a whole. The key of a phrase skipped here
        // stays in phraseKeys, so key numbers and places in shown can differ.
        if (!hidden.empty() && hidden.count(phraseKeys[key]))
            continue;
        shown.push_back(Entry{phraseKeys.prefix(key), phrase, key});
    }
    std::sort(shown.begin(), shown.end(), [&](const Entry& a, const Entry& b) {
        if (a.prefix != b.prefix)
            return a.prefix < b.prefix;
        // With equal prefixes only the bytes after the eighth are left to compare; the phrase
        // number breaks ties, as std::sort keeps no order among equals.
        const int c = phraseKeys.rest(a.key).compare(phraseKeys.rest(b.key));
        return c < 0 || (c == 0 && a.phrase < b.phrase);
    });

    CountResult result;
    result.totals.totalWords = total;
    result.totals.uniqueWords = static_cast<std::int64_t>(distinct);
    result.rows.reserve(shown.size());
    for (const Entry& entry : shown) {
        textOf(entry.phrase, text);
        const std::int64_t count = phrases.counts[entry.phrase];
        // The share is out of all phrases, hidden ones too: a count of 2 among 8 is measured
        // against 8 even when the filter hides the other 6.
        result.rows.push_back(
            ResultRow{text, std::to_string(count), PercentageText(count, total, decimalSeparator)});
    }
    return result;
}

CountResult CountPhrases(const std::vector<TextRow>& rows, int phraseLength,
                         const FilterList& filter, const WordCollator& collator,
                         std::string_view decimalSeparator) {
    PhraseCounter counter(phraseLength);
    for (const TextRow& row : rows)
        counter.addRow(row.text, row.continuation);
    return counter.finish(filter, collator, decimalSeparator);
}

} // namespace lexiquant
