// The rules of the View menu's word choices: what choosing an item makes of the choices in force,
// which items show checked for them, and how the stem languages are named and ordered there.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/forms/word_forms.h"

namespace lexiquant {

/// The items of View › Word Forms and the View menu's other word choices.
enum class WordFormItem {
    AsWritten,
    KeepApostrophesHyphens,
    Stems,
    LemmaList,
    LeaveOutNumbers,
    FilterPhraseEdges,
    MatchCase,
};

/// An item chosen, with what it brings.
struct WordFormChoice {
    WordFormItem item = WordFormItem::AsWritten;
    std::string stemLanguage;                ///< Stems: libstemmer's name of the language picked
    std::shared_ptr<const LemmaList> lemmas; ///< Lemma List while none is on: the list read
};

/// The choices once `choice` is made: As written takes off the apostrophes and hyphens, the
/// stems and the lemma list (the other View items stay); a check item turns its choice on or
/// off; a stem language picked is used, or given up when it is the one in use; Lemma List drops
/// the list in use, else takes the one read (none read: nothing changes).
WordForms AfterChoice(WordForms forms, const WordFormChoice& choice);

/// Whether two sets of choices count alike: the same choices, the same lemma list read.
bool SameWordForms(const WordForms& a, const WordForms& b) noexcept;

/// Which items show checked for a set of choices.
struct WordFormChecks {
    bool asWritten = true; ///< none of Keep Apostrophes and Hyphens, Stems, Lemma List is on
    bool keepApostrophesHyphens = false;
    bool stems = false;
    std::string stemLanguage; ///< the language item checked; empty: none
    bool lemmaList = false;
    bool leaveOutNumbers = false;
    bool filterPhraseEdges = false;
    bool matchCase = false;
    bool operator==(const WordFormChecks&) const = default;
};
WordFormChecks ChecksOf(const WordForms& forms);

/// A libstemmer language as the menu names it: "english" is "English", "porter" (the original
/// English stemmer) "English (Porter)"; a name the table lacks is capitalised, a part after "_"
/// in brackets ("dutch_porter" is "Dutch (Porter)").
std::string ReadableStemLanguage(std::string_view name);

/// The stem languages in the menu's order: `defaultLanguage` first when it is one of them, then
/// the others by their readable names.
std::vector<std::string> StemLanguagesForMenu(std::vector<std::string> languages,
                                              const std::string& defaultLanguage);

} // namespace lexiquant
