// Edits of the editor's text store against a plain model of lines: after any edits, in chunks
// of a few bytes that edits join and cut, the rows are the lines wrapped with the engine's rule,
// places of rows and lines map onto each other, and the text between two places is the model's;
// what was taken of the text earlier (the whole of it, a stretch) stays as it was taken.
#include <fuzzer/FuzzedDataProvider.h>

#include <string>
#include <vector>

#include "analysis/text/editor_text.h"
#include "analysis/text/text_store.h"
#include "fuzz/fuzz_support.h"
#include "platform/text_decoding.h"

using namespace lexiquant;

namespace {

/// Text as the editor takes it in: UTF-8 without CR or tab; "\n" ends a line.
std::string CleanText(const std::string& bytes) {
    std::string text;
    for (char c : DecodeText(bytes))
        if (c != '\r' && c != '\t' && c != '\0')
            text += c;
    return text;
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines(1);
    for (char c : text) {
        if (c == '\n')
            lines.emplace_back();
        else
            lines.back() += c;
    }
    return lines;
}

/// A place in the model on a character boundary.
LinePlace PlaceIn(const std::vector<std::string>& lines, std::uint64_t line, std::uint64_t offset) {
    LinePlace place{static_cast<std::int64_t>(line % lines.size()), 0};
    const std::string& text = lines[static_cast<std::size_t>(place.line)];
    place.offset = static_cast<std::size_t>(offset % (text.size() + 1));
    while (place.offset < text.size() &&
           (static_cast<unsigned char>(text[place.offset]) & 0xC0) == 0x80)
        ++place.offset;
    return place;
}

std::size_t OffsetOf(const std::vector<std::string>& lines, LinePlace place) {
    std::size_t offset = 0;
    for (std::int64_t i = 0; i < place.line; ++i)
        offset += lines[static_cast<std::size_t>(i)].size() + 1;
    return offset + place.offset;
}

void Compare(const TextStore& store, const std::vector<std::string>& lines) {
    std::vector<TextRow> rows;
    for (const std::string& line : lines)
        for (TextRow& row : WrapLine(line))
            rows.push_back(std::move(row));
    FUZZ_CHECK(store.rowCount() == static_cast<std::int64_t>(rows.size()));
    FUZZ_CHECK(store.lineCount() == static_cast<std::int64_t>(lines.size()));
    FUZZ_CHECK(store.text() == TextForCounting(rows));
    FUZZ_CHECK(store.byteCount() == store.text().size());
    for (std::int64_t row = 0; row < store.rowCount(); ++row) {
        const TextRow& expected = rows[static_cast<std::size_t>(row)];
        FUZZ_CHECK(store.rowText(row) == expected.text);
        FUZZ_CHECK(store.isContinuation(row) == expected.continuation);
        // Every place of the row maps to its line and back; a wrap point is the later row's.
        for (std::size_t offset = 0; offset <= expected.text.size(); ++offset) {
            const LinePlace place = store.linePlace({row, offset});
            const RowPlace back = store.rowPlace(place);
            const bool wrapPoint = offset == expected.text.size() && row + 1 < store.rowCount() &&
                                   store.isContinuation(row + 1);
            FUZZ_CHECK(wrapPoint ? (back == RowPlace{row + 1, 0})
                                 : (back == RowPlace{row, offset}));
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider provider(data, size);
    const std::size_t chunkSize = provider.ConsumeIntegralInRange<std::size_t>(1, 300);
    std::vector<std::string> lines = SplitLines(CleanText(provider.ConsumeRandomLengthString(600)));
    TextStore store(chunkSize);
    if (provider.ConsumeBool()) {
        for (const std::string& line : lines)
            for (const TextRow& row : WrapLine(line))
                store.appendRow(row.text, row.continuation);
    } else {
        lines = {""};
        store.replace({}, {}, ""); // a text without rows gets its first line
    }
    Compare(store, lines);
    struct Taken {
        TextSnapshot snapshot;
        std::string text;
        TextPiece piece;
        std::string pieceText;
    };
    std::vector<Taken> taken;
    while (provider.remaining_bytes() > 0) {
        LinePlace from = PlaceIn(lines, provider.ConsumeIntegral<std::uint16_t>(),
                                 provider.ConsumeIntegral<std::uint16_t>());
        LinePlace to = PlaceIn(lines, provider.ConsumeIntegral<std::uint16_t>(),
                               provider.ConsumeIntegral<std::uint16_t>());
        if (to < from)
            std::swap(from, to);
        const std::string insert = CleanText(provider.ConsumeRandomLengthString(200));
        std::string whole;
        for (std::size_t i = 0; i < lines.size(); ++i)
            (whole += i ? "\n" : "") += lines[i];
        const std::size_t begin = OffsetOf(lines, from), end = OffsetOf(lines, to);
        const std::string between = whole.substr(begin, end - begin);
        FUZZ_CHECK(store.textBetween(from, to) == between);
        TextPiece piece = store.piece(from, to);
        FUZZ_CHECK(piece.endFrom(from) == PlaceAfter(from, between));
        if (taken.size() < 4)
            taken.push_back({store.snapshot(), store.text(), std::move(piece), between});
        const LinePlace after = store.replace(from, to, insert);
        FUZZ_CHECK(after == PlaceAfter(from, insert));
        whole.replace(begin, end - begin, insert);
        lines = SplitLines(whole);
        Compare(store, lines);
        for (const Taken& was : taken) {
            FUZZ_CHECK(was.snapshot.text() == was.text);
            FUZZ_CHECK(was.piece.text("\n") == was.pieceText);
        }
    }
    return 0;
}
