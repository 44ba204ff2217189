/*
 * Translates between rows and UTF-16 offsets, counting the text lazily in blocks. The first
 * question makes one uncounted block of the whole text; rowStart and rowAt then count as far as
 * they need, length to the end. Counting can split blocks, so a block index holds only until the
 * next count, and refreshStarts must run before the running totals are searched. Inside a block,
 * rowsOfBlock supplies row offsets from a cache of one block. rowsReplaced must be called after
 * the store has changed, since new rows are read from there.
 */
#include "ui/editor/TextOffsetIndex.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "analysis/text/text_snapshot.h"
#include "analysis/text/text_store.h"
#include "ui/editor/RowColumns.h"

namespace lexiquant {

// The block stands for the rows the store has at this moment; later changes reach the index only
// through rowsReplaced or reset.
void TextOffsetIndex::start() const {
    if (started_)
        return;
    started_ = true;
    blocks_.clear();
    if (store_.rowCount() > 0)
        blocks_.push_back({store_.rowCount(), 0, false});
    startsFrom_ = 0;
    firstUnknown_ = 0;
    refreshStarts();
}

void TextOffsetIndex::reset() {
    started_ = false;
    blocks_.clear();
    rowStarts_.clear();
    unitStarts_.clear();
    firstUnknown_ = startsFrom_ = 0;
    forgetRowsOfBlock();
}

// Rebuilds the running totals from block `startsFrom_` on and finds the first uncounted block
// again. Blocks 256, 256 and 88 rows long give row starts 0, 256, 512, 600. An uncounted block
// adds 0 units, so unit starts after it are too low to use.
void TextOffsetIndex::refreshStarts() const {
    const std::size_t count = blocks_.size();
    if (startsFrom_ >= count && rowStarts_.size() == count + 1)
        return;
    rowStarts_.resize(count + 1);
    unitStarts_.resize(count + 1);
    const std::size_t from = std::min(startsFrom_, count);
    if (from == 0)
        rowStarts_[0] = unitStarts_[0] = 0;
    // The blocks before `from` are as they were, and so is a first block not counted there.
    const bool looking = firstUnknown_ >= from;
    if (looking)
        firstUnknown_ = count;
    for (std::size_t b = from; b < count; ++b) {
        rowStarts_[b + 1] = rowStarts_[b] + blocks_[b].rows;
        unitStarts_[b + 1] = unitStarts_[b] + blocks_[b].units;
        if (looking && !blocks_[b].known && firstUnknown_ == count)
            firstUnknown_ = b;
    }
    startsFrom_ = count;
}

// The closing total is left out of the search, so the row count itself falls in the last block:
// with starts 0, 256, 300, row 256 and row 300 both give block 1. Needs at least one block and a
// row of 0 or more.
std::size_t TextOffsetIndex::blockOfRow(std::int64_t row) const {
    const auto after = std::upper_bound(rowStarts_.begin(), rowStarts_.end() - 1, row);
    const auto block = static_cast<std::size_t>(std::distance(rowStarts_.begin(), after)) - 1;
    return std::min(block, blocks_.size() - 1);
}

std::int64_t TextOffsetIndex::rowUnits(std::int64_t row) const {
    // A break is counted only where the next row begins a new line; a wrapped row runs on without
    // one.
    const bool lineEnds = row + 1 < store_.rowCount() && !store_.isContinuation(row + 1);
    return Utf16Length(store_.rowText(row)) + (lineEnds ? 1 : 0);
}

void TextOffsetIndex::countThrough(std::size_t block) const {
    refreshStarts();
    if (firstUnknown_ > block)
        return;
    std::int64_t unknownRows = 0;
    for (std::size_t b = firstUnknown_; b <= block; ++b)
        if (!blocks_[b].known)
            unknownRows += blocks_[b].rows;
    // Row by row each row costs two searches of the store; one pass over the chunks costs
    // little per row but reads the whole text.
    if (unknownRows > std::max<std::int64_t>(4096, store_.rowCount() / 16)) {
        countAll();
        return;
    }
    // From the last, so that the blocks before keep their places.
    for (std::size_t b = block + 1; b-- > firstUnknown_;)
        if (!blocks_[b].known)
            countBlock(b);
    refreshStarts();
}

// Replaces one block by counted ones: 600 rows become blocks of 256, 256 and 88. It relies on
// rowStarts_ being right for `block`, and leaves the totals after it stale until refreshStarts
// runs.
void TextOffsetIndex::countBlock(std::size_t block) const {
    const std::int64_t first = rowStarts_[block];
    const std::int64_t end = first + blocks_[block].rows;
    std::vector<Block> parts;
    Block part{0, 0, true};
    for (std::int64_t row = first; row < end; ++row) {
        part.units += rowUnits(row);
        if (++part.rows == kBlockRows) {
            parts.push_back(part);
            part = {0, 0, true};
        }
    }
    if (part.rows > 0)
        parts.push_back(part);
    const auto at = blocks_.begin() + static_cast<std::ptrdiff_t>(block);
    if (parts.size() == 1) {
        *at = parts.front();
    } else {
        const auto next = blocks_.erase(at);
        blocks_.insert(next, parts.begin(), parts.end());
    }
    startsFrom_ = std::min(startsFrom_, block);
    // Blocks after this one may have moved, so the cached index could now name another block.
    forgetRowsOfBlock();
}

void TextOffsetIndex::countAll() const {
    const TextSnapshot text = store_.snapshot();
    std::vector<Block> counted;
    counted.reserve(static_cast<std::size_t>(store_.rowCount() / kBlockRows + 1));
    Block part{0, 0, true};
    // The block's rows that stand one after another in a chunk, CR LF between them, are
    // counted in one go.
    std::size_t chunk = 0;
    const char* spanStart = nullptr;
    const char* spanEnd = nullptr;
    std::int64_t spanRows = 0;
    auto countSpan = [&] {
        // The span includes the CR LF between its rows, two units each, which are taken off again;
        // the single unit per line break is added separately. "ab\r\ncd" measures 6, less 2 is 4,
        // plus 1 for the break makes 5.
        if (spanRows > 0)
            part.units += Utf16Length({spanStart, static_cast<std::size_t>(spanEnd - spanStart)}) -
                          2 * (spanRows - 1);
        spanRows = 0;
    };
    bool first = true;
    text.forEachRow([&](std::string_view row, bool continuation) {
        if (!first) {
            if (!continuation)
                ++part.units; // the line break after the row before, which is in this block
            // Checked after the break is added, so that a full block keeps the break of its last
            // row, as rowUnits counts it.
            if (part.rows == kBlockRows) {
                countSpan();
                counted.push_back(part);
                part = {0, 0, true};
            }
        }
        first = false;
        // A row may start exactly at the chunk's end when it is empty, hence `>` and not `>=`.
        while (row.data() < text.chunkText(chunk).data() ||
               row.data() > text.chunkText(chunk).data() + text.chunkText(chunk).size())
            ++chunk;
        // Matching addresses alone would not do: two chunks can lie next to each other in memory,
        // so both ends of the span must be in the current chunk.
        if (spanRows > 0 && row.data() == spanEnd + 2 &&
            spanEnd + 2 <= text.chunkText(chunk).data() + text.chunkText(chunk).size() &&
            spanStart >= text.chunkText(chunk).data()) {
            spanEnd = row.data() + row.size();
            ++spanRows;
        } else {
            countSpan();
            spanStart = row.data();
            spanEnd = row.data() + row.size();
            spanRows = 1;
        }
        ++part.rows;
    });
    countSpan();
    if (part.rows > 0)
        counted.push_back(part);
    blocks_.swap(counted);
    // Every block is new, so the totals and the first uncounted block are worked out from the
    // beginning.
    startsFrom_ = firstUnknown_ = 0;
    forgetRowsOfBlock();
    refreshStarts();
}

std::int64_t TextOffsetIndex::length() const {
    start();
    refreshStarts();
    if (blocks_.empty())
        return 0;
    countThrough(blocks_.size() - 1);
    return unitStarts_.back();
}

std::int64_t TextOffsetIndex::rowStart(std::int64_t row) const {
    start();
    refreshStarts();
    if (blocks_.empty() || row <= 0)
        return 0;
    if (row >= rowStarts_.back())
        return length();
    countThrough(blockOfRow(row));
    // Looked up again because counting may have split the block: row 300 of a fresh 600-row text
    // moves from block 0 to place 44 of block 1.
    const std::size_t block = blockOfRow(row);
    return unitStarts_[block] +
           rowsOfBlock(block)[static_cast<std::size_t>(row - rowStarts_[block])];
}

// The reference points into the shared cache and its contents change when another block is asked
// for. The extra last entry holds the units of the whole block.
const std::vector<std::int64_t>& TextOffsetIndex::rowsOfBlock(std::size_t block) const {
    if (cachedBlock_ == block)
        return cachedRows_;
    const std::int64_t first = rowStarts_[block], end = rowStarts_[block + 1];
    cachedRows_.resize(static_cast<std::size_t>(end - first) + 1);
    std::int64_t offset = 0;
    for (std::int64_t row = first; row < end; ++row) {
        cachedRows_[static_cast<std::size_t>(row - first)] = offset;
        offset += rowUnits(row);
    }
    cachedRows_.back() = offset;
    cachedBlock_ = block;
    return cachedRows_;
}

// With offsets 0, 3, 5, 9, replacing row 1 (2 units) by rows of 2 and 3 units adds 3 and gives 0,
// 3, 5, 8, 12.
void TextOffsetIndex::rowsReplacedInBlock(std::int64_t first, std::int64_t oldRows,
                                          std::int64_t newRows, std::int64_t unitsAdded) {
    // The rows before stay, the new rows are read, the rows after move.
    const auto at = cachedRows_.begin() + static_cast<std::ptrdiff_t>(first);
    std::vector<std::int64_t> rows(static_cast<std::size_t>(newRows));
    const std::int64_t absolute = rowStarts_[cachedBlock_] + first;
    for (std::int64_t i = 0, offset = *at; i < newRows; ++i) {
        rows[static_cast<std::size_t>(i)] = offset;
        offset += rowUnits(absolute + i);
    }
    for (auto after = at + static_cast<std::ptrdiff_t>(oldRows); after != cachedRows_.end();
         ++after)
        *after += unitsAdded;
    const auto next = cachedRows_.erase(at, at + static_cast<std::ptrdiff_t>(oldRows));
    cachedRows_.insert(next, rows.begin(), rows.end());
}

std::int64_t TextOffsetIndex::rowAt(std::int64_t offset) const {
    start();
    refreshStarts();
    if (blocks_.empty() || offset <= 0)
        return 0;
    // Counted until a counted block reaches past the offset (or the whole text is counted).
    while (firstUnknown_ < blocks_.size() && unitStarts_[firstUnknown_] <= offset)
        countThrough(firstUnknown_);
    // Only starts up to the first uncounted block are searched, as later ones do not hold yet.
    const auto known = unitStarts_.begin() + static_cast<std::ptrdiff_t>(firstUnknown_) + 1;
    const auto after = std::upper_bound(unitStarts_.begin(), known, offset);
    const auto block = static_cast<std::size_t>(std::distance(unitStarts_.begin(), after)) - 1;
    if (block >= blocks_.size())
        return store_.rowCount() - 1;
    // The last row of the block that starts at or before the offset.
    const std::vector<std::int64_t>& rows = rowsOfBlock(block);
    // With row offsets 0, 3, 5 and the end 9, offset 4 in the block stops at 5 and so gives row 1.
    const auto row = std::upper_bound(rows.begin(), rows.end() - 1, offset - unitStarts_[block]);
    return rowStarts_[block] + std::distance(rows.begin(), row) - 1;
}

void TextOffsetIndex::rowsReplaced(std::int64_t first, std::int64_t oldEnd, std::int64_t newEnd,
                                   std::optional<std::int64_t> unitsAdded) {
    if (!started_)
        return;
    refreshStarts();
    if (blocks_.empty()) {
        reset(); // the text had no rows: counted afresh when next asked
        return;
    }
    const std::size_t from = blockOfRow(first);
    // For a pure insertion oldEnd equals `first`, and oldEnd - 1 could fall in the block before;
    // `max` prevents that.
    const std::size_t to = blockOfRow(std::max(first, oldEnd - 1));
    const std::int64_t rowsAdded = newEnd - oldEnd;
    Block& block = blocks_[from];
    // Up to 512 rows may gather in a block before it is given up for recounting. `known` is left
    // alone, so an uncounted block taking this path is still counted later.
    if (from == to && unitsAdded && block.rows + rowsAdded > 0 &&
        block.rows + rowsAdded <= 2 * kBlockRows) {
        // A key: the block stays counted, and the blocks after it move.
        if (cachedBlock_ == from)
            rowsReplacedInBlock(first - rowStarts_[from], oldEnd - first, newEnd - first,
                                *unitsAdded);
        block.rows += rowsAdded;
        block.units += *unitsAdded;
        // Runs through the closing entry too, so the totals stay right without a refresh.
        for (std::size_t b = from + 1; b < rowStarts_.size(); ++b) {
            rowStarts_[b] += rowsAdded;
            unitStarts_[b] += *unitsAdded;
        }
        return;
    }
    // Blocks before `from` keep their places, and a cache for one of them stays usable.
    if (cachedBlock_ >= from)
        forgetRowsOfBlock();
    // The touched blocks merge into one uncounted block. With blocks of 256, 256 and 88, turning
    // rows 250 to 259 into five rows gives 512 - 5 = 507 rows, split again at the next count.
    std::int64_t rows = rowsAdded;
    for (std::size_t b = from; b <= to; ++b)
        rows += blocks_[b].rows;
    const auto at = blocks_.begin() + static_cast<std::ptrdiff_t>(from);
    blocks_.erase(at + 1, at + static_cast<std::ptrdiff_t>(to - from + 1));
    if (rows > 0)
        blocks_[from] = {rows, 0, false};
    else
        blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(from));
    startsFrom_ = std::min(startsFrom_, from);
    if (blocks_.empty())
        reset();
}

} // namespace lexiquant
