// The written forms of a count and their groups. A written form is a word as the comparison
// under the word-form choices merges it (don't and don’t, Run and run unless case is matched):
// the exact forms met that compare equal. A group is the written forms that a lemma list or
// stems merge into one row; without either, each written form is a group of its own.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lexiquant {

class FormKeys;
class WordCollator;
class WordCounter;

struct WrittenForms {
    /// Exact form (by its index in the counter) → its written form. Written forms are numbered
    /// from 0 in order of first occurrence.
    std::vector<std::uint32_t> ofExact;
    /// Written form → the exact form met first, whose text it shows.
    std::vector<std::uint32_t> firstExact;
    /// Written form → its key under the choices (FormKeys).
    std::vector<std::string> keys;
    /// Written form → its group; groups are numbered from 0 in order of first occurrence.
    std::vector<std::uint32_t> groupOf;
    /// Written form → the lemma list's headword it counts for; empty when none.
    std::vector<std::string> headwords;
    std::size_t groups = 0;

    std::size_t size() const noexcept { return firstExact.size(); }
};

/// The written forms of the exact forms counted by `counter` under its choices, and their
/// groups: each distinct written form is keyed, stemmed and looked up once. Throws Error for a
/// stem language that cannot be had.
WrittenForms FindWrittenForms(const WordCounter& counter, const FormKeys& keys,
                              const WordCollator& collator);

} // namespace lexiquant
