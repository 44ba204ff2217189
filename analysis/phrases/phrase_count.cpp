#include "analysis/phrases/phrase_count.h"

#include <algorithm>
#include <atomic>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "analysis/phrases/phrase_forms.h"
#include "analysis/phrases/phrase_order.h"
#include "analysis/phrases/phrase_tally.h"
#include "analysis/phrases/run_parts.h"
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

/// The phrases not hidden, in the order of their texts' keys (equal ones in order of first
/// occurrence): a phrase is hidden when a word of it is (`hiddenForm`; its first or last word
/// only under `edgesOnly`) or its key is one of `hidden`. The keys are made, and the phrases
/// sorted, in `partCount` parts, one a thread.
std::vector<std::uint32_t> OrderByKeys(const detail::PhraseList& phrases, const WordCounter& words,
                                       const std::unordered_set<std::string_view>& hidden,
                                       const std::vector<bool>& hiddenForm, bool edgesOnly,
                                       const WordCollator& collator, std::size_t partCount) {
    const auto n = static_cast<std::size_t>(phrases.length);
    const std::size_t distinct = phrases.counts.size();
    auto textOf = [&](std::size_t phrase, std::string& text) -> const std::string& {
        text.clear();
        for (std::size_t k = 0; k < n; ++k) {
            if (k)
                text += ' ';
            text += words.formText(phrases.forms[phrase * n + k]);
        }
        return text;
    };
    // The phrases in the order of their texts' keys; texts that compare equal keep the order
    // they were met in. The keys' first sixteen bytes, beside the phrase, settle most
    // comparisons without a look into the keys. Many phrases are cut into parts, one a thread,
    // each with a collator of its own: a part's keys are made and its phrases sorted there,
    // and the sorted parts merged.
    struct Entry {
        std::uint64_t head[2];
        std::uint32_t phrase;
        std::uint32_t key; ///< into its part's keys
    };
    struct Part {
        KeyStore keys;
        std::vector<Entry> shown;
    };
    std::vector<Part> parts(partCount);
    std::vector<std::uint32_t> partOf; // by phrase, where parts are more than one
    if (partCount > 1)
        partOf.resize(distinct);
    auto keyOf = [&](const Entry& entry) {
        return parts[partCount > 1 ? partOf[entry.phrase] : 0].keys[entry.key];
    };
    auto before = [&](const Entry& a, const Entry& b) {
        if (a.head[0] != b.head[0])
            return a.head[0] < b.head[0];
        if (a.head[1] != b.head[1])
            return a.head[1] < b.head[1];
        const std::string_view x = keyOf(a), y = keyOf(b);
        const int c = x.size() > 16 || y.size() > 16
                          ? x.substr(std::min<std::size_t>(x.size(), 16))
                                .compare(y.substr(std::min<std::size_t>(y.size(), 16)))
                          : 0;
        return c < 0 || (c == 0 && phrases.first[a.phrase] < phrases.first[b.phrase]);
    };
    auto makePart = [&](std::size_t index, const WordCollator& with) {
        Part& part = parts[index];
        const std::size_t from = distinct * index / partCount;
        const std::size_t to = distinct * (index + 1) / partCount;
        part.shown.reserve(to - from);
        part.keys.reserve(to - from, (to - from) * (n * 8 + 8));
        std::string text;
        for (std::size_t phrase = from; phrase < to; ++phrase) {
            const std::uint32_t* tuple = phrases.forms.data() + phrase * n;
            if (edgesOnly ? hiddenForm[tuple[0]] || hiddenForm[tuple[n - 1]]
                          : std::any_of(tuple, tuple + n,
                                        [&](std::uint32_t form) { return hiddenForm[form]; }))
                continue;
            part.keys.add(textOf(phrase, text), with);
            const auto key = static_cast<std::uint32_t>(part.keys.size() - 1);
            const std::string_view bytes = part.keys[key];
            if (!hidden.empty() && hidden.count(bytes))
                continue;
            if (partCount > 1)
                partOf[phrase] = static_cast<std::uint32_t>(index);
            part.shown.push_back(Entry{
                {KeyBytes(bytes, 0), KeyBytes(bytes, 8)}, static_cast<std::uint32_t>(phrase), key});
        }
        std::sort(part.shown.begin(), part.shown.end(), before);
    };
    detail::RunParts(partCount, [&](std::size_t index) {
        if (index == 0)
            makePart(0, collator);
        else
            makePart(index, WordCollator(collator.localeName()));
    });
    std::vector<Entry> shown = std::move(parts[0].shown);
    for (std::size_t index = 1; index < partCount; ++index) {
        const std::size_t middle = shown.size();
        shown.insert(shown.end(), parts[index].shown.begin(), parts[index].shown.end());
        std::vector<Entry>().swap(parts[index].shown);
        std::inplace_merge(shown.begin(), shown.begin() + static_cast<std::ptrdiff_t>(middle),
                           shown.end(), before);
    }

    std::vector<std::uint32_t> order(shown.size());
    for (std::size_t i = 0; i < shown.size(); ++i)
        order[i] = shown[i].phrase;
    return order;
}

} // namespace

