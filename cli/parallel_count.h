// Counting one file's text with several threads: the text is cut into pieces at line starts,
// each thread counts the pieces it takes into a counter of its own, and the counters are merged
// in the order of the pieces, so that the result is the count that one thread makes.
// AvailableCores comes from analysis/phrases/threaded_count.h.
#pragma once

#include <cstddef>

#include "analysis/phrases/phrase_count.h"
#include "analysis/phrases/threaded_count.h"
#include "analysis/words/word_count.h"
#include "platform/file_reader.h"
#include "platform/text_decoding.h"

namespace lexiquant {

/// Counts the text [layout.begin, layout.end) of the rewindable `file` into `counter` with up
/// to `jobs` threads (at least 1), in pieces of about `pieceSize` bytes. Counting words or
/// phrases, the counter ends as if it had been fed the whole text; a phrase does not run from
/// the text before into this one. A failure of any thread is thrown once all have stopped.
void CountPieces(const InputFile& file, const TextLayout& layout, WordCounter& counter, int jobs,
                 std::size_t pieceSize);
void CountPieces(const InputFile& file, const TextLayout& layout, PhraseCounter& counter, int jobs,
                 std::size_t pieceSize);

/// CountPieces over the text from `begin` (after any UTF-8 byte-order mark) to the end of the
/// file, read once: each piece is checked as it is counted. False, with `counter` untouched,
/// when the text turns out not to be UTF-8 or to hold a zero byte; it must then be counted by
/// the layout a first pass finds.
bool CountUtf8Pieces(const InputFile& file, std::uint64_t begin, WordCounter& counter, int jobs,
                     std::size_t pieceSize);
bool CountUtf8Pieces(const InputFile& file, std::uint64_t begin, PhraseCounter& counter, int jobs,
                     std::size_t pieceSize);

} // namespace lexiquant
