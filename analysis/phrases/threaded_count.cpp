#include "analysis/phrases/threaded_count.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

#include "analysis/phrases/count_entries.h"

namespace lexiquant {

namespace {

WordCounter EmptyLike(const WordCounter& counter) {
    return WordCounter(counter.wordForms());
}
PhraseCounter EmptyLike(const PhraseCounter& counter) {
    return PhraseCounter(counter.phraseLength(), counter.wordForms());
}

std::size_t EntriesOf(const WordCounter& counter) {
    return counter.distinctForms();
}
std::size_t EntriesOf(const PhraseCounter& counter) {
    return counter.distinctPhrases();
}

template <class Counter>
bool CountWith(Counter& into, std::size_t pieces, int jobs, const PieceFeed<Counter>& feed,
               const ThreadDone& threadDone) {
    if (pieces == 0)
        return true;
    const std::size_t threads = ThreadsForPieces(pieces, jobs);
    std::vector<Counter> counters;
    counters.reserve(threads);
    for (std::size_t t = 0; t < threads; ++t)
        counters.push_back(EmptyLike(into));
    struct Piece {
        std::size_t thread = 0;
        std::size_t entriesEnd = 0; ///< the thread's entries once this piece was counted
        std::exception_ptr error;
        bool gaveUp = false;
    };
    std::vector<Piece> done(pieces);
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};

    auto work = [&](std::size_t thread) {
        Counter& counter = counters[thread];
        for (std::size_t piece; !failed && (piece = next.fetch_add(1)) < pieces;) {
            try {
                if (!feed(counter, piece, thread)) {
                    done[piece].gaveUp = true;
                    failed = true;
                    continue;
                }
                done[piece].thread = thread;
                done[piece].entriesEnd = EntriesOf(counter);
            } catch (...) {
                done[piece].error = std::current_exception();
                failed = true;
            }
        }
        if (threadDone)
            threadDone(thread);
    };
    std::vector<std::thread> helpers;
    try {
        for (std::size_t t = 1; t < threads; ++t)
            helpers.emplace_back(work, t);
    } catch (const std::system_error&) {
        // No more threads to be had: those started and this one share the pieces.
    }
    work(0);
    for (std::thread& helper : helpers)
        helper.join();
    for (const Piece& piece : done)
        if (piece.error)
            std::rethrow_exception(piece.error);
    for (const Piece& piece : done)
        if (piece.gaveUp)
            return false;

    // A thread's entries are in the order it first met them, and it took its pieces in
    // increasing order: the entries it met first in a piece follow those of the pieces before.
    // Added piece by piece, every entry therefore takes its place in the order of the text.
    std::vector<CountEntries> entries;
    entries.reserve(threads);
    for (const Counter& counter : counters)
        entries.emplace_back(counter);
    std::vector<std::size_t> added(threads, 0);
    for (const Piece& piece : done) {
        entries[piece.thread].addTo(into, added[piece.thread], piece.entriesEnd);
        added[piece.thread] = piece.entriesEnd;
    }
    for (const Counter& counter : counters)
        if (counter.sawText())
            into.markText();
    return true;
}

} // namespace

std::size_t ThreadsForPieces(std::size_t pieces, int jobs) noexcept {
    return std::clamp<std::size_t>(static_cast<std::size_t>(std::max(jobs, 1)), 1,
                                   std::max<std::size_t>(pieces, 1));
}

bool CountPiecesInThreads(WordCounter& into, std::size_t pieces, int jobs,
                          const PieceFeed<WordCounter>& feed, const ThreadDone& threadDone) {
    return CountWith(into, pieces, jobs, feed, threadDone);
}

bool CountPiecesInThreads(PhraseCounter& into, std::size_t pieces, int jobs,
                          const PieceFeed<PhraseCounter>& feed, const ThreadDone& threadDone) {
    return CountWith(into, pieces, jobs, feed, threadDone);
}

int AvailableCores() noexcept {
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0)
        return CPU_COUNT(&set);
    const unsigned cores = std::thread::hardware_concurrency();
    return cores > 0 ? static_cast<int>(cores) : 1;
}

int DefaultCountThreads(int phraseLength, int cores) noexcept {
    return phraseLength > 1 ? 1 : std::max(cores, 1);
}

} // namespace lexiquant