using detail::RunParts;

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

bool PhraseCounter::empty() const noexcept {
    return words_.empty() && tally_->distinct() == 0 && tally_->totalPhrases() == 0;
}

void PhraseCounter::addCounts(const PhraseCounter& other) {
    detail::PhraseList list = other.tally_->exact();
    const std::size_t n = static_cast<std::size_t>(length_);
    constexpr std::uint32_t kNotYet = ~std::uint32_t{0};
    std::vector<std::uint32_t> formHere(other.words_.distinctForms(), kNotYet);
    // The tuples' forms become this counter's in place, each form looked up once.
    for (std::uint32_t& form : list.forms) {
        std::uint32_t& here = formHere[form];
        if (here == kNotYet) // the phrase's words are known, not counted
            here = words_.addCounted(other.words_.formText(form), 0);
        form = here;
    }
    tally_->addCountedMany(list.forms.data(), list.counts.data(), list.counts.size());
    if (other.sawText())
        markText();
}

std::uint32_t PhraseCounter::addCounted(const std::string_view* words, std::int64_t count) {
    std::uint32_t forms[kMaxPhraseLength];
    for (int k = 0; k < length_; ++k)
        forms[k] = words_.addCounted(words[k], 0); // the phrase's words are known, not counted
    return tally_->addCounted(forms, count);
}

