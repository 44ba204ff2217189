/*
 * Builds an ordered list of message languages and picks a translation from it. MessageLanguages
 * reads the environment and leaves the parsing to MessageLanguagesFrom, which depends on its two
 * strings alone. PickMessageLanguage walks the list in order; an empty result means that the
 * source texts are shown.
 */
#include "platform/message_language.h"

#include <algorithm>
#include <cstdlib>

#include "platform/locale_env.h"

namespace lexiquant {

namespace {

/// Adds `name` and then its bare language, leaving out what is listed already.
void AddLanguage(std::string_view name, std::vector<std::string>& languages) {
    if (IsPlainLocale(name))
        name = kSourceLanguage;
    // With neither mark found the whole name is kept; ".UTF-8" leaves nothing and adds no
    // language.
    name = name.substr(0, name.find_first_of(".@"));
    if (name.empty())
        return;
    auto add = [&languages](std::string_view language) {
        // The earliest place of a language stands: "de_DE:de_AT" gives de_DE, de, de_AT.
        if (std::find(languages.begin(), languages.end(), language) == languages.end())
            languages.emplace_back(language);
    };
    add(name);
    if (auto underscore = name.find('_'); underscore != std::string_view::npos && underscore > 0)
        add(name.substr(0, underscore));
}

} // namespace

bool IsSourceLanguage(std::string_view language) noexcept {
    // The underscore test accepts "en_GB" but not a longer code such as "enm".
    return language == kSourceLanguage ||
           (language.starts_with(kSourceLanguage) && language.size() > kSourceLanguage.size() &&
            language[kSourceLanguage.size()] == '_');
}

std::vector<std::string> MessageLanguagesFrom(std::string_view languageList,
                                              std::string_view locale) {
    std::vector<std::string> languages;
    while (!languageList.empty()) {
        const auto colon = languageList.find(':');
        const std::string_view name = languageList.substr(0, colon);
        if (!name.empty()) // "de::fr" names two languages, not C between them
            AddLanguage(name, languages);
        languageList = colon == std::string_view::npos ? "" : languageList.substr(colon + 1);
    }
    if (languages.empty())
        AddLanguage(locale, languages);
    return languages;
}

std::vector<std::string> MessageLanguages() {
    const char* languageList = std::getenv("LANGUAGE");
    return MessageLanguagesFrom(languageList ? languageList : "", EnvironmentLocale("LC_MESSAGES"));
}

std::string PickMessageLanguage(const std::vector<std::string>& languages,
                                const std::vector<std::string>& available) {
    for (const std::string& language : languages) {
        // English ends the search even when a later language is available: fr, en, de with only de
        // translated gives an empty result.
        if (IsSourceLanguage(language))
            return {};
        if (std::find(available.begin(), available.end(), language) != available.end())
            return language;
    }
    return {};
}

} // namespace lexiquant
