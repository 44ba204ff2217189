// The languages the user reads messages in, from the environment as gettext reads it, and the
// one of them that the program's translations can speak.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lexiquant {

/// English, the language the texts are written in: no translation is needed for it.
inline constexpr std::string_view kSourceLanguage = "en";

/// The message languages, most wanted first, from `languageList` (LANGUAGE: names separated by
/// colons) and, when that names none, from `locale` (the first of LC_ALL, LC_MESSAGES and LANG
/// that is set). Each name gives itself without its character set and modifier, then its bare
/// language ("de_DE.UTF-8@euro" gives "de_DE", "de"); C, POSIX and no name at all give "en".
std::vector<std::string> MessageLanguagesFrom(std::string_view languageList,
                                              std::string_view locale);

/// MessageLanguagesFrom the process's environment. LANGUAGE counts even in the C locale, so
/// that `LANGUAGE=de` works with `LC_ALL=C.UTF-8`.
std::vector<std::string> MessageLanguages();

/// The first of `languages` that `available` has a translation for, or empty when English comes
/// first or none of them has one (the texts then stay in English). A bare "de" in `available`
/// serves "de_AT" as well, since the languages list the bare language after the regional one.
std::string PickMessageLanguage(const std::vector<std::string>& languages,
                                const std::vector<std::string>& available);

/// True when `language` is English ("en", "en_GB"...), which needs no translation.
bool IsSourceLanguage(std::string_view language) noexcept;

} // namespace lexiquant
