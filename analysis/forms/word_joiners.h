// The apostrophes and hyphens that join the parts of a word, when they are kept inside words:
// the two apostrophes compare as one character, and the three hyphens as one.
#pragma once

#include <string>
#include <string_view>

namespace lexiquant {

/// `word` with U+2019 written as ' and U+2010 and U+2011 written as -: `word` itself when it has
/// none of them, else the text put in `buffer`.
std::string_view UnifyApostrophesHyphens(std::string_view word, std::string& buffer);

} // namespace lexiquant
