// Filter list files: every line break made CR LF, and the list's entries read from a text.
#pragma once

#include <string>
#include <string_view>

#include "analysis/words/result_row.h"

namespace lexiquant {

/// CR LF stays, a lone CR or a lone LF becomes CR LF (LF followed by CR is two breaks).
std::string ToCrLfLineBreaks(std::string_view text);

/// The lines of a text as filter entries: CR LF, lone CR and lone LF each end a line, a line
/// break at the very end adds no entry, an empty text has none. Nothing is trimmed.
FilterList FilterEntriesOf(std::string_view text);

} // namespace lexiquant
