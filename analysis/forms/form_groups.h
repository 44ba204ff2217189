// Merging written forms into groups: by the lemma list first, then by the stem of what remains.
// A written form is a word as the word comparison merges it (case ignored unless matched).
// The lemma list's forms are looked up as the comparison takes words, letter case ignored always;
// the stem is libstemmer's, of the word lowercased in the collation locale's rules.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "analysis/forms/word_forms.h"

namespace lexiquant {

class WordCollator;

/// One grouper may serve several threads, one call at a time (libstemmer's stemmer keeps state):
/// for counting in parallel, give each thread a copy, which shares the lemma list's table.
class FormGrouper {
public:
    /// Groups by the choices of `forms` (groupsForms()), comparing with `collator`'s locale.
    /// Throws Error for a stem language that libstemmer does not have.
    FormGrouper(const WordForms& forms, const WordCollator& collator);
    /// A grouper for another thread: the same groups, the lemma list's table shared, a stemmer
    /// of its own.
    FormGrouper(const FormGrouper& other);
    FormGrouper(FormGrouper&&) noexcept;
    ~FormGrouper();

    /// The key of the group of a word (any of its written forms gives the same key): equal keys
    /// are one group. Without a lemma list or stems, the word's collation key (case-sensitive
    /// when the case is matched). Made for one call per distinct written form: it costs a
    /// collation key and, with stems, a stem.
    std::string groupKey(std::string_view word) const;
    /// The headword of the lemma list's entry that the word is a form of (or the headword
    /// itself); nothing when it is none.
    std::optional<std::string> headword(std::string_view word) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace lexiquant
