// The rows of a phrase count under the word-form choices.
#include "analysis/phrases/phrase_forms.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "analysis/phrases/phrase_tally.h"
#include "analysis/words/form_keys.h"
#include "analysis/words/form_rows.h"
#include "analysis/words/key_order.h"
#include "analysis/words/word_count.h"
#include "analysis/words/written_forms.h"

namespace lexiquant::detail {

// Turns the tally's tuples of word forms into finished rows in three merges: exact forms to
// written forms, written phrases to phrases of groups, and groups to rows sorted by key. Phrases,
// groups and rows are each referred to by index, so the parallel vectors have to stay in step.
// Filtering comes last and only drops rows, so the totals and shares still cover what is hidden.
CountResult FinishPhraseForms(const WordCounter& words, const PhraseTally& tally, int length,
                              const FilterList& filter, const WordCollator& collator,
                              std::string_view decimalSeparator,
                              std::vector<std::uint32_t>* entryRows) {
    const auto n = static_cast<std::size_t>(length);
    const WordForms& forms = words.wordForms();
    const FormKeys keys(forms, collator);
    const WrittenForms written = FindWrittenForms(words, keys, collator);

    // The tuples of exact forms merged into written phrases: each exact form stands for the
    // first met of its written form.
    std::vector<std::uint32_t> firstForm(written.ofExact.size());
    // If exact forms 0 and 3 share a written form first met as 0, both map to 0, and the tuples
    // (0, 5) and (3, 5) become one phrase.
    for (std::size_t form = 0; form < firstForm.size(); ++form)
        firstForm[form] = written.firstExact[written.ofExact[form]];
    // Filled only when the caller wants entry rows: for each phrase as spelled, the number of the
    // merged phrase it went into.
    std::vector<std::uint32_t> mergedOf;
    const PhraseList phrases = tally.phrases(firstForm, entryRows ? &mergedOf : nullptr);
    const std::size_t distinct = phrases.counts.size();
    auto writtenAt = [&](std::size_t phrase, std::size_t k) {
        return written.ofExact[phrases.forms[phrase * n + k]];
    };
    std::string text;
    // The result refers to the one buffer `text`, which the next call overwrites.
    auto writtenText = [&](std::size_t phrase) -> const std::string& {
        text.clear();
        for (std::size_t k = 0; k < n; ++k) {
            if (k)
                text += ' ';
            text += words.formText(phrases.forms[phrase * n + k]);
        }
        return text;
    };

    // The written phrases of one phrase of groups side by side, in order of first occurrence.
    // Without groups each written phrase is a phrase of its own.
    std::vector<std::uint32_t> byGroup(distinct);
    std::iota(byGroup.begin(), byGroup.end(), 0);
    std::vector<std::uint32_t> groupTuples;
    if (forms.groupsForms()) {
        groupTuples.resize(distinct * n);
        for (std::size_t phrase = 0; phrase < distinct; ++phrase)
            for (std::size_t k = 0; k < n; ++k)
                groupTuples[phrase * n + k] = written.groupOf[writtenAt(phrase, k)];
        // Equal tuples must end up adjacent, because the grouping loop below only compares
        // neighbours. Tuples (2, 7) and (2, 9) are decided by 7 < 9; equal ones fall back to first
        // occurrence, so each group begins with its earliest phrase.
        std::sort(byGroup.begin(), byGroup.end(), [&](std::uint32_t a, std::uint32_t b) {
            const auto x = groupTuples.begin() + a * n, y = groupTuples.begin() + b * n;
            const auto [at, other] = std::mismatch(x, x + n, y);
            return at != x + n ? *at < *other : phrases.first[a] < phrases.first[b];
        });
    }
    auto sameGroups = [&](std::uint32_t a, std::uint32_t b) {
        return groupTuples.empty()
                   ? a == b
                   : std::equal(groupTuples.begin() + a * n, groupTuples.begin() + a * n + n,
                                groupTuples.begin() + b * n);
    };

    // A phrase of groups shows its most frequent written phrase, the first met among equals,
    // with the headword of each word that has one; it stands where the key of that text puts it.
    struct Group {
        std::uint32_t begin; ///< its written phrases: byGroup[begin] to byGroup[end - 1]
        std::uint32_t end;
        std::uint32_t shown; ///< the written phrase it shows
        std::int64_t count;
    };
    std::vector<Group> groups;
    groups.reserve(distinct);
    std::string shownText;
    // A word without a headword falls back to the exact form that stands for its written form.
    // This buffer is separate from `text`, but is likewise overwritten by the next call.
    auto textOf = [&](const Group& group) -> const std::string& {
        shownText.clear();
        for (std::size_t k = 0; k < n; ++k) {
            if (k)
                shownText += ' ';
            const std::string& headword = written.headwords[writtenAt(group.shown, k)];
            if (headword.empty())
                shownText += words.formText(phrases.forms[group.shown * n + k]);
            else
                shownText += headword;
        }
        return shownText;
    };
    KeyOrder rowKeys;
    rowKeys.reserve(distinct, distinct * (n * 8 + 8));
    // The inner loop advances `i` and takes at least the group's own first phrase, so the outer
    // loop moves on each time.
    for (std::uint32_t i = 0; i < distinct;) {
        Group group{i, i, byGroup[i], 0};
        for (; i < distinct && sameGroups(byGroup[i], byGroup[group.begin]); ++i) {
            const std::uint32_t phrase = byGroup[i];
            group.count += phrases.counts[phrase];
            // The strict comparison keeps the earliest among equals: counts 3, 5, 5 show the
            // second phrase, with a group count of 13.
            if (phrases.counts[phrase] > phrases.counts[group.shown])
                group.shown = phrase;
        }
        group.end = i;
        // Added in step with `groups`, so that a number from `rowKeys` also indexes the group. The
        // first phrase of the group supplies its earliest occurrence for ties.
        rowKeys.add(keys.key(textOf(group)), phrases.first[byGroup[group.begin]]);
        groups.push_back(group);
    }

    const std::unordered_set<std::string> hidden = HiddenKeys(filter, keys);
    // Left empty when there is nothing to hide, so wordHidden may only be called when `hidden` has
    // entries; the loop over the groups checks that first.
    std::vector<bool> hiddenWritten(hidden.empty() ? 0 : written.size(), false);
    for (std::uint32_t w = 0; w < hiddenWritten.size(); ++w)
        hiddenWritten[w] =
            hidden.count(written.keys[w]) ||
            (!written.headwords[w].empty() && hidden.count(keys.key(written.headwords[w])));
    const bool edgesOnly = forms.filterPhraseEdges;
    auto wordHidden = [&](std::size_t phrase) {
        // With four words and edgesOnly set, only places 0 and 3 are tested.
        for (std::size_t k = 0; k < n; ++k)
            if ((!edgesOnly || k == 0 || k == n - 1) && hiddenWritten[writtenAt(phrase, k)])
                return true;
        return false;
    };
    // One hidden written phrase takes the whole group with it, even if it is not the one shown.
    auto groupHidden = [&](std::uint32_t g) {
        const Group& group = groups[g];
        if (hidden.count(std::string(rowKeys.key(g))))
            return true;
        for (std::uint32_t i = group.begin; i < group.end; ++i)
            if (wordHidden(byGroup[i]) || hidden.count(keys.key(writtenText(byGroup[i]))))
                return true;
        return false;
    };

    CountResult result;
    const std::int64_t total = tally.totalPhrases();
    result.totals.totalWords = total;
    result.totals.uniqueWords = static_cast<std::int64_t>(groups.size());
    result.rows.reserve(groups.size());
    result.writtenForms.reserve(groups.size());
    // Phrases of groups left out keep kHiddenRow.
    std::vector<std::uint32_t> rowOfPhrase(entryRows ? distinct : 0, kHiddenRow);
    for (const std::uint32_t g : rowKeys.order()) {
        const Group& group = groups[g];
        // Counted ahead of the filter, so hidden groups are included. The group's sum decides: two
        // written phrases met once each make 2 and do not count.
        result.statistics.hapaxLegomena += group.count == 1;
        if (!hidden.empty() && groupHidden(g))
            continue;
        // The row is not yet appended, so the current size is the index it will get.
        if (entryRows)
            for (std::uint32_t i = group.begin; i < group.end; ++i)
                rowOfPhrase[byGroup[i]] = static_cast<std::uint32_t>(result.rows.size());
        result.rows.push_back(ResultRow{textOf(group), std::to_string(group.count),
                                        PercentageText(group.count, total, decimalSeparator)});
        // An entry is added for every row, left empty for a single written phrase, to keep
        // writtenForms aligned with rows.
        std::vector<WrittenForm>& listed = result.writtenForms.emplace_back();
        if (group.end - group.begin > 1)
            for (std::uint32_t i = group.begin; i < group.end; ++i)
                listed.push_back(WrittenForm{writtenText(byGroup[i]), phrases.counts[byGroup[i]]});
    }
    if (entryRows) {
        entryRows->resize(mergedOf.size());
        // Two lookups: if spelled phrase 2 merged into phrase 0, and phrase 0 is in row 4, entry 2
        // receives 4.
        for (std::size_t tuple = 0; tuple < mergedOf.size(); ++tuple)
            (*entryRows)[tuple] = rowOfPhrase[mergedOf[tuple]];
    }
    return result;
}

} // namespace lexiquant::detail
