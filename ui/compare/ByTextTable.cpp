/*
 * Keeps a words-by-texts table of counts sparsely. Adding a row appends its non-zero counts to one
 * shared cell array and notes where the row ends; a lookup searches that row's slice alone.
 */
#include "ui/compare/ByTextTable.h"

#include <algorithm>
#include <stdexcept>

void ByTextTable::addRow(std::string word, const std::vector<std::int64_t>& counts,
                         std::int64_t total, lexiquant::TextDispersion dispersion) {
    if (counts.size() != texts_)
        throw std::invalid_argument("a count for each text");
    // Ascending text order is what the binary search in count relies on: counts {0, 5, 0, 2} leave
    // the cells (1, 5) and (3, 2).
    for (std::size_t text = 0; text < counts.size(); ++text)
        if (counts[text] != 0)
            cells_.push_back(Cell{static_cast<std::uint32_t>(text), counts[text]});
    rowStarts_.push_back(cells_.size());
    words_.push_back(std::move(word));
    totals_.push_back(total);
    dispersions_.push_back(std::move(dispersion));
}

std::int64_t ByTextTable::count(std::size_t row, std::size_t text) const {
    const auto first = cells_.begin() + static_cast<std::ptrdiff_t>(rowStarts_[row]);
    const auto last = cells_.begin() + static_cast<std::ptrdiff_t>(rowStarts_[row + 1]);
    const auto found = std::lower_bound(
        first, last, text, [](const Cell& cell, std::size_t t) { return cell.text < t; });
    return found != last && found->text == text ? found->count : 0;
}
