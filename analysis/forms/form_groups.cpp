// Merging written forms into groups: the lemma list's entries first, then the stems.
#include "analysis/forms/form_groups.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "analysis/forms/lemma_list.h"
#include "analysis/forms/word_joiners.h"
#include "analysis/forms/word_stemmer.h"
#include "platform/collation.h"
#include "platform/large_memory.h"

namespace lexiquant {

namespace {

struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const noexcept {
        return std::hash<std::string_view>{}(key);
    }
};

// Each kind of group key has a first byte of its own, so that a lemma's key, a stem's and a word's
// never meet.
constexpr char kLemmaGroup = 'L';
constexpr char kStemGroup = 'S';
constexpr char kWordGroup = 'W';

} // namespace

struct FormGrouper::State {
    State(const WordForms& forms, const WordCollator& wordCollator)
        : collator(wordCollator), matchCase(forms.matchCase),
          unifyJoiners(forms.keepApostrophesHyphens), grouping(forms.groupsForms()),
          lemmas(forms.lemmas) {}

    /// The word as the comparison takes it: with its apostrophes and hyphens written one way.
    std::string_view comparedForm(std::string_view word) {
        return unifyJoiners ? UnifyApostrophesHyphens(word, joined) : word;
    }
    /// The case-ignored collation key of a compared form, in keyBuffer.
    std::string_view lookupKey(std::string_view form) {
        keyBuffer.clear();
        collator.appendWordKey(form, keyBuffer);
        return {keyBuffer.data(), keyBuffer.size()};
    }
    /// The lemma list's entry (the first of its headword) that a compared form belongs to;
    /// nothing when it is in none.
    const std::uint32_t* entryOf(std::string_view form) {
        if (!lemmas)
            return nullptr;
        const auto found = entryOfKey.find(lookupKey(form));
        return found == entryOfKey.end() ? nullptr : &found->second;
    }
    void addLemmas();

    const WordCollator& collator;
    const bool matchCase;
    const bool unifyJoiners;
    const bool grouping;
    const std::shared_ptr<const LemmaList> lemmas;
    /// The case-ignored collation key of each form and headword of the list: the entry of the
    /// first headword it was listed under.
    std::unordered_map<std::string, std::uint32_t, KeyHash, std::equal_to<>> entryOfKey;
    /// For the entries that are the first of their headword: the group key.
    std::vector<std::string> lemmaGroupKey;
    std::unique_ptr<WordStemmer> stemmer;

    // Working buffers, kept from call to call, and the lock that lets one grouper serve several
    // threads (the stemmer keeps state of its own).
    std::mutex lock;
    std::string joined;
    LargeVector<char> keyBuffer;
};

void FormGrouper::State::addLemmas() {
    const std::vector<LemmaEntry>& entries = lemmas->entries();
    lemmaGroupKey.resize(entries.size());
    for (std::uint32_t i = 0; i < entries.size(); ++i) {
        // A headword met before, as a headword or as a form, takes this line's forms to the
        // entry it belongs to: every word listed counts for the first line that claimed it.
        const std::string_view headwordKey = lookupKey(comparedForm(entries[i].headword));
        const auto [claimed, isNew] = entryOfKey.try_emplace(std::string(headwordKey), i);
        const std::uint32_t entry = claimed->second;
        if (isNew)
            lemmaGroupKey[i] = kLemmaGroup + claimed->first;
        for (const std::string& form : entries[i].forms)
            entryOfKey.try_emplace(std::string(lookupKey(comparedForm(form))), entry);
    }
}

FormGrouper::FormGrouper(const WordForms& forms, const WordCollator& collator)
    : state_(std::make_unique<State>(forms, collator)) {
    if (!forms.stemLanguage.empty())
        state_->stemmer = std::make_unique<WordStemmer>(forms.stemLanguage, collator.localeName());
    if (state_->lemmas)
        state_->addLemmas();
}

FormGrouper::FormGrouper(FormGrouper&&) noexcept = default;
FormGrouper::~FormGrouper() = default;

std::string FormGrouper::groupKey(std::string_view word) const {
    State& state = *state_;
    const std::lock_guard<std::mutex> locked(state.lock);
    const std::string_view form = state.comparedForm(word);
    if (const std::uint32_t* entry = state.entryOf(form))
        return state.lemmaGroupKey[*entry];
    if (state.stemmer) {
        // The stem's own collation key: stems that differ only as the comparison ignores (the
        // width of a letter, say) are one group too.
        const std::string_view key = state.lookupKey(state.stemmer->stem(form));
        std::string groupKey(1, kStemGroup);
        groupKey += key;
        return groupKey;
    }
    std::string key =
        state.matchCase ? state.collator.caseSensitiveKey(form) : state.collator.wordKey(form);
    if (state.grouping)
        key.insert(key.begin(), kWordGroup);
    return key;
}

std::optional<std::string> FormGrouper::headword(std::string_view word) const {
    State& state = *state_;
    const std::lock_guard<std::mutex> locked(state.lock);
    const std::uint32_t* entry = state.entryOf(state.comparedForm(word));
    if (!entry)
        return std::nullopt;
    return state.lemmas->entries()[*entry].headword;
}

} // namespace lexiquant
