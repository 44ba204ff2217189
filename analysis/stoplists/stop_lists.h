// Ready stop lists: the most common words of many languages (from the npm package stopwords-iso,
// built into the program), to be added to the filter list.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/words/result_row.h"

namespace lexiquant {

struct StopListLanguage {
    std::string_view code; ///< ISO 639-1, lower case: "de"
    std::string_view name; ///< in English, capitalised: "German"
    bool operator==(const StopListLanguage&) const = default;
};

/// Every language that has a stop list, ordered by name.
std::vector<StopListLanguage> StopListLanguages();

/// The language that `codeOrName` names: its ISO 639-1 code or its name in English, ASCII letter
/// case ignored ("de", "german", "German"); nothing for any other text.
std::optional<StopListLanguage> FindStopListLanguage(std::string_view codeOrName);

/// The name of `language` as a window shows it: in the user's language, else in English.
std::string StopListLanguageShownName(const StopListLanguage& language);

/// Whether `name` is among the English names marked for translation.
bool IsMarkedStopListLanguageName(std::string_view name);

/// The stop list of the language with the ISO 639-1 code `code`: its words in the package's
/// order, each once, UTF-8. Throws Error when no language has that code.
FilterList StopListOf(std::string_view code);

} // namespace lexiquant
