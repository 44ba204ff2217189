// The languages whose stems libstemmer knows (not yet linked: none).
#include "analysis/forms/stem_languages.h"

namespace lexiquant {

std::vector<std::string> StemLanguages() {
    return {};
}

std::optional<std::string> FindStemLanguage(std::string_view) {
    return std::nullopt;
}

std::string DefaultStemLanguage(std::string_view) {
    return "english";
}

} // namespace lexiquant
