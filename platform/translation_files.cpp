/*
 * Finds the translation file for the user's languages in one folder. ChosenTranslationFile drives
 * the rest: it gets the preferred languages, lists what the folder offers, and builds a path from
 * the match. An empty result means no translation applies.
 */
#include "platform/translation_files.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/message_language.h"
#include "platform/program_files.h"

namespace lexiquant {

namespace {

constexpr std::string_view kPrefix = "lexiquant_";
constexpr std::string_view kSuffix = ".qm";

} // namespace

std::string TranslationsFolder() {
    return ProgramFilePath("LEXIQUANT_TRANSLATIONS_DIR", LEXIQUANT_TRANSLATIONS_FROM_BIN);
}

std::vector<std::string> AvailableTranslations(const std::string& folder) {
    std::vector<std::string> languages;
    std::error_code error;
    // A folder that cannot be read ends the loop through `error`, leaving the list empty or
    // partial.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        // Strictly longer, so lexiquant_.qm, which names no language, is skipped;
        // lexiquant_pt_BR.qm yields pt_BR.
        if (name.size() > kPrefix.size() + kSuffix.size() && name.starts_with(kPrefix) &&
            name.ends_with(kSuffix))
            languages.push_back(
                name.substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size()));
    }
    // Directory order is unspecified; sorting makes the list repeatable.
    std::sort(languages.begin(), languages.end());
    return languages;
}

std::string TranslationFile(const std::string& folder, const std::string& language) {
    return folder + "/" + std::string(kPrefix) + language + std::string(kSuffix);
}

std::string ChosenTranslationFile() {
    const std::vector<std::string> languages = MessageLanguages();
    // Only the first preference is tested, so a source language further down does not stop the
    // search.
    if (languages.empty() || IsSourceLanguage(languages.front()))
        return {}; // English: no file is looked for
    const std::string folder = TranslationsFolder();
    const std::string language = PickMessageLanguage(languages, AvailableTranslations(folder));
    return language.empty() ? std::string() : TranslationFile(folder, language);
}

} // namespace lexiquant
