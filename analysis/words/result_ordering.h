// The two orders of results rows: by word (case-sensitive collation) and by descending count.
#pragma once

#include <cstdint>

#include <cstddef>
#include <vector>

#include "analysis/words/result_row.h"

namespace lexiquant {

class WordCollator;

/// Negative when `first` stands before `second`: the rows' words in ascending case-sensitive
/// collation order.
int CompareByWord(const ResultRow& first, const ResultRow& second, const WordCollator& collator);

/// The row's count as a number (its Count text holds plain decimal digits).
std::int64_t RowCountOf(const ResultRow& row) noexcept;

/// -1 when `first` has the greater count, else 1 (never 0): descending counts.
int CompareByCount(const ResultRow& first, const ResultRow& second);

/// The positions of the rows in the order of CompareByWord (rows with equal words keep their
/// relative order): element k is the position of the row that comes k-th.
std::vector<std::size_t> WordOrder(const std::vector<ResultRow>& rows,
                                   const WordCollator& collator);

/// The same for CompareByCount: rows with equal counts keep their relative order.
std::vector<std::size_t> CountOrder(const std::vector<ResultRow>& rows);

/// Sorts rows by CompareByWord; rows with equal words keep their relative order.
void SortRowsByWord(std::vector<ResultRow>& rows, const WordCollator& collator);

/// Sorts rows by CompareByCount; rows with equal counts keep their relative order.
void SortRowsByCount(std::vector<ResultRow>& rows);

} // namespace lexiquant
