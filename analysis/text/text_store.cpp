/*
 * Keeps the editor's text as shared chunks of whole lines: a chunk is one string of rows ending in
 * CR LF, with a list of row starts whose top bit marks a row that carries on its line. Lookups by
 * row or line search running totals per chunk, then scan inside the one chunk found. An edit goes
 * through replace, which brings the lines it touches into one chunk, cuts them into rows again and
 * splices those in. Loading goes through appendRow, which fills the last chunk. Before a chunk is
 * changed in place, own copies it if a snapshot or piece shares it.
 */
#include "analysis/text/text_store.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "analysis/text/editor_text.h"
#include "platform/errors.h"
#include "platform/messages.h"

namespace lexiquant {

namespace {

/// A chunk counts its bytes in 31 bits: a line of 2 GiB or more cannot be held, nor the
/// rows of one edit that make that much.
Error LineTooLong() {
    return Error(
        Translate("TextErrors", "A line of the text is too long for the editor (2 GB or more)."));
}
// Thrown by replace and joinChunks when a chunk's text would reach the top bit of a row start.
Error EditTooLarge() {
    return Error(
        Translate("TextErrors", "An edit of 2 GB or more at once is too large for the editor."));
}

} // namespace

LinePlace PlaceAfter(LinePlace from, std::string_view text) noexcept {
    const std::size_t lastBreak = text.rfind('\n');
    if (lastBreak == std::string_view::npos)
        return {from.line, from.offset + text.size()};
    const auto breaks = std::count(text.begin(), text.end(), '\n');
    return {from.line + breaks, text.size() - lastBreak - 1};
}

// Made lazily, so a run of appends or edits pays for the totals only when something is looked up.
void TextStore::buildIndex() const {
    if (indexValid_)
        return;
    // One entry more than there are chunks, the last holding the grand total: chunks of 3 and 2
    // rows give 0, 3, 5.
    rowsBefore_.resize(chunks_.size() + 1);
    linesBefore_.resize(chunks_.size() + 1);
    std::int64_t rows = 0, lines = 0;
    for (std::size_t i = 0; i < chunks_.size(); ++i) {
        rowsBefore_[i] = rows;
        linesBefore_[i] = lines;
        rows += static_cast<std::int64_t>(chunks_[i]->rows.size());
        lines += chunks_[i]->lines;
    }
    rowsBefore_[chunks_.size()] = rows;
    linesBefore_[chunks_.size()] = lines;
    indexValid_ = true;
}

TextStore::Located TextStore::locateRow(std::int64_t row) const {
    if (row < 0 || row >= rowCount_)
        throw std::out_of_range("row out of range");
    buildIndex();
    // Finds the first chunk that starts after the row; the one before it holds the row. With
    // totals 0, 3, 5, row 3 has no later chunk start, so it lands in chunk 1 at index 0.
    const auto after = std::upper_bound(rowsBefore_.begin(), rowsBefore_.end() - 1, row);
    const auto chunk = static_cast<std::size_t>(after - rowsBefore_.begin() - 1);
    return {chunk, static_cast<std::size_t>(row - rowsBefore_[chunk])};
}

TextStore::Located TextStore::locateLine(std::int64_t line) const {
    if (line < 0 || line >= lineCount_)
        throw std::out_of_range("line out of range");
    buildIndex();
    const auto after = std::upper_bound(linesBefore_.begin(), linesBefore_.end() - 1, line);
    const auto chunk = static_cast<std::size_t>(after - linesBefore_.begin() - 1);
    return {chunk, static_cast<std::size_t>(line - linesBefore_[chunk])};
}

// Turns a line index within the chunk into the index of its first row. For the line just past the
// last one it returns the number of rows, which replace relies on to find where its last line
// ends.
std::size_t TextStore::lineStartRow(const Chunk& chunk, std::size_t line) {
    if (static_cast<std::int64_t>(chunk.rows.size()) == chunk.lines)
        return line; // no wrapped line in the chunk
    std::size_t seen = 0;
    for (std::size_t row = 0; row < chunk.rows.size(); ++row)
        if (!(chunk.rows[row] & kContinuationBit) && seen++ == line)
            return row;
    return chunk.rows.size();
}

// The view points into the chunk's own text, so it must not be kept across a change to the store.
std::string_view TextStore::rowText(std::int64_t row) const {
    const Located at = locateRow(row);
    const Chunk& chunk = *chunks_[at.chunk];
    const std::size_t start = rowStart(chunk, at.index);
    return std::string_view(chunk.text).substr(start, rowEnd(chunk, at.index) - start);
}

bool TextStore::isContinuation(std::int64_t row) const {
    const Located at = locateRow(row);
    return chunks_[at.chunk]->rows[at.index] & kContinuationBit;
}

std::int64_t TextStore::lineOfRow(std::int64_t row) const {
    const Located at = locateRow(row);
    const Chunk& chunk = *chunks_[at.chunk];
    std::int64_t line = linesBefore_[at.chunk] - 1;
    for (std::size_t i = 0; i <= at.index; ++i)
        if (!(chunk.rows[i] & kContinuationBit))
            ++line;
    return line;
}

std::int64_t TextStore::firstRowOfLine(std::int64_t line) const {
    const Located at = locateLine(line);
    // rowsBefore_ is up to date here because locateLine has just called buildIndex.
    return rowsBefore_[at.chunk] +
           static_cast<std::int64_t>(lineStartRow(*chunks_[at.chunk], at.index));
}

std::int64_t TextStore::rowsOfLine(std::int64_t line) const {
    const Located at = locateLine(line);
    const Chunk& chunk = *chunks_[at.chunk];
    std::size_t row = lineStartRow(chunk, at.index) + 1;
    std::int64_t rows = 1;
    for (; row < chunk.rows.size() && (chunk.rows[row] & kContinuationBit); ++row)
        ++rows;
    return rows;
}

std::string TextStore::lineText(std::int64_t line) const {
    const Located at = locateLine(line);
    const Chunk& chunk = *chunks_[at.chunk];
    std::size_t row = lineStartRow(chunk, at.index);
    std::string text;
    // A line has at least one row, even when empty, and does not go on into the next chunk, so the
    // chunk's end also ends the line.
    do {
        text.append(chunk.text, rowStart(chunk, row), rowEnd(chunk, row) - rowStart(chunk, row));
        ++row;
    } while (row < chunk.rows.size() && (chunk.rows[row] & kContinuationBit));
    return text;
}

// Adds up the same rows as lineText, without making the string.
std::size_t TextStore::lineLength(std::int64_t line) const {
    const Located at = locateLine(line);
    const Chunk& chunk = *chunks_[at.chunk];
    std::size_t row = lineStartRow(chunk, at.index);
    std::size_t length = 0;
    do {
        length += rowEnd(chunk, row) - rowStart(chunk, row);
        ++row;
    } while (row < chunk.rows.size() && (chunk.rows[row] & kContinuationBit));
    return length;
}

LinePlace TextStore::linePlace(RowPlace place) const {
    const Located at = locateRow(place.row);
    const Chunk& chunk = *chunks_[at.chunk];
    std::size_t offset = place.offset;
    std::size_t row = at.index;
    // Walks back to the row that starts the line, adding the length of each row passed. It cannot
    // run below row 0, as a chunk's first row starts a line.
    while (chunk.rows[row] & kContinuationBit) {
        --row;
        offset += rowEnd(chunk, row) - rowStart(chunk, row);
    }
    return {lineOfRow(place.row), offset};
}

RowPlace TextStore::rowPlace(LinePlace place) const {
    const Located at = locateLine(place.line);
    const Chunk& chunk = *chunks_[at.chunk];
    std::size_t row = lineStartRow(chunk, at.index);
    std::size_t offset = place.offset;
    for (;;) {
        const std::size_t length = rowEnd(chunk, row) - rowStart(chunk, row);
        const bool more = row + 1 < chunk.rows.size() && (chunk.rows[row + 1] & kContinuationBit);
        // An offset on the seam between two rows goes to the start of the lower one, and one past
        // the line's end is cut back to it. For rows of 80 and 30 bytes, offset 80 becomes the
        // second row at 0, and offset 200 becomes the second row at 30.
        if (offset < length || !more)
            return {rowsBefore_[at.chunk] + static_cast<std::int64_t>(row),
                    std::min(offset, length)};
        offset -= length;
        ++row;
    }
}

std::string TextStore::textBetween(LinePlace from, LinePlace to) const {
    return piece(from, to).text("\n");
}

// Shares the chunks from the first line's to the last line's and notes where the stretch lies in
// them, so its cost goes with the number of chunks, not bytes. An empty or reversed range gives an
// empty piece. An end past the text is moved to the last line, but a start there throws
// out_of_range.
TextPiece TextStore::piece(LinePlace from, LinePlace to) const {
    TextPiece piece;
    if (empty() || !(from < to))
        return piece;
    to.line = std::min(to.line, lineCount_ - 1);
    const Located at = locateLine(from.line);
    const Located last = locateLine(to.line);
    piece.chunks_.assign(chunks_.begin() + static_cast<std::ptrdiff_t>(at.chunk),
                         chunks_.begin() + static_cast<std::ptrdiff_t>(last.chunk + 1));
    piece.firstLine_ = at.index;
    piece.firstOffset_ = from.offset;
    piece.lineSpan_ = to.line - from.line;
    piece.lastOffset_ = to.offset;
    return piece;
}

TextSnapshot TextStore::snapshot() const {
    TextSnapshot snapshot;
    // Copies the pointers only; the higher use counts are what later make own copy a chunk before
    // it is changed.
    snapshot.chunks_.assign(chunks_.begin(), chunks_.end());
    snapshot.byteCount_ = byteCount_;
    snapshot.rowCount_ = rowCount_;
    return snapshot;
}

// Gives a chunk that may be written to. After a copy, references taken earlier still point to the
// old chunk, so take them from here.
TextStore::Chunk& TextStore::own(std::size_t chunk) {
    std::shared_ptr<Chunk>& held = chunks_[chunk];
    if (held.use_count() > 1)
        held = std::make_shared<Chunk>(*held);
    return *held;
}

namespace {

/// Appends a line's rows, each followed by CR LF, to `text`, and where they start to `rows`.
void AppendWrappedLine(std::string_view line, std::uint32_t continuationBit, std::string& text,
                       std::vector<std::uint32_t>& rows) {
    bool continuation = false;
    // Runs at least once, so an empty line still gets its row. A line cut into 80 and 20 bytes
    // adds rows at 0 and 82, the second with the bit set, and 104 bytes of text.
    do {
        const std::size_t length = NextRowLength(line);
        rows.push_back(static_cast<std::uint32_t>(text.size()) |
                       (continuation ? continuationBit : 0));
        text.append(line.substr(0, length));
        text += "\r\n";
        line.remove_prefix(length);
        continuation = true;
    } while (!line.empty());
}

} // namespace

// Takes the two places in either order, moves lines past the end to the last line, and returns
// where the inserted text ends.
LinePlace TextStore::replace(LinePlace from, LinePlace to, std::string_view insert) {
    if (empty()) {
        // An empty store first gets one empty line, so the steps below have a line to work on.
        chunks_.push_back(std::make_shared<Chunk>(Chunk{"\r\n", {0}, 1}));
        rowCount_ = lineCount_ = 1;
        byteCount_ = 2;
        changed();
        from = to = LinePlace{};
    }
    if (to < from)
        std::swap(from, to);
    to.line = std::min(to.line, lineCount_ - 1);
    from.line = std::min(from.line, to.line);
    const Located first = locateLine(from.line);
    Located last = locateLine(to.line);
    if (last.chunk > first.chunk + 1) {
        // The chunks between the first and the last go whole, without being copied.
        std::int64_t removedLines = 0;
        for (std::size_t c = first.chunk + 1; c < last.chunk; ++c) {
            rowCount_ -= static_cast<std::int64_t>(chunks_[c]->rows.size());
            lineCount_ -= chunks_[c]->lines;
            byteCount_ -= chunks_[c]->text.size();
            removedLines += chunks_[c]->lines;
        }
        chunks_.erase(chunks_.begin() + static_cast<std::ptrdiff_t>(first.chunk + 1),
                      chunks_.begin() + static_cast<std::ptrdiff_t>(last.chunk));
        changed();
        to.line -= removedLines;
        last = locateLine(to.line);
    }
    // From here on both ends lie in one chunk. first.index stays right because the joined rows are
    // added behind it.
    if (last.chunk != first.chunk)
        joinChunks(first.chunk, last.chunk);
    buildIndex();
    Chunk& chunk = own(first.chunk);

    // The lines from `from` to `to` make way for the new lines: what `from`'s line holds before
    // it, the inserted text, and what `to`'s line holds after it, read from the rows.
    const std::size_t firstRow = lineStartRow(chunk, first.index);
    const std::size_t lastLine = first.index + static_cast<std::size_t>(to.line - from.line);
    const std::size_t lastLineRow =
        lastLine == first.index ? firstRow : lineStartRow(chunk, lastLine);
    // The first row after `to`'s line, or the number of rows if that line is the chunk's last.
    const std::size_t endRow = lineStartRow(chunk, lastLine + 1);
    const std::size_t begin = rowStart(chunk, firstRow);
    const std::size_t end =
        endRow < chunk.rows.size() ? rowStart(chunk, endRow) : chunk.text.size();

    // A member kept between edits, so its room is used again.
    std::string& joined = joined_;
    joined.clear();
    joined.reserve(from.offset + insert.size() + (end - rowStart(chunk, lastLineRow)));
    // Takes the first from.offset bytes of the line: with rows of 80 and 30 bytes, offset 100
    // takes 80 and then 20. The break keeps an offset beyond the line's end from reaching into the
    // next line.
    for (std::size_t row = firstRow, left = from.offset; left > 0 && row < endRow; ++row) {
        const std::size_t length = std::min(left, rowEnd(chunk, row) - rowStart(chunk, row));
        joined.append(chunk.text, rowStart(chunk, row), length);
        left -= length;
        if (row + 1 < chunk.rows.size() && !(chunk.rows[row + 1] & kContinuationBit))
            break;
    }
    joined.append(insert);
    // Passes over to.offset bytes and keeps the rest: with rows of 80 and 30 bytes, offset 100
    // skips the first row and 20 bytes of the second, leaving 10.
    for (std::size_t row = lastLineRow, skip = to.offset; row < endRow; ++row) {
        const std::size_t length = rowEnd(chunk, row) - rowStart(chunk, row);
        if (skip >= length) {
            skip -= length;
            continue;
        }
        joined.append(chunk.text, rowStart(chunk, row) + skip, length - skip);
        skip = 0;
    }

    std::string& rowsText = rowsText_;
    rowsText.clear();
    std::vector<std::uint32_t>& rowStarts = rowStarts_;
    rowStarts.clear();
    rowsText.reserve(joined.size() + joined.size() / 16 + 64);
    rowStarts.reserve(joined.size() / 40 + 4);
    std::int64_t newLines = 0;
    // A break at the end leaves an empty last line: "ab\n" makes two lines. The last one is
    // counted by hand, because leaving the loop by break skips its ++newLines.
    for (std::string_view rest = joined;; ++newLines) {
        const std::size_t lineEnd = rest.find('\n');
        AppendWrappedLine(rest.substr(0, lineEnd), kContinuationBit, rowsText, rowStarts);
        if (lineEnd == std::string_view::npos) {
            ++newLines;
            break;
        }
        rest.remove_prefix(lineEnd + 1);
    }
    // Must come before the row starts are moved: a start of 2^31 or more would run into the
    // continuation bit.
    if (chunk.text.size() - (end - begin) + rowsText.size() >= kContinuationBit)
        throw EditTooLarge();

    const auto shift =
        static_cast<std::int64_t>(rowsText.size()) - static_cast<std::int64_t>(end - begin);
    // The shift leaves the top bit alone, as the offset below it stays within 31 bits. When 10
    // bytes make way for 25, a continuation at 82 becomes a continuation at 97.
    for (std::size_t row = endRow; row < chunk.rows.size(); ++row)
        chunk.rows[row] = static_cast<std::uint32_t>(chunk.rows[row] + shift);
    // The new starts were counted from the beginning of rowsText, so they move to where it is put
    // in the chunk.
    for (std::uint32_t& start : rowStarts)
        start = static_cast<std::uint32_t>(start + begin);
    const std::size_t newSize = chunk.text.size() - (end - begin) + rowsText.size();
    if (newSize > chunk.text.capacity())
        chunk.text.reserve(newSize + newSize / 8); // room for the next keys
    chunk.text.replace(begin, end - begin, rowsText);
    const auto oldRows = static_cast<std::int64_t>(endRow - firstRow);
    chunk.rows.erase(chunk.rows.begin() + static_cast<std::ptrdiff_t>(firstRow),
                     chunk.rows.begin() + static_cast<std::ptrdiff_t>(endRow));
    chunk.rows.insert(chunk.rows.begin() + static_cast<std::ptrdiff_t>(firstRow), rowStarts.begin(),
                      rowStarts.end());
    const std::int64_t oldLines = to.line - from.line + 1;
    chunk.lines += newLines - oldLines;
    rowCount_ += static_cast<std::int64_t>(rowStarts.size()) - oldRows;
    lineCount_ += newLines - oldLines;
    byteCount_ = static_cast<std::uint64_t>(static_cast<std::int64_t>(byteCount_) + shift);
    changed();
    // Splitting waits for four times the usual size, so that ordinary typing seldom causes it. It
    // comes last because it takes the chunk that `chunk` refers to out of the store.
    if (chunk.text.size() > 4 * chunkSize_)
        splitChunk(first.chunk);
    return PlaceAfter(from, insert);
}

// Appends the chunks after `first`, up to and including `last`, to `first` and removes them from
// the list. The text and the totals of rows, lines and bytes stay the same.
void TextStore::joinChunks(std::size_t first, std::size_t last) {
    Chunk& into = own(first);
    for (std::size_t i = first + 1; i <= last; ++i) {
        const Chunk& next = *chunks_[i];
        if (into.text.size() + next.text.size() >= kContinuationBit)
            throw EditTooLarge();
        const auto offset = static_cast<std::uint32_t>(into.text.size());
        into.text += next.text;
        // Adding the offset keeps the continuation bit, because the check above holds the joined
        // size below 2^31.
        for (std::uint32_t start : next.rows)
            into.rows.push_back(start + offset);
        into.lines += next.lines;
    }
    chunks_.erase(chunks_.begin() + static_cast<std::ptrdiff_t>(first + 1),
                  chunks_.begin() + static_cast<std::ptrdiff_t>(last + 1));
    changed();
}

void TextStore::splitChunk(std::size_t index) {
    if (chunks_[index]->lines < 2)
        return; // one long line stays whole
    // Holds the old chunk while its parts are made. It is only read, so a snapshot sharing it
    // needs no copy.
    const std::shared_ptr<Chunk> held = std::move(chunks_[index]);
    const Chunk& whole = *held;
    std::vector<std::shared_ptr<Chunk>> parts;
    std::size_t row = 0;
    while (row < whole.rows.size()) {
        // A part takes whole lines until it reaches the usual size.
        auto made = std::make_shared<Chunk>();
        Chunk& part = *made;
        const std::size_t begin = rowStart(whole, row);
        std::size_t end = row;
        // Takes at least one line, however long, and may overshoot by part of a line: with a size
        // of 100 and lines of 60 bytes, a part gets two lines, 120 bytes.
        do {
            if (!(whole.rows[end] & kContinuationBit))
                ++part.lines;
            ++end;
            // The line's continuation rows go with it, so the next part begins with a row that
            // starts a line.
            while (end < whole.rows.size() && (whole.rows[end] & kContinuationBit))
                ++end;
        } while (end < whole.rows.size() && rowStart(whole, end) - begin < chunkSize_);
        const std::size_t stop = end < whole.rows.size() ? rowStart(whole, end) : whole.text.size();
        part.text.assign(whole.text, begin, stop - begin);
        part.rows.reserve(end - row);
        for (std::size_t i = row; i < end; ++i)
            part.rows.push_back(static_cast<std::uint32_t>(whole.rows[i] - begin));
        parts.push_back(std::move(made));
        row = end;
    }
    chunks_.erase(chunks_.begin() + static_cast<std::ptrdiff_t>(index));
    chunks_.insert(chunks_.begin() + static_cast<std::ptrdiff_t>(index),
                   std::make_move_iterator(parts.begin()), std::make_move_iterator(parts.end()));
    changed();
}

void TextStore::clear() {
    chunks_.clear();
    longestLine_ = lineSoFar_ = 0;
    rowCount_ = lineCount_ = 0;
    byteCount_ = 0;
    changed();
}

void TextStore::appendRow(std::string_view row, bool continuation) {
    // A new chunk begins only at a row that starts a line, even if a long line takes the chunk
    // past its usual size; this keeps lines whole within chunks.
    if (chunks_.empty() || (!continuation && chunks_.back()->text.size() >= chunkSize_)) {
        if (!chunks_.empty())
            own(chunks_.size() - 1).rows.shrink_to_fit();
        chunks_.push_back(std::make_shared<Chunk>());
        // Rows are at most 80 characters: a chunk seldom outgrows this.
        chunks_.back()->text.reserve(chunkSize_ + 1024);
    }
    Chunk& chunk = own(chunks_.size() - 1);
    if (chunk.text.size() + row.size() + 2 >= kContinuationBit)
        throw LineTooLong();
    // With no row above it in the chunk, a row has nothing to carry on and starts a line instead.
    // The line counts below depend on this corrected value.
    continuation = continuation && !chunk.rows.empty();
    chunk.rows.push_back(static_cast<std::uint32_t>(chunk.text.size()) |
                         (continuation ? kContinuationBit : 0));
    chunk.text.append(row);
    chunk.text += "\r\n";
    if (!continuation) {
        ++chunk.lines;
        ++lineCount_;
        lineSoFar_ = 0;
    }
    // Counts the CR LF of each row too: rows of 80 and 30 bytes make 82 + 32 = 114.
    // prepareForEdits takes its sizes from the longest such sum.
    lineSoFar_ += row.size() + 2;
    longestLine_ = std::max(longestLine_, lineSoFar_);
    ++rowCount_;
    byteCount_ += row.size() + 2;
    changed();
}

// The sizes follow what replace reserves for a joined text of longestLine_ bytes, so change them
// together.
void TextStore::prepareForEdits() {
    // Written once, so that its pages are there; the strings keep their room when cleared.
    if (joined_.capacity() < longestLine_) {
        joined_.resize(longestLine_);
        joined_.clear();
    }
    if (rowsText_.capacity() < longestLine_ + longestLine_ / 16 + 64) {
        rowsText_.resize(longestLine_ + longestLine_ / 16 + 64);
        rowsText_.clear();
    }
    if (rowStarts_.capacity() < longestLine_ / 40 + 4) {
        rowStarts_.resize(longestLine_ / 40 + 4);
        rowStarts_.clear();
    }
}

// The running totals and the edit buffers are not exchanged, so both stores are marked as changed.
void TextStore::swap(TextStore& other) noexcept {
    chunks_.swap(other.chunks_);
    std::swap(chunkSize_, other.chunkSize_);
    std::swap(rowCount_, other.rowCount_);
    std::swap(lineCount_, other.lineCount_);
    std::swap(byteCount_, other.byteCount_);
    std::swap(longestLine_, other.longestLine_);
    std::swap(lineSoFar_, other.lineSoFar_);
    changed();
    other.changed();
}

std::string TextStore::text() const {
    std::string text;
    // byteCount_ includes the CR LF after each row, so this is the exact size.
    text.reserve(byteCount_);
    for (const std::shared_ptr<Chunk>& chunk : chunks_)
        text += chunk->text;
    return text;
}

// One mark per row in order: a line cut into three rows gives false, true, true.
std::vector<bool> TextStore::continuations() const {
    std::vector<bool> marks;
    marks.reserve(static_cast<std::size_t>(rowCount_));
    for (const std::shared_ptr<Chunk>& chunk : chunks_)
        for (std::uint32_t start : chunk->rows)
            marks.push_back(start & kContinuationBit);
    return marks;
}

} // namespace lexiquant
