// The choices of what a word is: apostrophes and hyphens inside words, numbers left out, letter
// case, stems and lemma lists; and how the filter list meets phrases. All off by default, which
// counts words as written.
#pragma once

#include <memory>
#include <string>

namespace lexiquant {

class LemmaList;

struct WordForms {
    /// An apostrophe (' or U+2019) or hyphen (-, U+2010, U+2011) with a word character on both
    /// sides is part of the word; the apostrophes compare as one, and the hyphens.
    bool keepApostrophesHyphens = false;
    /// Words made only of decimal digits are taken out of the word stream.
    bool leaveOutNumbers = false;
    /// Words that differ in letter case are different words.
    bool matchCase = false;
    /// libstemmer's name of the language whose stems merge words ("english"); empty: no stems.
    std::string stemLanguage;
    /// Words that are forms of a headword count for the headword; none: no lemma list.
    std::shared_ptr<const LemmaList> lemmas;
    /// A phrase is hidden by the filter list only when its first or last word, or the whole
    /// phrase, is an entry (else when any of its words is).
    bool filterPhraseEdges = false;

    /// Words are cut or left out otherwise than as written.
    bool changesWordStream() const noexcept { return keepApostrophesHyphens || leaveOutNumbers; }
    /// Written forms are merged into groups (by lemma list or stem).
    bool groupsForms() const noexcept { return !stemLanguage.empty() || lemmas != nullptr; }
    /// Any choice that changes what is counted (filterPhraseEdges only changes what is shown).
    bool anyFormChoice() const noexcept {
        return changesWordStream() || matchCase || groupsForms();
    }
};

} // namespace lexiquant
