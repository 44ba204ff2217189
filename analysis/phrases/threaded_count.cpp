#include "analysis/phrases/threaded_count.h"

#include <sched.h>

#include <algorithm>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "analysis/phrases/count_entries.h"
#include "platform/spread_thread.h"

namespace lexiquant {

namespace {

WordCounter EmptyLike(const WordCounter& counter) {
    return WordCounter(counter.wordForms());
}
PhraseCounter EmptyLike(const PhraseCounter& counter) {
    return PhraseCounter(counter.phraseLength(), counter.wordForms());
}

/// Counts what `from` counted into `into`, as if from's text came next.
void AddCounts(WordCounter& into, const WordCounter& from) {
    const CountEntries entries(from);
    entries.addTo(into, 0, entries.size());
    if (from.sawText())
        into.markText();
}
void AddCounts(PhraseCounter& into, const PhraseCounter& from) {
    into.addCounts(from);
}

/// A run of pieces that one thread counts in order into one counter: the counters of the runs,
/// merged in the order of the text, make the count of the whole. The first run's counter is the
/// caller's own when it holds nothing yet, so that one thread merges nothing at all.
template <class Counter> struct Run {
    std::size_t first;     ///< the run's first piece
    std::size_t next;      ///< the next piece to count
    std::size_t end;       ///< one past the last piece; another thread may take pieces off the end
    bool orphaned = false; ///< its thread could not be started: another takes it whole
    Counter* counter = nullptr;
    std::unique_ptr<Counter> own;
};

template <class Counter>
bool CountWith(Counter& into, std::size_t pieces, int jobs, const PieceFeed<Counter>& feed,
               const ThreadDone& threadDone) {
    if (pieces == 0)
        return true;
    const std::size_t threads = ThreadsForPieces(pieces, jobs);

    // Each thread starts on a run of its own, an equal share of the pieces; one that runs out
    // takes the second half of what is left of the longest run, as a run of its own. On an idle
    // machine every thread counts one run, and the merge at the end adds one counter per thread.
    const bool intoFirst = into.empty();
    std::deque<Run<Counter>> runs; // stable places: threads hold on to their run
    for (std::size_t t = 0; t < threads; ++t) {
        const std::size_t first = pieces * t / threads, end = pieces * (t + 1) / threads;
        Run<Counter>& run = runs.emplace_back(Run<Counter>{first, first, end});
        if (t == 0 && intoFirst)
            run.counter = &into;
        else {
            run.own = std::make_unique<Counter>(EmptyLike(into));
            run.counter = run.own.get();
        }
    }
    std::mutex runsLock;
    std::exception_ptr failure;
    bool failed = false, gaveUp = false;

    // The next piece for a thread that counted `run` so far, and the run it belongs to; false
    // when nothing is left. Under runsLock.
    auto nextPiece = [&](Run<Counter>*& run, std::size_t& piece) {
        if (run->next == run->end) {
            // A run whose thread never started, else the second half of the longest run left,
            // if it has two pieces.
            Run<Counter>* orphan = nullptr;
            Run<Counter>* longest = nullptr;
            for (Run<Counter>& other : runs) {
                if (other.orphaned && other.next < other.end) {
                    orphan = &other;
                    break;
                }
                if (!longest || other.end - other.next > longest->end - longest->next)
                    longest = &other;
            }
            if (orphan) {
                orphan->orphaned = false;
                run = orphan;
            } else if (longest->end - longest->next >= 2) {
                auto counter = std::make_unique<Counter>(EmptyLike(into));
                const std::size_t middle = longest->next + (longest->end - longest->next + 1) / 2;
                Run<Counter>& half = runs.emplace_back(Run<Counter>{middle, middle, longest->end});
                half.counter = counter.get();
                half.own = std::move(counter);
                longest->end = middle;
                run = &half;
            } else {
                return false;
            }
        }
        piece = run->next++;
        return true;
    };

    auto work = [&](std::size_t thread) {
        Run<Counter>* run = &runs[thread];
        try {
            for (;;) {
                std::size_t piece;
                {
                    std::lock_guard<std::mutex> lock(runsLock);
                    if (failed || !nextPiece(run, piece))
                        break;
                }
                if (!feed(*run->counter, piece, thread)) {
                    std::lock_guard<std::mutex> lock(runsLock);
                    gaveUp = failed = true;
                    break;
                }
            }
        } catch (...) {
            std::lock_guard<std::mutex> lock(runsLock);
            if (!failure)
                failure = std::current_exception();
            failed = true;
        }
        if (threadDone)
            threadDone(thread);
    };
    std::vector<SpreadThread> helpers;
    helpers.reserve(threads - 1);
    try {
        for (std::size_t t = 1; t < threads; ++t)
            helpers.emplace_back(t, [&work, t] { work(t); });
    } catch (const std::system_error&) {
        // No more threads to be had: the runs of those not started are taken over by the others.
        std::lock_guard<std::mutex> lock(runsLock);
        for (std::size_t t = helpers.size() + 1; t < threads; ++t)
            runs[t].orphaned = true;
    }
    work(0);
    for (SpreadThread& helper : helpers)
        helper.join();
    if (failure || gaveUp) {
        if (intoFirst)
            into = EmptyLike(into); // as it was: it held nothing
        if (failure)
            std::rethrow_exception(failure);
        return false;
    }

    // Runs cover the pieces one after another: merged in the order of their first pieces, the
    // entries of each take their places in the order of the text.
    std::vector<Run<Counter>*> order;
    for (Run<Counter>& run : runs)
        order.push_back(&run);
    std::sort(order.begin(), order.end(),
              [](const Run<Counter>* a, const Run<Counter>* b) { return a->first < b->first; });
    for (Run<Counter>* run : order) {
        if (run->counter == &into)
            continue;
        AddCounts(into, *run->counter);
        run->own.reset(); // its memory is free for the next
    }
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

} // namespace lexiquant
