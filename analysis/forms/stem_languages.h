// The languages whose stems libstemmer knows, by its names or their ISO 639-1 codes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lexiquant {

/// libstemmer's names of its languages ("english", "german", ...), in its order.
std::vector<std::string> StemLanguages();

/// libstemmer's name of the language that `nameOrCode` names (a libstemmer name or an ISO
/// 639-1 code, ASCII letter case ignored: "english", "en", "EN"); nothing when none.
std::optional<std::string> FindStemLanguage(std::string_view nameOrCode);

/// The ISO 639-1 code of libstemmer's language `language` ("german" gives "de", "porter" and
/// "english" "en", "dutch_porter" "nl"); empty when the table has none.
std::string StemLanguageCode(std::string_view language);

/// The stem language for a collation locale ("de_DE.UTF-8", "tr", ""): its language's when
/// libstemmer has it, else "english".
std::string DefaultStemLanguage(std::string_view collationLocale);

} // namespace lexiquant
