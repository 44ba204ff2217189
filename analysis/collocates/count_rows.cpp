#include "analysis/collocates/count_rows.h"

#include <algorithm>
#include <numeric>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "analysis/words/form_keys.h"
#include "analysis/words/form_rows.h"
#include "analysis/words/key_order.h"
#include "analysis/words/word_count.h"
#include "analysis/words/written_forms.h"
#include "platform/collation.h"

namespace lexiquant {

namespace {

/// Numbers the groups (by their order in `order`) as rows and gives each exact form its row.
void NumberRows(const std::vector<std::uint32_t>& order,
                const std::vector<std::uint32_t>& groupOfForm, CountRows& rows) {
    std::vector<std::uint32_t> rowOfGroup(order.size());
    for (std::uint32_t row = 0; row < order.size(); ++row)
        rowOfGroup[order[row]] = row;
    rows.rowOfForm.resize(groupOfForm.size());
    for (std::size_t form = 0; form < groupOfForm.size(); ++form)
        rows.rowOfForm[form] = rowOfGroup[groupOfForm[form]];
}

/// As WordCounter::finish counts words as written: the forms whose keys are equal are one row,
/// which shows the form met first and stands where its key puts it.
CountRows RowsAsWritten(const WordCounter& counter, const FilterList& filter,
                        const WordCollator& collator) {
    const auto forms = static_cast<std::uint32_t>(counter.distinctForms());
    const LargeVector<std::int64_t> counts = counter.formCounts();
    std::unordered_map<std::string, std::uint32_t> groupOfKey;
    groupOfKey.reserve(forms);
    std::vector<std::uint32_t> groupOfForm(forms);
    std::vector<std::uint32_t> firstForm;
    std::vector<std::int64_t> groupCounts;
    KeyOrder keys;
    keys.reserve(forms, std::size_t{forms} * 16);
    for (std::uint32_t form = 0; form < forms; ++form) {
        std::string key = collator.wordKey(counter.formText(form));
        const auto [at, added] =
            groupOfKey.try_emplace(std::move(key), static_cast<std::uint32_t>(firstForm.size()));
        if (added) {
            keys.add(at->first, at->second);
            firstForm.push_back(form);
            groupCounts.push_back(0);
        }
        groupOfForm[form] = at->second;
        groupCounts[at->second] += counts[form];
    }
    std::unordered_set<std::string> hiddenKeys;
    for (const std::string& entry : filter)
        if (!entry.empty()) // an empty line matches nothing: words are never empty
            hiddenKeys.insert(collator.wordKey(entry));

    const std::vector<std::uint32_t> order = keys.order();
    CountRows rows;
    NumberRows(order, groupOfForm, rows);
    rows.texts.reserve(order.size());
    for (const std::uint32_t group : order) {
        rows.texts.emplace_back(counter.formText(firstForm[group]));
        rows.counts.push_back(groupCounts[group]);
        rows.hidden.push_back(!hiddenKeys.empty() &&
                              hiddenKeys.count(std::string(keys.key(group))) != 0);
    }
    return rows;
}

/// As FinishWordForms counts words under the word-form choices: a row per group of written
/// forms, showing its headword or else its most frequent written form (the first met among
/// equals), where the key of what it shows puts it; hidden when what it shows or one of its
/// written forms is a filter entry.
CountRows RowsOfForms(const WordCounter& counter, const FilterList& filter,
                      const WordCollator& collator) {
    const FormKeys keys(counter.wordForms(), collator);
    const WrittenForms written = FindWrittenForms(counter, keys, collator);
    const LargeVector<std::int64_t> exactCounts = counter.formCounts();
    std::vector<std::int64_t> writtenCounts(written.size(), 0);
    for (std::uint32_t form = 0; form < exactCounts.size(); ++form)
        writtenCounts[written.ofExact[form]] += exactCounts[form];

    // Each group's written forms in order of first occurrence.
    std::vector<std::uint32_t> memberStart(written.groups + 1, 0);
    for (const std::uint32_t group : written.groupOf)
        ++memberStart[group + 1];
    std::partial_sum(memberStart.begin(), memberStart.end(), memberStart.begin());
    std::vector<std::uint32_t> members(written.size());
    {
        std::vector<std::uint32_t> next(memberStart.begin(), memberStart.end() - 1);
        for (std::uint32_t w = 0; w < written.size(); ++w)
            members[next[written.groupOf[w]]++] = w;
    }

    std::vector<std::string> texts(written.groups);
    std::vector<std::int64_t> groupCounts(written.groups, 0);
    KeyOrder rowKeys;
    rowKeys.reserve(written.groups, written.groups * 16);
    for (std::uint32_t g = 0; g < written.groups; ++g) {
        std::uint32_t shown = members[memberStart[g]];
        const std::string* headword = nullptr;
        for (std::uint32_t m = memberStart[g]; m < memberStart[g + 1]; ++m) {
            const std::uint32_t w = members[m];
            groupCounts[g] += writtenCounts[w];
            if (writtenCounts[w] > writtenCounts[shown])
                shown = w;
            if (!headword && !written.headwords[w].empty())
                headword = &written.headwords[w];
        }
        if (headword) {
            texts[g] = *headword;
            rowKeys.add(keys.key(texts[g]), g);
        } else {
            texts[g] = counter.formText(written.firstExact[shown]);
            rowKeys.add(written.keys[shown], g);
        }
    }

    const std::unordered_set<std::string> hidden = HiddenKeys(filter, keys);
    auto groupHidden = [&](std::uint32_t g) {
        return hidden.count(std::string(rowKeys.key(g))) ||
               std::any_of(members.data() + memberStart[g], members.data() + memberStart[g + 1],
                           [&](std::uint32_t w) { return hidden.count(written.keys[w]) != 0; });
    };

    std::vector<std::uint32_t> groupOfForm(exactCounts.size());
    for (std::uint32_t form = 0; form < groupOfForm.size(); ++form)
        groupOfForm[form] = written.groupOf[written.ofExact[form]];
    const std::vector<std::uint32_t> order = rowKeys.order();
    CountRows rows;
    NumberRows(order, groupOfForm, rows);
    rows.texts.reserve(order.size());
    for (const std::uint32_t g : order) {
        rows.texts.push_back(std::move(texts[g]));
        rows.counts.push_back(groupCounts[g]);
        rows.hidden.push_back(!hidden.empty() && groupHidden(g));
    }
    return rows;
}

} // namespace

CountRows CountRowsOf(const WordCounter& counter, const FilterList& filter,
                      const WordCollator& collator) {
    if (counter.wordForms().anyFormChoice())
        return RowsOfForms(counter, filter, collator);
    return RowsAsWritten(counter, filter, collator);
}

} // namespace lexiquant
