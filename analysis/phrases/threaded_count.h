// Counting a text cut into pieces with several threads: each thread counts a run of pieces in
// order into a counter of its own (the first run into the caller's, when it is empty), a thread
// that runs out takes the second half of the longest run left, and the counters are merged in
// the order of the runs, so that the result is the count that one thread makes of the pieces in
// order. The counter's files and the window's text share it.
#pragma once

#include <cstddef>
#include <functional>

#include "analysis/phrases/phrase_count.h"
#include "analysis/words/word_count.h"

namespace lexiquant {

/// Counts piece `piece` into `counter`, the counter of the run it belongs to, on the thread
/// `thread` (below the threads started): a run's pieces come in order into the same counter, and
/// a thread may go on with another run. False gives the whole count up.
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
/// as it was, when a feed gave up; the first failure of any thread (OperationCancelled among
/// them) is thrown once all have stopped, and no thread takes a piece after it.
bool CountPiecesInThreads(WordCounter& into, std::size_t pieces, int jobs,
                          const PieceFeed<WordCounter>& feed, const ThreadDone& threadDone = {});
bool CountPiecesInThreads(PhraseCounter& into, std::size_t pieces, int jobs,
                          const PieceFeed<PhraseCounter>& feed, const ThreadDone& threadDone = {});

/// The number of processors this process may run on (at least 1).
int AvailableCores() noexcept;

} // namespace lexiquant
