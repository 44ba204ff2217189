// Reading a partial count (the format partial_count_writer.h describes) back into a count of
// its own, checking that the file is a whole partial count, as --merge does before merging.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "analysis/phrases/phrase_count.h"
#include "analysis/words/word_count.h"
#include "output/partial_count_forms.h"

namespace lexiquant {

/// A count read from partial counts: words in `words`, or phrases in `phrases`.
struct PartialCount {
    int phraseLength = 1;
    CountedForms forms; ///< the word forms it was counted with
    std::optional<WordCounter> words;
    std::optional<PhraseCounter> phrases;
};

/// Whether the file at `path` is read as a partial count rather than as a text: a regular file
/// whose first bytes are "lexiquant-count counts" (its reader then holds it to its version).
/// Any other file is a text; one that cannot be read is a text too, and fails as one, named.
bool IsPartialCountFile(const std::string& path);

/// One partial count read in two steps: its header, which the caller may hold against the
/// count it is to join, then its entries.
class PartialCountReader {
public:
    /// Opens the partial count at `path` and reads its header. Throws Error naming the file
    /// when it cannot be read, and naming the file and the line when the header is not that of
    /// a partial count. `use` names what the count is read for in those messages: "Cannot
    /// merge ...", "Cannot compare ...".
    explicit PartialCountReader(const std::string& path, std::string_view use = "merge");
    PartialCountReader(PartialCountReader&&) noexcept;
    ~PartialCountReader();

    /// 1 for words, N for phrases of N words.
    int phraseLength() const noexcept;
    /// As the forms line names them; as written without one.
    const CountedForms& forms() const noexcept;

    /// Throws the Error that refuses the file for its length, naming the file, the length's
    /// line and `why`.
    [[noreturn]] void refuseLength(const std::string& why) const;
    /// The same for its word forms, naming the forms line (or where it would stand).
    [[noreturn]] void refuseForms(const std::string& why) const;

    /// The entries, counted into a counter made with `forms` (the header's choices, with their
    /// lemma list where the count is to be grouped). Throws Error naming the file and the line
    /// when they are not those of a whole partial count.
    PartialCount readEntries(const WordForms& forms);

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// "words", or "phrases of N words".
std::string LengthText(int length);

/// The partial count at `path`, counted with its own word forms (without a lemma list).
/// `phraseLength` is the length it must hold (0: any). Throws Error naming the file when it
/// cannot be read, and naming the file and the line when it is not a whole partial count or
/// holds entries of another length.
PartialCount ReadPartialCount(const std::string& path, int phraseLength);

} // namespace lexiquant
