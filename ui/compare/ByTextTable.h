// The rows of a comparison of texts side by side, held for the window: each word's count in each
// text (only the texts it occurs in are stored, so that many texts of few shared words stay
// small), its total, range and dispersion, in the count's word order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/compare/text_dispersion.h"

class ByTextTable {
public:
    /// An empty table of `texts` texts.
    explicit ByTextTable(std::size_t texts = 0) : texts_(texts) {}

    /// Adds a row; `counts` holds one count per text. Throws std::invalid_argument otherwise.
    void addRow(std::string word, const std::vector<std::int64_t>& counts, std::int64_t total,
                lexiquant::TextDispersion dispersion);

    std::size_t texts() const noexcept { return texts_; }
    std::size_t size() const noexcept { return words_.size(); }
    const std::string& word(std::size_t row) const { return words_[row]; }
    /// The row's count in text `text`.
    std::int64_t count(std::size_t row, std::size_t text) const;
    std::int64_t total(std::size_t row) const { return totals_[row]; }
    const lexiquant::TextDispersion& dispersion(std::size_t row) const { return dispersions_[row]; }
    const std::vector<std::string>& words() const noexcept { return words_; }

private:
    struct Cell {
        std::uint32_t text;
        std::int64_t count;
    };
    std::size_t texts_;
    std::vector<std::string> words_;
    std::vector<std::int64_t> totals_;
    std::vector<lexiquant::TextDispersion> dispersions_;
    std::vector<std::size_t> rowStarts_{0}; ///< row r's cells are [rowStarts_[r], rowStarts_[r+1])
    std::vector<Cell> cells_;               ///< the counts above 0, by text within a row
};
