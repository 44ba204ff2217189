// Partial counts: what `lexiquant-count --format counts` writes and `--merge` reads. A partial
// count holds every entry (word form, or phrase as spelled) of the texts counted, exactly as met,
// with its count and in order of first occurrence, and the total, so that partial counts of
// texts merged in the order of those texts give the count of the texts taken together. It is
// plain UTF-8 in lines; no locale goes into it, since nothing is collated:
//
//     lexiquant-count counts 1      what the file is; 1 is the format's version
//     length N                      1: words; 2 to 5: phrases of N words
//     text yes                      "no" when no byte above the blank was counted
//     total T                       words (phrases) counted, the sum of the counts
//     entries E                     then E lines, each COUNT, a tab, and the entry:
//     12<TAB>The                    a word as first met, or a phrase's N words joined by
//     ...                           one blank
//     end
//
// Every line ends with a line feed; numbers are decimal without sign or leading zero.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "analysis/phrases/count_entries.h"
#include "analysis/phrases/phrase_count.h"
#include "analysis/words/word_count.h"
#include "platform/file_writer.h"

namespace lexiquant {

/// Writes a count's entries as a partial count; `sawText`: whether a byte above the blank was
/// counted, `total`: the words (phrases) counted.
void WritePartialCount(const CountEntries& entries, bool sawText, std::int64_t total,
                       FileWriter& writer);

/// A count made of partial counts: words in `words`, or phrases in `phrases`.
struct MergedCount {
    int phraseLength = 1;
    std::optional<WordCounter> words;
    std::optional<PhraseCounter> phrases;
};

/// The partial counts at `paths` merged in that order, as if the texts they were made from had
/// been counted together. `phraseLength` is the length every file must hold (0: that of the
/// first file). Throws Error naming the file when one cannot be read, is not a whole partial
/// count, or holds entries of another length, and naming the files read so far when their
/// counts add up to more than 2^63 - 1.
MergedCount MergePartialCounts(const std::vector<std::string>& paths, int phraseLength);

} // namespace lexiquant
