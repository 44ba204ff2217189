// Merging partial counts (lexiquant-count --merge): the files that --format counts wrote, read
// back (output/partial_count_reader.h) and merged in the order given.
#pragma once

#include <string>
#include <vector>

#include "output/partial_count_reader.h"

namespace lexiquant {

/// A count made of partial counts: words in `words`, or phrases in `phrases`.
using MergedCount = PartialCount;

/// The partial counts at `paths` merged in that order, as if the texts they were made from had
/// been counted together. `phraseLength` is the length every file must hold (0: that of the
/// first file). Every file must have been counted with the word forms of the first, and with
/// those of `forms` when `formsGiven` (else the first file's apply; filterPhraseEdges always
/// comes from `forms`); `groups`: the merged count is to be grouped, which needs the lemma
/// list of counts made with one, given in `forms`.
/// Throws Error naming the file when one cannot be read, is not a whole partial count, or
/// holds entries of another length or other word forms (naming the first file as well), and
/// naming the files read so far when their counts add up to more than 2^63 - 1.
MergedCount MergePartialCounts(const std::vector<std::string>& paths, int phraseLength,
                               const WordForms& forms = {}, bool formsGiven = false,
                               bool groups = true);

} // namespace lexiquant
