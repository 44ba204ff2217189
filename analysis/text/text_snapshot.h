// The editor's text as it stood at one moment: the text store's chunks shared, not copied, so
// that taking the whole of a gigabyte costs nothing. An edit copies a shared chunk before it
// changes it, so what was taken stays as it was. A snapshot only reads its chunks: the count can
// read one on a worker thread while the window goes on.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/text/text_places.h"

namespace lexiquant {

namespace detail {

/// Whole lines of the text: their rows, each followed by CR LF, and where each row starts.
struct TextChunk {
    static constexpr std::uint32_t kContinuationBit = 0x80000000u;

    std::string text;                ///< rows, each followed by CR LF
    std::vector<std::uint32_t> rows; ///< where each row starts; the top bit: a continuation
    std::int64_t lines = 0;

    std::size_t rowStart(std::size_t row) const { return rows[row] & ~kContinuationBit; }
    /// Where the row's text ends (before its CR LF).
    std::size_t rowEnd(std::size_t row) const {
        return (row + 1 < rows.size() ? rowStart(row + 1) : text.size()) - 2;
    }
    bool continues(std::size_t row) const { return rows[row] & kContinuationBit; }
    std::string_view rowText(std::size_t row) const {
        return std::string_view(text).substr(rowStart(row), rowEnd(row) - rowStart(row));
    }
};

using SharedChunk = std::shared_ptr<const TextChunk>;

} // namespace detail

/// The whole text: every row followed by CR LF, in chunks of whole lines.
class TextSnapshot {
public:
    TextSnapshot() = default;

    std::size_t chunkCount() const noexcept { return chunks_.size(); }
    /// A chunk's rows, each followed by CR LF: the text for counting is the chunks in order.
    std::string_view chunkText(std::size_t chunk) const noexcept { return chunks_[chunk]->text; }
    /// Bytes of the text for counting.
    std::uint64_t byteCount() const noexcept { return byteCount_; }
    std::int64_t rowCount() const noexcept { return rowCount_; }

    /// Calls `visit(row, continuation)` for every row in order (no CR LF in `row`).
    template <class Visit> void forEachRow(Visit&& visit) const {
        for (std::size_t chunk = 0; chunk < chunks_.size(); ++chunk)
            forEachRowOfChunk(chunk, visit);
    }
    /// The same for the rows of one chunk; its first row starts a line.
    template <class Visit> void forEachRowOfChunk(std::size_t chunk, Visit&& visit) const {
        const detail::TextChunk& held = *chunks_[chunk];
        for (std::size_t row = 0; row < held.rows.size(); ++row)
            visit(held.rowText(row), held.continues(row));
    }

    /// Every row followed by CR LF, as one string.
    std::string text() const;
    /// For each row: whether it carries on the line of the row above.
    std::vector<bool> continuations() const;
    /// Whether the text holds no byte above the blank.
    bool isBlank() const noexcept;

private:
    friend class TextStore;
    std::vector<detail::SharedChunk> chunks_;
    std::uint64_t byteCount_ = 0;
    std::int64_t rowCount_ = 0;
};

/// A stretch of the text between two places, as it stood when taken (see TextSnapshot).
class TextPiece {
public:
    TextPiece() = default;

    bool empty() const noexcept { return chunks_.empty(); }
    /// The stretch in UTF-8, its lines separated by `lineBreak` (a line's rows joined), made in
    /// one pass over the rows.
    std::string text(std::string_view lineBreak) const;
    /// Where the stretch ends when it is put at `from`, as PlaceAfter(from, text("\n")) tells
    /// without making the text.
    LinePlace endFrom(LinePlace from) const noexcept;
    /// How many of the text's chunks it shares: a measure of its size that costs nothing.
    std::size_t chunkCount() const noexcept { return chunks_.size(); }
    /// The bytes of the chunks it shares: no fewer than its text's, counted without making it.
    std::size_t chunkBytes() const noexcept {
        std::size_t bytes = 0;
        for (const detail::SharedChunk& chunk : chunks_)
            bytes += chunk->text.size();
        return bytes;
    }

    /// Calls `visit(bytes)` for each stretch of the text in order and `lineBreak()` between
    /// lines.
    template <class Visit, class Break> void forEachSpan(Visit&& visit, Break&& lineBreak) const;

private:
    friend class TextStore;
    std::vector<detail::SharedChunk> chunks_;
    std::size_t firstLine_ = 0;   ///< of the stretch's first line, in the first chunk
    std::size_t firstOffset_ = 0; ///< bytes into that line
    std::int64_t lineSpan_ = 0;   ///< lines after the first that the stretch reaches into
    std::size_t lastOffset_ = 0;  ///< bytes into the last line where the stretch ends
};

template <class Visit, class Break>
void TextPiece::forEachSpan(Visit&& visit, Break&& lineBreak) const {
    if (chunks_.empty())
        return;
    // Row by row from the first line's start, chunk after chunk.
    std::size_t chunk = 0;
    std::size_t row = 0;
    for (std::size_t seen = 0; row < chunks_[0]->rows.size(); ++row)
        if (!chunks_[0]->continues(row) && seen++ == firstLine_)
            break;
    std::int64_t line = 0;      // of the stretch
    std::size_t lineOffset = 0; // of the row's start in its line
    for (;;) {
        const detail::TextChunk& holder = *chunks_[chunk];
        const std::size_t start = holder.rowStart(row);
        const std::size_t length = holder.rowEnd(row) - start;
        const std::size_t a = line == 0 ? std::max(firstOffset_, lineOffset) : lineOffset;
        const std::size_t b =
            line == lineSpan_ ? std::min(lastOffset_, lineOffset + length) : lineOffset + length;
        if (b > a)
            visit(std::string_view(holder.text).substr(start + (a - lineOffset), b - a));
        lineOffset += length;
        if (++row == holder.rows.size()) {
            row = 0;
            if (++chunk == chunks_.size())
                break;
        }
        if (!chunks_[chunk]->continues(row)) {
            if (line == lineSpan_)
                break;
            ++line;
            lineOffset = 0;
            lineBreak();
        } else if (line == lineSpan_ && lineOffset >= lastOffset_) {
            break;
        }
    }
}

} // namespace lexiquant
