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

/// How the grouper writes a word before it is compared.
class ComparedForms {
public:
    ComparedForms(const WordCollator& collator, bool unifyJoiners)
        : collator_(collator), unifyJoiners_(unifyJoiners) {}

    /// The word with its apostrophes and hyphens written one way, when they are kept in words.
    std::string_view form(std::string_view word) {
        return unifyJoiners_ ? UnifyApostrophesHyphens(word, joined_) : word;
    }
    /// The case-ignored collation key of a form, valid until the next call.
    std::string_view key(std::string_view form) {
        keyBuffer_.clear();
        collator_.appendWordKey(form, keyBuffer_);
        return {keyBuffer_.data(), keyBuffer_.size()};
    }

private:
    const WordCollator& collator_;
    bool unifyJoiners_;
    std::string joined_;
    LargeVector<char> keyBuffer_;
};

} // namespace

/// The lemma list as the grouper looks words up in it; made once, shared by copies.
struct LemmaTable {
    LemmaTable(std::shared_ptr<const LemmaList> list, ComparedForms& compared);

    std::shared_ptr<const LemmaList> lemmas;
    /// The case-ignored collation key of each form and headword of the list: the entry of the
    /// first headword it was listed under.
    std::unordered_map<std::string, std::uint32_t, KeyHash, std::equal_to<>> entryOfKey;
    /// For the entries that are the first of their headword: the group key.
    std::vector<std::string> groupKey;
};

LemmaTable::LemmaTable(std::shared_ptr<const LemmaList> list, ComparedForms& compared)
    : lemmas(std::move(list)) {
    const std::vector<LemmaEntry>& entries = lemmas->entries();
    groupKey.resize(entries.size());
    for (std::uint32_t i = 0; i < entries.size(); ++i) {
        // A headword met before, as a headword or as a form, takes this line's forms to the
        // entry it belongs to: every word listed counts for the first line that claimed it.
        const std::string_view headwordKey = compared.key(compared.form(entries[i].headword));
        const auto [claimed, isNew] = entryOfKey.try_emplace(std::string(headwordKey), i);
        const std::uint32_t entry = claimed->second;
        if (isNew)
            groupKey[i] = kLemmaGroup + claimed->first;
        for (const std::string& form : entries[i].forms)
            entryOfKey.try_emplace(std::string(compared.key(compared.form(form))), entry);
    }
}

struct FormGrouper::State {
    State(const WordForms& forms, const WordCollator& wordCollator)
        : collator(wordCollator), matchCase(forms.matchCase),
          unifyJoiners(forms.keepApostrophesHyphens), grouping(forms.groupsForms()),
          stemLanguage(forms.stemLanguage), compared(wordCollator, unifyJoiners) {
        makeStemmer();
    }
    /// A state for another thread: the same table, a stemmer and buffers of its own.
    State(const State& other)
        : collator(other.collator), matchCase(other.matchCase), unifyJoiners(other.unifyJoiners),
          grouping(other.grouping), stemLanguage(other.stemLanguage), lemmas(other.lemmas),
          compared(collator, unifyJoiners) {
        makeStemmer();
    }

    void makeStemmer() {
        if (!stemLanguage.empty())
            stemmer = std::make_unique<WordStemmer>(stemLanguage, collator.localeName());
    }
    /// The lemma list's entry (the first of its headword) that a compared form belongs to;
    /// nothing when it is in none.
    const std::uint32_t* entryOf(std::string_view form) {
        if (!lemmas)
            return nullptr;
        const auto found = lemmas->entryOfKey.find(compared.key(form));
        return found == lemmas->entryOfKey.end() ? nullptr : &found->second;
    }

    const WordCollator& collator;
    const bool matchCase;
    const bool unifyJoiners;
    const bool grouping;
    const std::string stemLanguage;
    std::shared_ptr<const LemmaTable> lemmas;
    std::unique_ptr<WordStemmer> stemmer;

    // The lock that lets one grouper serve several threads (the stemmer and the buffers keep
    // state from call to call).
    std::mutex lock;
    ComparedForms compared;
};

FormGrouper::FormGrouper(const WordForms& forms, const WordCollator& collator)
    : state_(std::make_unique<State>(forms, collator)) {
    if (forms.lemmas)
        state_->lemmas = std::make_shared<const LemmaTable>(forms.lemmas, state_->compared);
}

FormGrouper::FormGrouper(const FormGrouper& other)
    : state_(std::make_unique<State>(*other.state_)) {}

FormGrouper::FormGrouper(FormGrouper&&) noexcept = default;
FormGrouper::~FormGrouper() = default;

std::string FormGrouper::groupKey(std::string_view word) const {
    State& state = *state_;
    const std::lock_guard<std::mutex> locked(state.lock);
    const std::string_view form = state.compared.form(word);
    if (const std::uint32_t* entry = state.entryOf(form))
        return state.lemmas->groupKey[*entry];
    if (state.stemmer) {
        // The stem's own collation key: stems that differ only as the comparison ignores (the
        // width of a letter, say) are one group too.
        const std::string_view key = state.compared.key(state.stemmer->stem(form));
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
    const std::uint32_t* entry = state.entryOf(state.compared.form(word));
    if (!entry)
        return std::nullopt;
    return state.lemmas->lemmas->entries()[*entry].headword;
}

} // namespace lexiquant
