// The editor's text as it is held: every row followed by CR LF in UTF-8 (the text for counting
// itself), in chunks of whole lines with the start of each row, so that a row is found by its
// number at once and an edit rewrites only the lines it touches, however long the text.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/text/text_places.h"
#include "analysis/text/text_snapshot.h"

namespace lexiquant {

class TextStore {
public:
    /// Chunks are filled to about this size when loading, and cut again when edits grow them to
    /// four times as much: small enough that an edit copies little, large enough that a text of
    /// a gigabyte has few of them.
    static constexpr std::size_t kChunkSize = std::size_t{64} << 10;

    /// `chunkSize` other than the usual only for tests, which want many chunks of a short text.
    explicit TextStore(std::size_t chunkSize = kChunkSize) : chunkSize_(chunkSize) {}

    /// Rows (and lines) of a text with none: 0.
    std::int64_t rowCount() const noexcept { return rowCount_; }
    std::int64_t lineCount() const noexcept { return lineCount_; }
    bool empty() const noexcept { return rowCount_ == 0; }

    /// Row `row` (0 <= row < rowCount()) without its CR LF.
    std::string_view rowText(std::int64_t row) const;
    /// Whether the row carries on the line of the row above.
    bool isContinuation(std::int64_t row) const;
    /// The line that holds the row, and the first row of a line.
    std::int64_t lineOfRow(std::int64_t row) const;
    std::int64_t firstRowOfLine(std::int64_t line) const;
    /// How many rows the line has.
    std::int64_t rowsOfLine(std::int64_t line) const;
    /// The line's text: its rows joined.
    std::string lineText(std::int64_t line) const;
    std::size_t lineLength(std::int64_t line) const;

    /// The line place of a row place.
    LinePlace linePlace(RowPlace place) const;
    /// The row place of a line place; a place where one row of a line ends and the next begins
    /// is the start of the later row.
    RowPlace rowPlace(LinePlace place) const;

    /// The text between two places, lines separated by "\n".
    std::string textBetween(LinePlace from, LinePlace to) const;

    /// Replaces the text between two places (from <= to) with `insert` ("\n" ends a line) and
    /// wraps the lines that come of it. A text without rows gets one empty line first. Returns
    /// where the inserted text ends.
    LinePlace replace(LinePlace from, LinePlace to, std::string_view insert);
    /// The same with a stretch taken before (what Undo puts back): the chunks that lie wholly
    /// inside it go back as they are, shared and with their rows' wrap, and only the text of its
    /// first and last chunks is inserted and wrapped again, so that putting back a gigabyte
    /// copies two chunks.
    LinePlace replace(LinePlace from, LinePlace to, const TextPiece& piece);

    /// Leaves no rows.
    void clear();
    /// Adds a row at the end, as the engine's row splitter hands it on (no CR or LF in it).
    void appendRow(std::string_view row, bool continuation);
    /// Readies the memory that an edit of the longest line needs, so that the first key in a
    /// line of megabytes costs no more than the next.
    void prepareForEdits();
    /// Exchanges the texts (a text loaded on the side takes the place of this one at once).
    void swap(TextStore& other) noexcept;

    /// Every row followed by CR LF: the chunks one after the other.
    std::string text() const;
    /// The whole text as it stands now, sharing the chunks (see TextSnapshot).
    TextSnapshot snapshot() const;
    /// The text between two places as it stands now, sharing the chunks (see TextPiece).
    TextPiece piece(LinePlace from, LinePlace to) const;
    /// How many chunks of whole lines hold the text.
    std::size_t chunkCount() const noexcept { return chunks_.size(); }
    /// For each row: whether it carries on the line of the row above.
    std::vector<bool> continuations() const;
    /// Bytes of the text for counting.
    std::uint64_t byteCount() const noexcept { return byteCount_; }

private:
    static constexpr std::uint32_t kContinuationBit = detail::TextChunk::kContinuationBit;
    using Chunk = detail::TextChunk;
    struct Located {
        std::size_t chunk;
        std::size_t index; ///< of the row (or line) inside the chunk
    };

    void buildIndex() const;
    Located locateRow(std::int64_t row) const;
    Located locateLine(std::int64_t line) const;
    /// The row (inside the chunk) where the chunk's `line`-th line starts.
    static std::size_t lineStartRow(const Chunk& chunk, std::size_t line);
    static std::size_t rowStart(const Chunk& chunk, std::size_t row) { return chunk.rowStart(row); }
    static std::size_t rowEnd(const Chunk& chunk, std::size_t row) { return chunk.rowEnd(row); }
    /// The chunk to change: copied first when a snapshot or piece shares it.
    Chunk& own(std::size_t chunk);
    /// Joins chunks [first, last] into the first.
    void joinChunks(std::size_t first, std::size_t last);
    /// Cuts a chunk grown too large into chunks of whole lines.
    void splitChunk(std::size_t chunk);
    /// Puts whole chunks in before line `line` (below lineCount()), cutting the chunk that
    /// holds it where the line starts.
    void insertChunks(std::int64_t line, const std::vector<detail::SharedChunk>& chunks);
    void changed() noexcept { indexValid_ = false; }

    std::size_t chunkSize_;
    /// Shared with the snapshots and pieces taken; never changed while shared (see own()).
    std::vector<std::shared_ptr<Chunk>> chunks_;
    std::int64_t rowCount_ = 0;
    std::int64_t lineCount_ = 0;
    std::uint64_t byteCount_ = 0;
    /// Kept from edit to edit: fresh memory for a long line at every key would cost its page
    /// faults every time.
    std::string joined_, rowsText_;
    std::vector<std::uint32_t> rowStarts_;
    std::size_t longestLine_ = 0; ///< bytes of the longest line appended, CR LFs of its rows too
    std::size_t lineSoFar_ = 0;   ///< of the line being appended
    mutable std::vector<std::int64_t> rowsBefore_, linesBefore_;
    mutable bool indexValid_ = false;
};

} // namespace lexiquant
