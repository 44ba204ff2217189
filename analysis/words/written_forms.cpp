// The written forms of a count and their groups.
#include "analysis/words/written_forms.h"

#include <optional>
#include <string_view>
#include <unordered_map>

#include "analysis/forms/form_groups.h"
#include "analysis/words/form_keys.h"
#include "analysis/words/word_count.h"

namespace lexiquant {

// Merges the counter's exact forms in two passes: equal comparison keys make one written form,
// then equal group keys put written forms in one group. Walking each pass in index order gives the
// numbering by first occurrence. The second pass sees only the text of a written form's first
// exact form.
WrittenForms FindWrittenForms(const WordCounter& counter, const FormKeys& keys,
                              const WordCollator& collator) {
    const WordForms& forms = counter.wordForms();
    const auto exact = static_cast<std::uint32_t>(counter.distinctForms());
    WrittenForms written;
    written.ofExact.resize(exact);
    {
        // The table looks into the written forms' keys, which room made beforehand keeps in
        // place.
        written.keys.reserve(exact);
        // A short string may keep its bytes inside the object, so a reallocation of keys would
        // leave these views dangling. Room for exact suffices, as each form adds at most one key.
        std::unordered_map<std::string_view, std::uint32_t> byKey;
        byKey.reserve(exact);
        for (std::uint32_t form = 0; form < exact; ++form) {
            std::string key = keys.key(counter.formText(form));
            if (const auto known = byKey.find(key); known != byKey.end()) {
                written.ofExact[form] = known->second;
                continue;
            }
            // Taken before the push_back below, since size() counts firstExact. If Run, run, dog
            // have keys run, run, dog, ofExact becomes 0, 0, 1 and firstExact 0, 2.
            const auto w = static_cast<std::uint32_t>(written.size());
            written.firstExact.push_back(form);
            written.keys.push_back(std::move(key));
            byKey.emplace(written.keys.back(), w);
            written.ofExact[form] = w;
        }
    }

    written.groupOf.resize(written.size());
    written.headwords.resize(written.size());
    if (!forms.groupsForms()) {
        for (std::uint32_t w = 0; w < written.size(); ++w)
            written.groupOf[w] = w;
        written.groups = written.size();
        return written;
    }
    const FormGrouper grouper(forms, collator);
    std::unordered_map<std::string, std::uint32_t> groupOfKey;
    groupOfKey.reserve(written.size());
    for (std::uint32_t w = 0; w < written.size(); ++w) {
        const std::string_view text = counter.formText(written.firstExact[w]);
        // The map's size before insertion is the next free group number; a known key keeps its old
        // one.
        const auto [at, added] = groupOfKey.try_emplace(
            grouper.groupKey(text), static_cast<std::uint32_t>(groupOfKey.size()));
        written.groupOf[w] = at->second;
        if (forms.lemmas)
            if (std::optional<std::string> headword = grouper.headword(text))
                written.headwords[w] = std::move(*headword);
    }
    written.groups = groupOfKey.size();
    return written;
}

} // namespace lexiquant
