#include "cli/parallel_count.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <memory>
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

std::size_t EntriesOf(const WordCounter& counter) {
    return counter.distinctForms();
}
std::size_t EntriesOf(const PhraseCounter& counter) {
    return counter.distinctPhrases();
}

/// A thread's next piece does not follow the one it counted before.
void BreakBefore(WordCounter&) {}
void BreakBefore(PhraseCounter& counter) {
    counter.breakPhrases();
}

/// Counts the pieces; with `checkUtf8`, also checks each piece as it is read, and gives up
/// (false, `into` untouched) once one of them is not UTF-8 or holds a zero byte.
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

    std::vector<Counter> counters;
    counters.reserve(threads);
    for (std::size_t t = 0; t < threads; ++t)
        counters.push_back(EmptyLike(into));
    struct Piece {
        std::size_t thread = 0;
        std::size_t entriesEnd = 0; ///< the thread's entries once this piece was counted
        std::exception_ptr error;
        bool notUtf8 = false;
    };
    std::vector<Piece> done(pieces);
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};

    auto work = [&](std::size_t thread) {
        Counter& counter = counters[thread];
        std::unique_ptr<TextBlockBuffers> buffers; // made inside the try: it may fail
        std::size_t endKnownFor = pieces; // the start of this piece is the end of the one before
        std::uint64_t endKnown = 0;
        for (std::size_t piece; !failed && (piece = next.fetch_add(1)) < pieces;) {
            try {
                const std::uint64_t from =
                    piece == endKnownFor ? endKnown
                                         : LineStartAtOrAfter(file, layout, nominalStart(piece));
                const std::uint64_t to = LineStartAtOrAfter(file, layout, nominalStart(piece + 1));
                endKnownFor = piece + 1;
                endKnown = to;
                if (from < to) {
                    if (!buffers)
                        buffers = std::make_unique<TextBlockBuffers>();
                    BreakBefore(counter);
                    TextLayoutScanner check = TextLayoutScanner::ForTextAfterItsStart();
                    if (!FeedTextRange(file, layout.encoding, from, to, counter, *buffers,
                                       checkUtf8 ? &check : nullptr)) {
                        done[piece].notUtf8 = true;
                        failed = true;
                        continue;
                    }
                }
                done[piece].thread = thread;
                done[piece].entriesEnd = EntriesOf(counter);
            } catch (...) {
                done[piece].error = std::current_exception();
                failed = true;
            }
        }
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
        if (piece.notUtf8)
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
