// The word forms a partial count was counted with, as its "forms" line names them: the choices
// that change what is counted, a lemma list by the hash of its bytes. Counts with different
// choices do not merge.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "analysis/forms/word_forms.h"

namespace lexiquant {

struct CountedForms {
    bool keepApostrophesHyphens = false;
    bool leaveOutNumbers = false;
    bool matchCase = false;
    std::string stemLanguage; ///< libstemmer's name; empty: no stems
    std::string lemmasHash;   ///< LemmaList::hash() of the lemma list; empty: none
    bool operator==(const CountedForms&) const = default;

    /// No choice: the words as written, and no forms line.
    bool asWritten() const noexcept { return *this == CountedForms{}; }
};

/// The choices of `forms` that change what is counted (filterPhraseEdges does not).
CountedForms CountedFormsOf(const WordForms& forms);

/// The WordForms to count with: the choices, and `lemmas` for a count made with a lemma list
/// (null otherwise, or where the groups are not made).
WordForms WordFormsOf(const CountedForms& forms, std::shared_ptr<const LemmaList> lemmas);

/// The forms line's value: the choices that are on, in this order, separated by a blank:
/// "apostrophes-hyphens no-numbers match-case stem=LANGUAGE lemmas=HASH". Empty as written.
std::string FormsLineValue(const CountedForms& forms);

/// The choices of a forms line's value (each at most once, in any order); nothing, with `why`
/// saying what is wrong, when it holds anything else.
std::optional<CountedForms> ParseFormsLineValue(std::string_view value, std::string& why);

/// The choices for a message: "as written", or "with " and the forms line's value.
std::string FormsDescription(const CountedForms& forms);

} // namespace lexiquant
