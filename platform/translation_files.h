// Where the program's translations (lexiquant_LANG.qm) lie, the same in the build as once
// installed, and which languages they speak.
#pragma once

#include <string>
#include <vector>

namespace lexiquant {

/// The folder of the translations: LEXIQUANT_TRANSLATIONS_DIR when set, else found from the
/// running program's folder (build/bin and build/share/lexiquant/translations in the build,
/// /usr/bin and /usr/share/lexiquant/translations once installed).
std::string TranslationsFolder();

/// The languages that `folder` has a translation for (its lexiquant_LANG.qm files), in order of
/// their names; none when the folder cannot be read.
std::vector<std::string> AvailableTranslations(const std::string& folder);

/// The path of the translation of `language` in `folder`.
std::string TranslationFile(const std::string& folder, const std::string& language);

/// The translation the user's message languages ask for (MessageLanguages) in the program's
/// folder of translations; empty when the texts stay English. The folder is looked at only
/// when the first language is not English.
std::string ChosenTranslationFile();

} // namespace lexiquant
