#include "analysis/phrases/sliced_count.h"

#include <algorithm>
#include <atomic>
#include <vector>

#include "analysis/phrases/phrase_count.h"
#include "analysis/phrases/threaded_count.h"
#include "analysis/text/text_fingerprint.h"
#include "analysis/text/text_snapshot.h"
#include "analysis/words/word_count.h"
#include "platform/operation_progress.h"

namespace lexiquant {

namespace {

constexpr std::string_view kRowEnd = "\r\n";

/// Where each piece of whole chunks of about `pieceBytes` starts: its first chunk and the offset
/// of its first byte in the text, and after the last one the number of chunks and the text's
/// size.
struct PieceStart {
    std::size_t chunk;
    std::uint64_t offset;
};
std::vector<PieceStart> PieceStarts(const TextSnapshot& text, std::size_t pieceBytes) {
    std::vector<PieceStart> starts;
    std::size_t bytes = 0;
    std::uint64_t offset = 0;
    for (std::size_t chunk = 0; chunk < text.chunkCount(); ++chunk) {
        if (chunk == 0 || bytes >= pieceBytes) {
            starts.push_back({chunk, offset});
            bytes = 0;
        }
        bytes += text.chunkText(chunk).size();
        offset += text.chunkText(chunk).size();
    }
    starts.push_back({text.chunkCount(), offset});
    return starts;
}

/// Counts the snapshot's pieces with `threads` threads into `counter`: `feedChunk(counter,
/// chunk)` counts one chunk. Before each piece the thread enters the step "piece" and checks the
/// cancel; after it the bytes counted by all threads are reported. With a `fingerprint`, each
/// piece's chunks are fingerprinted as they are counted, while they are at hand, and the
/// fingerprints of the pieces are put together into the text's in the step "fingerprint".
template <class Counter, class FeedChunk>
void CountChunksInThreads(const TextSnapshot& text, Counter& counter, int threads,
                          std::size_t sliceBytes, OperationProgress& progress,
                          std::uint64_t* fingerprint, FeedChunk feedChunk) {
    const std::vector<PieceStart> starts =
        PieceStarts(text, std::min(sliceBytes, kCountPieceBytes));
    std::vector<TextFingerprint> prints;
    if (fingerprint)
        for (std::size_t piece = 0; piece + 1 < starts.size(); ++piece)
            prints.emplace_back(starts[piece].offset);
    std::atomic<std::uint64_t> done{0};
    progress.report(0, text.byteCount());
    CountPiecesInThreads(
        counter, starts.size() - 1, threads, [&](Counter& into, std::size_t piece, std::size_t) {
            progress.enterStep("piece");
            progress.stopIfCancelled();
            for (std::size_t chunk = starts[piece].chunk; chunk < starts[piece + 1].chunk;
                 ++chunk) {
                feedChunk(into, chunk);
                if (fingerprint)
                    prints[piece].add(text.chunkText(chunk));
            }
            const std::uint64_t bytes = starts[piece + 1].offset - starts[piece].offset;
            progress.report(done.fetch_add(bytes) + bytes, text.byteCount());
            return true;
        });
    if (fingerprint) {
        progress.enterStep("fingerprint");
        TextFingerprint whole;
        for (const TextFingerprint& print : prints)
            whole.merge(print);
        *fingerprint = whole.value();
    }
}

} // namespace

std::size_t SliceEnd(std::string_view text, std::size_t start, std::size_t sliceBytes) noexcept {
    const std::size_t size = text.size();
    const std::size_t wanted = std::max<std::size_t>(sliceBytes, 1);
    if (wanted >= size - start)
        return size;
    // The CR LF may end right at the wanted length, so the search starts two bytes before it.
    const std::size_t from = start + std::max<std::size_t>(wanted, kRowEnd.size()) - kRowEnd.size();
    const std::size_t rowEnd = text.find(kRowEnd, from);
    return rowEnd == std::string_view::npos ? size : rowEnd + kRowEnd.size();
}

CountResult CountWordsInSlices(std::string_view countingText, const FilterList& filter,
                               const WordCollator& collator, std::string_view decimalSeparator,
                               OperationProgress& progress, std::size_t sliceBytes,
                               const WordForms& forms) {
    // No word holds a CR or an LF, so counting the slices one after another meets the same words
    // in the same order as counting the whole text at once.
    WordCounter counter(forms);
    for (std::size_t start = 0; start < countingText.size();) {
        progress.stopIfCancelled();
        const std::size_t end = SliceEnd(countingText, start, sliceBytes);
        counter.addText(countingText.substr(start, end - start));
        start = end;
        progress.report(start, countingText.size());
    }
    progress.stopIfCancelled();
    return counter.finish(filter, collator, decimalSeparator);
}

CountResult CountPhrasesOfRowsInSlices(std::string_view countingText,
                                       const std::vector<bool>& continuations, int phraseLength,
                                       const FilterList& filter, const WordCollator& collator,
                                       std::string_view decimalSeparator,
                                       OperationProgress& progress, std::size_t sliceBytes,
                                       const WordForms& forms) {
    PhraseCounter counter(phraseLength, forms);
    std::size_t sliceStart = 0;
    std::size_t start = 0;
    // The rows are fed one by one with their continuation marks, as CountPhrasesOfRows feeds
    // them; a slice's worth of them fed is the place to report and to stop.
    for (std::size_t row = 0; start < countingText.size(); ++row) {
        if (start == 0 || start - sliceStart >= sliceBytes) {
            progress.report(start, countingText.size());
            progress.stopIfCancelled();
            sliceStart = start;
        }
        // Rows hold no line break of their own: each ends at the CR LF that follows it.
        std::size_t end = countingText.find(kRowEnd, start);
        if (end == std::string_view::npos)
            end = countingText.size();
        const bool continuation = row < continuations.size() && continuations[row];
        counter.addRow(countingText.substr(start, end - start), continuation);
        start = end + kRowEnd.size();
    }
    progress.report(countingText.size(), countingText.size());
    progress.stopIfCancelled();
    return counter.finish(filter, collator, decimalSeparator);
}

CountResult CountWordsInSlices(const TextSnapshot& text, const FilterList& filter,
                               const WordCollator& collator, std::string_view decimalSeparator,
                               OperationProgress& progress, std::size_t sliceBytes,
                               const WordForms& forms, int threads, std::uint64_t* fingerprint) {
    // Chunks hold whole rows, so counting them one after another meets the words of the text
    // for counting in its order.
    progress.enterStep("count");
    WordCounter counter(forms);
    if (threads > 1) {
        CountChunksInThreads(
            text, counter, threads, sliceBytes, progress, fingerprint,
            [&text](WordCounter& into, std::size_t chunk) { into.addText(text.chunkText(chunk)); });
        progress.stopIfCancelled();
        progress.enterStep("rows");
        return counter.finish(filter, collator, decimalSeparator, threads);
    }
    std::uint64_t done = 0, checked = 0;
    TextFingerprint print;
    for (std::size_t chunk = 0; chunk < text.chunkCount(); ++chunk) {
        if (done - checked >= sliceBytes || chunk == 0) {
            progress.report(done, text.byteCount());
            progress.stopIfCancelled();
            checked = done;
        }
        counter.addText(text.chunkText(chunk));
        if (fingerprint)
            print.add(text.chunkText(chunk));
        done += text.chunkText(chunk).size();
    }
    if (fingerprint) {
        progress.enterStep("fingerprint");
        *fingerprint = print.value();
    }
    progress.report(done, text.byteCount());
    progress.stopIfCancelled();
    progress.enterStep("rows");
    return counter.finish(filter, collator, decimalSeparator);
}

CountResult CountPhrasesOfRowsInSlices(const TextSnapshot& text, int phraseLength,
                                       const FilterList& filter, const WordCollator& collator,
                                       std::string_view decimalSeparator,
                                       OperationProgress& progress, std::size_t sliceBytes,
                                       const WordForms& forms, int threads,
                                       std::uint64_t* fingerprint) {
    progress.enterStep("count");
    PhraseCounter counter(phraseLength, forms);
    if (threads > 1) {
        CountChunksInThreads(text, counter, threads, sliceBytes, progress, fingerprint,
                             [&text](PhraseCounter& into, std::size_t chunk) {
                                 text.forEachRowOfChunk(
                                     chunk, [&into](std::string_view row, bool continuation) {
                                         into.addRow(row, continuation);
                                     });
                             });
        progress.stopIfCancelled();
        progress.enterStep("rows");
        return counter.finish(filter, collator, decimalSeparator, threads);
    }
    std::uint64_t done = 0, checked = 0;
    TextFingerprint print;
    for (std::size_t chunk = 0; chunk < text.chunkCount(); ++chunk) {
        text.forEachRowOfChunk(chunk, [&](std::string_view row, bool continuation) {
            if (done - checked >= sliceBytes || done == 0) {
                progress.report(done, text.byteCount());
                progress.stopIfCancelled();
                checked = done;
            }
            counter.addRow(row, continuation);
            done += row.size() + kRowEnd.size();
        });
        if (fingerprint)
            print.add(text.chunkText(chunk));
    }
    if (fingerprint) {
        progress.enterStep("fingerprint");
        *fingerprint = print.value();
    }
    progress.report(done, text.byteCount());
    progress.stopIfCancelled();
    progress.enterStep("rows");
    return counter.finish(filter, collator, decimalSeparator);
}

} // namespace lexiquant
