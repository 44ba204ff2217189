// The rows of a word count under the word-form choices.
#include "analysis/words/form_rows.h"

#include <algorithm>
#include <numeric>

#include "analysis/words/count_statistics.h"
#include "analysis/words/form_keys.h"
#include "analysis/words/key_order.h"
#include "analysis/words/word_count.h"
#include "analysis/words/written_forms.h"

namespace lexiquant {

// Entries that differ only in ways the keys ignore fall together into one element.
std::unordered_set<std::string> HiddenKeys(const FilterList& filter, const FormKeys& keys) {
    std::unordered_set<std::string> hidden;
    for (const std::string& entry : filter)
        if (!entry.empty()) // words are never empty
            hidden.insert(keys.key(entry));
    return hidden;
}

// Works through three numberings: exact forms map to written forms (ofExact), and those to groups
// (groupOf). Counts are summed along that path, each group gets its text and sort key, and the
// rows are then made in key order.
CountResult FinishWordForms(const WordCounter& counter, const FilterList& filter,
                            const WordCollator& collator, std::string_view decimalSeparator,
                            std::vector<std::uint32_t>* entryRows) {
    if (!counter.sawText())
        throw NoTextError();
    const FormKeys keys(counter.wordForms(), collator);
    const WrittenForms written = FindWrittenForms(counter, keys, collator);
    const LargeVector<std::int64_t> exactCounts = counter.formCounts();

    StatisticsTally statistics;
    std::vector<std::int64_t> writtenCounts(written.size(), 0);
    for (std::uint32_t form = 0; form < exactCounts.size(); ++form) {
        // Several exact forms can share one written form: counts of 3 and 2 that both map to
        // written form 0 give it 5.
        writtenCounts[written.ofExact[form]] += exactCounts[form];
        statistics.addForm(counter.formText(form), exactCounts[form]); // the words as written
    }

    // Each group's written forms, in order of first occurrence: written forms are numbered in
    // that order, so placing them by group keeps it.
    std::vector<std::uint32_t> memberStart(written.groups + 1, 0);
    // Each group is counted one slot further on, so that the running sum turns the counts into
    // starts: groupOf {0, 1, 0} gives {0, 2, 1}, then {0, 2, 3}, and members becomes {0, 2, 1}.
    for (std::uint32_t group : written.groupOf)
        ++memberStart[group + 1];
    std::partial_sum(memberStart.begin(), memberStart.end(), memberStart.begin());
    std::vector<std::uint32_t> members(written.size());
    {
        // A copy of the starts to advance while placing; memberStart itself is still needed as the
        // bounds of each group.
        std::vector<std::uint32_t> next(memberStart.begin(), memberStart.end() - 1);
        for (std::uint32_t w = 0; w < written.size(); ++w)
            members[next[written.groupOf[w]]++] = w;
    }

    // A group shows its headword, else its most frequent written form, the first met among
    // equals; it stands where the key of what it shows puts it, equal keys in order of first
    // occurrence (groups are numbered in that order).
    struct Group {
        std::int64_t count = 0;
        std::string text;
    };
    // Sized once and not resized afterwards: the tally keeps a view of a group's text until its
    // statistics are taken below.
    std::vector<Group> groups(written.groups);
    KeyOrder rowKeys;
    rowKeys.reserve(groups.size(), groups.size() * 16);
    for (std::uint32_t g = 0; g < groups.size(); ++g) {
        Group& group = groups[g];
        // Relies on every group having at least one written form.
        std::uint32_t shown = members[memberStart[g]];
        const std::string* headword = nullptr;
        for (std::uint32_t m = memberStart[g]; m < memberStart[g + 1]; ++m) {
            const std::uint32_t w = members[m];
            group.count += writtenCounts[w];
            if (writtenCounts[w] > writtenCounts[shown])
                shown = w;
            // The first headword found among the members stands for the whole group, whichever
            // member is the most frequent.
            if (!headword && !written.headwords[w].empty())
                headword = &written.headwords[w];
        }
        if (headword) {
            group.text = *headword;
            // The headword may differ from all the written forms, so its key is made here; a shown
            // written form already has one.
            rowKeys.add(keys.key(group.text), g);
        } else {
            group.text = counter.formText(written.firstExact[shown]);
            rowKeys.add(written.keys[shown], g);
        }
    }

    const std::unordered_set<std::string> hidden = HiddenKeys(filter, keys);
    // Either match hides the whole row: with the headword "go" over "goes" and "went", an entry
    // "went" removes the counts of all of them.
    auto groupHidden = [&](std::uint32_t g) {
        return hidden.count(std::string(rowKeys.key(g))) ||
               std::any_of(members.data() + memberStart[g], members.data() + memberStart[g + 1],
                           [&](std::uint32_t w) { return hidden.count(written.keys[w]) != 0; });
    };
    CountResult result;
    result.totals.totalWords = counter.totalWords();
    result.totals.uniqueWords = static_cast<std::int64_t>(groups.size());
    result.rows.reserve(groups.size());
    result.writtenForms.reserve(groups.size());
    // Groups that the filter leaves out keep kHiddenRow, as only rows that are made overwrite it.
    std::vector<std::uint32_t> rowOfGroup(entryRows ? groups.size() : 0, kHiddenRow);
    for (const std::uint32_t g : rowKeys.order()) {
        const Group& group = groups[g];
        // Comes before the filter check, so hidden words still count in the statistics, as they do
        // in both totals and in the percentages' divisor.
        statistics.addWord(group.text, group.count);
        if (!hidden.empty() && groupHidden(g))
            continue;
        // The size before the row is added is the index it will have.
        if (entryRows)
            rowOfGroup[g] = static_cast<std::uint32_t>(result.rows.size());
        result.rows.push_back(
            ResultRow{group.text, std::to_string(group.count),
                      PercentageText(group.count, result.totals.totalWords, decimalSeparator)});
        // Added for every row, even when it stays empty, so that writtenForms and rows keep the
        // same indices.
        std::vector<WrittenForm>& listed = result.writtenForms.emplace_back();
        if (memberStart[g + 1] - memberStart[g] > 1)
            for (std::uint32_t m = memberStart[g]; m < memberStart[g + 1]; ++m)
                listed.push_back(
                    WrittenForm{std::string(counter.formText(written.firstExact[members[m]])),
                                writtenCounts[members[m]]});
    }
    result.statistics = statistics.statistics();
    if (entryRows) {
        entryRows->resize(exactCounts.size());
        // Follows exact form to written form to group to row, so all exact forms of one group
        // receive the same row.
        for (std::uint32_t form = 0; form < exactCounts.size(); ++form)
            (*entryRows)[form] = rowOfGroup[written.groupOf[written.ofExact[form]]];
    }
    return result;
}

} // namespace lexiquant
