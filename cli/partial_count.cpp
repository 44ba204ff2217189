/*
 * Folds partial counts into one, reading one file at a time in the order of the paths. Each file's
 * length and word forms are checked before its entries are read, and the running total is checked
 * before they are added. The first file's count becomes the base, and later entries are added into
 * it. The length and forms of that base are what later files are compared with, so the order of
 * the paths decides which file gets refused.
 */
#include "cli/partial_count.h"

#include <cstdint>
#include <limits>

#include "analysis/phrases/count_entries.h"
#include "output/partial_count_forms.h"
#include "platform/errors.h"
#include "platform/file_errors.h"
#include "platform/messages.h"

namespace lexiquant {

namespace {

std::size_t EntriesOf(const WordCounter& counter) {
    return counter.distinctForms();
}
std::size_t EntriesOf(const PhraseCounter& counter) {
    return counter.distinctPhrases();
}

/// The words (phrases) that a count counted.
std::int64_t TotalOf(const MergedCount& count) {
    // Without `words`, `phrases` is dereferenced unchecked, so one of the two must be set.
    return count.words ? count.words->totalWords() : count.phrases->totalPhrases();
}

/// The error for partial counts whose counts together are more than a count can hold.
Error TooLargeError(const std::vector<std::string>& paths, std::size_t files) {
    std::string names;
    // Names just the first `files` paths, those read so far: with `files` 2, the first two, quoted
    // and separated by a comma.
    for (std::size_t i = 0; i < files; ++i)
        names += (i ? ", \"" : "\"") + AbsolutePath(paths[i]) + "\"";
    return Error(FormatMessage(
        Translate("PartialCountErrors", "Cannot merge %1: the counts add up to more than %2"),
        {names, std::to_string(std::numeric_limits<std::int64_t>::max())}));
}

template <class Counter> void MergeInto(Counter& into, const Counter& more) {
    CountEntries(more).addTo(into, 0, EntriesOf(more));
    // A text without words leaves no entries to add, so having seen text is carried over
    // separately.
    if (more.sawText())
        into.markText();
}

} // namespace

MergedCount MergePartialCounts(const std::vector<std::string>& paths, int phraseLength,
                               const WordForms& optionForms, bool formsGiven, bool groups) {
    const WordForms* givenForms = formsGiven ? &optionForms : nullptr;
    MergedCount merged;
    WordForms forms; // what every file is counted into
    // Summed in 128 bits: the merged total bounds every count and every word's count, so once
    // it fits in 64 bits, so does every figure written from the merged count.
    unsigned __int128 total = 0;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        PartialCountReader reader(paths[i]);
        // A `phraseLength` of 0 lets the first file have any length. Later files must match it,
        // which is why the merge below can test `merged.words` alone and dereference the same
        // member of `next`.
        const int length = i == 0 ? phraseLength : merged.phraseLength;
        if (length && reader.phraseLength() != length)
            reader.refuseLength(
                FormatMessage(Translate("PartialCountErrors", "it counts %1, not %2"),
                              {LengthText(reader.phraseLength()), LengthText(length)}));
        if (i == 0) {
            if (givenForms && CountedFormsOf(*givenForms) != reader.forms())
                reader.refuseForms(
                    FormatMessage(Translate("PartialCountErrors",
                                            "it counts words %1, but the options count them %2"),
                                  {FormsDescription(reader.forms()),
                                   FormsDescription(CountedFormsOf(*givenForms))}));
            // The file's forms carry a hash of the lemma list, not the list itself, so grouping
            // cannot work from them alone.
            if (!givenForms && groups && !reader.forms().lemmasHash.empty())
                reader.refuseForms(FormatMessage(
                    Translate(
                        "PartialCountErrors",
                        "it counts words %1: the lemma list must be given again with --lemmas"),
                    {FormsDescription(reader.forms())}));
            forms = givenForms ? *givenForms : WordFormsOf(reader.forms(), nullptr);
            forms.filterPhraseEdges = optionForms.filterPhraseEdges;
        } else if (reader.forms() != merged.forms) {
            reader.refuseForms(FormatMessage(
                Translate("PartialCountErrors", "it counts words %1, but \"%2\" counts them %3"),
                {FormsDescription(reader.forms()), AbsolutePath(paths[0]),
                 FormsDescription(merged.forms)}));
        }
        MergedCount next = reader.readEntries(forms);
        total += static_cast<unsigned __int128>(TotalOf(next));
        // Must come before the merge, so that no 64-bit sum overflows: totals of 2^63 - 1 and 1
        // make 2^63 here and throw.
        if (total > static_cast<unsigned __int128>(std::numeric_limits<std::int64_t>::max()))
            throw TooLargeError(paths, i + 1);
        if (i == 0)
            merged = std::move(next);
        else if (merged.words)
            MergeInto(*merged.words, *next.words);
        else
            MergeInto(*merged.phrases, *next.phrases);
    }
    return merged;
}

} // namespace lexiquant
