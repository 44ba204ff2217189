/*
 * Loads a file into a TextStore as wrapped rows. A rewindable file is read twice, first to settle
 * its layout and then to decode that range block by block; any other is read whole in one go.
 * Either way the text passes through StoreFiller, which replaces some characters in place, splits
 * the rest into rows and needs finish() for the last line.
 */
#include "analysis/text/text_loading.h"

#include <cstring>

#include "platform/file_reader.h"
#include "platform/operation_progress.h"
#include "platform/text_blocks.h"
#include "platform/text_decoding.h"

namespace lexiquant {

// Works in place because the old and the new sequences are all three bytes long, so neither the
// size nor any offset changes.
void ReplaceRowBreakingCharacters(char* text, std::size_t size) noexcept {
    // U+2028 and U+2029 are E2 80 A8/A9, U+FDD0 and U+FDD1 are EF B7 90/91; U+FFFD is EF BF BD.
    for (const unsigned char lead : {0xE2, 0xEF}) {
        for (char* p = text; (p = static_cast<char*>(std::memchr(p, lead, size - (p - text))));
             ++p) {
            // Fewer than three bytes left cannot hold a whole sequence, and reading p[2] would run
            // past the end.
            if (size - (p - text) < 3)
                break;
            const auto second = static_cast<unsigned char>(p[1]);
            const auto third = static_cast<unsigned char>(p[2]);
            const bool separator =
                lead == 0xE2 && second == 0x80 && (third == 0xA8 || third == 0xA9);
            const bool marker = lead == 0xEF && second == 0xB7 && (third == 0x90 || third == 0x91);
            if (separator || marker)
                std::memcpy(p, "\xEF\xBF\xBD", 3);
        }
    }
}

// The sink keeps a reference to the store, which must therefore outlive the filler.
StoreFiller::StoreFiller(TextStore& into)
    : sink_([&into](std::string_view row, bool continuation) {
          into.appendRow(row, continuation);
      }) {}

void StoreFiller::take(char* text, std::size_t size) {
    ReplaceRowBreakingCharacters(text, size);
    splitter_.feed(std::string_view(text, size), sink_);
}

void StoreFiller::finish() {
    splitter_.finish(sink_);
}

namespace {

using EnterStep = std::function<void(std::string_view step)>;

// Returns false as soon as `progress` does; the store, cleared at the start, may then hold only
// the first rows.
bool ReadSteps(const std::string& path, TextStore& into, const LoadProgress& progress,
               const EnterStep& enterStep) {
    into.clear();
    InputFile file(path);
    StoreFiller filler(into);
    if (!file.rewindable()) {
        std::string text = ReadText(file);
        filler.take(text.data(), text.size());
        filler.finish();
        return true;
    }

    // The first pass decides how the bytes are read; it costs an eighth of the progress.
    const std::uint64_t size = file.size();
    // The scan reports up to size and the second pass adds seven times its bytes: with 800 bytes
    // the total is 6400, and 400 bytes into the second pass the report is 800 + 2800 = 3600.
    const std::uint64_t total = size * 8;
    if (enterStep)
        enterStep("scan");
    TextBlockBuffers buffers;
    char* const block = buffers.block.data() + TextDecoder::kUtf8Headroom;
    TextLayoutScanner scanner;
    std::uint64_t position = 0;
    while (!scanner.complete()) {
        const std::size_t got = file.read(block, kReadBlockSize);
        if (got == 0)
            break;
        position += got;
        scanner.feed(std::string_view(block, got));
        if (progress && !progress(position, total))
            return false;
    }
    const TextLayout layout = scanner.layout();
    if (enterStep)
        enterStep("rows");

    // Bytes before the layout's start count as read, or the progress would fall short by seven
    // times their number.
    std::uint64_t read = layout.begin;
    const auto take = [&filler](char* text, std::size_t size) { filler.take(text, size); };
    if (!ReadTextRange(file, layout.encoding, layout.begin, layout.end, buffers, take,
                       [&](std::string_view bytes) {
                           read += bytes.size();
                           return !progress || progress(size + read * 7, total);
                       }))
        return false;
    filler.finish();
    return true;
}

} // namespace

bool ReadIntoStore(const std::string& path, TextStore& into, const LoadProgress& progress) {
    return ReadSteps(path, into, progress, {});
}

void ReadIntoStore(const std::string& path, TextStore& into, OperationProgress& progress) {
    const bool whole = ReadSteps(
        path, into,
        [&](std::uint64_t done, std::uint64_t total) {
            progress.report(done, total);
            return !progress.cancelRequested();
        },
        [&](std::string_view step) { progress.enterStep(step); });
    if (!whole)
        throw OperationCancelled();
    // Catches a cancel requested after the last report, or during a load that reports nothing.
    progress.stopIfCancelled();
}

} // namespace lexiquant
