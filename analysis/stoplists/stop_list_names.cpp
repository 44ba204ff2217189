// The stop lists' language names as a window shows them: in the user's language where a
// translation has them, in English otherwise.
#include "analysis/stoplists/stop_lists.h"

#include <algorithm>
#include <string>

#include "platform/messages.h"

namespace lexiquant {

namespace {

/// The English names of the package's languages, for the message extractor: the names come
/// from the package at build time, so they are listed here once more (a test holds the two
/// lists together).
constexpr const char* kMarkedNames[] = {
    LEXIQUANT_TRANSLATE_NOOP("StopListLanguages", "Afrikaans"),
    LEXIQUANT_TRANSLATE_NOOP("StopListLanguages", "Arabic"),
    LEXIQUANT_TRANSLATE_NOOP("StopListLanguages", "Armenian"),
    LEXIQUANT_TRANSLATE_NOOP("StopListLanguages", "Basque"),
    LEXIQUANT_TRANSLATE_NOOP("StopListLanguages", "Bengali"),
    LEXIQUANT_TRANSLATE_NOOP("StopListLanguages", "Breton"),
    LEXIQUANT_TRANSLATE_NOOP("StopListLanguages", "Bulgarian"),
    LEXIQUANT_TRANSLATE_NOOP("StopListLanguages", "Catalan"),
    LEXIQUANT_TRANSLATE_NOOP("StopListLanguages", "Chinese"),
    LEXIQUANT_TRANSLATE_NOOP("StopListLanguages", "Croatian"),
    LEXIQUANT_TRANSLATE_NOOP("StopListLanguages", "Czech"),
    LEXIQUANT_TRANSLATE_NOOP("StopListLanguages", "Danish"),
    LEXIQUANT_TRANSLATE_NOOP("StopListLanguages", "Dutch"),
    LEXIQUANT_TRANSLATE_NOOP("StopListLanguages", "English"),
    LEXIQUANT_TRANSLATE_NOOP("StopListLanguages", "Esperanto"),
    LEXIQUANT_TRANSLATE_NOOP("StopListLanguages", "Estonian"),
    LEXIQUANT_TRANSLATE_NOOP("StopListLanguages", "Finnish"),
    LEXIQUANT_TRANSLATE_NOOP("StopListLanguages", "French"),
    LEXIQUANT_TRANSLATE_NOOP("StopListLanguages", "Galician"),
    LEXIQUANT_TRANSLATE_NOOP("StopListLanguages", "German"),
    LEXIQUANT_TRANSLATE_NOOP("StopListLanguages", "Greek"),
    LEXIQUANT_TRANSLATE_NOOP("StopListLanguages", "Gujarati"),
    LEXIQUANT_TRANSLATE_NOOP("StopListLanguages", "Hausa"),
    LEXIQUANT_TRANSLATE_NOOP("StopListLanguages", "Hebrew"),
    LEXIQUANT_TRANSLATE_NOOP("StopListLanguages", "Hindi"),
    LEXIQUANT_TRANSLATE_NOOP("StopListLanguages", "Hungarian"),
    LEXIQUANT_TRANSLATE_NOOP("StopListLanguages", "Indonesian"),
    LEXIQUANT_TRANSLATE_NOOP("StopListLanguages", "Irish"),
    LEXIQUANT_TRANSLATE_NOOP("StopListLanguages", "Italian"),
    LEXIQUANT_TRANSLATE_NOOP("StopListLanguages", "Japanese"),
    LEXIQUANT_TRANSLATE_NOOP("StopListLanguages", "Korean"),
    LEXIQUANT_TRANSLATE_NOOP("StopListLanguages", "Kurdish"),
    LEXIQUANT_TRANSLATE_NOOP("StopListLanguages", "Latin"),
    LEXIQUANT_TRANSLATE_NOOP("StopListLanguages", "Latvian"),
    LEXIQUANT_TRANSLATE_NOOP("StopListLanguages", "Lithuanian"),
    LEXIQUANT_TRANSLATE_NOOP("StopListLanguages", "Malay"),
    LEXIQUANT_TRANSLATE_NOOP("StopListLanguages", "Marathi"),
    LEXIQUANT_TRANSLATE_NOOP("StopListLanguages", "Norwegian"),
    LEXIQUANT_TRANSLATE_NOOP("StopListLanguages", "Persian"),
    LEXIQUANT_TRANSLATE_NOOP("StopListLanguages", "Polish"),
    LEXIQUANT_TRANSLATE_NOOP("StopListLanguages", "Portuguese"),
    LEXIQUANT_TRANSLATE_NOOP("StopListLanguages", "Romanian"),
    LEXIQUANT_TRANSLATE_NOOP("StopListLanguages", "Russian"),
    LEXIQUANT_TRANSLATE_NOOP("StopListLanguages", "Slovak"),
    LEXIQUANT_TRANSLATE_NOOP("StopListLanguages", "Slovenian"),
    LEXIQUANT_TRANSLATE_NOOP("StopListLanguages", "Somali"),
    LEXIQUANT_TRANSLATE_NOOP("StopListLanguages", "Sotho"),
    LEXIQUANT_TRANSLATE_NOOP("StopListLanguages", "Spanish"),
    LEXIQUANT_TRANSLATE_NOOP("StopListLanguages", "Swahili"),
    LEXIQUANT_TRANSLATE_NOOP("StopListLanguages", "Swedish"),
    LEXIQUANT_TRANSLATE_NOOP("StopListLanguages", "Tagalog"),
    LEXIQUANT_TRANSLATE_NOOP("StopListLanguages", "Thai"),
    LEXIQUANT_TRANSLATE_NOOP("StopListLanguages", "Turkish"),
    LEXIQUANT_TRANSLATE_NOOP("StopListLanguages", "Ukrainian"),
    LEXIQUANT_TRANSLATE_NOOP("StopListLanguages", "Urdu"),
    LEXIQUANT_TRANSLATE_NOOP("StopListLanguages", "Vietnamese"),
    LEXIQUANT_TRANSLATE_NOOP("StopListLanguages", "Yoruba"),
    LEXIQUANT_TRANSLATE_NOOP("StopListLanguages", "Zulu"),
};

} // namespace

// Looks the name up at each call and keeps no copy, so the result is whatever Translate gives at
// that moment. The table of marked names is not consulted here: a language missing from it is
// still passed to Translate, and nothing in this function tells the caller so.
// IsMarkedStopListLanguageName is the way to find that out. The result is text for display; code
// that has to identify a language should hold on to the name in the StopListLanguage, which stays
// the same whatever the translation.
std::string StopListLanguageShownName(const StopListLanguage& language) {
    // The first argument must stay the same string as in the table's entries, because a message is
    // looked up by its context together with its text; changing it in one place alone would part
    // the lookup from the extracted names. The copy into a std::string provides the terminating
    // null that c_str() promises. That temporary lives until the end of the whole return
    // expression, so the pointer is valid throughout the call, but it must not be kept beyond it.
    return Translate("StopListLanguages", std::string(language.name).c_str());
}

// Tells whether the table has this exact English name, by a linear search that needs no order
// among the entries. Letter case and length count: "Greek" is found, "greek" and "Gree" are not,
// and neither is an empty name. A translated name is not looked for as such, so pass the English
// one.
bool IsMarkedStopListLanguageName(std::string_view name) {
    // The searched value is a string_view, so each comparison is of characters; with a const char*
    // in its place, find would compare addresses.
    return std::find(std::begin(kMarkedNames), std::end(kMarkedNames), name) !=
           std::end(kMarkedNames);
}

} // namespace lexiquant
