#include "analysis/phrases/phrase_count.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "analysis/phrases/phrase_forms.h"
#include "analysis/phrases/phrase_tally.h"
#include "platform/collation.h"

namespace lexiquant {

namespace {

/// Collation keys laid one after another.
class KeyStore {
public:
    void reserve(std::size_t keys, std::size_t bytes) {
        spans_.reserve(keys);
        bytes_.reserve(bytes);
    }
    void add(std::string_view text, const WordCollator& collator) {
        const std::size_t start = bytes_.size();
        collator.appendWordKey(text, bytes_);
        spans_.push_back({start, static_cast<std::uint32_t>(bytes_.size() - start)});
    }
    std::string_view operator[](std::size_t i) const {
        return std::string_view(bytes_.data() + spans_[i].first, spans_[i].second);
    }
    std::size_t size() const noexcept { return spans_.size(); }

private:
    LargeVector<char> bytes_;
    std::vector<std::pair<std::uint64_t, std::uint32_t>> spans_;
};

/// Eight bytes of a key from `offset` on as a big-endian number, zero-padded: such numbers
/// order keys as those bytes do, since a key holds no zero byte.
std::uint64_t KeyBytes(std::string_view key, std::size_t offset) noexcept {
    std::uint64_t bytes = 0;
    for (std::size_t k = offset; k < offset + 8; ++k)
        bytes = bytes << 8 | (k < key.size() ? static_cast<unsigned char>(key[k]) : 0);
    return bytes;
}

} // namespace

PhraseCounter::PhraseCounter(int phraseLength, const WordForms& forms)
    : words_(forms), tally_(detail::MakePhraseTally(phraseLength)), length_(phraseLength) {}
PhraseCounter::PhraseCounter(PhraseCounter&&) noexcept = default;
PhraseCounter& PhraseCounter::operator=(PhraseCounter&&) noexcept = default;
PhraseCounter::~PhraseCounter() = default;

void PhraseCounter::addRow(std::string_view row, bool continuation) {
    addText(row, continuation);
}

void PhraseCounter::addText(std::string_view text, bool continuation) {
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

std::size_t PhraseCounter::distinctPhrases() const noexcept {
    return tally_->distinct();
}

detail::PhraseList PhraseCounter::exactPhrases() const {
    return tally_->exact();
}

std::uint32_t PhraseCounter::addCounted(const std::string_view* words, std::int64_t count) {
    std::uint32_t forms[kMaxPhraseLength];
    for (int k = 0; k < length_; ++k)
        forms[k] = words_.addCounted(words[k], 0); // the phrase's words are known, not counted
    return tally_->addCounted(forms, count);
}

CountResult PhraseCounter::finish(const FilterList& filter, const WordCollator& collator,
                                  std::string_view decimalSeparator, EntryRows* entryRows) const {
    if (!sawText())
        throw NoTextError();
    const WordForms& wordForms = words_.wordForms();
    if (wordForms.anyFormChoice())
        return detail::FinishPhraseForms(words_, *tally_, length_, filter, collator,
                                         decimalSeparator, entryRows);
    const std::int64_t total = tally_->totalPhrases();
    const std::size_t n = static_cast<std::size_t>(length_);

    std::vector<std::string> hiddenKeys;
    for (const std::string& entry : filter)
        if (!entry.empty()) // an empty line matches nothing: phrases are never empty
            hiddenKeys.push_back(collator.wordKey(entry));
    const std::unordered_set<std::string_view> hidden(hiddenKeys.begin(), hiddenKeys.end());

    // Forms with equal keys are one word; the form met first stands for it.
    const auto forms = static_cast<std::uint32_t>(words_.distinctForms());
    std::vector<std::uint32_t> firstForm(forms);
    std::vector<bool> hiddenForm(forms, false);
    {
        KeyStore keys;
        keys.reserve(forms, 0);
        std::unordered_map<std::string_view, std::uint32_t> formOfKey;
        formOfKey.reserve(forms);
        for (std::uint32_t form = 0; form < forms; ++form)
            keys.add(words_.formText(form), collator);
        for (std::uint32_t form = 0; form < forms; ++form) {
            firstForm[form] = formOfKey.emplace(keys[form], form).first->second;
            hiddenForm[form] = !hidden.empty() && hidden.count(keys[form]);
        }
    }

    std::vector<std::uint32_t> mergedOf;
    const detail::PhraseList phrases = tally_->phrases(firstForm, entryRows ? &mergedOf : nullptr);
    const std::size_t distinct = phrases.counts.size();
    std::string text;
    auto textOf = [&](std::size_t phrase) -> const std::string& {
        text.clear();
        for (std::size_t k = 0; k < n; ++k) {
            if (k)
                text += ' ';
            text += words_.formText(phrases.forms[phrase * n + k]);
        }
        return text;
    };

    // The phrases in the order of their texts' keys; texts that compare equal keep the order
    // they were met in. The keys' first sixteen bytes, beside the phrase, settle most
    // comparisons without a look into the keys.
    struct Entry {
        std::uint64_t head[2];
        std::uint32_t phrase;
        std::uint32_t key; ///< into phraseKeys
    };
    std::vector<Entry> shown;
    shown.reserve(distinct);
    KeyStore phraseKeys;
    phraseKeys.reserve(distinct, distinct * (n * 8 + 8));
    for (std::uint32_t phrase = 0; phrase < distinct; ++phrase) {
        const std::uint32_t* tuple = phrases.forms.data() + phrase * n;
        if (wordForms.filterPhraseEdges ? hiddenForm[tuple[0]] || hiddenForm[tuple[n - 1]]
                                        : std::any_of(tuple, tuple + n, [&](std::uint32_t form) {
                                              return hiddenForm[form];
                                          }))
            continue;
        phraseKeys.add(textOf(phrase), collator);
        const auto key = static_cast<std::uint32_t>(phraseKeys.size() - 1);
        const std::string_view bytes = phraseKeys[key];
        if (!hidden.empty() && hidden.count(bytes))
            continue;
        shown.push_back(Entry{{KeyBytes(bytes, 0), KeyBytes(bytes, 8)}, phrase, key});
    }
    std::sort(shown.begin(), shown.end(), [&](const Entry& a, const Entry& b) {
        if (a.head[0] != b.head[0])
            return a.head[0] < b.head[0];
        if (a.head[1] != b.head[1])
            return a.head[1] < b.head[1];
        const std::string_view x = phraseKeys[a.key], y = phraseKeys[b.key];
        const int c = x.size() > 16 || y.size() > 16
                          ? x.substr(std::min<std::size_t>(x.size(), 16))
                                .compare(y.substr(std::min<std::size_t>(y.size(), 16)))
                          : 0;
        return c < 0 || (c == 0 && phrases.first[a.phrase] < phrases.first[b.phrase]);
    });

    CountResult result;
    result.totals.totalWords = total;
    result.totals.uniqueWords = static_cast<std::int64_t>(distinct);
    result.statistics.hapaxLegomena = std::count(phrases.counts.begin(), phrases.counts.end(), 1);
    result.rows.reserve(shown.size());
    std::vector<std::uint32_t> rowOfPhrase(entryRows ? distinct : 0, kHiddenRow);
    for (const Entry& entry : shown) {
        const std::int64_t count = phrases.counts[entry.phrase];
        if (entryRows)
            rowOfPhrase[entry.phrase] = static_cast<std::uint32_t>(result.rows.size());
        result.rows.push_back(ResultRow{textOf(entry.phrase), std::to_string(count),
                                        PercentageText(count, total, decimalSeparator)});
    }
    if (entryRows) {
        entryRows->resize(mergedOf.size());
        for (std::size_t tuple = 0; tuple < mergedOf.size(); ++tuple)
            (*entryRows)[tuple] = rowOfPhrase[mergedOf[tuple]];
    }
    return result;
}

CountResult CountPhrases(const std::vector<TextRow>& rows, int phraseLength,
                         const FilterList& filter, const WordCollator& collator,
                         std::string_view decimalSeparator, const WordForms& forms) {
    PhraseCounter counter(phraseLength, forms);
    for (const TextRow& row : rows)
        counter.addRow(row.text, row.continuation);
    return counter.finish(filter, collator, decimalSeparator);
}

} // namespace lexiquant
