// The languages whose stems libstemmer knows, by its names or their ISO 639-1 codes.
#include "analysis/forms/stem_languages.h"

#include <libstemmer.h>

#include <algorithm>
#include <array>
#include <utility>

namespace lexiquant {

namespace {

/// ISO 639-1 codes of the languages that Snowball has stemmers for, with libstemmer's names.
/// A code counts only when the libstemmer at hand lists the name (older ones have fewer).
/// Snowball's Norwegian stemmer is for Bokmål, so "nb" names it beside "no", and "nn" does not.
constexpr std::array<std::pair<std::string_view, std::string_view>, 29> kLanguageCodes{{
    {"ar", "arabic"},     {"hy", "armenian"},   {"eu", "basque"},    {"ca", "catalan"},
    {"da", "danish"},     {"nl", "dutch"},      {"en", "english"},   {"fi", "finnish"},
    {"fr", "french"},     {"de", "german"},     {"el", "greek"},     {"hi", "hindi"},
    {"hu", "hungarian"},  {"id", "indonesian"}, {"ga", "irish"},     {"it", "italian"},
    {"lt", "lithuanian"}, {"ne", "nepali"},     {"no", "norwegian"}, {"nb", "norwegian"},
    {"pt", "portuguese"}, {"ro", "romanian"},   {"ru", "russian"},   {"sr", "serbian"},
    {"es", "spanish"},    {"sv", "swedish"},    {"ta", "tamil"},     {"tr", "turkish"},
    {"yi", "yiddish"},
}};

std::string AsciiLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

bool IsListed(std::string_view name) {
    for (const char** listed = sb_stemmer_list(); *listed != nullptr; ++listed) {
        if (name == *listed)
            return true;
    }
    return false;
}

/// libstemmer's name for an ISO 639-1 code in lower case, when it has that language.
std::optional<std::string> LanguageOfCode(std::string_view code) {
    const auto* found = std::find_if(kLanguageCodes.begin(), kLanguageCodes.end(),
                                     [&](const auto& entry) { return entry.first == code; });
    if (found == kLanguageCodes.end() || !IsListed(found->second))
        return std::nullopt;
    return std::string(found->second);
}

} // namespace

std::vector<std::string> StemLanguages() {
    // Every name in the list is one that sb_stemmer_new takes ("porter", the English stemmer's
    // older algorithm, among them), so all are kept.
    std::vector<std::string> names;
    for (const char** listed = sb_stemmer_list(); *listed != nullptr; ++listed)
        names.emplace_back(*listed);
    return names;
}

std::optional<std::string> FindStemLanguage(std::string_view nameOrCode) {
    const std::string lower = AsciiLower(nameOrCode);
    if (IsListed(lower))
        return lower;
    return LanguageOfCode(lower);
}

std::string StemLanguageCode(std::string_view language) {
    // "porter" is the English stemmer's older algorithm; "dutch_porter" Dutch by that one.
    const std::string_view base =
        language == "porter" ? std::string_view("english") : language.substr(0, language.find('_'));
    const auto* found = std::find_if(kLanguageCodes.begin(), kLanguageCodes.end(),
                                     [&](const auto& entry) { return entry.second == base; });
    return found == kLanguageCodes.end() ? std::string() : std::string(found->first);
}

std::string DefaultStemLanguage(std::string_view collationLocale) {
    // The language is what comes before the territory, the character set or the modifier, in
    // POSIX names ("de_DE.UTF-8@euro") and ICU's ("de_DE", "de-DE") alike; C, POSIX and the
    // root locale have none.
    const std::string_view language =
        collationLocale.substr(0, collationLocale.find_first_of("_-.@"));
    return LanguageOfCode(AsciiLower(language)).value_or("english");
}

} // namespace lexiquant
