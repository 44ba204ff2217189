// Counting a text cut into pieces with several threads: each thread takes the next piece not yet
// taken and counts it into a counter of its own, and the counters are merged in the order of the
// pieces, so that the result is the count that one thread makes of the pieces in order.
#pragma once

#include <cstddef>
#include <functional>

#include "analysis/phrases/phrase_count.h"
#include "analysis/words/word_count.h"

namespace lexiquant {

/// Counts piece `piece` into `counter`, a counter of the thread `thread` (below the threads
/// started) that is made like the one counted into and that holds the pieces this thread counted
/// before (fewer-numbered ones). False gives the whole count up.
template <class Counter>
using PieceFeed = std::function<bool(Counter& counter, std::size_t piece, std::size_t thread)>;

/// Called on a thread as it takes no more pieces, so that what its feed holds goes before the
/// counters are merged; it must not throw.
using ThreadDone = std::function<void(std::size_t thread)>;

/// The threads that CountPiecesInThreads starts for `pieces` pieces and `jobs` jobs: at least 1,
/// at most one a piece.
std::size_t ThreadsForPieces(std::size_t pieces, int jobs) noexcept;

/// Counts the pieces [0, pieces) into `into` with up to `jobs` threads (the calling one among
/// them): counting words or phrases, `into` ends as if it had been fed the pieces in order. A
/// piece must start where no word (or phrase) runs on from the one before. False, with `into`
/// untouched, when a feed gave up; a failure of any thread (OperationCancelled among them) is
/// thrown once all have stopped, the first piece's first, and no thread takes a piece after it.
bool CountPiecesInThreads(WordCounter& into, std::size_t pieces, int jobs,
                          const PieceFeed<WordCounter>& feed, const ThreadDone& threadDone = {});
bool CountPiecesInThreads(PhraseCounter& into, std::size_t pieces, int jobs,
                          const PieceFeed<PhraseCounter>& feed, const ThreadDone& threadDone = {});

/// The number of processors this process may run on (at least 1).
int AvailableCores() noexcept;

/// The threads that count a large text unless told otherwise, in the counter and in the window
/// alike: one per processor (`cores`) for words (`phraseLength` 1), one for phrases, whose
/// threads' tables cost more to merge than the threads save.
int DefaultCountThreads(int phraseLength, int cores) noexcept;

} // namespace lexiquant