CountResult PhraseCounter::finish(const FilterList& filter, const WordCollator& collator,
                                  std::string_view decimalSeparator, int threads,
                                  EntryRows* entryRows) const {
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
    KeyStore formKeys;
    formKeys.reserve(forms, 0);
    {
        std::unordered_map<std::string_view, std::uint32_t> formOfKey;
        formOfKey.reserve(forms);
        for (std::uint32_t form = 0; form < forms; ++form)
            formKeys.add(words_.formText(form), collator);
        for (std::uint32_t form = 0; form < forms; ++form) {
            firstForm[form] = formOfKey.emplace(formKeys[form], form).first->second;
            hiddenForm[form] = !hidden.empty() && hidden.count(formKeys[form]);
        }
    }

    std::vector<std::uint32_t> mergedOf;
    const detail::PhraseList phrases = tally_->phrases(firstForm, entryRows ? &mergedOf : nullptr);
    const std::size_t distinct = phrases.counts.size();
    auto textOf = [&](std::size_t phrase, std::string& text) -> const std::string& {
        const std::uint32_t* tuple = phrases.forms.data() + phrase * n;
        std::size_t length = n - 1;
        for (std::size_t k = 0; k < n; ++k)
            length += words_.formText(tuple[k]).size();
        text.clear();
        text.reserve(length); // one allocation for a long phrase, not one a word
        for (std::size_t k = 0; k < n; ++k) {
            if (k)
                text += ' ';
            text += words_.formText(tuple[k]);
        }
        return text;
    };

    // The phrases in the order of their texts' keys; texts that compare equal keep the order
    // they were met in. Without a filter that order is nearly always that of the phrases' words,
    // which costs no key of a phrase: the phrases sorted so are compared each with the next by
    // the collator as their rows are made, and only when a pair is out of place are they
    // sorted by their keys and the rows made again.
    std::vector<std::uint32_t> shown;
    if (hidden.empty() && distinct > 0) {
        std::vector<std::string_view> keyOfForm(forms);
        for (std::uint32_t form = 0; form < forms; ++form)
            keyOfForm[form] = formKeys[form];
        shown =
            detail::SortByWordPlaces(phrases, detail::PlaceWords(keyOfForm, firstForm), threads);
    }
    constexpr std::size_t kPhrasesWorthAThread = 16384;
    const std::size_t partCount = std::clamp<std::size_t>(
        distinct / kPhrasesWorthAThread, 1, static_cast<std::size_t>(std::max(threads, 1)));

    CountResult result;
    result.totals.totalWords = total;
    result.totals.uniqueWords = static_cast<std::int64_t>(distinct);
    result.statistics.hapaxLegomena = std::count(phrases.counts.begin(), phrases.counts.end(), 1);
    // The rows are made in parts, each in its place; with `check` each part holds its rows to
    // the collator (a collator of its own but the first), and false says a pair was out of
    // place.
    auto makeRows = [&](bool check) {
        if (result.rows.capacity() < shown.size())
            detail::ReserveLarge(result.rows, shown.size());
        result.rows.resize(shown.size());
        std::atomic<bool> outOfPlace = false;
        RunParts(partCount, [&](std::size_t index) {
            const std::size_t from = shown.size() * index / partCount;
            const std::size_t end = shown.size() * (index + 1) / partCount;
            std::optional<WordCollator> own;
            if (check && index > 0)
                own.emplace(collator.localeName());
            const WordCollator& with = own ? *own : collator;
            // Most phrases share a few counts: the texts of those are made once a part.
            constexpr std::int64_t kCountsKept = 1024;
            std::vector<ResultRow> figuresOf(kCountsKept);
            std::string before; // the text of the row before the part's first
            if (check && from > 0)
                textOf(shown[from - 1], before);
            for (std::size_t row = from; row < end; ++row) {
                const std::uint32_t phrase = shown[row];
                const std::int64_t count = phrases.counts[phrase];
                ResultRow& made = result.rows[row];
                textOf(phrase, made.word);
                if (check && row > 0) {
                    const int order =
                        with.compare(row == from ? before : result.rows[row - 1].word, made.word);
                    if (order > 0 ||
                        (order == 0 && phrases.first[shown[row - 1]] > phrases.first[phrase])) {
                        outOfPlace = true;
                        return;
                    }
                    if (row % 4096 == 0 && outOfPlace.load(std::memory_order_relaxed))
                        return;
                }
                if (count >= kCountsKept) {
                    made.count = std::to_string(count);
                    made.percentage = PercentageText(count, total, decimalSeparator);
                    continue;
                }
                ResultRow& figures = figuresOf[static_cast<std::size_t>(count)];
                if (figures.count.empty()) {
                    figures.count = std::to_string(count);
                    figures.percentage = PercentageText(count, total, decimalSeparator);
                }
                made.count = figures.count;
                made.percentage = figures.percentage;
            }
        });
        return !outOfPlace;
    };
    if (shown.empty() || !makeRows(true)) {
        shown = OrderByKeys(phrases, words_, hidden, hiddenForm, wordForms.filterPhraseEdges,
                            collator, partCount);
        result.rows.clear();
        makeRows(false);
    }
    if (entryRows) {
        std::vector<std::uint32_t> rowOfPhrase(distinct, kHiddenRow);
        for (std::size_t row = 0; row < shown.size(); ++row)
            rowOfPhrase[shown[row]] = static_cast<std::uint32_t>(row);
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
