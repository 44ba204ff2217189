// Lemma lists (not yet read: every list is refused).
#include "analysis/forms/lemma_list.h"

namespace lexiquant {

LemmaList LemmaList::Parse(std::string_view, const std::string& fileName) {
    throw LemmaListError("Cannot read the lemma list \"" + fileName + "\".");
}

LemmaList LemmaList::Read(const std::string& fileName) {
    return Parse({}, fileName);
}

} // namespace lexiquant
