// The options of lexiquant-count that compare texts: --by-text (the FILEs side by side) and
// --keywords (the FILEs against the --reference texts), with the keywords' level, correction,
// minimum count and negative keywords.
#pragma once

#include <string>
#include <vector>

#include "analysis/compare/keyword_selection.h"

namespace lexiquant {

struct CountOptions;

struct CompareOptions {
    enum class Mode { None, ByText, Keywords };

    Mode mode = Mode::None;
    bool byText = false;                 ///< --by-text was given
    bool keywords = false;               ///< --keywords was given
    std::vector<std::string> references; ///< --reference: the reference's texts or partial counts
    KeywordOptions keywordOptions;       ///< --significance, --bonferroni, --min-count, --negative
    /// The first option given that only --keywords takes, as its full name ("--reference");
    /// empty when none was
    std::string keywordOptionGiven;
};

/// Takes the comparison's option `option` with its value (empty when it takes none) into
/// `compare`. Throws UsageError for a value it does not take.
void ReadCompareOption(int option, const std::string& value, CompareOptions& compare);

/// What else was given, which the comparison's options may refuse.
struct OtherOptionsGiven {
    bool sort = false; ///< --sort
};

/// Sets compare.mode, once every option is read, and checks that the options go together: one
/// comparison at a time, none with --stats, --context, --merge or --format counts, --keywords
/// with a --reference and no --sort or --totals, --by-text with two FILEs or more, named files
/// only. Throws UsageError.
void CheckCompareOptions(CountOptions& options, const OtherOptionsGiven& given);

} // namespace lexiquant
