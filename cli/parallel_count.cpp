#include "cli/parallel_count.h"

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
#include "cli/text_pieces.h"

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

/// A thread's next piece does not follow the one it counted before.
void BreakBefore(WordCounter&) {}
void BreakBefore(PhraseCounter& counter) {
    counter.breakPhrases();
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

/// Counts the pieces; with `checkUtf8`, also checks each piece as it is read, and gives up
/// (false, `into` as it was) once one of them is not UTF-8 or holds a zero byte.
template <class Counter>
bool CountPiecesWith(const InputFile& file, const TextLayout& layout, Counter& into, int jobs,
                     std::size_t pieceSize, bool checkUtf8) {
    const bool utf16 =
        layout.encoding == TextEncoding::Utf16LE || layout.encoding == TextEncoding::Utf16BE;
    // Nominal pieces start on a character unit; each piece then counts the lines that start
    // inside it, from the first line start at or after its nominal start.
    const std::uint64_t size = utf16 ? std::max<std::uint64_t>(2, pieceSize & ~std::uint64_t{1})
                                     : std::max<std::uint64_t>(1, pieceSize);
    const std::uint64_t length = layout.end - layout.begin;
    const std::size_t pieces = static_cast<std::size_t>((length + size - 1) / size);
    if (pieces == 0)
        return true;
    const std::size_t threads = std::clamp<std::size_t>(static_cast<std::size_t>(jobs), 1, pieces);
    auto nominalStart = [&](std::size_t piece) {
        return layout.begin + std::min<std::uint64_t>(piece * size, length);
    };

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
    bool failed = false, notUtf8 = false;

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
        std::unique_ptr<TextBlockBuffers> buffers; // made inside the try: it may fail
        std::size_t endKnownFor = pieces; // the start of this piece is the end of the one before
        std::uint64_t endKnown = 0;
        try {
            for (;;) {
                std::size_t piece;
                {
                    std::lock_guard<std::mutex> lock(runsLock);
                    if (failed || !nextPiece(run, piece))
                        return;
                }
                const std::uint64_t from =
                    piece == endKnownFor ? endKnown
                                         : LineStartAtOrAfter(file, layout, nominalStart(piece));
                const std::uint64_t to = LineStartAtOrAfter(file, layout, nominalStart(piece + 1));
                endKnownFor = piece + 1;
                endKnown = to;
                if (from >= to)
                    continue;
                if (!buffers)
                    buffers = std::make_unique<TextBlockBuffers>();
                BreakBefore(*run->counter);
                TextLayoutScanner check = TextLayoutScanner::ForTextAfterItsStart();
                if (!FeedTextRange(file, layout.encoding, from, to, *run->counter, *buffers,
                                   checkUtf8 ? &check : nullptr)) {
                    std::lock_guard<std::mutex> lock(runsLock);
                    notUtf8 = failed = true;
                    return;
                }
            }
        } catch (...) {
            std::lock_guard<std::mutex> lock(runsLock);
            if (!failure)
                failure = std::current_exception();
            failed = true;
        }
    };
    std::vector<std::thread> helpers;
    try {
        for (std::size_t t = 1; t < threads; ++t)
            helpers.emplace_back(work, t);
    } catch (const std::system_error&) {
        // No more threads to be had: the runs of those not started are taken over by the others.
        std::lock_guard<std::mutex> lock(runsLock);
        for (std::size_t t = helpers.size() + 1; t < threads; ++t)
            runs[t].orphaned = true;
    }
    work(0);
    for (std::thread& helper : helpers)
        helper.join();
    if (failure || notUtf8) {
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

void CountPieces(const InputFile& file, const TextLayout& layout, WordCounter& counter, int jobs,
                 std::size_t pieceSize) {
    CountPiecesWith(file, layout, counter, jobs, pieceSize, false);
}

void CountPieces(const InputFile& file, const TextLayout& layout, PhraseCounter& counter, int jobs,
                 std::size_t pieceSize) {
    CountPiecesWith(file, layout, counter, jobs, pieceSize, false);
}

bool CountUtf8Pieces(const InputFile& file, std::uint64_t begin, WordCounter& counter, int jobs,
                     std::size_t pieceSize) {
    return CountPiecesWith(file, {TextEncoding::Utf8, begin, file.size()}, counter, jobs, pieceSize,
                           true);
}

bool CountUtf8Pieces(const InputFile& file, std::uint64_t begin, PhraseCounter& counter, int jobs,
                     std::size_t pieceSize) {
    return CountPiecesWith(file, {TextEncoding::Utf8, begin, file.size()}, counter, jobs, pieceSize,
                           true);
}

int AvailableCores() noexcept {
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0)
        return CPU_COUNT(&set);
    const unsigned cores = std::thread::hardware_concurrency();
    return cores > 0 ? static_cast<int>(cores) : 1;
}

} // namespace lexiquant
