// Reading a partial count (the format partial_count_writer.h describes) back into a count of
// its own, checking that the file is a whole partial count, as --merge does before merging.
#pragma once

#include <optional>
#include <string>

#include "analysis/phrases/phrase_count.h"
#include "analysis/words/word_count.h"

namespace lexiquant {

/// A count read from partial counts: words in `words`, or phrases in `phrases`.
struct PartialCount {
    int phraseLength = 1;
    std::optional<WordCounter> words;
    std::optional<PhraseCounter> phrases;
};

/// The partial count at `path`. `phraseLength` is the length it must hold (0: any). Throws
/// Error naming the file when it cannot be read, and naming the file and the line when it is
/// not a whole partial count or holds entries of another length.
PartialCount ReadPartialCount(const std::string& path, int phraseLength);

} // namespace lexiquant
