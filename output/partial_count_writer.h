// Partial counts: what `lexiquant-count --format counts` writes and `--merge` reads back (see
// partial_count_reader.h). A partial count holds every entry (word form, or phrase as spelled)
// of the texts counted, exactly as met, with its count and in order of first occurrence, and
// the total, so that partial counts of texts merged in the order of those texts give the count
// of the texts taken together. It is plain UTF-8 in lines; no locale goes into it, since
// nothing is collated:
//
//     lexiquant-count counts 1      what the file is; 1 is the format's version
//     length N                      1: words; 2 to 5: phrases of N words
//     forms CHOICE...               only when words were counted otherwise than as written:
//                                   the choices (partial_count_forms.h), separated by blanks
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
#include <string_view>

#include "output/partial_count_forms.h"

namespace lexiquant {

class CountEntries;
class FileWriter;

/// The first line of every partial count.
inline constexpr std::string_view kPartialCountVersionLine = "lexiquant-count counts 1";

/// Writes a count's entries as a partial count; `sawText`: whether a byte above the blank was
/// counted, `total`: the words (phrases) counted, `forms`: the word forms they were counted
/// with. Throws FileError from the writer.
void WritePartialCount(const CountEntries& entries, bool sawText, std::int64_t total,
                       FileWriter& writer, const CountedForms& forms = {});

} // namespace lexiquant
