#include "cli/parallel_count.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "cli/text_pieces.h"

namespace lexiquant {

namespace {

/// A thread's next piece does not follow the one it counted before.
void BreakBefore(WordCounter&) {}
void BreakBefore(PhraseCounter& counter) {
    counter.breakPhrases();
}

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
    auto nominalStart = [&](std::size_t piece) {
        return layout.begin + std::min<std::uint64_t>(piece * size, length);
    };

    struct ThreadState {
        std::unique_ptr<TextBlockBuffers> buffers; // made in the feed: it may fail
        std::size_t endKnownFor = SIZE_MAX; // the start of this piece is the end of the one before
        std::uint64_t endKnown = 0;
    };
    std::vector<ThreadState> states(ThreadsForPieces(pieces, jobs));
    const PieceFeed<Counter> feed = [&](Counter& counter, std::size_t piece, std::size_t thread) {
        ThreadState& state = states[thread];
        const std::uint64_t from = piece == state.endKnownFor
                                       ? state.endKnown
                                       : LineStartAtOrAfter(file, layout, nominalStart(piece));
        const std::uint64_t to = LineStartAtOrAfter(file, layout, nominalStart(piece + 1));
        state.endKnownFor = piece + 1;
        state.endKnown = to;
        if (from >= to)
            return true;
        if (!state.buffers)
            state.buffers = std::make_unique<TextBlockBuffers>();
        BreakBefore(counter);
        TextLayoutScanner check = TextLayoutScanner::ForTextAfterItsStart();
        return FeedTextRange(file, layout.encoding, from, to, counter, *state.buffers,
                             checkUtf8 ? &check : nullptr);
    };
    return CountPiecesInThreads(into, pieces, jobs, feed,
                                [&](std::size_t thread) { states[thread].buffers.reset(); });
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

} // namespace lexiquant
