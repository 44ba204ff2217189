// Loading a stop list into the filter list: which of its words the list lacks, and the text that
// adds them as new last lines.
#pragma once

#include <string>
#include <string_view>

#include "analysis/words/result_row.h"

namespace lexiquant {

/// The text that loading `words` adds at the end of the filter list `listText` (line breaks CR LF,
/// lone CR or lone LF): each word that is no entry of the list yet, nor earlier in `words`, as a
/// new last line, the way Add to filter list adds a word one at a time: when the text is empty or
/// ends with a line break, each word is followed by CR LF; else each follows a CR LF. Words are
/// compared exactly as written (UTF-8 bytes), letter case included, so that leaving one out never
/// changes what the list hides, whichever way the count compares words. An entry is a line of the
/// text, or a piece of one between line separators (U+2028), which the window shows as lines.
/// Empty words are never added; the result is empty when the list holds every word already.
std::string StopListAddition(std::string_view listText, const FilterList& words);

} // namespace lexiquant
