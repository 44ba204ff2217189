/*
 * Orders result rows by sorting positions instead of the rows themselves. A key is computed once
 * per row, a collation key or a parsed count, and the positions are stably sorted by those keys.
 * The in-place sorts then move the rows into a new vector in that order and swap it in.
 */
#include "analysis/words/result_ordering.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <numeric>
#include <string>

#include "platform/collation.h"

namespace lexiquant {

namespace {

template <class Key, class Less>
std::vector<std::size_t> StableOrderByKey(const std::vector<Key>& keys, Less less) {
    std::vector<std::size_t> order(keys.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return less(keys[a], keys[b]); });
    return order;
}

// `order` must name each position once: a repeated one would take a row that has already been
// moved from.
void ApplyOrder(std::vector<ResultRow>& rows, const std::vector<std::size_t>& order) {
    std::vector<ResultRow> sorted;
    sorted.reserve(rows.size());
    for (std::size_t i : order)
        sorted.push_back(std::move(rows[i]));
    rows.swap(sorted);
}

} // namespace

std::int64_t RowCountOf(const ResultRow& row) noexcept {
    std::int64_t value = 0;
    // The result of the parse is not checked: text that does not start with a number, or a number
    // too large for 64 bits, leaves the value at 0.
    std::from_chars(row.count.data(), row.count.data() + row.count.size(), value);
    return value;
}

int CompareByWord(const ResultRow& first, const ResultRow& second, const WordCollator& collator) {
    // The swapped arguments and the minus sign each reverse the result, so together they keep
    // ascending order.
    return -collator.compareCaseSensitive(second.word, first.word);
}

int CompareByCount(const ResultRow& first, const ResultRow& second) {
    return RowCountOf(first) > RowCountOf(second) ? -1 : 1;
}

std::vector<std::size_t> WordOrder(const std::vector<ResultRow>& rows,
                                   const WordCollator& collator) {
    std::vector<std::string> keys;
    keys.reserve(rows.size());
    for (const ResultRow& row : rows)
        keys.push_back(collator.caseSensitiveKey(row.word));
    return StableOrderByKey(keys, std::less<std::string>());
}

std::vector<std::size_t> CountOrder(const std::vector<ResultRow>& rows) {
    std::vector<std::int64_t> counts;
    counts.reserve(rows.size());
    for (const ResultRow& row : rows)
        counts.push_back(RowCountOf(row));
    // std::greater is false both ways for equal counts, so counts 5, 9, 5 give positions 1, 0, 2.
    return StableOrderByKey(counts, std::greater<std::int64_t>());
}

void SortRowsByWord(std::vector<ResultRow>& rows, const WordCollator& collator) {
    ApplyOrder(rows, WordOrder(rows, collator));
}

void SortRowsByCount(std::vector<ResultRow>& rows) {
    ApplyOrder(rows, CountOrder(rows));
}

} // namespace lexiquant
