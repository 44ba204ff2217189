// Where each row of the editor starts in the text that assistive technology reads (the lines
// joined by "\n", counted in UTF-16 units). The rows are counted in blocks when an offset is
// first asked for and the blocks are kept: an offset deep in a text of hundreds of megabytes
// costs two searches and a walk through one block, and an edit forgets only the blocks it
// touches. Nothing is counted until something asks, so an editor without a screen reader pays
// nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace lexiquant {

class TextStore;

class TextOffsetIndex {
public:
    /// Rows in a block once counted: a walk through one block is short, and a text of five
    /// million rows has twenty thousand blocks.
    static constexpr std::int64_t kBlockRows = 256;

    explicit TextOffsetIndex(const TextStore& store) : store_(store) {}

    /// Units of the whole text.
    std::int64_t length() const;
    /// Where row `row` starts (0 <= row <= the row count; the row count gives length()).
    std::int64_t rowStart(std::int64_t row) const;
    /// The row that holds `offset`: the last row that starts at or before it (a row's line
    /// break belongs to it); the last row for an offset past the end, 0 without rows.
    std::int64_t rowAt(std::int64_t offset) const;
    /// After an edit of the store: rows [first, oldEnd) became rows [first, newEnd), and the
    /// text grew by `unitsAdded` units (negative: shrank) where that is known. An edit that
    /// stays in one block and whose growth is known keeps that block counted.
    void rowsReplaced(std::int64_t first, std::int64_t oldEnd, std::int64_t newEnd,
                      std::optional<std::int64_t> unitsAdded = std::nullopt);
    /// Forgets everything counted (a new text).
    void reset();
    /// Whether anything has been counted, so that edits must keep it up to date.
    bool counting() const noexcept { return started_; }

private:
    struct Block {
        std::int64_t rows = 0;
        std::int64_t units = 0;
        bool known = false; ///< `units` counted
    };

    /// The first question: one block of every row, not yet counted.
    void start() const;
    /// Brings the blocks' starts up to date.
    void refreshStarts() const;
    /// Counts every block up to and including `block`.
    void countThrough(std::size_t block) const;
    /// Counts the block row by row, cutting it into blocks of kBlockRows.
    void countBlock(std::size_t block) const;
    /// Counts the whole text in one pass over its chunks.
    void countAll() const;
    std::size_t blockOfRow(std::int64_t row) const;
    /// Units of the row's text and of the line break after it (none after the last row).
    std::int64_t rowUnits(std::int64_t row) const;
    /// Where the block's rows start, from its start: read once for the block last asked about,
    /// since the questions that come together (the caret, the row there, a range) ask about the
    /// same rows.
    const std::vector<std::int64_t>& rowsOfBlock(std::size_t block) const;
    void forgetRowsOfBlock() const { cachedBlock_ = kNoBlock; }
    /// The same rows replaced in the block read last: `oldRows` of its rows from `first` on
    /// became `newRows`.
    void rowsReplacedInBlock(std::int64_t first, std::int64_t oldRows, std::int64_t newRows,
                             std::int64_t unitsAdded);

    const TextStore& store_;
    mutable std::vector<Block> blocks_;
    /// Per block (and one past the last): rows and units before it. The units hold only up to
    /// the first block not counted.
    mutable std::vector<std::int64_t> rowStarts_, unitStarts_;
    mutable std::size_t firstUnknown_ = 0; ///< the first block not counted (or the count)
    mutable std::size_t startsFrom_ = 0;   ///< the starts hold for the blocks before this
    mutable bool started_ = false;
    static constexpr std::size_t kNoBlock = ~std::size_t{0};
    mutable std::size_t cachedBlock_ = kNoBlock;
    mutable std::vector<std::int64_t> cachedRows_; ///< per row of that block, and one past
};

} // namespace lexiquant
